#include "cdlgsetcolor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CDlgSetColor::CDlgSetColor(QWidget *parent)
    : QDialog(parent)
{
    m_frame = DialogFrame::build(this, tr("Color setting"));
    connect(m_frame.closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlgSetColor::initUi(int rows, int mode)
{
    Q_UNUSED(mode)
    if (rows < 1 || m_pSpinRed)
        return;
    auto *layout = new QVBoxLayout(m_frame.background);
    layout->setContentsMargins(20, 46, 20, 16);
    layout->setSpacing(14);
    auto *row = new QHBoxLayout;
    const auto addBox = [this, row](const QString &caption) {
        row->addWidget(new QLabel(caption, m_frame.background));
        auto *box = new QSpinBox(m_frame.background);
        box->setRange(0, 255);
        box->setMinimumWidth(60);
        row->addWidget(box);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDlgSetColor::showSwatch);
        return box;
    };
    m_pSpinRed = addBox(tr("R:"));
    m_pSpinGreen = addBox(tr("G:"));
    m_pSpinBlue = addBox(tr("B:"));
    m_pLblSwatch = new QLabel(m_frame.background);
    m_pLblSwatch->setFixedSize(40, 24);
    row->addWidget(m_pLblSwatch);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pBtnYes = new QPushButton(tr("Yes"), m_frame.background);
    DialogFrame::styleOkButton(m_pBtnYes);
    m_pBtnCancel = new QPushButton(tr("Cancel"), m_frame.background);
    DialogFrame::styleCancelButton(m_pBtnCancel);
    buttons->addWidget(m_pBtnYes);
    buttons->addWidget(m_pBtnCancel);
    layout->addLayout(buttons);
    connect(m_pBtnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    showSwatch();
    DialogFrame::place(this, m_frame, 120);
    m_frame.titleBar->raise();
    DialogFrame::applySmallFont(this);
}

void CDlgSetColor::setCurrentRgb(int r, int g, int b)
{
    if (!m_pSpinRed)
        return;
    m_pSpinRed->setValue(r);
    m_pSpinGreen->setValue(g);
    m_pSpinBlue->setValue(b);
}

QColor CDlgSetColor::currentColor() const
{
    if (!m_pSpinRed)
        return QColor();
    return QColor(m_pSpinRed->value(), m_pSpinGreen->value(), m_pSpinBlue->value());
}

void CDlgSetColor::showSwatch()
{
    const QColor color = currentColor();
    m_pLblSwatch->setStyleSheet(QStringLiteral("background:rgb(%1,%2,%3);border:1px solid #888;")
                                    .arg(color.red())
                                    .arg(color.green())
                                    .arg(color.blue()));
}
