#pragma once

#include "plannamewindow.h"

#include <QDialog>
#include <QString>

class QLabel;

// A bare plan-name window: a title and one label. Nothing opens it.
class CBaseDlgPlan : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDlgPlan(QWidget *parent = nullptr);

    QLabel *nameLabel = nullptr;
};

// Asks for the name of a new matrix plan. It proposes one more than the
// highest number in the "matrix plan(n)" labels and accepts only a name that
// no matrix plan carries yet; exec() returns 1 for an accepted name, which
// m_strPlanName then holds exactly as typed.
class CDlgSavePlan : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSavePlan(QWidget *parent = nullptr);
    ~CDlgSavePlan() override;

    QString m_strPlanName;
    PlanNameWindow window;

public slots:
    void sl_ok();
    void sl_ok_press();
    void sl_close_press();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void initDefaultPlanName();
};
