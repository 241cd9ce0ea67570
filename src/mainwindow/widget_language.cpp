// The language box of the system page. Start-up sets it to the language it
// chose; every change of its index loads that translation and keeps the
// choice for the next start. Installing the translation makes Qt send every
// window a language-change event, and each window (this one included) sets
// its own texts again.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "ctcpclient.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "cwarnpop.h"
#include "linkstate.h"
#include "settings.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLibraryInfo>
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
    if (ribbon.isBuilt()) {
        ribbon->languageComboBox->setCurrentIndex(language);
    } else {
        // What the box would do on this move: it starts at the form's
        // English (1) and switches the language only when its index changes.
        // It takes the index itself when it is built.
        const int shown = m_nHeldLanguageIndex >= 0 ? m_nHeldLanguageIndex : 1;
        m_nHeldLanguageIndex = language;
        if (language != shown)
            applyLanguage(language);
    }
    // The form's own texts include placeholders ("tabMatrixPC") and older
    // wordings. A start in the language the box already shows changes no
    // index and so brings no language change: give it the same texts.
    retranslateMainWindow();
}

void Widget::on_languageComboBox_currentIndexChanged(int index)
{
    applyLanguage(index);
}

void Widget::applyLanguage(int index)
{
    auto settings = openSettings();
    const bool english = index != 0;
    const QString resource = english ? QStringLiteral(":/english") : QStringLiteral(":/chinese");
    // Taken out first so that it is installed once, in front of the
    // start-up translator, however often the language changes.
    QCoreApplication::removeTranslator(&m_translator);
    // Qt's own dialogs (files, colours) speak Chinese through Qt's
    // translation, installed behind the console's own; English needs none.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (!english) {
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (m_qtTranslator.load(QStringLiteral("qtbase_zh_CN"), folder))
            QCoreApplication::installTranslator(&m_qtTranslator);
        else
            qWarning() << "cannot load Qt's translation qtbase_zh_CN from" << folder;
    }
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
    panels->jointTreeWidget->reloadCurrentWall();
    panels->planTreeWidget->removeAllPlanItems();
    panels->planTreeWidget->reloadPlans();
    panels->planTreeWidget->setStyleSheet(QStringLiteral("background:#F0F1EC"));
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
    // The form and the tiles built later take their texts then.
    m_bFormRetranslated = true;
    if (ui.isBuilt())
        retranslateForm();
    m_bRibbonRetranslated = true;
    if (ribbon.isBuilt())
        retranslateRibbon();
    if (m_pWarnPop)
        m_pWarnPop->retranslateWarnings();

    // A wall still carrying a default name (in either language) gets the
    // default of the new language; a name the user gave it stays.
    const char *const defaults[] = {QT_TR_NOOP("Screen Wall1"), QT_TR_NOOP("Screen Wall2"),
                                    QT_TR_NOOP("Screen Wall3"), QT_TR_NOOP("Screen Wall4"),
                                    QT_TR_NOOP("Screen Wall5")};
    QStringList names;
    for (int wall = 1; wall <= 5; ++wall)
        names.append(getScreenWallName(wall));
    for (int i = 0; i < 5; ++i) {
        const QString digit = QString::number(i + 1);
        if (names[i] != QLatin1String("Screen Wall") + digit && names[i] != QStringLiteral("拼接墙") + digit)
            continue;
        const QString name = tr(defaults[i]);
        if (ribbon.isBuilt())
            wallNameEdit(i + 1)->setText(name);
        if (i < m_strWallNames.size())
            m_strWallNames[i] = name;
    }

    refitTileCaptions();
}

void Widget::retranslateForm()
{
    const char *const tabs[] = {"ConnectDevice", "MatrixSwitch", "VideoSplice", "SystemSetting"};
    for (int i = 0; i < 4 && i < ui->tabWidget->count(); ++i)
        ui->tabWidget->setTabText(i, tr(tabs[i]));
    ui->toolBoxSignalPaging->setItemText(0, tr("DeviceList"));
    ui->toolBoxSignalPaging->setItemText(1, tr("Preview"));
    ui->treeTitleLabel->setText(tr("Signal source manage"));
    ui->btnRefresh->setText(tr("Refresh"));
    ui->saveMatrixPlan->setText(tr("Save"));
    ui->saveJointPlan->setText(tr("Save"));
    ui->toolBoxMatrix->setItemText(0, tr("MatrixPlan"));
    ui->toolBoxMatrix->setItemText(1, tr("GroupLinkage"));
    ui->toolBoxJoint->setItemText(0, tr("SplicePlan"));
    ui->label_windowTitle->setText(linkStateCaption());
    ui->lblCurrentUser->setText(tr("  Current User:") + m_strCurrentUserName);
    // Empty until a login names the device.
    if (!m_strCurrentIP.isEmpty() || !m_strCurrentPort.isEmpty())
        setCurrentIPLabel(m_strCurrentIP, m_strCurrentPort);
}

void Widget::retranslateRibbon()
{
    const struct {
        QLabel *label;
        const char *text;
    } labels[] = {
        {ribbon->connectCPULabel, QT_TR_NOOP("Connect")},
        {ribbon->disconnectCPULabel, QT_TR_NOOP("Disconnect")},
        {ribbon->exitLabel, QT_TR_NOOP("Quit")},
        {ribbon->SendModeVLabel, QT_TR_NOOP("Video")},
        {ribbon->SendModeAudio, QT_TR_NOOP("Audio")},
        {ribbon->SendModeRSLabel, QT_TR_NOOP("Serial+")},
        {ribbon->SendModeTSLabel, QT_TR_NOOP("Serial-")},
        {ribbon->SendModeIRLabel, QT_TR_NOOP("Infrared+")},
        {ribbon->SendModeTRLabel, QT_TR_NOOP("Infrared-")},
        {ribbon->SendModeTLabel, QT_TR_NOOP("Serial\nInfrared")},
        {ribbon->SendAllModeLabel, QT_TR_NOOP("All")},
        {ribbon->previewSwitchLabel, QT_TR_NOOP("Preview\nSwitch")},
        {ribbon->PollMatrixPlanLabel, QT_TR_NOOP("MatrixPoll")},
        {ribbon->planSettingLabel, QT_TR_NOOP("Pre-Switch\nSetting")},
        {ribbon->globalGroupSettingLabel, QT_TR_NOOP("GlobalGroup\nSetting")},
        {ribbon->spliceLabel, QT_TR_NOOP("Splice")},
        {ribbon->splicePlanPollLabel, QT_TR_NOOP("Splice\nPlanPoll")},
        {ribbon->spliceCaption, QT_TR_NOOP("SpliceCaption")},
        {ribbon->centerControlLabel, QT_TR_NOOP("CenterCtrl")},
        {ribbon->commandMonitorLabel, QT_TR_NOOP("CommandMonitor")},
        {ribbon->userManagerLabel, QT_TR_NOOP("UserManage")},
        {ribbon->firmwareUpgradeLabel, QT_TR_NOOP("PreviewSetUp")},
        {ribbon->exportDeviceStatusLabel, QT_TR_NOOP("ExportStatus")},
        {ribbon->ipSettingLabel, QT_TR_NOOP("IPSetting")},
        {ribbon->changeUserLabel, QT_TR_NOOP("ChangeUser")},
        {ribbon->labLanguage, QT_TR_NOOP("Language:")},
    };
    for (const auto &entry : labels)
        entry.label->setText(tr(entry.text));

    // The language names read the same whatever the language.
    ribbon->languageComboBox->setItemText(0, QStringLiteral("简体中文"));
    ribbon->languageComboBox->setItemText(1, QStringLiteral("English"));
    ribbon->spliceShow_lable->setText(tr("SpliceShow"));
    ribbon->aboutLabel->setText(tr("About"));
    ribbon->helpLabel->setText(tr("Help"));
    ribbon->spliceCaption_2->setText(tr("Base map"));
    ribbon->lb_uhd_audio->setText(tr("Audio\nSelect"));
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
