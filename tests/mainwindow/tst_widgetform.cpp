// The main window's form: other subsystems reach its widgets by object name
// and class, so every name, class and parent is checked against a table, and
// the freshly built form's state is checked before any code of the window
// runs on it. The form is the main one with its panels set up on its pages,
// the data panels (trees and views) built before it on pages of their own.

#include "widget_forms.h"
// Named here so that the test builds these forms as it builds the main one.
#include "ui_panelgroups.h"
#include "ui_paneljointplans.h"
#include "ui_paneljointplantree.h"
#include "ui_panelmatrixplans.h"
#include "ui_panelmatrixplantree.h"
#include "ui_panelpreviewlist.h"
#include "ui_panelsignals.h"
#include "ui_panelviews.h"
#include "ui_widget.h"
#include "ui_ribbonconnect.h"
#include "ui_ribbonmatrix.h"
#include "ui_ribbonsplice.h"
#include "ui_ribbonsystem.h"
#include "widget_ribbon.h"

#include <QtTest>

namespace {

// One row of kForm. The class is compared with the object's own metaObject()->className(), so it
// must be the most derived class and not a base such as QWidget for a promoted widget.
struct FormEntry {
    const char *name;
    const char *className;
    const char *parent; // nullptr: not checked
};

// Object name, exact class, Qt parent (for the objects whose parent matters).
const FormEntry kForm[] = {
    {"windowTitleFrame", "CFrameWindowTitle", "Widget"},
    {"label_windowIcon", "QLabel", nullptr},
    {"label_windowTitle", "QLabel", nullptr},
    {"lblCurrentUser", "QLabel", nullptr},
    {"label_CurrentIP", "QLabel", nullptr},
    {"m_pLblScoll", "CLabelScoll", "windowTitleFrame"},
    {"btnMinimize", "QPushButton", nullptr},
    {"btnRestore", "QPushButton", nullptr},
    {"btnFullScreen", "QPushButton", nullptr},
    {"btnClose", "QPushButton", nullptr},
    {"head_img", "QFrame", "windowTitleFrame"},
    {"btn_logo", "QPushButton", "head_img"},
    {"label_ShowMapSendTime", "QLabel", "head_img"},
    {"pushButton_warn", "QPushButton", "head_img"},
    {"tabWidget", "QTabWidget", nullptr},
    {"tabDeviceConnect", "QWidget", nullptr},
    {"tabMatrixChange", "QWidget", nullptr},
    {"tabVideoSplice", "QWidget", nullptr},
    {"tabSystemSetting", "QWidget", nullptr},
    {"tab_cxn_1", "MenuButtonWidget", "tabDeviceConnect"},
    {"tab_cxn_2", "MenuButtonWidget", "tabDeviceConnect"},
    {"tab_cxn_3", "MenuButtonWidget", "tabDeviceConnect"},
    {"connectCPUButton", "QPushButton", "tab_cxn_1"},
    {"disconnectCPUButton", "QPushButton", "tab_cxn_2"},
    {"exitButton", "QPushButton", "tab_cxn_3"},
    {"connectCPULabel", "QLabel", "tab_cxn_1"},
    {"disconnectCPULabel", "QLabel", "tab_cxn_2"},
    {"exitLabel", "QLabel", "tab_cxn_3"},
    {"verticalLayoutWidget_5", "QWidget", "tabMatrixChange"},
    {"SendModeV", "QPushButton", "verticalLayoutWidget_5"},
    {"SendModeA", "QPushButton", nullptr},
    {"SendModeRS", "QPushButton", nullptr},
    {"SendModeTS", "QPushButton", nullptr},
    {"SendModeIR", "QPushButton", nullptr},
    {"SendModeTR", "QPushButton", nullptr},
    {"SendModeT", "QPushButton", nullptr},
    {"SendAllMode", "QPushButton", nullptr},
    {"previewSwitchButton", "QPushButton", nullptr},
    {"btnPollMatrixPlan", "QPushButton", nullptr},
    {"planSettingButton", "QPushButton", nullptr},
    {"globalGroupSetting", "QPushButton", nullptr},
    {"SendModeVLabel", "QLabel", nullptr},
    {"SendModeAudio", "QLabel", nullptr},
    {"SendModeRSLabel", "QLabel", nullptr},
    {"SendModeTSLabel", "QLabel", nullptr},
    {"SendModeIRLabel", "QLabel", nullptr},
    {"SendModeTRLabel", "QLabel", nullptr},
    {"SendModeTLabel", "QLabel", nullptr},
    {"SendAllModeLabel", "QLabel", nullptr},
    {"previewSwitchLabel", "QLabel", nullptr},
    {"PollMatrixPlanLabel", "QLabel", nullptr},
    {"planSettingLabel", "QLabel", nullptr},
    {"globalGroupSettingLabel", "QLabel", nullptr},
    {"label_3", "QLabel", "tabMatrixChange"},
    {"label_5", "QLabel", "tabMatrixChange"},
    {"label_6", "QLabel", "tabMatrixChange"},
    {"label_7", "QLabel", "tabMatrixChange"},
    {"tab_splice_1", "MenuButtonWidget", "tabVideoSplice"},
    {"tab_splice_2", "MenuButtonWidget", "tabVideoSplice"},
    {"tab_splice_3", "MenuButtonWidget", "tabVideoSplice"},
    {"tab_splice_4", "MenuButtonWidget", "tabVideoSplice"},
    {"tab_splice_5", "MenuButtonWidget", "tabVideoSplice"},
    {"tab_splice_ex_1", "MenuButtonWidget", "tabVideoSplice"},
    {"screenGroupButton", "QPushButton", "tab_splice_1"},
    {"btnPollJointPlan", "QPushButton", "tab_splice_2"},
    {"btnSpliceCaption", "QPushButton", "tab_splice_3"},
    {"screenJointResolution", "QPushButton", "tab_splice_4"},
    {"wallShowSetting", "QPushButton", "tab_splice_5"},
    {"btn_uhd_audio", "QPushButton", "tab_splice_ex_1"},
    {"spliceLabel", "QLabel", nullptr},
    {"splicePlanPollLabel", "QLabel", nullptr},
    {"spliceCaption", "QLabel", nullptr},
    {"spliceCaption_2", "QLabel", nullptr},
    {"spliceShow_lable", "QLabel", nullptr},
    {"lb_uhd_audio", "QLabel", nullptr},
    {"label_2", "QLabel", "tabVideoSplice"},
    {"tab_splice_6", "QWidget", "tabVideoSplice"},
    {"tab_splice_7", "QWidget", "tabVideoSplice"},
    {"tab_splice_8", "QWidget", "tabVideoSplice"},
    {"tab_splice_9", "QWidget", "tabVideoSplice"},
    {"tab_splice_10", "QWidget", "tabVideoSplice"},
    {"screenWall1Button", "QPushButton", "tab_splice_6"},
    {"screenWall2Button", "QPushButton", "tab_splice_7"},
    {"screenWall3Button", "QPushButton", "tab_splice_8"},
    {"screenWall4Button", "QPushButton", "tab_splice_9"},
    {"screenWall5Button", "QPushButton", "tab_splice_10"},
    {"m_pLEdtLeftScreen", "QLineEdit", "tab_splice_6"},
    {"m_pLEdtCenterScreen", "QLineEdit", "tab_splice_7"},
    {"m_pLEdtRightScreen", "QLineEdit", "tab_splice_8"},
    {"m_pLEdtOtherScreen", "QLineEdit", "tab_splice_9"},
    {"m_pLEdtFifthScreen", "QLineEdit", "tab_splice_10"},
    {"tab_splice_rotate", "QWidget", "tabVideoSplice"},
    {"lb_rotate", "QLabel", "tab_splice_rotate"},
    {"cbb_rotate", "QComboBox", "tab_splice_rotate"},
    {"tab_tool_1", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_tool_2", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_set_1", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_set_2", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_set_3", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_set_4", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_set_5", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_help_1", "MenuButtonWidget", "tabSystemSetting"},
    {"tab_help_2", "MenuButtonWidget", "tabSystemSetting"},
    {"centerControlButton", "QPushButton", "tab_tool_1"},
    {"Btn_CommandMonitor", "QPushButton", "tab_tool_2"},
    {"userManagerButton", "QPushButton", "tab_set_1"},
    {"firmwareUpgradeButton", "QPushButton", "tab_set_2"},
    {"exportDeviceStatus", "QPushButton", "tab_set_3"},
    {"ipSettingButton", "QPushButton", "tab_set_4"},
    {"changeUser", "QPushButton", "tab_set_5"},
    {"aboutButton", "QPushButton", "tab_help_1"},
    {"helpButton", "QPushButton", "tab_help_2"},
    {"centerControlLabel", "QLabel", nullptr},
    {"commandMonitorLabel", "QLabel", nullptr},
    {"userManagerLabel", "QLabel", nullptr},
    {"firmwareUpgradeLabel", "QLabel", nullptr},
    {"exportDeviceStatusLabel", "QLabel", nullptr},
    {"ipSettingLabel", "QLabel", nullptr},
    {"changeUserLabel", "QLabel", nullptr},
    {"aboutLabel", "QLabel", nullptr},
    {"helpLabel", "QLabel", nullptr},
    {"tab_set_lang", "QWidget", "tabSystemSetting"},
    {"labLanguage", "QLabel", "tab_set_lang"},
    {"languageComboBox", "QComboBox", "tab_set_lang"},
    {"treeWidget", "QWidget", "Widget"},
    {"treeTitleLabel", "QLabel", "treeWidget"},
    {"toolBoxSignalPaging", "QToolBox", "treeWidget"},
    {"Splicelist", "QWidget", nullptr},
    {"signalTreeWidget", "CTreeWidgetSignal", "Splicelist"},
    {"Previewlist", "QWidget", nullptr},
    {"PreviewComboboxlist", "QScrollArea", "Previewlist"},
    {"Previewlayout", "QWidget", nullptr},
    {"stackedWidget_2", "QStackedWidget", "Previewlayout"},
    {"page", "QWidget", "stackedWidget_2"},
    {"page_2", "QWidget", "stackedWidget_2"},
    {"btnRefresh", "QPushButton", "treeWidget"},
    {"scaleSlider", "QSlider", "Widget"},
    {"scrollAreaView", "QScrollArea", "Widget"},
    {"scrollAreaWidgetContents", "QWidget", nullptr},
    {"mainView", "CMainView", "scrollAreaWidgetContents"},
    {"JointView", "CArrangeView", "scrollAreaWidgetContents"},
    {"volumeWidget", "QWidget", "Widget"},
    {"volumeButton", "QPushButton", "volumeWidget"},
    {"volumeSlider", "QSlider", "volumeWidget"},
    {"widget", "QWidget", "volumeWidget"},
    {"searchEdit", "QLineEdit", "widget"},
    {"searchButton", "QPushButton", "widget"},
    {"gb_show_ov", "QGroupBox", "Widget"},
    {"showHideVideoBtn", "QPushButton", "gb_show_ov"},
    {"gb_4_ov", "QGroupBox", "Widget"},
    {"lastButton", "QPushButton", "gb_4_ov"},
    {"scrollArea", "QScrollArea", "gb_4_ov"},
    {"nextButton", "QPushButton", "gb_4_ov"},
    {"scrollAreaWidgetContents_2", "QWidget", nullptr},
    {"planWidget", "QWidget", "Widget"},
    {"stackedWidget", "QStackedWidget", "planWidget"},
    {"pageMatrix", "QWidget", "stackedWidget"},
    {"pageJoint", "QWidget", "stackedWidget"},
    {"toolBoxMatrix", "QToolBox", "pageMatrix"},
    {"toolBoxJoint", "QToolBox", "pageJoint"},
    {"tabMatrixPC", "QWidget", nullptr},
    {"tabGroup", "QWidget", nullptr},
    {"tabJointPC", "QWidget", nullptr},
    {"planTreeWidget", "CTreeWidgetPlan", "tabMatrixPC"},
    {"groupTreeWidget", "CTreeWidgetGroup", "tabGroup"},
    {"jointTreeWidget", "CTreeWidgetJointPlan", "tabJointPC"},
    {"saveMatrixPlan", "QPushButton", "pageMatrix"},
    {"saveJointPlan", "QPushButton", "pageJoint"},
    // Layouts other code names.
    {"verticalLayout_65", "QVBoxLayout", "Widget"},
    {"head_Operation", "QGridLayout", nullptr},
    {"gridLayout_8", "QGridLayout", "scrollAreaWidgetContents_2"},
    {"verticalLayout_18", "QVBoxLayout", "tab_splice_6"},
    {"verticalLayout_19", "QVBoxLayout", "tab_splice_7"},
    {"verticalLayout_20", "QVBoxLayout", "tab_splice_8"},
    {"verticalLayout_21", "QVBoxLayout", "tab_splice_9"},
    {"verticalLayout_50", "QVBoxLayout", "tab_splice_10"},
};

// Object name, text the form gives it.
const QPair<const char *, const char *> kTexts[] = {
    {"connectCPULabel", "Connect"},
    {"disconnectCPULabel", "Disconnect"},
    {"exitLabel", "Exit"},
    {"SendModeVLabel", "Video"},
    {"SendModeAudio", "Audio"},
    {"SendModeRSLabel", "Serial+"},
    {"SendModeTSLabel", "Serial-"},
    {"SendModeIRLabel", "Infrared+"},
    {"SendModeTRLabel", "Infrared-"},
    {"SendModeTLabel", "Serial\nInfrared"},
    {"SendAllModeLabel", "All"},
    {"previewSwitchLabel", "Preview\nSwitch"},
    {"PollMatrixPlanLabel", "MatrixPoll"},
    {"planSettingLabel", "Pre-switch\nSetting"},
    {"globalGroupSettingLabel", "GlobalGroup\nSetting"},
    {"spliceLabel", "Splice"},
    {"splicePlanPollLabel", "Splice\nPlanPoll"},
    {"spliceCaption", "SpliceCaption"},
    {"spliceCaption_2", "Base map"},
    {"spliceShow_lable", "SpliceShow"},
    {"lb_uhd_audio", "Audio\nSelect"},
    {"lb_rotate", "Rotate"},
    {"centerControlLabel", "CenterCtrl"},
    {"commandMonitorLabel", "CommandMonitor"},
    {"userManagerLabel", "UserManage"},
    {"firmwareUpgradeLabel", "PreviewSetUp"},
    {"exportDeviceStatusLabel", "ExportStatus"},
    {"ipSettingLabel", "IPSetting"},
    {"changeUserLabel", "ChangeUser"},
    {"aboutLabel", "About"},
    {"helpLabel", "Help"},
    {"labLanguage", "Language:"},
    {"label_ShowMapSendTime", "background-img uploading，please wait ："},
    {"btnRefresh", "Refresh"},
    {"saveMatrixPlan", "Save"},
    {"saveJointPlan", "Save"},
    {"lastButton", "0"},
    {"nextButton", "1"},
    {"connectCPUButton", ""},
    {"SendModeV", ""},
    {"screenWall1Button", ""},
    {"helpButton", ""},
    {"treeTitleLabel", ""},
    {"label_windowTitle", ""},
};

// Reads the text of a QLabel or of any QAbstractButton, so QPushButton rows are covered. For any
// other class it returns a marker rather than an empty string. A table row naming an object
// without text then fails with a readable mismatch, and the rows that expect "" really test for an
// empty label or button.
QString textOf(QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    return QStringLiteral("<no text>");
}

} // namespace

// QtTest calls init before, and cleanup after, every test function and every data row. Each check
// therefore sees a newly built, never shown dialog, and changes made by one test (such as
// wallTiles' setText) do not reach the next.
class TestWidgetForm : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled-in resource collection named resources, once for the whole run and
    // before the first init, so that resource paths used while the forms are set up can be
    // resolved.
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
    }
    // The order is required. The panels go onto the dialog first. Their polish state is captured
    // before setupUi, because panelsStayUnpolishedWhileHidden compares that snapshot. setupUi
    // needs the finished panels. The ribbon is set up on m_ui, so it must come after the form. The
    // dialog is never shown.
    void init()
    {
        m_window = new QDialog;
        m_panels = new WidgetPanels;
        m_panels->setupOn(m_window);
        m_panelsPolished = polishedPanelWidgets();
        m_ui = new WidgetForms;
        m_ui->setupUi(m_window, *m_panels);
        m_ribbon = new RibbonForms;
        m_ribbon->setupOn(m_ui);
    }
    // Deletes the holders in reverse order of creation and the dialog last. Deleting the dialog
    // deletes the widgets parented to it along with it.
    void cleanup()
    {
        delete m_ribbon;
        delete m_ui;
        delete m_panels;
        delete m_window;
    }

    // One row per kForm entry, named after the object, so a failure names the widget. A null
    // parent becomes an empty string through fromLatin1, and objectNamesAndClasses reads that as
    // "parent not checked".
    void objectNamesAndClasses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        for (const FormEntry &entry : kForm)
            QTest::newRow(entry.name) << entry.name << entry.className << QString::fromLatin1(entry.parent);
    }
    void objectNamesAndClasses()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        // findChildren searches all descendants and matches any QObject. That is why the layout
        // rows are found as well. Requiring exactly one match makes a name that the panels, form
        // and ribbon give twice fail here.
        const QList<QObject *> found = m_window->findChildren<QObject *>(name);
        QCOMPARE(found.size(), 1);
        // An exact class-name comparison, unlike inherits() in eighteenMenuTiles.
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
        // Rows with nullptr as parent stop after the class check.
        if (parent.isEmpty())
            return;
        // This is the QObject parent, not parentWidget(). For a nested layout it is the enclosing
        // layout, and for a widget's top layout it is that widget. The layout rows, such as
        // verticalLayout_65 under "Widget", depend on this.
        QObject *owner = found.first()->parent();
        QVERIFY(owner);
        QCOMPARE(owner->objectName(), parent);
    }

    // inherits() also counts subclasses of MenuButtonWidget. The 18 match the table: tab_cxn_1 to
    // tab_cxn_3 (3), tab_splice_1 to tab_splice_5 plus tab_splice_ex_1 (6), and tab_tool_1 and
    // tab_tool_2, tab_set_1 to tab_set_5, and tab_help_1 and tab_help_2 (9).
    void eighteenMenuTiles()
    {
        int tiles = 0;
        for (QWidget *w : m_window->findChildren<QWidget *>())
            tiles += w->inherits("MenuButtonWidget") ? 1 : 0;
        QCOMPARE(tiles, 18);
        // The dialog's name and size come from the form set up on it, since init creates a plain,
        // unnamed QDialog.
        QCOMPARE(m_window->objectName(), QStringLiteral("Widget"));
        QCOMPARE(m_window->size(), QSize(1111, 680));
    }

    // Each kTexts entry becomes a row named after its object.
    void formTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const auto &entry : kTexts)
            QTest::newRow(entry.first) << entry.first << QString::fromUtf8(entry.second);
    }
    void formTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // findChild returns the first match. The uniqueness of each name is proved separately by
        // objectNamesAndClasses.
        QObject *object = m_window->findChild<QObject *>(name);
        // A missing object fails here, so textOf never receives null.
        QVERIFY(object);
        QCOMPARE(textOf(object), text);
    }

    void tabsAndToolBoxes()
    {
        // Tab pages are checked by index, so the four titles must stay in this order. Page 2 must
        // be the tabVideoSplice widget itself.
        QCOMPARE(m_ui->tabWidget->count(), 4);
        const QStringList tabs{"ConnectDevice", "MatrixSwitch", "VideoSplice", "SystemSetting"};
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(m_ui->tabWidget->tabText(i), tabs.at(i));
        QCOMPARE(m_ui->tabWidget->widget(2), m_ui->tabVideoSplice);

        QCOMPARE(m_ui->toolBoxSignalPaging->itemText(0), QStringLiteral("DeviceList"));
        QCOMPARE(m_ui->toolBoxSignalPaging->itemText(1), QStringLiteral("Preview"));
        // The matrix and joint tool box items carry their page object names as titles.
        QCOMPARE(m_ui->toolBoxMatrix->itemText(0), QStringLiteral("tabMatrixPC"));
        QCOMPARE(m_ui->toolBoxMatrix->itemText(1), QStringLiteral("tabGroup"));
        QCOMPARE(m_ui->toolBoxJoint->itemText(0), QStringLiteral("tabJointPC"));
        // Each of the three tool boxes must lay out its items with no spacing.
        for (QToolBox *box : {m_ui->toolBoxSignalPaging, m_ui->toolBoxMatrix, m_ui->toolBoxJoint})
            QCOMPARE(box->layout()->spacing(), 0);

        // The casts give the three members one element type. Without them the braced list could
        // not be deduced as a single initializer_list when the member types differ.
        for (QTreeWidget *tree : {static_cast<QTreeWidget *>(m_panels->planTreeWidget),
                                  static_cast<QTreeWidget *>(m_panels->groupTreeWidget),
                                  static_cast<QTreeWidget *>(m_panels->jointTreeWidget)}) {
            QCOMPARE(tree->columnCount(), 1);
            QCOMPARE(tree->headerItem()->text(0), QStringLiteral("1"));
        }
    }

    // What the window finds before any of its own code has run.
    void freshFormState()
    {
        // The first tab is current when the form is set up.
        QCOMPARE(m_ui->tabWidget->currentIndex(), 0);
        QCOMPARE(m_ribbon->languageComboBox->count(), 2);
        QCOMPARE(m_ribbon->languageComboBox->itemText(0), QStringLiteral("Chinese"));
        // The language box starts on its second entry, English, not on index 0.
        QCOMPARE(m_ribbon->languageComboBox->currentIndex(), 1);
        QCOMPARE(m_ribbon->languageComboBox->currentText(), QStringLiteral("English"));
        QCOMPARE(m_ribbon->cbb_rotate->currentIndex(), 0);
        QCOMPARE(m_ribbon->cbb_rotate->count(), 4);
        // The rotate box holds four entries and starts on the first. Its last entry is "270°".
        QCOMPARE(m_ribbon->cbb_rotate->itemText(3), QStringLiteral("270°"));
        QCOMPARE(m_ui->toolBoxSignalPaging->currentIndex(), 0);
        QCOMPARE(m_ui->stackedWidget->currentIndex(), 0);
        // isHidden, not isVisible: the dialog is never shown, so isVisible would be false for
        // every child.
        QVERIFY(!m_ui->stackedWidget->isHidden());
        // The joint plan tree starts disabled.
        QVERIFY(!m_panels->jointTreeWidget->isEnabled());

        const QList<QPushButton *> modes{m_ribbon->SendModeV,  m_ribbon->SendModeA,  m_ribbon->SendModeRS, m_ribbon->SendModeTS,
                                         m_ribbon->SendModeIR, m_ribbon->SendModeTR, m_ribbon->SendModeT,  m_ribbon->SendAllMode};
        for (QPushButton *mode : modes) {
            QVERIFY2(mode->isCheckable(), qPrintable(mode->objectName()));
            // Exactly two of the eight mode buttons start checked, V and A. Every mode must be
            // checkable, flat and use 32x32 icons.
            const bool on = mode == m_ribbon->SendModeV || mode == m_ribbon->SendModeA;
            // The object name in the message tells which of the eight buttons failed.
            QVERIFY2(mode->isChecked() == on, qPrintable(mode->objectName()));
            QVERIFY(mode->isFlat());
            QCOMPARE(mode->iconSize(), QSize(32, 32));
        }
        // The preview switch sits beside the modes but is a plain push button, not a toggle.
        QVERIFY(!m_ribbon->previewSwitchButton->isCheckable());
        // Tile buttons take no focus, so Tab skips them. The wall buttons below are the exception
        // and keep a focus policy.
        QCOMPARE(m_ribbon->btnPollMatrixPlan->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_ribbon->exitButton->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_ribbon->screenGroupButton->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_ribbon->helpButton->focusPolicy(), Qt::NoFocus);
        QVERIFY(m_ribbon->screenWall1Button->focusPolicy() != Qt::NoFocus);
        // Equal minimum and maximum sizes fix each tile at 81x84.
        QCOMPARE(m_ribbon->tab_cxn_1->minimumSize(), QSize(81, 84));
        QCOMPARE(m_ribbon->tab_cxn_1->maximumSize(), QSize(81, 84));
        // The first mode tile's container sits at the origin and the globalGroupSetting tile's
        // container sits at x 960. Both are 81x84, so moving or resizing tiles in the form breaks
        // these two checks.
        QCOMPARE(m_ribbon->SendModeV->parentWidget()->geometry(), QRect(0, 0, 81, 84));
        QCOMPARE(m_ribbon->globalGroupSetting->parentWidget()->geometry(), QRect(960, 0, 81, 84));
    }

    // The panels are set up on pages their containers hold already: nothing
    // of them is polished (nor sized, with its fonts) while the window is
    // hidden. A tool box or stacked widget given a page with its widgets on
    // it shows and polishes them at once. The data panels, built before the
    // form (the window builds the form only when it is first shown), are
    // polished when the form takes their pages, not before.
    void panelsStayUnpolishedWhileHidden()
    {
        // Joining the snapshot taken in init means a failure prints the names of every panel
        // widget that was polished early. An empty string means none were.
        QCOMPARE(m_panelsPolished.join(QLatin1Char(' ')), QString());
        // These four are checked again after setupUi and the ribbon have run. Taking the pages
        // into the hidden form must not polish them either.
        const QList<QWidget *> panelWidgets{m_ui->saveMatrixPlan, m_ui->saveJointPlan, m_ui->toolBoxMatrix,
                                            m_ui->PreviewComboboxlist};
        for (QWidget *widget : panelWidgets)
            QVERIFY2(!widget->testAttribute(Qt::WA_WState_Polished), qPrintable(widget->objectName()));
    }

    // Tab walks the panels' widgets where the single form had them, not
    // after everything else (the toolbar tiles have a test of their own).
    void tabOrderOfThePanels()
    {
        QStringList order;
        // Follows the focus chain from the dialog until it wraps back to it. Only named widgets of
        // this dialog that accept focus and lie outside the tab widget are kept, so the ribbon
        // tiles and any other top-level window are left out.
        for (QWidget *w = m_window->nextInFocusChain(); w != m_window; w = w->nextInFocusChain()) {
            if (w->focusPolicy() != Qt::NoFocus && w->window() == m_window && !w->objectName().isEmpty()
                && !m_ui->tabWidget->isAncestorOf(w))
                order << w->objectName();
        }
        // The scroll area around the views is no stop of its own.
        const QStringList expected{
            "btn_logo",     "pushButton_warn", "signalTreeWidget", "PreviewComboboxlist", "btnRefresh",
            "scaleSlider",  "mainView",        "JointView",        "volumeButton",        "volumeSlider",
            "searchEdit",   "searchButton",    "showHideVideoBtn", "lastButton",          "scrollArea",
            "nextButton",   "planTreeWidget",  "groupTreeWidget",  "saveMatrixPlan",      "jointTreeWidget",
            "saveJointPlan"};
        // The whole order is compared. Inserting, removing or reordering a focusable panel widget
        // means updating the expected list.
        QCOMPARE(order, expected);
    }

    void wallTiles()
    {
        const QList<QPushButton *> buttons{m_ribbon->screenWall1Button, m_ribbon->screenWall2Button, m_ribbon->screenWall3Button,
                                           m_ribbon->screenWall4Button, m_ribbon->screenWall5Button};
        const QList<QLineEdit *> edits{m_ribbon->m_pLEdtLeftScreen, m_ribbon->m_pLEdtCenterScreen, m_ribbon->m_pLEdtRightScreen,
                                       m_ribbon->m_pLEdtOtherScreen, m_ribbon->m_pLEdtFifthScreen};
        // Buttons and edits are paired by index: wall i+1 is button i and edit i.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(buttons.at(i)->isCheckable());
            // Only the first wall button starts checked.
            QCOMPARE(buttons.at(i)->isChecked(), i == 0);
            // For i = 0 the expected text is "Screen1", and for i = 4 it is "Screen5".
            QCOMPARE(edits.at(i)->text(), QStringLiteral("Screen%1").arg(i + 1));
            QCOMPARE(edits.at(i)->maxLength(), 12);
            QCOMPARE(edits.at(i)->alignment(), Qt::AlignCenter);
            // The edit colours come from their palettes, so a style sheet that changes only the
            // look would not satisfy this check.
            QCOMPARE(edits.at(i)->palette().color(QPalette::Base), QColor(0xF0, 0xF1, 0xEC));
            QCOMPARE(edits.at(i)->palette().color(QPalette::Text), QColor(0x44, 0x44, 0x44));
        }
        // A name longer than the edit allows is cut at 12 characters.
        m_ribbon->m_pLEdtLeftScreen->setText(QStringLiteral("0123456789ABCDEF"));
        // setText applies maxLength. The 16 characters give way to the first 12, "0123456789AB".
        // The change lasts only for this test, because init rebuilds the form.
        QCOMPARE(m_ribbon->m_pLEdtLeftScreen->text(), QStringLiteral("0123456789AB"));
    }

private:
    // The data panels' own widgets (not Qt's parts of them) that were
    // polished before the form took them.
    QStringList polishedPanelWidgets() const
    {
        // Called from init after the panels are set up on the dialog but before the form, so only
        // the panels' widgets exist to be found.
        QStringList polished;
        for (QWidget *w : m_window->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            // Unnamed widgets and those named with the qt_ prefix, such as a scroll area's
            // viewport, are Qt's own parts and are skipped.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && w->testAttribute(Qt::WA_WState_Polished))
                polished << name;
        }
        return polished;
    }

    // Owned by the test. Each of the next five members is recreated in init and released in
    // cleanup.
    QDialog *m_window = nullptr;
    WidgetPanels *m_panels = nullptr;
    // A snapshot taken once in init and only read by panelsStayUnpolishedWhileHidden.
    QStringList m_panelsPolished;
    WidgetForms *m_ui = nullptr;
    RibbonForms *m_ribbon = nullptr;
};

// Creates the application object and runs the private slots in declaration order. The .moc include
// is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestWidgetForm)
#include "tst_widgetform.moc"
