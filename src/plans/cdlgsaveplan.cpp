/*
 * Builds the matrix-plan naming dialog on a PlanNameWindow, proposes a default name from the
 * matrix plan tree's labels, and checks the typed name when Yes is clicked before accepting it.
 * The constructor wires the window's buttons. A click on Yes runs sl_ok, while Cancel and the
 * close button close the dialog, which exec() then reports as rejected. A press on any of the
 * three buttons clears the drag flag, and mouse presses and moves on the dialog go to the window,
 * which moves the dialog while dragging.
 */
#include "cdlgsaveplan.h"

#include "cplanmgr.h"
#include "devicenamecheck.h"
#include "planlabel.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

CBaseDlgPlan::CBaseDlgPlan(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("AddPlan"));
    // Parented to the dialog, so Qt deletes the label together with it.
    nameLabel = new QLabel(tr("PlanName:"), this);
}

CDlgSavePlan::CDlgSavePlan(QWidget *parent)
    : QDialog(parent)
{
    window.build(this, {tr("Save matrix plan"), tr("plan name:"), tr("matrix plan(1)"), tr("Yes"), tr("Cancel")},
                 PlanNameWindow::MatrixStyle);
    connect(window.okButton, &QPushButton::clicked, this, &CDlgSavePlan::sl_ok);
    connect(window.cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(window.closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(window.okButton, &QPushButton::pressed, this, &CDlgSavePlan::sl_ok_press);
    connect(window.cancelButton, &QPushButton::pressed, this, &CDlgSavePlan::sl_close_press);
    connect(window.closeButton, &QPushButton::pressed, this, &CDlgSavePlan::sl_close_press);
    initDefaultPlanName();
}

CDlgSavePlan::~CDlgSavePlan() = default;

// Example: with labels ending "matrix plan(2)" and "matrix plan(5)", the text between "(" and the
// last character gives 2 and 5, so the edit gets "matrix plan(6)". With no matching label, the
// text set by build stays.
void CDlgSavePlan::initDefaultPlanName()
{
    if (!g_pPlanMgr)
        return;
    // Only the text from the first "(" on is read: the label's plan number
    // before the colon plays no part.
    const QString word = tr("matrix plan");
    int highest = -1;
    const QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    for (const QTreeWidgetItem *item : items) {
        if (!item)
            continue;
        const QString label = item->text(0);
        if (!label.contains(word))
            continue;
        const int open = label.indexOf(QLatin1Char('('));
        highest = qMax(highest, label.mid(open + 1, label.size() - open - 2).toInt());
    }
    if (highest >= 0)
        window.nameEdit->setText(tr("matrix plan(%1)").arg(highest + 1));
}

void CDlgSavePlan::sl_ok()
{
    m_strPlanName = window.nameEdit->text();
    // A blank name, unsafe characters or more than the device's 40 bytes
    // are refused here, while the typed name is still in the edit.
    if (DeviceNameCheck::isBlank(m_strPlanName)) {
        showPlanNotice(this, tr("Warning"), tr("Matrix plan name cannot be empty!"));
        return;
    }
    if (DeviceNameCheck::refuse(this, m_strPlanName))
        return;
    // Without a registry no item is compared, and the name goes straight on to accept().
    const QList<QTreeWidgetItem *> items = g_pPlanMgr ? g_pPlanMgr->matrixPlanItems : QList<QTreeWidgetItem *>();
    for (const QTreeWidgetItem *item : items) {
        // Compared exactly with each label's name part, case included.
        if (item && PlanLabel::name(item->text(0)) == m_strPlanName) {
            showPlanNotice(this, tr("Information"), tr("Rename name already exists, please rename!"));
            return;
        }
    }
    accept();
}

void CDlgSavePlan::sl_ok_press()
{
    window.dragging = false;
}

void CDlgSavePlan::sl_close_press()
{
    window.dragging = false;
}

void CDlgSavePlan::mousePressEvent(QMouseEvent *event)
{
    window.mousePress(event);
}

void CDlgSavePlan::mouseMoveEvent(QMouseEvent *event)
{
    window.mouseMove(this, event);
}
