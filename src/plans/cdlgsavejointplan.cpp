#include "cdlgsavejointplan.h"

#include "ctreewidgetjointplan.h"
#include "devicenamecheck.h"
#include "planlabel.h"
#include "planservices.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The plan names of the current wall, as the splicing plan tree shows them.
QStringList currentWallNames()
{
    QStringList names;
    if (CTreeWidgetJointPlan *tree = PlanServices::jointTree()) {
        const QStringList labels = tree->planNames();
        for (const QString &label : labels)
            names.append(PlanLabel::name(label));
    }
    return names;
}

} // namespace

CDlgSaveJointPlan::CDlgSaveJointPlan(QWidget *parent)
    : QDialog(parent)
{
    window.build(this, {tr("Save splice plan"), tr("Plan name:"), tr("splice plan(1)"), tr("YES"), tr("Cancel")},
                 PlanNameWindow::SpliceStyle);
    connect(window.okButton, &QPushButton::clicked, this, &CDlgSaveJointPlan::sl_ok);
    connect(window.cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(window.closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(window.okButton, &QPushButton::pressed, this, &CDlgSaveJointPlan::sl_ok_press);
    connect(window.cancelButton, &QPushButton::pressed, this, &CDlgSaveJointPlan::sl_close_press);
    connect(window.closeButton, &QPushButton::pressed, this, &CDlgSaveJointPlan::sl_close_press);
    initDefaultPlanName();
}

CDlgSaveJointPlan::~CDlgSaveJointPlan() = default;

void CDlgSaveJointPlan::initDefaultPlanName()
{
    // N + 9 candidates hold at least nine free ones, so a wall with plans
    // always gets a proposal.
    const QStringList names = currentWallNames();
    for (int i = 1; !names.isEmpty() && i <= names.size() + 9; ++i) {
        const QString candidate = tr("splice plan(%1)").arg(i);
        if (!names.contains(candidate)) {
            window.nameEdit->setText(candidate);
            return;
        }
    }
}

void CDlgSaveJointPlan::sl_ok()
{
    m_strPlanName = window.nameEdit->text();
    // A blank name, unsafe characters or more than the device's 40 bytes
    // are refused here, while the typed name is still in the edit.
    if (DeviceNameCheck::isBlank(m_strPlanName)) {
        showPlanNotice(this, tr("Warning"), tr("Splice plan name cannot be empty！"));
        return;
    }
    if (DeviceNameCheck::refuse(this, m_strPlanName))
        return;
    if (currentWallNames().contains(m_strPlanName)) {
        showPlanNotice(this, tr("Information"), tr("The name is a duplication name, please rename!"));
        return;
    }
    accept();
}

void CDlgSaveJointPlan::sl_ok_press()
{
    window.dragging = false;
}

void CDlgSaveJointPlan::sl_close_press()
{
    window.dragging = false;
}

void CDlgSaveJointPlan::mousePressEvent(QMouseEvent *event)
{
    window.mousePress(event);
}

void CDlgSaveJointPlan::mouseMoveEvent(QMouseEvent *event)
{
    window.mouseMove(this, event);
}
