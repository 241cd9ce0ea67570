// The help artboard: its region tables and look-ups, and how zooming,
// panning, double-clicks and the wheel move the shown region.

#include "showhelpartboard.h"

#include <QMouseEvent>
#include <QTranslator>
#include <QWheelEvent>
#include <QtTest>

Q_DECLARE_METATYPE(QRect)

namespace {

// Compared with m_strLanguage; unknownLanguageShowsNothing shows that "english" in lower case does
// not match.
const QString kEnglish = QStringLiteral("English");
const QString kChinese = QStringLiteral("简体中文");

QImage picture(const QString &name)
{
    // Q_ASSERT only checks in debug builds; a release build would go on with a null image.
    QImage image(QStringLiteral(HELP_PICTURES_DIR "/") + name);
    Q_ASSERT(!image.isNull());
    return image;
}

} // namespace

class TestShowHelpArtboard : public QObject
{
    Q_OBJECT

private:
    QTranslator english;

    // Writes m_rectView directly, so a case can start from any region, even one outside the
    // picture.
    static void setView(ShowHelpArtboard &board, const QRect &view) { board.m_rectView = view; }
    // A two-colour indexed image filled with index 1, light grey; the zoom and pan cases use only
    // its size.
    static QImage blankPicture(int w, int h)
    {
        QImage image(w, h, QImage::Format_Indexed8);
        image.setColorTable({qRgb(0, 0, 0), qRgb(200, 200, 200)});
        image.fill(1);
        return image;
    }
    // Only the third position changes, from press to move to release, while the local positions
    // stay at (10, 10), so the pans checked below follow that position; the move carries no button
    // but keeps it held.
    static void drag(ShowHelpArtboard &board, Qt::MouseButton button, const QPoint &from, const QPoint &to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), from, button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), to, Qt::NoButton, button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), to, button,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &release);
    }
    static void wheel(ShowHelpArtboard &board, int delta, Qt::KeyboardModifiers modifiers)
    {
        // The wheel turns by the vertical angle delta only; 120 is one notch.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&board, &event);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(translations);
        QVERIFY(english.load(QStringLiteral(":/english")));
    }

    void zoomStepsByHalfOfFivePercent_data()
    {
        QTest::addColumn<QRect>("from");
        QTest::addColumn<bool>("in");
        QTest::addColumn<QRect>("to");
        // Picture 2880 x 3397.
        QTest::newRow("in: origin held, as 798 is not below 700") << QRect(0, 781, 924, 717) << true
                                                                 << QRect(0, 781, 901, 700);
        // 1390 shrinks by 34 and 1079 by 26, and the origin moves on by those same amounts, from
        // (271, 0) to (305, 26).
        QTest::newRow("in: both move and shrink") << QRect(271, 0, 1390, 1079) << true
                                                  << QRect(305, 26, 1356, 1053);
        // The origin moves down by 7, which is 2.5% of 300 truncated, but neither side shrinks.
        QTest::newRow("in: no shrinking at 10 pixels") << QRect(0, 0, 10, 300) << true << QRect(0, 7, 10, 300);
        // 901 grows by 22 and 700 by 17, back to 923 x 717, while the x and y origin stay put.
        QTest::newRow("out: an origin at 0 stays") << QRect(0, 781, 901, 700) << false
                                                   << QRect(0, 781, 923, 717);
        // Grows by 23 and 17 and moves back by the same amounts, to (1877, 83).
        QTest::newRow("out: moves and grows") << QRect(1900, 100, 924, 717) << false
                                              << QRect(1877, 83, 947, 734);
        // The origin moves back by 23 and 17, but the size stays 924 x 717; this view already
        // reaches past the 2880-pixel picture width.
        QTest::newRow("out: never grows to the right edge") << QRect(2000, 100, 924, 717) << false
                                                            << QRect(1977, 83, 924, 717);
    }
    void zoomStepsByHalfOfFivePercent()
    {
        QFETCH(QRect, from);
        QFETCH(bool, in);
        QFETCH(QRect, to);
        ShowHelpArtboard board;
        board.resize(924, 717);
        // The region checks do not depend on the picture's contents, so a blank one of the stated
        // size is enough.
        board.setDrawer(QStringLiteral("none"), blankPicture(2880, 3397));
        setView(board, from);
        in ? board.zoomIn() : board.zoomOut();
        QCOMPARE(board.viewRegion(), to);
    }

    void panSpeedGrowsWithTheViewWidth_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("factor");
        // The factor is 1 below 1400, 2 from 1400 to 1899 and 3 from 1900 to 2399.
        QTest::newRow("900") << 900 << 1;
        QTest::newRow("1399") << 1399 << 1;
        QTest::newRow("1400") << 1400 << 2;
        QTest::newRow("1899") << 1899 << 2;
        QTest::newRow("1900") << 1900 << 3;
        QTest::newRow("2399") << 2399 << 3;
    }
    void panSpeedGrowsWithTheViewWidth()
    {
        QFETCH(int, viewWidth);
        QFETCH(int, factor);
        ShowHelpArtboard board;
        board.resize(924, 717);
        board.setDrawer(QStringLiteral("none"), blankPicture(5000, 3000));
        setView(board, QRect(1000, 1000, viewWidth, 500));
        // The view moves against the drag.
        drag(board, Qt::LeftButton, QPoint(500, 500), QPoint(490, 497));
        // The drag goes 10 left and 3 up, so a 1400-wide view moves right 20 and down 6, to (1020,
        // 1006).
        QCOMPARE(board.viewRegion(), QRect(1000 + 10 * factor, 1000 + 3 * factor, viewWidth, 500));
    }

    void panStopsAtThePictureEdges()
    {
        ShowHelpArtboard board;
        board.resize(924, 717);
        board.setDrawer(QStringLiteral("none"), blankPicture(3000, 2000));
        setView(board, QRect(1900, 1200, 924, 717));
        drag(board, Qt::LeftButton, QPoint(500, 500), QPoint(200, 100));
        // The drag would push the origin past the picture, so it stops at 3000 - 924 - 1 = 2075
        // and 2000 - 717 - 1 = 1282.
        QCOMPARE(board.viewRegion(), QRect(3000 - 924 - 1, 2000 - 717 - 1, 924, 717));
        drag(board, Qt::LeftButton, QPoint(0, 0), QPoint(3000, 3000));
        QCOMPARE(board.viewRegion(), QRect(0, 0, 924, 717));
        // A view wider than the picture ends with a negative origin.
        setView(board, QRect(0, 0, 3500, 717));
        drag(board, Qt::LeftButton, QPoint(0, 0), QPoint(-10, 0));
        // 3000 - 3500 - 1 = -501, so a view wider than the picture ends up with a negative origin.
        QCOMPARE(board.viewRegion().x(), 3000 - 3500 - 1);

        // The right button does not pan.
        setView(board, QRect(500, 500, 924, 717));
        drag(board, Qt::RightButton, QPoint(500, 500), QPoint(400, 400));
        QCOMPARE(board.viewRegion(), QRect(500, 500, 924, 717));
    }

    void lookupsFollowDrawerAndLanguage()
    {
        // The translator is in place only while the board is built; the look-ups below run without
        // it.
        QCoreApplication::installTranslator(&english);
        ShowHelpArtboard board;
        QCoreApplication::removeTranslator(&english);
        // The tables keep the names translated when they were filled.
        QCOMPARE(board.lookupEnglish(QStringLiteral("视频拼接说明1"), true).name,
                 QStringLiteral("Video Stitching Instructions 1"));

        const HelpTopicEntry notFound = HelpTopicTable::notFound();
        QCOMPARE(notFound.region, QRect(0, 0, -1, -1));
        // Only a whole key matches; a shorter prefix of "视频拼接说明1" gives the notFound entry.
        QCOMPARE(board.lookupChinese(QStringLiteral("视频拼接"), true).name, notFound.name);
        QCOMPARE(board.lookupChinese(QStringLiteral("视频拼接说明1"), true).region, QRect(0, 2994, 924, 717));
        QCOMPARE(board.lookupChinese(QStringLiteral("视频拼接说明2"), true).region, QRect(0, 4308, 924, 717));
        QCOMPARE(board.lookupChinese(QStringLiteral("信号管理"), true).region, QRect(0, 4123, 1049, 814));
        // This is the English table's Help overview, whose region starts at a negative origin.
        QCOMPARE(board.lookupEnglish(QStringLiteral("帮助"), true).region, QRect(-203, -498, 924, 717));

        board.m_strLanguage = kChinese;
        board.setDrawer(QStringLiteral("连接设备"), picture(QStringLiteral("Chinese/1-ConnectTheDevice-CN.png")));
        // Setting a drawer moves the view to that drawer's region.
        QCOMPARE(board.viewRegion(), QRect(0, 781, 924, 717));
        // A key of another drawer is not found here.
        QCOMPARE(board.lookupChinese(QStringLiteral("中控"), false).name, notFound.name);
        QCOMPARE(board.lookupChinese(QStringLiteral("断开"), false).region, QRect(264, 89, 1390, 1079));
        // A shared region, each with its own name.
        const HelpTopicEntry save = board.lookupChinese(QStringLiteral("保存"), false);
        const HelpTopicEntry exit = board.lookupChinese(QStringLiteral("退出"), false);
        QCOMPARE(save.region, exit.region);
        QCOMPARE(board.lookupChinese(QStringLiteral("导出工程"), false).region, save.region);
        // Found by the key's translation now, named as when the table was filled.
        QCOMPARE(exit.name, QStringLiteral("Exit"));
        QCOMPARE(board.lookupChinese(QStringLiteral("通讯配置"), false).region,
                 board.lookupChinese(QStringLiteral("连接"), false).region);

        // One word, three drawers, three regions.
        board.setDrawer(QStringLiteral("信号管理"), QImage());
        const QRect plain = board.lookupChinese(QStringLiteral("属性"), false).region;
        // Here the suffixed key belongs to another drawer, so only the plain key is found.
        QCOMPARE(board.lookupChinese(QStringLiteral("属性-MR"), false).name, notFound.name);
        QCOMPARE(board.lookupChinese(QStringLiteral("恢复出厂设置"), false).region, QRect(2032, 10029, 1049, 814));
        board.setDrawer(QStringLiteral("矩阵切换"), QImage());
        const QRect matrix = board.lookupChinese(QStringLiteral("属性-MR"), false).region;
        QCOMPARE(board.lookupChinese(QStringLiteral("切换预切信号-MR"), false).region,
                 QRect(1611, 4586, 1390, 1079));
        board.setDrawer(QStringLiteral("视频拼接说明2"), QImage());
        const QRect window = board.lookupChinese(QStringLiteral("属性-SR"), false).region;
        QCOMPARE(board.lookupChinese(QStringLiteral("拼接预案"), false).region, QRect(301, 9082, 1390, 1079));
        // The same word in three drawers is looked up under three keys, with no suffix, "-MR" and
        // "-SR", and each gives a different region.
        QVERIFY(plain != matrix && matrix != window && plain.size() == QSize(1049, 814));
        // Drawer 3's first part does not hold the second part's topics.
        board.setDrawer(QStringLiteral("视频拼接说明1"), QImage());
        QCOMPARE(board.lookupChinese(QStringLiteral("拼接预案"), false).name, notFound.name);
    }

    void englishKeysFollowTheTranslation()
    {
        QCoreApplication::installTranslator(&english);
        ShowHelpArtboard board;
        board.resize(924, 717);
        board.m_strLanguage = kEnglish;
        const QImage connect = picture(QStringLiteral("English/1-ConnectTheDevice-EN.png"));
        // "Connect" is both drawer 1 and its topic "连接": the flag decides.
        board.setDrawer(QStringLiteral("Connect"), connect);
        QCOMPARE(board.viewRegion(), QRect(0, 781, 924, 717));
        const HelpTopicEntry topic = board.lookupEnglish(QStringLiteral("Connect"), false);
        QCOMPARE(topic.region, QRect(271, 0, 1390, 1079));
        QCOMPARE(topic.name, QStringLiteral("Connect"));
        QCOMPARE(board.lookupEnglish(QStringLiteral("Disconnect"), false).region, QRect(269, 150, 1390, 1079));

        // Help: both topics show the whole picture; the English overview
        // starts outside it and renders a band of zero pixels.
        const QImage help = picture(QStringLiteral("English/7-Help-EN.png"));
        board.setDrawer(QStringLiteral("Help"), help);
        QCOMPARE(board.viewRegion(), QRect(-203, -498, 924, 717));
        // With the origin at (-203, -498), the top-left of the rendered image lies outside the
        // picture and shows black, while the bottom-right corner shows the picture.
        const QImage shown = board.pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::black));
        QVERIFY(shown.pixelColor(shown.width() - 3, shown.height() - 3) != QColor(Qt::black));
        for (const QString &key : {QStringLiteral("About"), QStringLiteral("Help")}) {
            // Each topic sets the view to the whole picture and records its key in m_strTopic.
            board.showTopic(key, false);
            QCOMPARE(board.viewRegion(), QRect(QPoint(0, 0), help.size()));
            QCOMPARE(board.m_strTopic, key);
        }
        QCoreApplication::removeTranslator(&english);
    }

    void doubleClickAndWheel()
    {
        ShowHelpArtboard board;
        board.resize(924, 717);
        board.m_strLanguage = kChinese;
        board.setDrawer(QStringLiteral("工具"), picture(QStringLiteral("Chinese/4-Tools-CN.png")));
        // Before any topic, a double-click looks up an empty topic: no change.
        setView(board, QRect(5, 5, 50, 50));
        // No topic has been chosen yet, so the region set just before stays as it is.
        QTest::mouseDClick(&board, Qt::LeftButton);
        QCOMPARE(board.viewRegion(), QRect(5, 5, 50, 50));

        board.showTopic(QStringLiteral("中控"), false);
        const QRect topic(158, 1228, 1390, 1079);
        QCOMPARE(board.viewRegion(), topic);
        // Without Ctrl the wheel does not zoom.
        wheel(board, 120, Qt::NoModifier);
        QCOMPARE(board.viewRegion(), topic);
        wheel(board, 120, Qt::ControlModifier);
        // One notch in shrinks 1390 by 34 and 1079 by 26 and keeps the origin.
        QCOMPARE(board.viewRegion(), QRect(158, 1228, 1356, 1053));
        wheel(board, -120, Qt::ControlModifier);
        // One notch out grows 1356 by 33 and 1053 by 26 and moves the origin back by those
        // amounts, so it lands 1 pixel narrower than the topic.
        QCOMPARE(board.viewRegion(), QRect(125, 1202, 1389, 1079));
        // A right double-click restores the topic's region exactly and undoes the wheel's
        // rounding.
        QTest::mouseDClick(&board, Qt::RightButton);
        QCOMPARE(board.viewRegion(), topic);

        // No wheel zoom in the Help drawer.
        board.setDrawer(QStringLiteral("帮助"), picture(QStringLiteral("Chinese/7-Help-CN.png")));
        const QRect before = board.viewRegion();
        // In the Help drawer the same Ctrl notch that zoomed above leaves the region unchanged.
        wheel(board, 120, Qt::ControlModifier);
        QCOMPARE(board.viewRegion(), before);
    }

    void unknownLanguageShowsNothing()
    {
        ShowHelpArtboard board;
        board.resize(924, 717);
        board.m_strLanguage = QStringLiteral("english");
        board.setDrawer(QStringLiteral("工具"), picture(QStringLiteral("Chinese/4-Tools-CN.png")));
        // No language matched, so no region was set and nothing is rendered.
        QCOMPARE(board.viewRegion(), QRect(0, 0, -1, -1));
        QVERIFY(board.pixmap(Qt::ReturnByValue).isNull());
        // A null picture renders empty too, and zooming on it is harmless.
        board.m_strLanguage = kChinese;
        board.setDrawer(QStringLiteral("工具"), QImage());
        // Zooming on a null picture leaves the rendered pixmap null.
        board.zoomIn();
        board.zoomOut();
        QVERIFY(board.pixmap(Qt::ReturnByValue).isNull());
    }
};

QTEST_MAIN(TestShowHelpArtboard)
#include "tst_showhelpartboard.moc"
