// The language box of the system page. Start-up sets it to the language it
// chose; every change of its index loads that translation and keeps the
// choice for the next start. Installing the translation makes Qt send every
// window a language-change event, and each window (this one included) sets
// its own texts again.

#include "widget.h"
#include "ui_widget.h"

#include "ctcpclient.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "cwarnpop.h"
#include "linkstate.h"
#include "settings.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLineEdit>
#include <QSettings>

namespace {

// The link's state texts as the link words them (context CTcpClient).
const char *const kLinkStates[] = {
    QT_TRANSLATE_NOOP("CTcpClient", "(Connected)"),
    QT_TRANSLATE_NOOP("CTcpClient", "(Connecting...)"),
    QT_TRANSLATE_NOOP("CTcpClient", "(Disconnect)"),
    QT_TRANSLATE_NOOP("CTcpClient", "(Disconnect Connect again...)"),
};

} // namespace

void Widget::setLanguageIndex(int language)
{
    ui->languageComboBox->setCurrentIndex(language);
    // The form's own texts include placeholders ("tabMatrixPC") and older
    // wordings. A start in the language the box already shows changes no
    // index and so brings no language change: give it the same texts.
    retranslateMainWindow();
}

void Widget::on_languageComboBox_currentIndexChanged(int index)
{
    auto settings = openSettings();
    const bool english = index != 0;
    const QString resource = english ? QStringLiteral(":/english") : QStringLiteral(":/chinese");
    // Taken out first so that it is installed once, in front of the
    // start-up translator, however often the language changes.
    QCoreApplication::removeTranslator(&m_translator);
    if (!m_translator.load(resource))
        qWarning() << "cannot load translation" << resource;
    QCoreApplication::installTranslator(&m_translator);
    settings->setValue(QStringLiteral("lang/current"), english ? 1 : 0);
}

void Widget::sl_LanguageComboBox_activated(const QString &text)
{
    // The plan trees take their item texts from the translator.
    if (!text.contains(QStringLiteral("简体中文")) && !text.contains(QLatin1String("English")))
        return;
    ui->jointTreeWidget->reloadCurrentWall();
    ui->planTreeWidget->removeAllPlanItems();
    ui->planTreeWidget->reloadPlans();
    ui->planTreeWidget->setStyleSheet(QStringLiteral("background:#F0F1EC"));
}

void Widget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateMainWindow();
        return;
    }
    if (event->type() == QEvent::WindowStateChange)
        handleWindowStateChange();
    QDialog::changeEvent(event);
}

void Widget::retranslateMainWindow()
{
    const char *const tabs[] = {"ConnectDevice", "MatrixSwitch", "VideoSplice", "SystemSetting"};
    for (int i = 0; i < 4 && i < ui->tabWidget->count(); ++i)
        ui->tabWidget->setTabText(i, tr(tabs[i]));

    const struct {
        QLabel *label;
        const char *text;
    } labels[] = {
        {ui->connectCPULabel, QT_TR_NOOP("Connect")},
        {ui->disconnectCPULabel, QT_TR_NOOP("Disconnect")},
        {ui->exitLabel, QT_TR_NOOP("Quit")},
        {ui->SendModeVLabel, QT_TR_NOOP("Video")},
        {ui->SendModeAudio, QT_TR_NOOP("Audio")},
        {ui->SendModeRSLabel, QT_TR_NOOP("Serial+")},
        {ui->SendModeTSLabel, QT_TR_NOOP("Serial-")},
        {ui->SendModeIRLabel, QT_TR_NOOP("Infrared+")},
        {ui->SendModeTRLabel, QT_TR_NOOP("Infrared-")},
        {ui->SendModeTLabel, QT_TR_NOOP("Serial\nInfrared")},
        {ui->SendAllModeLabel, QT_TR_NOOP("All")},
        {ui->previewSwitchLabel, QT_TR_NOOP("Preview\nSwitch")},
        {ui->PollMatrixPlanLabel, QT_TR_NOOP("MatrixPoll")},
        {ui->planSettingLabel, QT_TR_NOOP("Pre-Switch\nSetting")},
        {ui->globalGroupSettingLabel, QT_TR_NOOP("GlobalGroup\nSetting")},
        {ui->spliceLabel, QT_TR_NOOP("Splice")},
        {ui->splicePlanPollLabel, QT_TR_NOOP("Splice\nPlanPoll")},
        {ui->spliceCaption, QT_TR_NOOP("SpliceCaption")},
        {ui->centerControlLabel, QT_TR_NOOP("CenterCtrl")},
        {ui->commandMonitorLabel, QT_TR_NOOP("CommandMonitor")},
        {ui->userManagerLabel, QT_TR_NOOP("UserManage")},
        {ui->firmwareUpgradeLabel, QT_TR_NOOP("PreviewSetUp")},
        {ui->exportDeviceStatusLabel, QT_TR_NOOP("ExportStatus")},
        {ui->ipSettingLabel, QT_TR_NOOP("IPSetting")},
        {ui->changeUserLabel, QT_TR_NOOP("ChangeUser")},
        {ui->labLanguage, QT_TR_NOOP("Language:")},
    };
    for (const auto &entry : labels)
        entry.label->setText(tr(entry.text));

    // The language names read the same whatever the language.
    ui->languageComboBox->setItemText(0, QStringLiteral("简体中文"));
    ui->languageComboBox->setItemText(1, QStringLiteral("English"));
    ui->toolBoxSignalPaging->setItemText(0, tr("DeviceList"));
    ui->toolBoxSignalPaging->setItemText(1, tr("Preview"));
    ui->spliceShow_lable->setText(tr("SpliceShow"));
    m_pWarnPop->retranslateWarnings();
    ui->aboutLabel->setText(tr("About"));
    ui->helpLabel->setText(tr("Help"));
    ui->treeTitleLabel->setText(tr("Signal source manage"));
    ui->btnRefresh->setText(tr("Refresh"));
    ui->saveMatrixPlan->setText(tr("Save"));
    ui->saveJointPlan->setText(tr("Save"));
    ui->toolBoxMatrix->setItemText(0, tr("MatrixPlan"));
    ui->toolBoxMatrix->setItemText(1, tr("GroupLinkage"));
    ui->toolBoxJoint->setItemText(0, tr("SplicePlan"));
    ui->spliceCaption_2->setText(tr("Base map"));
    ui->lb_uhd_audio->setText(tr("Audio\nSelect"));

    // A wall still carrying a default name (in either language) gets the
    // default of the new language; a name the user gave it stays.
    QLineEdit *const edits[] = {ui->m_pLEdtLeftScreen, ui->m_pLEdtCenterScreen, ui->m_pLEdtRightScreen,
                                ui->m_pLEdtOtherScreen, ui->m_pLEdtFifthScreen};
    const char *const defaults[] = {QT_TR_NOOP("Screen Wall1"), QT_TR_NOOP("Screen Wall2"),
                                    QT_TR_NOOP("Screen Wall3"), QT_TR_NOOP("Screen Wall4"),
                                    QT_TR_NOOP("Screen Wall5")};
    QStringList names;
    for (QLineEdit *edit : edits)
        names.append(edit->text());
    for (int i = 0; i < 5; ++i) {
        const QString digit = QString::number(i + 1);
        if (names[i] != QLatin1String("Screen Wall") + digit && names[i] != QStringLiteral("拼接墙") + digit)
            continue;
        const QString name = tr(defaults[i]);
        edits[i]->setText(name);
        if (i < m_strWallNames.size())
            m_strWallNames[i] = name;
    }

    ui->label_windowTitle->setText(linkStateCaption());
    ui->lblCurrentUser->setText(tr("  Current User:") + m_strCurrentUserName);
    refitTileCaptions();
}

void Widget::rememberLinkTitle(const QString &title)
{
    // The title arrives already translated; what is kept is which state it
    // names, so that a later language change can word the same state anew.
    for (const char *state : kLinkStates) {
        if (title == CTcpClient::titleText(CTcpClient::tr(state))) {
            m_strLinkState = QLatin1String(state);
            return;
        }
    }
}

QString Widget::linkStateCaption() const
{
    // The caption names the link's real state: a language change while
    // connected must not claim that nothing is connected.
    if (linkConnected)
        return CTcpClient::titleText(CTcpClient::tr("(Connected)"));
    if (m_strLinkState.isEmpty() || m_strLinkState == QLatin1String("(Connected)"))
        return tr("(Unconnect)");
    return CTcpClient::titleText(CTcpClient::tr(m_strLinkState.toLatin1().constData()));
}
