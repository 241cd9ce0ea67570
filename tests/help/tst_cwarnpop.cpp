// The warning pop-up under the main window's warning button: unread marks,
// placement, and the whole road from a report on a worker thread to a row.

#include "cusableportmgr.h"
#include "cwarnpop.h"
#include "cwarnscan.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

QListWidget *listOf(CWarnPop *popup)
{
    return popup->findChild<QListWidget *>();
}

// The red dot has opaque red in its middle; the read mark is transparent.
bool unread(CWarnPop *popup, int row)
{
    const QImage icon = listOf(popup)->item(row)->icon().pixmap(30, 30).toImage();
    const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
    return middle.alpha() > 128 && middle.red() > 128;
}

QString marks(CWarnPop *popup)
{
    QString result;
    for (int row = 0; row < popup->warningCount(); ++row)
        result += unread(popup, row) ? QLatin1Char('U') : QLatin1Char('r');
    return result;
}

QStringList texts(CWarnPop *popup)
{
    QStringList result;
    for (int row = 0; row < popup->warningCount(); ++row)
        result << popup->warningText(row);
    return result;
}

void clickRow(CWarnPop *popup, int row)
{
    QListWidget *list = listOf(popup);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace

class TestCWarnPop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
    }

    void clickMarksOneRowAndHidingMarksAll()
    {
        CWarnPop popup;
        QCOMPARE(popup.size(), QSize(240, 301));
        QVERIFY(popup.windowFlags() & Qt::Popup);
        popup.addWarning(QStringLiteral("a"));
        popup.addWarning(QStringLiteral("b"));
        popup.addWarning(QStringLiteral("c"));
        QCOMPARE(texts(&popup), (QStringList{"c", "b", "a"}));
        QCOMPARE(marks(&popup), QStringLiteral("UUU"));

        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // Showing changes no row.
        QCOMPARE(marks(&popup), QStringLiteral("UUU"));
        clickRow(&popup, 1);
        QCOMPARE(marks(&popup), QStringLiteral("UrU"));

        popup.hide();
        QCOMPARE(marks(&popup), QStringLiteral("rrr"));
        popup.show();
        QCOMPARE(marks(&popup), QStringLiteral("rrr"));
        popup.close();
    }

    void changedRowComesBackUnreadOnTop()
    {
        CWarnPop popup;
        for (const char *t : {"a", "b", "c", "d"})
            popup.addWarning(QLatin1String(t));
        popup.hide(); // all read
        popup.addWarning(QStringLiteral("e"));

        popup.replaceWarning(3, QStringLiteral("b2"));
        QCOMPARE(texts(&popup), (QStringList{"b2", "e", "d", "c", "a"}));
        QCOMPARE(marks(&popup), QStringLiteral("UUrrr"));

        // Removing leaves the others' order and marks alone.
        popup.removeWarning(1);
        popup.removeWarning(9);
        popup.removeWarning(-1);
        QCOMPARE(texts(&popup), (QStringList{"b2", "d", "c", "a"}));
        QCOMPARE(marks(&popup), QStringLiteral("Urrr"));

        // A row without an item: the text still arrives, nothing else goes.
        popup.replaceWarning(7, QStringLiteral("z"));
        QCOMPARE(texts(&popup), (QStringList{"z", "b2", "d", "c", "a"}));

        popup.clearWarnings();
        QCOMPARE(popup.warningCount(), 0);
    }

    void manyRowsScrollVerticallyOnly()
    {
        CWarnPop popup;
        for (int i = 0; i < 7; ++i)
            popup.addWarning(QStringLiteral("Outputport %1 temprate:99.9999°C and a long tail").arg(i));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QListWidget *list = listOf(&popup);
        QTRY_VERIFY_WITH_TIMEOUT(list->verticalScrollBar()->isVisible(), 30000);
        QCOMPARE(list->verticalScrollBar()->width(), 6);
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        popup.close();
    }

    // The console's road: a report emitted on a worker, queued to the
    // tracker in the GUI thread, shown in the main window's pop-up.
    void workerReportReachesTheMainWindow()
    {
        TestAppFolder folder;
        QVERIFY(folder.isValid());
        folder.applyToProcess();
        RuntimeState state;
        g_pRuntimeState = &state;
        CUsablePortMgr registry;
        g_pUsablePortMgr = &registry;
        registry.m_listInputPorts = {3, 4};
        auto window = std::make_unique<Widget>();
        g_pMainWidget = window.get();
        auto *language = window->findChild<QComboBox *>(QStringLiteral("languageComboBox"));
        // Set through the box, so the English translation is installed.
        language->setCurrentIndex(0);
        language->setCurrentIndex(1);
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *button = window->findChild<QPushButton *>(QStringLiteral("pushButton_warn"));
        QCOMPARE(button->styleSheet(), QStringLiteral("border-image: url(:/images/warn.png);"));

        QThread *worker = QThread::create([] { emit CWarnScan::instance()->scanTempSig(1, 45.5f, 3); });
        worker->start();
        worker->wait();
        delete worker;
        // The list is made with the first warning.
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<CWarnPop *>(), 30000);
        CWarnPop *popup = window->findChild<CWarnPop *>();
        QTRY_COMPARE_WITH_TIMEOUT(popup->warningCount(), 1, 30000);
        QCOMPARE(popup->warningText(0), QStringLiteral("Inport 3 temprate:45.5°C"));
        QCOMPARE(marks(popup), QStringLiteral("U"));
        QVERIFY(!popup->isVisible());
        QCOMPARE(button->styleSheet(), QStringLiteral("border-image: url(:/images/warnActive.png);"));

        // Opened under the button: centred on it, so 108 to the left of a
        // 25-pixel button's left edge, just below it.
        QCOMPARE(button->size(), QSize(25, 25));
        button->click();
        QVERIFY(popup->isVisible());
        const QPoint corner = button->mapToGlobal(QPoint(0, 25));
        QCOMPARE(popup->pos(), corner - QPoint(108, 0));
        QCOMPARE(button->styleSheet(), QStringLiteral("border-image: url(:/images/warn.png);"));

        // While open the button keeps its plain picture.
        CWarnScan::instance()->updateWarning(1, 50.0f, 4);
        QCOMPARE(button->styleSheet(), QStringLiteral("border-image: url(:/images/warn.png);"));
        clickRow(popup, 1);
        QCOMPARE(marks(popup), QStringLiteral("Ur"));

        // The other language rewrites every row and keeps the marks.
        language->setCurrentIndex(0);
        // The language change reaches the windows as a posted event.
        QTRY_COMPARE_WITH_TIMEOUT(texts(popup),
                                  (QStringList{QStringLiteral("输入端口4 温度达到50°C"),
                                               QStringLiteral("输入端口3 温度达到45.5°C")}),
                                  30000);
        QCOMPARE(marks(popup), QStringLiteral("Ur"));

        button->click();
        QVERIFY(!popup->isVisible());
        QCOMPARE(marks(popup), QStringLiteral("rr"));

        g_pMainWidget = nullptr;
        window.reset();
        g_pUsablePortMgr = nullptr;
        g_pRuntimeState = nullptr;
    }
};

QTEST_MAIN(TestCWarnPop)
#include "tst_cwarnpop.moc"
