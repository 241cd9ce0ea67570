// The background-picture dialog's model: the wall tables the device's
// replies fill, the resolution list, the picture conversion and the split of
// a wall picture.

#include "readonlypath.h"
#include "settings.h"
#include "settingskeys.h"
#include "sigmanager.h"
#include "switchcontrol.h"
#include "splicesetresolutionfixture.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtEndian>
#include <QTabWidget>
#include <QtTest>

namespace {

// A picture whose every pixel differs from its neighbours.
QImage pattern(int width, int height)
{
    // Each channel follows a different step in x and y, so no two neighbouring pixels match. At
    // (0, 0) the colour is (11, 7, 0).
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + 11) % 256, (y * 53 + 7) % 256, ((x + y) * 29) % 256));
    }
    return image;
}

// Returns the written path, or an empty string if saving fails. The format follows the file name's
// suffix.
QString writePicture(const QString &folder, const QString &name, const QImage &image)
{
    const QString path = folder + QLatin1Char('/') + name;
    return image.save(path) ? path : QString();
}

// Bits per pixel and height sign of a BMP file's info header.
QPair<int, int> bmpHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    // Thirty bytes span the 14-byte file header and the info header up to the bits-per-pixel
    // field.
    const QByteArray head = file.read(30);
    // The size check must hold before reading offsets 22 to 29. Anything not a BMP gives {0, 0}.
    if (!head.startsWith("BM") || head.size() < 30)
        return {0, 0};
    // A positive height means rows are stored bottom-up.
    const int height = qFromLittleEndian<qint32>(head.constData() + 22);
    const int bits = qFromLittleEndian<quint16>(head.constData() + 28);
    return {bits, height};
}

} // namespace

// Each test gets its own fixture from init. Replies go in through the fixture's decoder, or
// straight into parseBaseMapReply where the decoder would filter them.
class tst_SpliceSetResolution : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mapRepliesPlaceOutputsRowByRow();
    void sizeAndSwitchReplies();
    void malformedRepliesKeepEveryValueInBounds();
    void resolutionList_data();
    void resolutionList();
    void refreshNamesEnablesAndRefills();
    void refreshesReplayOneReplyPerCell();
    void lcdConversionMirrorsRows();
    void ledConversionPutsTheScreenBottomLeft();
    void conversionRefusals();
    void wallPictureIsSplitPerCell();
    void wallGridChangeForgetsTheWallPicture();

private:
    // Created in init and deleted in cleanup, so no wall table or setting carries over between
    // tests.
    SpliceSetResolutionFixture *f = nullptr;
};

void tst_SpliceSetResolution::init()
{
    f = new SpliceSetResolutionFixture;
    QVERIFY(f->build());
}

void tst_SpliceSetResolution::cleanup()
{
    delete f;
    f = nullptr;
}

void tst_SpliceSetResolution::mapRepliesPlaceOutputsRowByRow()
{
    // Wall 1 becomes 2 rows by 4 columns, and the table follows at the next refreshAll.
    f->receive("<VIR1,2,4>");
    f->dialog->refreshAll();
    QCOMPARE(f->table(0)->rowCount(), 2);
    QCOMPARE(f->table(0)->columnCount(), 4);

    // Cells count row by row from 1. In a 4-column wall, cell 5 is row (5-1)/4 = 1, column (5-1)%4
    // = 0; cell 4 is row 0, column 3. Output 0 gives an item with no text.
    f->receive("<MAP1,5,7><MAP1,4,0>");
    // The decoder passes walls 1 to 5 only; the dialog copes on its own.
    f->dialog->parseBaseMapReply("<MAP6,1,9>");
    QVERIFY(f->table(0)->item(1, 0));
    QCOMPARE(f->table(0)->item(1, 0)->text(), QStringLiteral("Out7"));
    QVERIFY(f->table(0)->item(0, 3));
    QCOMPARE(f->table(0)->item(0, 3)->text(), QString());
    // A cell no reply named has no item at all.
    QVERIFY(!f->table(0)->item(0, 0));
    // A wall past 5 is kept for the replay but shown nowhere.
    QVERIFY(f->dialog->mapReplies.contains("<MAP6,1,9>"));
    for (int w = 1; w < 5; ++w)
        QVERIFY(!f->table(w)->item(0, 0));
}

void tst_SpliceSetResolution::sizeAndSwitchReplies()
{
    // A zero size makes wall 2 an LCD wall of 1920 x 1080; sizes above 4096 are cut to 4096.
    f->receive("<SIZE2,0,0>");
    QCOMPARE(f->dialog->screenTypes[1], QStringLiteral("LCD"));
    QCOMPARE(f->dialog->lcdSizes[1], QSize(1920, 1080));
    f->receive("<SIZE2,5000,5000>");
    QCOMPARE(f->dialog->lcdSizes[1], QSize(4096, 4096));

    // SIZE_X and SIZE_Y replies make the wall LED. Zero means 1080 for a row and 1920 for a
    // column; 9000 is cut to 4096.
    f->receive("<SIZE_Y3,0,2000>");
    QCOMPARE(f->dialog->screenTypes[2], QStringLiteral("LED"));
    QCOMPARE(f->dialog->rowHeights[2].mid(0, 2), (QVector<int>{1080, 2000}));
    f->receive("<SIZE_X3,640,0,9000>");
    QCOMPARE(f->dialog->columnWidths[2].mid(0, 3), (QVector<int>{640, 1920, 4096}));

    f->receive("<PIC_OPEN3>");
    QVERIFY(f->dialog->wallOn[2]);
    f->receive("<PIC_CLOSE3>");
    QVERIFY(!f->dialog->wallOn[2]);
    // The switch widget waits for the next rebuild or tab click.
    QVERIFY(!f->child<SwitchControl>("toolButton_off_on")->isToggled());
}

void tst_SpliceSetResolution::malformedRepliesKeepEveryValueInBounds()
{
    // Sizes of wall 5 may come before its grid; the tables then take the
    // device's columns + 1 entries and keep what still fits.
    f->receive("<SIZE_X5,100,200,300>");
    f->receive("<VIR1,2,3><VIR5,1,2>");
    QCOMPARE(f->dialog->columnWidths[4], (QVector<int>{100, 200, 300}));
    QCOMPARE(f->dialog->rowHeights[4], (QVector<int>{1080, 1080}));
    QCOMPARE(f->dialog->columnWidths[0], (QVector<int>{1920, 1920, 1920, 1920}));

    // Sent straight to the parse: what the decoder would not pass on.
    QString many("<SIZE_X1");
    for (int i = 1; i <= 40; ++i)
        many += "," + QString::number(i);
    f->dialog->parseBaseMapReply(many + ">");
    QCOMPARE(f->dialog->columnWidths[0], (QVector<int>{1, 2, 3, 4}));
    // An empty width list sets the first width back to 1920.
    f->dialog->parseBaseMapReply("<SIZE_X1>");
    QCOMPARE(f->dialog->columnWidths[0].first(), 1920);
    // An unknown SIZE variant is still taken as an LED reply for wall 2.
    f->dialog->parseBaseMapReply("<SIZE_Q2,5>");
    QCOMPARE(f->dialog->screenTypes[1], QStringLiteral("LED"));
    // Wall 9, truncated and empty replies are all ignored without a fault.
    f->dialog->parseBaseMapReply("<SIZE9,1,1>");
    f->dialog->parseBaseMapReply("<MAP");
    f->dialog->parseBaseMapReply("<MAP>");
    f->dialog->parseBaseMapReply("<PIC_OPEN>");
    f->dialog->parseBaseMapReply("<PIC_OPEN9>");

    f->dialog->refreshAll();
    // Cell 999, 0 and -3 all lie outside the 2 x 3 grid, so no item is made.
    f->receive("<MAP1,999,7><MAP1,0,7><MAP1,-3,7>");
    for (int r = 0; r < f->table(0)->rowCount(); ++r) {
        for (int c = 0; c < f->table(0)->columnCount(); ++c)
            QVERIFY(!f->table(0)->item(r, c));
    }
}

void tst_SpliceSetResolution::resolutionList_data()
{
    // An absent or empty setting gives the 14 standard resolutions. A stored list is split on ':',
    // and the empty part between two colons is kept.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("loaded");
    const QStringList standard = {"800*600",   "1024*768",  "1280*720",  "1280*768",  "1280*800",
                                  "1280*960",  "1280*1024", "1360*768",  "1366*768",  "1600*900",
                                  "1600*1200", "1920*1080", "1920*1200", "3840*2160"};
    QTest::newRow("absent") << QVariant() << standard;
    QTest::newRow("empty") << QVariant(QString()) << standard;
    QTest::newRow("empty part kept") << QVariant("800*600::1920*1080") << QStringList{"800*600", "", "1920*1080"};
}

void tst_SpliceSetResolution::resolutionList()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, loaded);
    if (stored.isValid())
        f->folder->setConfig({{SettingsKeys::ResolutionCurrent, stored}});
    QVERIFY(f->rebuildDialog());
    QCOMPARE(f->dialog->resolutionList, loaded);

    f->dialog->resolutionList = QStringList{"800*600", "1920*1080"};
    f->dialog->saveResolutionList();
    // Saving joins the list with single colons.
    QCOMPARE(f->folder->config(SettingsKeys::ResolutionCurrent).toString(), QStringLiteral("800*600:1920*1080"));
}

void tst_SpliceSetResolution::refreshNamesEnablesAndRefills()
{
    // Before any refresh the list comes from the fixture's input-port model.
    auto *inputs = f->child<QComboBox>("comboBox_inputArray");
    // Built from the input-port model.
    QCOMPARE(inputs->count(), 2);
    QCOMPARE(inputs->itemData(1).toInt(), 2);

    // Wall i+1 needs right 13 + i, so tabs 1, 2 and 4 are enabled and 3 and 5 are not.
    f->rights = {13, 14, 16};
    // Wall 3 lacks its right (15), so the dialog falls back to the first tab.
    f->state.setCurrentWall(3);
    f->usableInputs = {{"[4]Studio", 4}, {"[9]Desk", 9}, {"[12]Lobby", 12}};
    f->dialog->refreshAll();

    auto *tabs = f->child<QTabWidget>("tabWidget");
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->tabText(i), f->wallNames.at(i));
        QCOMPARE(tabs->isTabEnabled(i), f->rights.contains(13 + i));
    }
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(f->dialog->currentWallIndex, 0);
    // Until a mapped port is picked, the picture controls stay off and the file field says why.
    for (const char *name : {"lineEdit_StrdataFilename", "pushButton_Browse", "pushButton_Send", "comboBox_inputArray"})
        QVERIFY2(!f->child<QWidget>(name)->isEnabled(), name);
    QCOMPARE(f->child<QLineEdit>("lineEdit_StrdataFilename")->text(),
             QStringLiteral("Please select a port with a mapping!"));
    QCOMPARE(inputs->count(), 3);
    QCOMPARE(inputs->itemText(2), QStringLiteral("[12]Lobby"));
    QCOMPARE(inputs->itemData(2).toInt(), 12);
    QCOMPARE(f->child<QPushButton>("pushButton_Clearbmp")->text(), QStringLiteral("Clear BMP"));

    // A permitted current wall stays; an empty registry leaves the list.
    f->state.setCurrentWall(4);
    f->usableInputs.clear();
    f->dialog->refreshAll();
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(inputs->count(), 3);
}

void tst_SpliceSetResolution::refreshesReplayOneReplyPerCell()
{
    // A picture for output 7, which the cell showing Out7 should carry as its thumbnail.
    f->dialog->portPictures.append({7, writePicture(f->folder->path(), "seven.png", pattern(8, 8))});
    f->setGrid(0, 2, 2);
    f->dialog->refreshAll();
    for (int i = 0; i < 100; ++i) {
        // The later reply for cell 1 replaces the earlier one, and a repeat replaces itself. After
        // 100 rounds only cell 2's reply and cell 1's last reply remain, in that order.
        f->receive("<MAP1,1,7><MAP1,2,8><MAP1,1,9><MAP1,1,7>");
        f->dialog->refreshAll();
    }
    QCOMPARE(f->dialog->mapReplies, (QStringList{"<MAP1,2,8>", "<MAP1,1,7>"}));
    QTableWidgetItem *seven = f->table(0)->item(0, 0);
    QVERIFY(seven);
    QCOMPARE(seven->text(), QStringLiteral("Out7"));
    QCOMPARE(seven->data(Qt::UserRole).toString(), f->dialog->portPictures.first().path);
    // Cell thumbnails are scaled to 160 x 100.
    QCOMPARE(seven->background().texture().size(), QSize(160, 100));
    QCOMPARE(f->table(0)->item(0, 1)->background().style(), Qt::NoBrush);
}

void tst_SpliceSetResolution::lcdConversionMirrorsRows()
{
    // Wall 2 is an LCD wall of 4 x 2, so the picture keeps its size and only its rows are
    // mirrored: row y comes from source row 1 - y.
    const QImage source = pattern(4, 2);
    const QString path = writePicture(f->folder->path(), "lcd.png", source);
    f->receive("<SIZE2,4,2>");
    f->dialog->currentWallIndex = 1;
    const QString bmp = f->dialog->generateScreenPicture(path);
    QCOMPARE(bmp, f->folder->path() + "/ConversionProcessing/BaseMap/QImageResults.bmp");
    // Qt's BMP writer stores the 32-bit picture in 24-bit rows, bottom-up:
    // the form the device has always been sent.
    QCOMPARE(bmpHeader(bmp), qMakePair(24, 2));
    const QImage result(bmp);
    QCOMPARE(result.size(), QSize(4, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            QCOMPARE(result.pixel(x, y), source.pixel(x, 1 - y));
    }
}

void tst_SpliceSetResolution::ledConversionPutsTheScreenBottomLeft()
{
    // Wall 1 gets LED cells of 640 x 360. The result is a black 1920 x 1080 frame with the picture
    // at x below 640 and y from 720, mirrored: row 720 holds source row 359.
    const QImage source = pattern(640, 360);
    const QString path = writePicture(f->folder->path(), "led.png", source);
    f->receive("<SIZE_X1,640,640><SIZE_Y1,360,360>");
    f->dialog->currentWallIndex = 0;
    f->dialog->selectedRow = 1;
    f->dialog->selectedColumn = 1;
    const QImage result(f->dialog->generateScreenPicture(path));
    QCOMPARE(result.size(), QSize(1920, 1080));
    // Every 7th row and 5th column keeps the check short and still crosses both edges of the
    // picture.
    for (int y = 0; y < 1080; y += 7) {
        for (int x = 0; x < 1920; x += 5) {
            const QRgb expected = (x < 640 && y >= 720) ? source.pixel(x, 359 - (y - 720)) : qRgb(0, 0, 0);
            if (result.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_SpliceSetResolution::conversionRefusals()
{
    const QString picture = writePicture(f->folder->path(), "ok.png", pattern(4, 4));
    // Before the device reported sizes the type is empty.
    QCOMPARE(f->dialog->generateScreenPicture(picture), QStringLiteral("error"));
    f->receive("<SIZE2,4,4>");
    f->dialog->currentWallIndex = 1;
    // A missing file and a file that is not a picture both give "error".
    QCOMPARE(f->dialog->generateScreenPicture(f->folder->path() + "/missing.png"), QStringLiteral("error"));
    QFile::remove(f->folder->path() + "/broken.png");
    QFile broken(f->folder->path() + "/broken.png");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QCOMPARE(f->dialog->generateScreenPicture(broken.fileName()), QStringLiteral("error"));

    QVERIFY(QDir().mkpath(f->dialog->baseMapFolder()));
    // A base-map folder that cannot be written makes the BMP write fail; file systems that ignore
    // read-only folders skip this step.
    ReadOnlyPath locked(f->dialog->baseMapFolder(), ReadOnlyPath::Folder);
    if (!locked.isReadOnly())
        QSKIP("this file system cannot make a folder read-only");
    QCOMPARE(f->dialog->convertToBmp(picture, 4, 4), QStringLiteral("error"));
}

void tst_SpliceSetResolution::wallPictureIsSplitPerCell()
{
    const QString source = writePicture(f->folder->path(), "wall.png", pattern(1920, 1080));
    // Wall 1 is a 2 x 2 LCD wall of 1920 x 1080, so each cell gets a 960 x 540 piece.
    f->receive("<VIR1,2,2><SIZE1,1920,1080>");
    f->state.setCurrentWall(1);
    f->dialog->refreshAll();
    QSignalSpy pieces(f->dialog.get(), &CDlgSpliceSetResolution::si_SetCurrentTableItemBackground);
    QSignalSpy finished(f->dialog.get(), &CDlgSpliceSetResolution::si_SetCurrentTableItemFinished);
    f->dialog->splitGlobalPicture(source);

    const QString folder = f->dialog->baseMapFolder();
    const struct
    {
        int row, column, cell;
    } order[] = {{0, 0, 1}, {1, 0, 3}, {0, 1, 2}, {1, 1, 4}};
    QCOMPARE(pieces.count(), 4);
    QCOMPARE(finished.count(), 1);
    const QImage whole(source);
    for (int i = 0; i < 4; ++i) {
        // One file per cell in the base-map folder, named after its cell number.
        const QString name = folder + QStringLiteral("0splitPort%1.png").arg(order[i].cell);
        QCOMPARE(pieces.at(i), (QList<QVariant>{order[i].row, order[i].column, name}));
        const QImage piece(name);
        QCOMPARE(piece.size(), QSize(960, 540));
        // RGB666 keeps the top six bits of each channel.
        const QRgb expected = whole.pixel(order[i].column * 960 + 3, order[i].row * 540 + 5);
        QCOMPARE(qRed(piece.pixel(3, 5)) >> 2, qRed(expected) >> 2);
        QTableWidgetItem *item = f->table(0)->item(order[i].row, order[i].column);
        QVERIFY(item);
        QCOMPARE(item->data(Qt::UserRole).toString(), name);
        QCOMPARE(item->background().texture().size(), QSize(160, 100));
    }
    // The whole picture's path is kept per wall, by index.
    QCOMPARE(f->dialog->globalPaths[0], source);
    QVERIFY(f->child<QWidget>("tabWidget")->isEnabled());

    // Switching the wall picture off empties every cell's texture and path.
    f->dialog->globalImageModelSwithSlot(false);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(f->table(0)->item(r, c)->background().style(), Qt::NoBrush);
            QCOMPARE(f->table(0)->item(r, c)->data(Qt::UserRole).toString(), QString());
        }
    }
    // Back on, the pieces come back from the folder.
    f->dialog->globalImageModelSwithSlot(true);
    // Switching back on reselects wall 0, shows the whole picture's path again and reloads each
    // piece from the base-map folder.
    QCOMPARE(f->selectedWalls, QList<int>{0});
    QCOMPARE(f->child<QLineEdit>("lineEdit_StrdataFilename")->text(), source);
    QCOMPARE(f->table(0)->item(1, 0)->data(Qt::UserRole).toString(), folder + "0splitPort3.png");
    QCOMPARE(f->table(0)->item(1, 0)->background().texture().size(), QSize(160, 100));
}

void tst_SpliceSetResolution::wallGridChangeForgetsTheWallPicture()
{
    f->dialog->globalPaths[2] = "wall.png";
    f->dialog->globalPaths[3] = "other.png";
    // A grid change for wall index 2 forgets that wall's picture only; index 3 keeps its own.
    emit SigManager::instance()->WallScreenLineAndRowChange(2);
    QCOMPARE(f->dialog->globalPaths[2], QString());
    QCOMPARE(f->dialog->globalPaths[3], QStringLiteral("other.png"));
}

QTEST_MAIN(tst_SpliceSetResolution)
#include "tst_splicesetresolution.moc"
