/*
 * Checks CViewImgFullScreen against pictures written into a temporary directory. initTestCase
 * saves one shared 32 by 16 PNG there, and each test builds its own viewer, gives it a path with
 * showImage, and reads picture() and imagePath(). The closing rows show the viewer, perform one
 * input, and compare its visibility with the count of si_close signals, for the saved file and for
 * a path that does not exist. Other tests show that a viewer given an owner is still a full-screen
 * window of its own, and that file names containing style-sheet syntax leave the viewer's style
 * sheet as it was.
 */
#include "cviewimgfullscreen.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_CViewImgFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closing_data();
    void closing();
    void showsFullScreenAsOwnWindow();
    void pathCannotReachStyleSheet_data();
    void pathCannotReachStyleSheet();

private:
    // The temporary directory and its files last as long as the test object, so every test can
    // reuse picturePath.
    QTemporaryDir dir;
    QString picturePath;
};

void tst_CViewImgFullScreen::initTestCase()
{
    QVERIFY(dir.isValid());
    picturePath = dir.filePath("background.png");
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picturePath));
}

void tst_CViewImgFullScreen::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("existingFile");

    QTest::newRow("escape") << "escape" << true << true;
    QTest::newRow("double-click") << "double-click" << true << true;
    QTest::newRow("other key") << "key A" << false << true;
    QTest::newRow("single click") << "click" << false << true;
    // A missing file gives a null picture, yet Escape and a double-click must close the viewer all
    // the same.
    QTest::newRow("missing picture, escape") << "escape" << true << false;
    QTest::newRow("missing picture, double-click") << "double-click" << true << false;
}

void tst_CViewImgFullScreen::closing()
{
    QFETCH(QString, action);
    QFETCH(bool, existingFile);

    CViewImgFullScreen viewer;
    QVERIFY(!viewer.isVisible());
    viewer.showImage(existingFile ? picturePath : dir.filePath("missing.png"));
    // picture() is null exactly when the path names no existing file.
    QCOMPARE(viewer.picture().isNull(), !existingFile);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // While it is shown, the viewer hides the mouse cursor.
    QCOMPARE(viewer.cursor().shape(), Qt::BlankCursor);
    // The spy starts after show(), so it counts only the signals that the tested input causes.
    QSignalSpy closed(&viewer, &CViewImgFullScreen::si_close);

    if (action == "escape")
        QTest::keyClick(&viewer, Qt::Key_Escape);
    else if (action == "key A")
        QTest::keyClick(&viewer, Qt::Key_A);
    else if (action == "double-click")
        QTest::mouseDClick(&viewer, Qt::LeftButton, {}, QPoint(50, 50));
    else if (action == "click")
        QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(50, 50));

    QFETCH(bool, closes);
    QCOMPARE(viewer.isVisible(), !closes);
    // si_close is emitted once for each input that closes the viewer, and never for inputs that
    // leave it open.
    QCOMPARE(closed.count(), closes ? 1 : 0);
}

void tst_CViewImgFullScreen::showsFullScreenAsOwnWindow()
{
    // The owning dialog passes itself as parent; the viewer still covers the
    // screen as a window of its own, and reopens full screen after closing.
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    CViewImgFullScreen viewer(&owner);
    // The viewer is a window of its own even though it has a parent.
    QVERIFY(viewer.isWindow());
    viewer.showImage(picturePath);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.isFullScreen());
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
    viewer.show();
    // Shown again after Escape, the viewer still covers the whole screen.
    QVERIFY(viewer.isFullScreen());
}

void tst_CViewImgFullScreen::pathCannotReachStyleSheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "picture.png";
    // These names contain brackets, braces, semicolons and a selector, all of which are
    // style-sheet syntax.
    QTest::newRow("closing bracket and rule") << "x);} * {background:red;} x{a:url(y.png";
    QTest::newRow("blank and quote") << "my \"pic\".png";
}

void tst_CViewImgFullScreen::pathCannotReachStyleSheet()
{
    QFETCH(QString, name);
    const QString path = dir.filePath(name);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The format is given explicitly because these names do not all end in a recognised suffix.
    QVERIFY(image.save(path, "PNG"));

    CViewImgFullScreen viewer;
    const QString styleBefore = viewer.styleSheet();
    viewer.showImage(path);
    // Showing the picture must not alter the viewer's style sheet at all, so no part of the path
    // can end up in it.
    QCOMPARE(viewer.styleSheet(), styleBefore);
    // imagePath() gives back the path exactly as passed in.
    QCOMPARE(viewer.imagePath(), path);
    QVERIFY(!viewer.picture().isNull());
}

QTEST_MAIN(tst_CViewImgFullScreen)
#include "tst_cviewimgfullscreen.moc"
