#include <QtTest>

#include "cdialog.h"
#include "framelessfallback.h"
#include "platformwindow.h"

// Translucent frameless windows without a compositing manager: opaque, with
// a one-pixel border, so no transparent pixel can show black.
class tst_FramelessFallback : public QObject
{
    Q_OBJECT

    static QWidget *border(QWidget &window)
    {
        return window.findChild<QWidget *>(QStringLiteral("lumarionFramelessBorder"), Qt::FindDirectChildrenOnly);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        FramelessFallback::install();
    }
    void cleanup() { Platform::overrideTranslucentWindowsComposited(-1); }

    void withoutCompositorTheWindowTurnsOpaqueWithABorder()
    {
        Platform::overrideTranslucentWindowsComposited(0);
        CDialog dialog;
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        dialog.resize(300, 200);
        auto *late = new QWidget(&dialog); // a child that would cover the edge
        late->setGeometry(dialog.rect());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!dialog.testAttribute(Qt::WA_NoSystemBackground));
        QWidget *frame = border(dialog);
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), dialog.rect());

        // Every pixel is opaque, the edge is the border's colour.
        const QImage picture = dialog.grab().toImage();
        for (const QPoint &point : {QPoint(0, 0), QPoint(299, 199), QPoint(150, 0), QPoint(5, 100)})
            QCOMPARE(qAlpha(picture.pixel(point)), 255);
        QCOMPARE(picture.pixelColor(150, 0), QColor(0x6D, 0x6E, 0x71));

        dialog.resize(400, 250);
        QCoreApplication::processEvents();
        QCOMPARE(frame->geometry(), dialog.rect());
        auto *added = new QWidget(&dialog);
        added->show();
        QCoreApplication::processEvents();
        QCOMPARE(dialog.children().last(), static_cast<QObject *>(frame)); // still on top
    }

    // The panel picture most dialogs stretch over themselves has a rim and
    // rounded corners for a compositor. On an opaque window its edge must
    // read as one clean frame: the panel's colour right inside the border,
    // along the edges and in the corners alike.
    void thePanelPictureLeavesNoBandsOrHooks()
    {
        Platform::overrideTranslucentWindowsComposited(0);
        const QImage picture(QStringLiteral(":/images/communication_Background1.png"));
        QVERIFY(!picture.isNull());
        const QColor panel = picture.pixelColor(picture.rect().center());
        CDialog dialog;
        dialog.resize(570, 420);
        auto *background = new QWidget(&dialog);
        background->setObjectName(QStringLiteral("win"));
        background->setStyleSheet(
            QStringLiteral("QWidget#win{border-image: url(:/images/communication_Background1.png);}"));
        background->setGeometry(0, 0, 570, 420);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shown = dialog.grab().toImage();
        for (const QPoint &point : {QPoint(1, 1), QPoint(3, 3), QPoint(568, 418), QPoint(565, 415), QPoint(2, 210),
                                    QPoint(285, 417), QPoint(567, 210), QPoint(285, 2), QPoint(1, 417)})
            QCOMPARE(shown.pixelColor(point).name() + QStringLiteral(" at %1,%2").arg(point.x()).arg(point.y()),
                     panel.name() + QStringLiteral(" at %1,%2").arg(point.x()).arg(point.y()));
        QCOMPARE(shown.pixelColor(285, 0), QColor(0x6D, 0x6E, 0x71));
    }

    void withCompositorNothingChanges()
    {
        Platform::overrideTranslucentWindowsComposited(1);
        CDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!border(dialog));
    }

    void ordinaryWindowsAreLeftAlone()
    {
        Platform::overrideTranslucentWindowsComposited(0);
        QDialog framed;
        framed.setAttribute(Qt::WA_TranslucentBackground); // translucent but framed
        framed.show();
        QDialog frameless;
        frameless.setWindowFlags(frameless.windowFlags() | Qt::FramelessWindowHint); // opaque already
        frameless.show();
        QVERIFY(!border(framed));
        QVERIFY(framed.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!border(frameless));
    }
};

QTEST_MAIN(tst_FramelessFallback)
#include "tst_framelessfallback.moc"
