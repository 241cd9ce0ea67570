/*
 * Tests the shared widget helpers one by one: panel and tab style sheets, moving widgets, hover on
 * menu buttons, a menu that acts on press, combo box popup signals, hiding one tab in a tab bar or
 * tab style, thread logging and the font family box. Where a helper reports only through qDebug,
 * the test installs collectDebug around the calls and reads the captured lines from g_debug. Each
 * style test polishes a child label, so it checks that Qt parsed the sheet rather than only
 * matching its text.
 */
#include "ccombobox.h"
#include "cmenu.h"
#include "ctabbar.h"
#include "ctabstyle.h"
#include "menubuttonwidget.h"
#include "stylehelpers.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionTab>
#include <QThread>
#include <QtTest>

namespace {

// Holds the debug lines caught while collectDebug is installed; each test clears it first and
// restores the previous handler before checking it.
QStringList g_debug;
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Only debug messages are kept, so warnings from Qt itself cannot shift the indexes the tests
    // expect.
    if (type == QtDebugMsg)
        g_debug.append(text);
}

} // namespace

class tst_SharedWidgets : public QObject
{
    Q_OBJECT

private slots:
    void panelStyleFillsEveryColour();
    void tabWidgetStyleIsValid();
    void moveWidgetsBy();
    void menuButtonHover_data();
    void menuButtonHover();
    void menuActsOnPress();
    void comboBoxPopupSignals();
    void tabBarHidesOneTab();
    void tabStyleCollapsesTabs();
    void checkCurrentThread();
    void fontFamilyBoxSelects_data();
    void fontFamilyBoxSelects();
};

void tst_SharedWidgets::panelStyleFillsEveryColour()
{
    QWidget a, b;
    a.setStyleSheet("kept");
    // An empty list must change no widget, so a keeps its own sheet.
    applyPanelStyle({});
    QCOMPARE(a.styleSheet(), QString("kept"));

    applyPanelStyle({&a, &b});
    const QString style = a.styleSheet();
    QCOMPARE(b.styleSheet(), style);
    // No % left means every placeholder in the template received a colour.
    QVERIFY(!style.contains('%'));
    QVERIFY(style.startsWith("QWidget{background:rgb(240,241,236);}"));
    QVERIFY(style.contains("QLineEdit{color:rgb(68,68,68);border:none;}"));
    QVERIFY(style.contains("QPushButton:disabled {background-color:rgb(43,201,166);}"));
    QVERIFY(style.contains("QPushButton:hover{background-color:rgba(43,201,166,.5);}"));
    QVERIFY(style.contains("QLabel:disabled{background:rgba(0,0,0,0);color:rgb(86,226,251);"));

    // The sheet parses: a label on the panel takes its text colour.
    auto *label = new QLabel("x", &a);
    // The parent is polished before the label so the label inherits the sheet; a text colour of
    // 68,68,68 can only come from the parsed sheet.
    a.ensurePolished();
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(68, 68, 68));
}

void tst_SharedWidgets::tabWidgetStyleIsValid()
{
    QWidget tabs;
    auto *label = new QLabel("x", &tabs);
    applyTabWidgetStyle(&tabs);
    QVERIFY(tabs.styleSheet().contains("font-family:\"Arial\",\"Microsoft YaHei\""));
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#444"));
    applyTabWidgetStyle(nullptr); // harmless
}

void tst_SharedWidgets::moveWidgetsBy()
{
    QWidget parent;
    auto *a = new QWidget(&parent);
    auto *b = new QWidget(&parent);
    a->move(10, 20);
    b->move(100, 5);
    ::moveWidgetsBy(-15, {a, b});
    QCOMPARE(a->pos(), QPoint(-5, 20));
    QCOMPARE(b->pos(), QPoint(85, 5));
}

void tst_SharedWidgets::menuButtonHover_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("hoveredAfterEnter");

    QTest::newRow("plain tab") << false << false << true;
    // Enter sets hovered only on a tab that is neither selected nor locked.
    QTest::newRow("current tab") << true << false << false;
    QTest::newRow("locked tab") << false << true << false;
}

void tst_SharedWidgets::menuButtonHover()
{
    QFETCH(bool, selected);
    QFETCH(bool, locked);

    MenuButtonWidget tab;
    // The start of the sheet shows that the constructor gives the widget a transparent background.
    QVERIFY(tab.styleSheet().startsWith("MenuButtonWidget{background:rgba(0,0,0,0);"));
    tab.selected = selected;
    tab.locked = locked;

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tab, &enter);
    QTEST(tab.hovered, "hoveredAfterEnter");

    tab.hovered = true; // whatever set it, leaving clears it
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tab, &leave);
    QVERIFY(!tab.hovered);
}

void tst_SharedWidgets::menuActsOnPress()
{
    CMenu menu("Plans");
    QAction *first = menu.addAction("First");
    QAction *separator = menu.addSeparator();
    QAction *second = menu.addAction("Second");
    QSignalSpy firstTriggered(first, &QAction::triggered);
    QSignalSpy separatorTriggered(separator, &QAction::triggered);
    QSignalSpy secondTriggered(second, &QAction::triggered);

    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    const QPoint onSecond = menu.actionGeometry(second).center();
    // Press with no release; triggered is expected on the press itself.
    QTest::mousePress(&menu, Qt::LeftButton, {}, onSecond);
    QCOMPARE(secondTriggered.count(), 1); // on the press, before any release
    QCOMPARE(firstTriggered.count(), 0);

    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mousePress(&menu, Qt::LeftButton, {}, menu.actionGeometry(separator).center());
    QCOMPARE(separatorTriggered.count(), 0);
    // The sum stays at 1, from the earlier press on Second, so the press on the separator triggers
    // no action at all.
    QCOMPARE(firstTriggered.count() + secondTriggered.count(), 1);
    menu.close();
}

void tst_SharedWidgets::comboBoxPopupSignals()
{
    CComboBox box;
    box.addItems({"a", "b"});
    QSignalSpy shown(&box, &CComboBox::showPopSig);
    QSignalSpy hidden(&box, &CComboBox::hidPopSig);

    // A box that is itself hidden closes its popup silently.
    box.hidePopup();
    QCOMPARE(hidden.count(), 0);

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QCOMPARE(shown.count(), 1);
    box.hidePopup();
    QCOMPARE(hidden.count(), 1);
}

void tst_SharedWidgets::tabBarHidesOneTab()
{
    // Probe exists only to make the protected tabSizeHint callable from the test.
    struct Probe : CTabBar {
        using CTabBar::tabSizeHint;
    } bar;
    for (const char *t : {"One", "Two", "Three", "Four"})
        bar.addTab(t);

    QVector<QSize> normal;
    for (int i = 0; i < bar.count(); ++i)
        normal.append(bar.tabSizeHint(i));

    // With hiddenTabIndex 2, the third tab's hint drops to zero width but keeps its height; every
    // other tab keeps the hint it had with no hidden tab.
    bar.hiddenTabIndex = 2;
    for (int i = 0; i < bar.count(); ++i) {
        const QSize hint = bar.tabSizeHint(i);
        if (i == 2)
            QCOMPARE(hint, QSize(0, normal.at(i).height()));
        else
            QCOMPARE(hint, normal.at(i));
    }
}

void tst_SharedWidgets::tabStyleCollapsesTabs()
{
    QTabBar bar;
    bar.addTab("One");
    QStyleOptionTab option;
    option.initFrom(&bar);
    const QSize contents(80, 30);

    // The bar has a single tab, index 0: a style made with 0 collapses it, while one made with 1
    // gives the normal size used as base.
    CTabStyle collapse(&bar, 0);
    CTabStyle keep(&bar, 1);
    const QSize base = keep.sizeFromContents(QStyle::CT_TabBarTab, &option, contents, &bar);
    QVERIFY(base.width() > 0);
    g_debug.clear();
    // The handler catches the debug output of the collapsing calls; its first four lines are
    // compared below.
    QtMessageHandler old = qInstallMessageHandler(collectDebug);
    const QSize collapsed = collapse.sizeFromContents(QStyle::CT_TabBarTab, &option, contents, &bar);
    // Contents types other than CT_TabBarTab keep a positive width under the collapsing style.
    const QSize other = collapse.sizeFromContents(QStyle::CT_PushButton, &option, contents, &bar);
    qInstallMessageHandler(old);

    QCOMPARE(collapsed, QSize(0, base.height()));
    QVERIFY(other.width() > 0);
    QCOMPARE(g_debug.mid(0, 4), QStringList({"QStyle::CT_TabBarTab", "2", "3", "4"}));

    // With no bar the style does not collapse, even for index 0.
    CTabStyle noBar(nullptr, 0);
    QVERIFY(noBar.sizeFromContents(QStyle::CT_TabBarTab, &option, contents, &bar).width() > 0);
}

void tst_SharedWidgets::checkCurrentThread()
{
    g_debug.clear();
    QtMessageHandler old = qInstallMessageHandler(collectDebug);
    // Naming the main thread makes its report end with (gui).
    QThread::currentThread()->setObjectName("gui");
    ::checkCurrentThread("probe");
    // The worker is started only after the main call has returned, so its lines follow those of
    // the main call.
    QThread *worker = QThread::create([] { ::checkCurrentThread("worker probe"); });
    worker->setObjectName("analysis");
    worker->start();
    // wait blocks until the worker ends, at most 5000 ms, so its messages are in g_debug before
    // they are read.
    QVERIFY(worker->wait(5000));
    // The expected worker line shows its QThread address in hex, so the address is taken before
    // delete.
    const QString workerAddress = QString::number(quintptr(worker), 16);
    delete worker;
    qInstallMessageHandler(old);

    // The two calls give six lines in all; the worker's report sits at index 4.
    QCOMPARE(g_debug.size(), 6);
    QCOMPARE(g_debug.at(0), QString("\"probe\""));
    QVERIFY(g_debug.at(1).startsWith("[checkCurrentThread] Running in main thread: \"Thread: "));
    QVERIFY(g_debug.at(1).endsWith(" (gui)\""));
    QCOMPARE(g_debug.at(2), QString("\"probe\""));
    QCOMPARE(g_debug.at(4), QString("[checkCurrentThread] Running in other thread: \"Thread: %1 (analysis)\"")
                                .arg(workerAddress));
}

void tst_SharedWidgets::fontFamilyBoxSelects_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("applicationFont");
    QTest::addColumn<QString>("drawnAs");
    // The families come with fonts-wqy-microhei, which the scripts install;
    // the list starts with another (here a mathematics font).
    QTest::newRow("preferred family installed")
        << "WenQuanYi Micro Hei Mono" << "WenQuanYi Micro Hei" << "WenQuanYi Micro Hei Mono";
    QTest::newRow("preferred family missing") << "Microsoft YaHei UI" << "WenQuanYi Micro Hei" << "WenQuanYi Micro Hei";
    QTest::newRow("application font named by an alias") << "Microsoft YaHei UI" << "Sans Serif" << "Sans Serif";
}

void tst_SharedWidgets::fontFamilyBoxSelects()
{
    QFETCH(QString, preferred);
    QFETCH(QString, applicationFont);
    QFETCH(QString, drawnAs);
    const QFont previous = QApplication::font();
    // The application font is changed only while the box is filled, then restored so later tests
    // see the old font.
    QApplication::setFont(QFont(applicationFont));
    QComboBox box;
    fillFontFamilyBox(&box, preferred);
    QApplication::setFont(previous);
    // Index 0 must never be the pick; on failure the message shows the chosen text.
    QVERIFY2(box.currentIndex() > 0, qPrintable(box.currentText()));
    // QFontInfo resolves both names to the family actually drawn, so an alias such as Sans Serif
    // matches the concrete family behind it.
    QCOMPARE(QFontInfo(QFont(box.currentText())).family(), QFontInfo(QFont(drawnAs)).family());
}

QTEST_MAIN(tst_SharedWidgets)
#include "tst_sharedwidgets.moc"
