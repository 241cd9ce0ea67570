#include "cwarnpop.h"

#include <QIcon>
#include <QListWidget>
#include <QVBoxLayout>

CWarnPop::CWarnPop(QWidget *parent)
    : QWidget(parent)
{
    // A window of its own, so that it can be placed under the warning button
    // in screen coordinates and reach past the title bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(300, 200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("warnList"));
    layout->addWidget(m_pList);
}

void CWarnPop::addWarning(const QString &text)
{
    m_pList->insertItem(0, new QListWidgetItem(QIcon(QStringLiteral(":/images/redpot.png")), text));
}

void CWarnPop::replaceWarning(int row, const QString &text)
{
    removeWarning(row);
    addWarning(text);
}

void CWarnPop::removeWarning(int row)
{
    if (row < 0 || row >= m_pList->count())
        return;
    delete m_pList->takeItem(row);
}

void CWarnPop::retranslateWarnings()
{
}

int CWarnPop::warningCount() const
{
    return m_pList->count();
}

QString CWarnPop::warningText(int row) const
{
    const QListWidgetItem *item = m_pList->item(row);
    return item ? item->text() : QString();
}
