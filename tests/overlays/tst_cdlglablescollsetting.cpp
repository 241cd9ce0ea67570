// The marquee settings dialog on a real project file: what its constructor
// and presets set, the one CTitleMarquee row that OK writes with bound
// values (read back unchanged), the bold round trip, the colour board, and
// a project that refuses the write.

#include "../mainwindow/modalcloser.h"
#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgcolor.h"
#include "cdlgcolorboard.h"
#include "cdlglablescollsetting.h"
#include "readonlypath.h"
#include "testappfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// Counts the CTitleMarquee rows and keeps the last row's seven columns as text, in the order of
// the SELECT below.
struct MarqueeRow
{
    int count = 0;
    QStringList values; // direction, speed, font, colour, background, time, text
};

MarqueeRow marqueeRow()
{
    MarqueeRow row;
    CDataBaseProject db(currentProjectPath);
    db.execBound(QStringLiteral("SELECT ctm_Direct,ctm_Speed,ctm_Font,ctm_FontColor,ctm_FontBackground,"
                                "ctm_ShowTimeType,ctm_Text FROM CTitleMarquee"));
    // Each row replaces values, so only the last one is kept, while count tallies every row.
    while (db.query->next()) {
        ++row.count;
        row.values.clear();
        for (int column = 0; column < 7; ++column)
            row.values << db.query->value(column).toString();
    }
    db.close();
    return row;
}

// The row the main window inserts into a fresh project.
void insertDefaultRow()
{
    // Binds every value, including the font's toString() form, and uses a background with alpha
    // 00, which the OK test expects to come back unchanged.
    CDataBaseProject db(currentProjectPath);
    db.execBound(QStringLiteral("insert into CTitleMarquee (ctm_Direct,ctm_Speed,ctm_Font,ctm_FontColor,"
                                "ctm_FontBackground,ctm_ShowTimeType,ctm_Text) values(?,?,?,?,?,?,?)"),
                 {"0", "30", QFont("song typeface", 16).toString(), "#0000ff", "#00d5ebf8", "1", "   Corp.   "});
    db.close();
}

// Wraps a font in the QTextCharFormat that setTextAndFormat takes.
QTextCharFormat formatOf(const QFont &font)
{
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

} // namespace

// Each test runs against a new TestAppFolder that is applied to the process before the dialog is
// built; cleanup destroys the dialog before the folder.
class tst_CDlgLableScollSetting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<CDlgLableScollSetting> dialog;

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    // Presets as the main window does for a default marquee.
    void preset(const QFont &font = QFont("Serif", 16), const QString &text = QStringLiteral("   Corp.   "))
    {
        // The arguments are direction, font colour, background, speed and whether the time is
        // shown; the background has alpha 0.
        dialog->setSettings(0, QColor(0, 0, 255), QColor(213, 235, 248, 0), 30, true);
        dialog->setTextAndFormat(formatOf(font), text);
    }
    // Runs the dialog, lets `act` work on it once it is up, and returns exec()'s result.
    int run(const std::function<void()> &act)
    {
        // The zero-delay timer fires only once exec() is running its loop; the 10 s timer ends the
        // dialog with -1, so a stuck test returns instead of hanging.
        QTimer::singleShot(0, this, act);
        QTimer::singleShot(10000, dialog.get(), [this] { dialog->done(-1); });
        return dialog->exec();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }
    void init()
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        dialog.reset(new CDlgLableScollSetting);
    }
    void cleanup()
    {
        dialog.reset();
        folder.reset();
    }

    void constructorSetsTheControls()
    {
        QComboBox *directions = child<QComboBox>("m_pCbxDirector");
        // Three directions, the last of which is "Stop".
        QCOMPARE(directions->count(), 3);
        QCOMPARE(directions->itemText(2), QStringLiteral("Stop"));
        QComboBox *sizes = child<QComboBox>("m_pCbxFontSize");
        // Sizes run from 6 to 73, giving 68 entries.
        QCOMPARE(sizes->count(), 68);
        QCOMPARE(sizes->itemText(0), QStringLiteral("6"));
        QCOMPARE(sizes->itemText(67), QStringLiteral("73"));
        for (const char *name : {"m_pBtnBold", "m_pBtnItalic", "m_pBtnUnderline"}) {
            QToolButton *button = child<QToolButton>(name);
            QVERIFY(button->isCheckable() && !button->isChecked());
            QVERIFY(!button->icon().isNull());
        }
        // The size list's first entry ran the format update, colours unset.
        QCOMPARE(child<QTextEdit>("m_pTextEdit")->styleSheet(),
                 QStringLiteral("QTextEdit{color: rgb(0,0,0);background-color: rgb(0,0,0);}"));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    }

    void presets()
    {
        // A speed of 200000 is clamped to 120000, and the preview drops the background's alpha.
        dialog->setSettings(2, QColor(255, 0, 0), QColor(1, 2, 3, 0), 200000, false);
        QCOMPARE(dialog->direction(), 2);
        QCOMPARE(dialog->speed(), 120000); // clamped
        QCOMPARE(child<QPushButton>("m_pBtnSetColor")->styleSheet(), QStringLiteral("background-color: rgb(255,0,0)"));
        QCOMPARE(child<QPushButton>("m_pBtnSetColorBackground")->styleSheet(),
                 QStringLiteral("background-color: rgb(1,2,3)"));
        QVERIFY(!dialog->isShowTime());

        // A size outside the list leaves no current entry.
        dialog->setTextAndFormat(formatOf(QFont("Serif", 90)), QStringLiteral("x"));
        // 90 is outside the 6 to 73 list, so no entry is current.
        QCOMPARE(child<QComboBox>("m_pCbxFontSize")->currentIndex(), -1);
        dialog->setTextAndFormat(formatOf(QFont("Serif", 20)), QStringLiteral("x"));
        QCOMPARE(child<QComboBox>("m_pCbxFontSize")->currentText(), QStringLiteral("20"));
        QCOMPARE(dialog->textFormat().fontPointSize(), 20.0);
        // The preview follows the colours.
        QCOMPARE(child<QTextEdit>("m_pTextEdit")->styleSheet(),
                 QStringLiteral("QTextEdit{color: rgb(255,0,0);background-color: rgb(1,2,3);}"));
    }

    // The texts cover a quote, percent signs, placeholders, Chinese and markup, and each must come
    // back from the project byte for byte; the last case has no row yet, so OK has to insert one.
    void okStoresTheRow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rowExists");
        QTest::newRow("plain") << "Welcome" << true;
        QTest::newRow("quote and percent") << "It's 100%" << true;
        QTest::newRow("placeholder") << "Hall %1 and %2" << true;
        QTest::newRow("Chinese") << QStringLiteral("欢迎光临") << true;
        QTest::newRow("markup kept as text") << "Hall <b>2</b>" << true;
        QTest::newRow("no row yet: inserted") << "First" << false;
    }
    void okStoresTheRow()
    {
        QFETCH(QString, text);
        QFETCH(bool, rowExists);
        if (rowExists)
            insertDefaultRow();
        preset(QFont("Serif", 16), text);
        QCOMPARE(child<QTextEdit>("m_pTextEdit")->toPlainText(), text);
        // OK ends exec() with 1.
        QCOMPARE(run([this] { child<QPushButton>("btnOK")->click(); }), 1);

        const MarqueeRow row = marqueeRow();
        QCOMPARE(row.count, 1);
        QCOMPARE(row.values.at(0), QStringLiteral("0"));
        QCOMPARE(row.values.at(1), QStringLiteral("30"));
        QCOMPARE(row.values.at(3), QStringLiteral("#0000ff"));
        // A background never picked stays transparent.
        QCOMPARE(row.values.at(4), QStringLiteral("#00d5ebf8"));
        QCOMPARE(row.values.at(5), QStringLiteral("1"));
        QCOMPARE(row.values.at(6), text);
        QCOMPARE(dialog->text(), text);
        QFont stored;
        // The font column has to parse back as a font of the same point size.
        QVERIFY(stored.fromString(row.values.at(2)));
        QCOMPARE(stored.pointSize(), 16);
    }

    void boldRoundTrip()
    {
        insertDefaultRow();
        QFont bold("Serif", 16);
        bold.setBold(true);
        preset(bold, QStringLiteral("Bold hall"));
        // A bold preset font checks the bold button.
        QVERIFY(child<QToolButton>("m_pBtnBold")->isChecked());
        QCOMPARE(run([this] { child<QPushButton>("btnOK")->click(); }), 1);
        QFont stored;
        QVERIFY(stored.fromString(marqueeRow().values.at(2)));
        QCOMPARE(stored.weight(), int(QFont::Bold));
        QCOMPARE(dialog->textFormat().fontWeight(), int(QFont::Bold));

        // Unchecking bold gives a normal weight.
        child<QToolButton>("m_pBtnBold")->click();
        // Clicking the checked button unchecks it and drops the weight to normal.
        QCOMPARE(dialog->textFormat().fontWeight(), int(QFont::Normal));
    }

    void cancelPathsChangeNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel") << "btnCancel";
        QTest::newRow("close button") << "m_pBtnCloseDialog";
    }
    void cancelPathsChangeNothing()
    {
        QFETCH(QString, button);
        insertDefaultRow();
        const MarqueeRow before = marqueeRow();
        preset();
        child<QTextEdit>("m_pTextEdit")->setPlainText(QStringLiteral("Changed"));
        // Cancel and the close button both end exec() with 0 and leave the row as it was, even
        // though the text was edited.
        QCOMPARE(run([&] { child<QPushButton>(qPrintable(button))->click(); }), 0);
        QCOMPARE(marqueeRow().values, before.values);
    }

    void colourBoard()
    {
        insertDefaultRow();
        preset();
        // Picks a background colour in the board, then OK.
        QTimer picker;
        // The board runs inside the background button's click, so this timer answers it with an
        // alpha of 40 and OK.
        connect(&picker, &QTimer::timeout, this, [&] {
            auto *board = dialog->findChild<CDlgColorBoard *>();
            if (!board || !board->isVisible())
                return;
            board->chooser()->setCurrentColor(QColor(10, 20, 30, 40));
            board->findChild<QPushButton *>("btnNetMonitorOK")->click();
        });
        picker.start(10);
        QCOMPARE(run([this] {
                     child<QPushButton>("m_pBtnSetColorBackground")->click();
                     child<QPushButton>("btnOK")->click();
                 }),
                 1);
        // Picked colours are opaque.
        QCOMPARE(dialog->backgroundColor(), QColor(10, 20, 30));
        // The alpha is dropped: 10, 20, 30 is stored as "#0a141e".
        QCOMPARE(marqueeRow().values.at(4), QStringLiteral("#0a141e"));
        QCOMPARE(child<QPushButton>("m_pBtnSetColorBackground")->styleSheet(),
                 QStringLiteral("background-color: rgb(10,20,30)"));
        QCOMPARE(child<QTextEdit>("m_pTextEdit")->styleSheet(),
                 QStringLiteral("QTextEdit{color: rgb(0,0,255);background-color: rgb(10,20,30);}"));
    }

    void refusedWriteKeepsTheDialogOpen()
    {
        insertDefaultRow();
        const MarqueeRow before = marqueeRow();
        ReadOnlyPath readOnly(currentProjectPath, ReadOnlyPath::File);
        if (!readOnly.isReadOnly())
            QSKIP("the file system cannot make the project read-only here");
        preset();
        child<QTextEdit>("m_pTextEdit")->setPlainText(QStringLiteral("Lost"));
        // The warning box is modal; closer's texts and titles are checked once the dialog has
        // returned.
        ModalCloser closer;
        bool stillOpen = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Marquee settings not stored in the project:"));
        // OK fails against the read-only file, yet the dialog stays visible; Cancel then ends it
        // with 0.
        const int result = run([&] {
            child<QPushButton>("btnOK")->click();
            stillOpen = dialog->isVisible();
            child<QPushButton>("btnCancel")->click();
        });
        QCOMPARE(result, 0);
        QVERIFY(stillOpen);
        // What failed, then why.
        QCOMPARE(closer.texts, QStringList({QStringLiteral("The scroll title settings cannot be saved to the project!\n"
                                                          "The change was not stored in the project: the project "
                                                          "file or its folder is read-only.")}));
        QCOMPARE(closer.titles, QStringList({QStringLiteral("Warning")}));
        // The row keeps its earlier values, even though the text was changed to "Lost".
        QCOMPARE(marqueeRow().values, before.values);
    }
};

QTEST_MAIN(tst_CDlgLableScollSetting)
#include "tst_cdlglablescollsetting.moc"
