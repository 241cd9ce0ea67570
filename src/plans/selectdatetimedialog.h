#pragma once

#include "cdialog.h"
#include "planschedule.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QTime>

#include <list>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QTableWidget;
class QTimeEdit;

namespace Ui {
class SelectDateTimeDialog;
}

// Composes one timed schedule: the plans in the order they were ticked, each
// with its dwell, and the window once, daily or weekly. It checks what was
// entered before it accepts and writes every problem into its notice line.
class SelectDateTimeDialog : public CDialog
{
    Q_OBJECT

public:
    explicit SelectDateTimeDialog(QWidget *parent = nullptr);
    ~SelectDateTimeDialog() override;

    // One row per row of `source`, named after its column 1.
    void loadPlans(const QTableWidget *source);
    void selectPlans(const QList<PlanStep> &steps);
    void setMode(int mode);
    int mode() const;
    void setDateRange(const QDateTime &start, const QDateTime &end);
    void dateRange(QDateTime &start, QDateTime &end) const;
    void setTimeRange(const QTime &start, const QTime &end);
    void timeRange(QTime &start, QTime &end) const;
    void setWeek(const WeekSchedule &week);
    void week(WeekSchedule &week) const;
    // Plan numbers and dwells in tick order, each joined by "/".
    void planTexts(QString &plans, QString &delays) const;

    bool checkDateRange(const QDateTime &start, const QDateTime &end);
    bool checkTimeRange(const QTime &start, const QTime &end);
    bool checkPlans();
    void resetTimes();

private:
    void showModePanel();
    void checkAllDays();
    void togglePlanRow(int row);
    void planToggled(bool checked);
    void confirm();

    struct DayRow
    {
        QCheckBox *day;
        QTimeEdit *start;
        QTimeEdit *end;
    };

    Ui::SelectDateTimeDialog *ui = nullptr;
    QButtonGroup *modeGroup = nullptr;
    DayRow dayRows[7];
    std::list<QCheckBox *> checkedOrder;
    QHash<QCheckBox *, QPair<int, QSpinBox *>> planRows;
};
