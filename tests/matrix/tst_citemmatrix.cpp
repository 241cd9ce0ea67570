// The matrix cell: which look it takes, sampled fills, the port number's
// place, and the audio toggle on a double-click (fake device on loopback).

#include <QtTest>

#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "matrixhooks.h"
#include "modalcloser.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wirefixture.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCharFormat>

namespace {

// The defaults describe a level 3 user with the link up, and level 3 passes every right check in
// installUser.
struct User
{
    int level = 3;
    QStringList rights;
    bool connected = true;
};

// Each lambda captures the User by value, so the hooks stay valid after the caller's braced
// temporary is gone.
void installUser(const User &user)
{
    MatrixHooks::Hooks hooks;
    hooks.userLevel = [user] { return user.level; };
    // Other levels hold only the rights listed as decimal strings; for example, right 6 needs "6"
    // in the list.
    hooks.hasRight = [user](int right) { return user.level == 3 || user.rights.contains(QString::number(right)); };
    hooks.mainWindowConnected = [user] { return user.connected; };
    MatrixHooks::install(hooks);
}

// Paints the cell straight onto a transparent 245 x 140 image with no view; the selected state
// reaches paint only through the option.
QImage render(CItemMatrix &cell, bool selected)
{
    QImage image(245, 140, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    if (selected)
        option.state |= QStyle::State_Selected;
    cell.paint(&painter, &option, nullptr);
    return image;
}

// Sets both the item-local and the scene position and delivers the event to the cell through the
// scene, without a view or a real mouse.
void doubleClick(QGraphicsScene &scene, CItemMatrix *cell, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setPos(pos);
    event.setScenePos(cell->mapToScene(pos));
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    scene.sendEvent(cell, &event);
}

} // namespace

class TestItemMatrix : public QObject
{
    Q_OBJECT

    RuntimeState m_state;
    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;
    WireFixture m_wire;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(m_wire.prepareFolder());
    }
    // Runs before every test, because tests change the shared host fields and the globals must
    // point at this object's state again.
    void init()
    {
        g_pRuntimeState = &m_state;
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
        CBaseHost *host = CBaseHost::instance();
        host->sendMode = 1;
        host->connected = false;
        host->previewCardPresent = false;
        m_state.planPreviewMode = false;
    }
    void cleanup()
    {
        // Empties the hooks so the next test does not inherit the previous row's user.
        MatrixHooks::install({});
        m_wire.unlink();
    }

    void lookChoice_data()
    {
        QTest::addColumn<int>("cardType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("preSwitch");
        QTest::addColumn<bool>("pictures"); // preview card and link
        QTest::addColumn<int>("look");
        using L = CItemMatrix::Look;
        QTest::newRow("video") << 5 << 1 << false << false << int(L::Plain);
        QTest::newRow("preSwitch") << 5 << 1 << true << false << int(L::Staging);
        QTest::newRow("pictures") << 5 << 1 << false << true << int(L::Picture);
        QTest::newRow("preSwitch with pictures") << 5 << 2 << true << true << int(L::StagingPicture);
        // Card type 30 and, in the next row, mode 8 both stay Plain, even though staging and
        // pictures are on.
        QTest::newRow("splice card") << 30 << 1 << true << true << int(L::Plain);
        QTest::newRow("audio mode") << 5 << 8 << true << true << int(L::Plain);
    }
    void lookChoice()
    {
        QFETCH(int, cardType);
        QFETCH(int, mode);
        QFETCH(bool, preSwitch);
        QFETCH(bool, pictures);
        QFETCH(int, look);
        CBaseHost *host = CBaseHost::instance();
        host->sendMode = mode;
        host->connected = pictures;
        host->previewCardPresent = pictures;
        m_state.planPreviewMode = preSwitch;
        CItemMatrix cell;
        auto *data = new CDataMatrixOutput;
        data->m_nCardType = cardType;
        m_outputs.insert(&cell, data);
        QCOMPARE(int(cell.currentLook()), look);
        // Detaches the entry from the shared manager before the stack cell is destroyed.
        m_outputs.removeData(&cell);
    }

    void sampledFills()
    {
        CItemMatrix cell;
        auto *data = new CDataMatrixOutput;
        data->m_nPortOut = 7;
        data->m_nCardType = 5;
        data->m_strName = QStringLiteral("Hall");
        m_outputs.insert(&cell, data);
        const QPoint inside(5, 40);

        // The point (5, 40) lies in the body fill; sampling it unselected and selected checks both
        // colours.
        QCOMPARE(render(cell, false).pixelColor(inside), QColor(199, 221, 235));
        QCOMPARE(render(cell, true).pixelColor(inside), QColor(5, 106, 178));

        CBaseHost *host = CBaseHost::instance();
        host->connected = true;
        host->previewCardPresent = true;
        // Only the strip is filled in the picture look: sample it there.
        const QPoint inStrip(5, 138);
        const QImage picture = render(cell, true);
        QColor strip = picture.pixelColor(inStrip);
        // The strip's translucent black lies over the orange fill.
        QVERIFY2(strip.red() > strip.blue(), qPrintable(strip.name()));
        host->connected = false;
        host->previewCardPresent = false;

        // A disabled cell never takes the selected colours.
        cell.setEnabled(false);
        const QColor disabled = render(cell, true).pixelColor(inside);
        QVERIFY(disabled != QColor(5, 106, 178));
        // Equal red and green shows a grey fill instead of the blue selected colour.
        QCOMPARE(disabled.red(), disabled.green());
        m_outputs.removeData(&cell);
    }

    void portNumberPlace_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::newRow("7") << 7 << 98 << 48;
        // Both rectangles share the centre x = 122: 98 + 48 / 2 and 50 + 144 / 2; three digits are
        // three times as wide as one.
        QTest::newRow("123") << 123 << 50 << 144;
    }
    void portNumberPlace()
    {
        QFETCH(int, port);
        QFETCH(int, x);
        QFETCH(int, width);
        const QFont label(CItemMatrix::tr("song typeface"), 12);
        const int strip = CItemMatrix::stripHeight(label);
        // The strip is the font's line height plus 4 pixels.
        QCOMPARE(strip, QFontMetrics(label).height() + 4);
        const QRect rect = CItemMatrix::portNumberRect(QString::number(port).size(), strip);
        QCOMPARE(rect.x(), x);
        QCOMPARE(rect.width(), width);
        QCOMPARE(rect.height(), 90);
        // The 90-high number box is centred in the space above the strip; for example, a strip of
        // 20 gives y = (139 - 20 - 89) / 2 = 15.
        QCOMPARE(rect.y(), (139 - strip - 89) / 2);
    }

    void labelNamesTheCard()
    {
        QCOMPARE(CItemMatrix::labelWithCardType(QStringLiteral("Hall"), 5).left(5), QStringLiteral("Hall("));
        QVERIFY(CItemMatrix::labelWithCardType(QStringLiteral("Hall"), 5).endsWith(QLatin1Char(')')));
        // An unknown card type still produces a label, which carries "unknow".
        QVERIFY(CItemMatrix::labelWithCardType(QStringLiteral("X"), 9999).contains(QStringLiteral("unknow")));
    }

    void audioDoubleClick_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("audioOn");
        QTest::addColumn<int>("notices");
        QTest::newRow("administrator with link") << 3 << QStringList() << true << QByteArray("$5AudioOn!") << true << 0;
        QTest::newRow("right 6 with link") << 2 << QStringList({"6"}) << true << QByteArray("$5AudioOn!") << true << 0;
        QTest::newRow("no link") << 3 << QStringList() << false << QByteArray() << false << 1;
        // With the link up but only right 5, nothing is sent and no notice appears.
        QTest::newRow("no right 6") << 2 << QStringList({"5"}) << true << QByteArray() << false << 0;
    }
    void audioDoubleClick()
    {
        QFETCH(int, level);
        QFETCH(QStringList, rights);
        QFETCH(bool, connected);
        QFETCH(QByteArray, sent);
        QFETCH(bool, audioOn);
        QFETCH(int, notices);
        // Every row brings the loopback link up again, because cleanup unlinks it.
        QVERIFY(m_wire.linkUp());
        installUser({level, rights, connected});

        QGraphicsScene scene;
        auto *cell = new CItemMatrix;
        scene.addItem(cell);
        auto *data = new CDataMatrixOutput;
        data->m_nPortOut = 5;
        m_outputs.insert(cell, data);
        render(*cell, false); // the icon's place is known once a look drew it

        // Collects the text of each modal notice the double-click raises and closes it, so the
        // test does not block.
        ModalCloser closer;
        // (225, 10) lies in the top-right corner of the 245-wide cell, where the audio icon is
        // drawn.
        doubleClick(scene, cell, QPointF(225, 10));
        // Waits for as many bytes as expected; an empty array means nothing may arrive.
        QCOMPARE(m_wire.settle(sent.size()), sent);
        QCOMPARE(data->m_bAudioOn, audioOn);
        QCOMPARE(closer.texts.size(), notices);
        if (notices)
            QCOMPARE(closer.texts.first(), QStringLiteral("Please connect host devices!"));

        // A double-click beside the icon only selects.
        m_wire.startFresh();
        doubleClick(scene, cell, QPointF(100, 60));
        QCOMPARE(m_wire.settle(0), QByteArray());
        // Selection follows the same right as the audio toggle: level 3, or right 6.
        QCOMPARE(cell->isSelected(), level == 3 || rights.contains(QStringLiteral("6")));
        m_outputs.removeData(cell);
    }
};

QTEST_MAIN(TestItemMatrix)
#include "tst_citemmatrix.moc"
