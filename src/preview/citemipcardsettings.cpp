#include "citemipcardsettings.h"

#include "cdlgipcardsettings.h"
#include "ipcardcommands.h"
#include "ipcardlink.h"
#include "ipsourceeditor.h"

#include <QDebug>
#include <QPushButton>
#include <QTableWidget>

CItemIPCardSettings::CItemIPCardSettings(QWidget *parent)
    : QWidget(parent)
    , m_pBtnEdit(new QPushButton(this))
    , m_pBtnDele(new QPushButton(this))
    , m_pDialog(qobject_cast<CDlgIPCardSettings *>(parent))
{
    m_pBtnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_pBtnDele->setObjectName(QStringLiteral("btnDele"));
    // The dialog's buttons carry side padding; these two are too narrow for it.
    setStyleSheet(QStringLiteral("QPushButton{padding:0px;}"));
    m_pBtnEdit->setGeometry(5, 5, 52, 20);
    m_pBtnDele->setGeometry(66, 5, 52, 20);
    connect(m_pBtnEdit, &QPushButton::clicked, this, &CItemIPCardSettings::sl_Btn1);
    connect(m_pBtnDele, &QPushButton::clicked, this, &CItemIPCardSettings::sl_Btn2);
    retranslate();
}

void CItemIPCardSettings::retranslate()
{
    m_pBtnEdit->setText(tr("Edit"));
    m_pBtnDele->setText(tr("Dele"));
}

void CItemIPCardSettings::sl_Btn1()
{
    if (!m_pDialog || !IPCardLink::up())
        return;
    QString name = m_strName;
    QString url = m_strURL;
    // The table may be cleared (a device copy) while the editor runs.
    const QPointer<CItemIPCardSettings> self(this);
    if (!IPSourceEditor::ask(name, url) || !self || !m_pDialog)
        return;
    if (!IPCardCommands::fits(name, IPCardCommands::NameField) || !IPCardCommands::fits(url, IPCardCommands::UrlField))
        return;
    // Without its row nothing goes to the card, so the texts stay as the
    // card has them: a later save must not store a name the card never got.
    const int row = m_pDialog->rowOfSource(m_nID);
    if (row < 0)
        return;
    m_strName = name;
    m_strURL = url;
    QTableWidget *table = m_pDialog->sourceTable();
    m_pDialog->m_bEditGuard = true;
    table->item(row, 2)->setText(name);
    table->item(row, 3)->setText(url);
    m_pDialog->m_bEditGuard = false;
    IPCardLink::write(IPCardCommands::addRtspName(m_nID, name));
    IPCardLink::write(IPCardCommands::addRtspUrl(m_nID, url));
}

void CItemIPCardSettings::sl_Btn2()
{
    if (!m_pDialog || !IPCardLink::up())
        return;
    const int row = m_pDialog->rowOfSource(m_nID);
    if (row < 0 || m_nID <= 0)
        return;
    const QByteArray command = IPCardCommands::delRtspList(m_nID);
    // Removing the row hands this widget (or, with a repeated ID, that row's
    // own widget) to the table for deletion once the click is handled.
    m_pDialog->removeSourceRow(row);
    IPCardLink::write(command);
    qDebug() << "Delete   " << command;
}
