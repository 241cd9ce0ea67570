#pragma once

#include "cdialog.h"
#include "lazyform.h"
#include "planschedule.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class CPlanScheduleStore;
class MultiPlanLoopHelper;
class QCheckBox;
class QSpinBox;
class QSqlQuery;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidgetItem;
class SinglePlanLoopHelper;

namespace Ui {
class CDlgPoll;
}

// The polling tour dialog: a table of plans in which the user ticks the
// plans of a tour (the tick order is the tour's order), gives each a dwell
// and starts or stops the tour, timed or as a slideshow. One instance lives
// for the whole run; closing only hides it and the tour goes on. Its
// isTourRunning is the one answer to whether plans may change. The timed
// schedule section is built but hidden, and its store stays closed. The tour
// and its state live outside the widgets, so the form may be built on first
// use.
class CDlgPoll : public CDialog
{
    Q_OBJECT

public:
    // The tour's timers at their real length.
    static constexpr int kSecondMs = 1000;
    static constexpr int kSlideIdleMs = 60000;

    // `secondMs` and `slideIdleMs` scale the tour's timers (tests only).
    explicit CDlgPoll(QWidget *parent = nullptr, int secondMs = kSecondMs, int slideIdleMs = kSlideIdleMs,
                      FormTiming timing = FormTiming::Now);
    ~CDlgPoll() override;

    // The tour runner or the schedule runner runs.
    bool isTourRunning() const;
    // Stops the tour (and the schedules).
    void stopTours();

    // The title: the kind, " - ", tr("Poll Setting").
    void setTitle(const QString &kind);
    QString titleText() const;
    // 0 splicing plans, 1 matrix plans. Another kind stops the tour; true
    // when the kind changed, and on the very first call.
    bool setPlanKind(int kind);
    int planKind() const { return m_nPlanKind; }
    // Fill the tour table, keeping ticks, their order and the dwell of
    // plans whose labels are unchanged.
    void loadJointPlans(const QStringList &labels);
    void loadMatrixPlans(const QList<QTreeWidgetItem *> &items);
    // Fills the tour table with the plans of its kind that the plan trees
    // hold now: the current wall's splicing plans or the matrix plans.
    void reloadPlans();
    // The labels of the tour table, in row order.
    QStringList plans() const;

    LazyForm<Ui::CDlgPoll> ui;
    // Showing builds the form first.
    void setVisible(bool visible) override;
    SinglePlanLoopHelper *tourRunner() const { return m_pTour; }
    MultiPlanLoopHelper *scheduleRunner() const { return m_pSchedules; }

signals:
    // Emitted by the matrix plan tree after it adds, deletes or renames a
    // plan. Nothing is connected to them: the tour table follows plan
    // changes when it is filled again, at its next opening or after a copy
    // of the device's plans (reloadPlans).
    void si_AddTabWidgetRow(QString strPlanName);
    void si_DelTabWidgetRow(QString strPlanName);
    void si_UpdateTabWidgetRowName(QString strPlanOldName, QString strPlanNewName);
    // A step of the running tour from the keys: 1 next, 2 back, 3 Space.
    void si_sliderRegularRoundTour(int nMsgType);

public slots:
    void on_btnCloseDialog_clicked();
    void on_tblPoll_clicked(const QModelIndex &index);
    void on_btn_check_all_poll_clicked();
    void on_m_pBtnBeginOrStop_clicked();
    void on_btn_multi_on_oiff_2_clicked();
    void on_btn_add_clicked();
    void on_btn_edit_clicked();
    void on_btn_del_clicked();
    void sl_AddTabWidgetRow(QString strPlanName);
    void sl_DelTabWidgetRow(QString strPlanName);
    void sl_UpdateTabWidgetRowName(QString strPlanOldName, QString strPlanNewName);
    void sl_sliderRegularRoundTour(int nMsgType);

public:
    // The tour display follows the runner: disabled controls and "Stop"
    // while it runs.
    void onTourStateChanged(bool on);
    // Selects the row of the plan the tour shows now; an unknown or empty
    // label clears the selection.
    void highlightTourPlan(const QString &label);

    // ---- the schedule section ----
    void fillScheduleTable(const QSet<int> &checkedIds);
    void toggleScheduleRow(const QModelIndex &index);
    void toggleAllSchedules();
    void toggleSelectedSchedules();
    void renameSchedule(QTableWidgetItem *item);
    void onScheduleStateChanged(bool on);
    void showScheduleNotice(const QString &scheduleName, const QString &content);
    void deleteAllSchedules();
    void importSchedules(QSqlQuery &query, int scene);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm(Ui::CDlgPoll *form);

    struct SavedRow
    {
        QString label;
        bool checked;
        int dwell;
    };
    QList<SavedRow> takeTableState();
    void fillTable(const QStringList &labels);
    void onPlanCheckToggled(bool checked);
    bool checkDeviceConnected();
    bool checkAnyPlanChecked();
    void retranslate();
    void applyHeaderTexts();
    // Step messages of the keys while a tour runs; 0 for other keys.
    int slideMessage(int key) const;
    void selectRow(QTableWidget *table, const QString &label);

    int m_nWall = 0;
    QList<QCheckBox *> m_checkedOrder;
    QHash<QCheckBox *, QPair<QString, QSpinBox *>> m_rowWidgets;
    QString m_strKind;
    int m_nPlanKind = 1;
    SinglePlanLoopHelper *m_pTour = nullptr;
    CPlanScheduleStore *m_pStore = nullptr;
    MultiPlanLoopHelper *m_pSchedules = nullptr;
    QMap<QString, int> m_labelRows;
    QString m_strCurrentLabel;
    // Set while the close button closes the dialog: only that close counts.
    bool m_bClosing = false;
    // The tour state that reached the display before the widgets existed:
    // buildForm shows it.
    std::optional<bool> m_unbuiltTourState;
};
