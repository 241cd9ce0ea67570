#pragma once

#include "plannamewindow.h"

#include <QDialog>
#include <QString>

// Asks for the name of a new splicing plan of the current wall. It proposes
// the lowest free "splice plan(n)" and accepts only a name that no plan of
// the current wall carries; a plan of another wall may have it. exec()
// returns 1 for an accepted name, which m_strPlanName then holds as typed.
class CDlgSaveJointPlan : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSaveJointPlan(QWidget *parent = nullptr);
    ~CDlgSaveJointPlan() override;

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
