// The output label's font dialog, the two-colour dialog, the external
// matrix dialog's controls and the resizable side panel.

#include <QtTest>

#include "cdlgcolorboard.h"
#include "cdlgmatrixsetting.h"
#include "cdlgsetcolor.h"
#include "cdlgsettext.h"
#include "ctreewidget.h"
#include "ui_cdlgmatrixsetting.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Starts from a QFont holding only the family, then sets size, weight, italic and underline one by
// one. setFont comes first because it writes every font property of the format, so the values set
// after it are the ones that stay.
QTextCharFormat formatOf(const QString &family, qreal size, int weight, bool italic, bool underline)
{
    QTextCharFormat format;
    format.setFont(QFont(family));
    format.setFontPointSize(size);
    format.setFontWeight(weight);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    return format;
}

} // namespace

class TestLabelDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled resource bundle so that ":/" paths used while the dialogs are built
    // resolve.
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
    }

    // sizeEntry is the text the size box should show after loading, and weightBack is the weight
    // the dialog should hand back on accept. An empty sizeEntry means the size is not one of the
    // box's entries.
    void textDialogHandsBackWhatItGot_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("sizeEntry");
        QTest::addColumn<int>("weightBack");
        // Weight 75 is the one weight that checks the bold button, so this row expects bold on and
        // 75 back.
        QTest::newRow("12 bold italic underlined") << 12.0 << 75 << true << true << "12" << 75;
        // Neither box changes on loading (the box's own family, the size
        // box's start entry): the loaded weight stays.
        QTest::newRow("weight 63 shows unbolded") << 22.0 << 63 << false << false << "22" << 63;
        // A size the box does not list stays as it came while the box is left alone.
        QTest::newRow("odd size") << 13.0 << 50 << false << true << "" << 50;
        // 80 lies past the box's last entry, so the box shows nothing, yet 80 still comes back
        // because the box is never touched.
        QTest::newRow("above the list") << 80.0 << 50 << false << false << "" << 50;
    }
    void textDialogHandsBackWhatItGot()
    {
        QFETCH(qreal, size);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, sizeEntry);
        QFETCH(int, weightBack);
        // A family the font box keeps as it is given (the box maps some
        // names onto others).
        QString family = QStringLiteral("DejaVu Sans");
        // Feeds the family through the dialog three times and keeps what the font box reports each
        // time. After that the name no longer changes, so the family compare after accept can hold
        // for any platform font set.
        for (int i = 0; i < 3; ++i)
            family = CDlgSetText(formatOf(family, 22, 50, false, false), QString()).m_pFontBox->currentFont().family();
        const QTextCharFormat given = formatOf(family, size, weight, italic, underline);
        CDlgSetText dialog(given, QStringLiteral("Lobby"));
        // Loaded again onto boxes that already show it, neither box changes,
        // so the weight stays as loaded (a box change rebuilds it as 50 or 75).
        dialog.setTextFormat(given, QStringLiteral("Lobby"));
        QCOMPARE(dialog.m_pSizeBox->currentText(), sizeEntry);
        QCOMPARE(dialog.m_pBtnBold->isChecked(), weight == 75);
        QCOMPARE(dialog.m_pBtnItalic->isChecked(), italic);
        QCOMPARE(dialog.m_pBtnUnderline->isChecked(), underline);
        QCOMPARE(dialog.m_pSample->toPlainText(), QStringLiteral("Lobby"));
        // The click is queued with a zero delay so it runs inside exec's event loop. Clicking
        // before exec would be lost, and after exec is never reached.
        QTimer::singleShot(0, dialog.m_pBtnYes, &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const QTextCharFormat back = dialog.textFormat();
        QCOMPARE(back.font().family(), family);
        QCOMPARE(back.fontPointSize(), size);
        QCOMPARE(back.fontWeight(), weightBack);
        QCOMPARE(back.fontItalic(), italic);
        QCOMPARE(back.fontUnderline(), underline);
    }

    // Starts at weight 63 with bold off. The italic click rebuilds the whole format from the
    // controls, so the weight becomes 50: 63 is not bold, and a rebuild only knows 50 or 75.
    void textDialogControlsRewriteTheFormat()
    {
        CDlgSetText dialog(formatOf(QStringLiteral("DejaVu Sans"), 20, 63, false, false), QStringLiteral("A"));
        dialog.m_pBtnItalic->click();
        QCOMPARE(dialog.textFormat().fontWeight(), 50);
        QVERIFY(dialog.textFormat().fontItalic());
        // Setting the size box text is enough to rewrite the point size, with no button press
        // needed.
        dialog.m_pSizeBox->setCurrentText(QStringLiteral("30"));
        QCOMPARE(dialog.textFormat().fontPointSize(), 30.0);
        dialog.m_pBtnBold->click();
        QCOMPARE(dialog.textFormat().fontWeight(), 75);
        // The sample is only a preview, so the user cannot edit it.
        QVERIFY(dialog.m_pSample->isReadOnly());

        // The default button resets the size to "12" and clears all three style buttons, and the
        // format follows.
        dialog.m_pBtnDefault->click();
        QCOMPARE(dialog.m_pSizeBox->currentText(), QStringLiteral("12"));
        QVERIFY(!dialog.m_pBtnBold->isChecked());
        QVERIFY(!dialog.m_pBtnItalic->isChecked());
        QVERIFY(!dialog.m_pBtnUnderline->isChecked());
        QCOMPARE(dialog.textFormat().fontPointSize(), 12.0);

        // The close button and Cancel reject.
        QTimer::singleShot(0, dialog.m_pBtnClose, &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The title keeps its leading space.
        QCOMPARE(dialog.m_pLblTitle->text(), QStringLiteral(" Change font"));
        // The size box lists a fixed 34 entries.
        QCOMPARE(dialog.m_pSizeBox->count(), 34);
    }

    // With zero rows, or with mode 0, initUi builds no spin boxes at all. A dialog with nothing
    // built reports an invalid current colour.
    void colourDialogBuildsOnlyWhenAsked()
    {
        CDlgSetColor none;
        none.initUi(0, 2);
        QVERIFY(none.findChildren<QSpinBox *>().isEmpty());
        CDlgSetColor noMode;
        noMode.initUi(1, 0);
        QVERIFY(noMode.findChildren<QSpinBox *>().isEmpty());
        QVERIFY(!noMode.currentColor().isValid());
    }

    // The default current colour depends on the mode: black for mode 1, and (199,221,235) for mode
    // 2, which is also a new output record's m_colorCur. Rows 2 is the preSwitch layout.
    void colourDialog_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("defaultCurrent");
        QTest::newRow("text colour") << 1 << 1 << "Change font and color" << QColor(0, 0, 0);
        QTest::newRow("backgrounds") << 1 << 2 << "Change background color" << QColor(199, 221, 235);
        QTest::newRow("backgrounds in preSwitch mode") << 2 << 2 << "Change background color" << QColor(199, 221, 235);
    }
    void colourDialog()
    {
        QFETCH(int, rows);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QColor, defaultCurrent);
        CDlgSetColor dialog;
        dialog.initUi(rows, mode);
        // The dialog size is fixed whatever rows and mode are given.
        QCOMPARE(dialog.size(), QSize(340, 200));
        QCOMPARE(dialog.m_pLblTitle->text(), title);
        // Before any setter runs, the current colour starts at (50,50,50) in every mode.
        QCOMPARE(dialog.currentColor(), QColor(50, 50, 50));
        // Each channel is clamped to 0..255, so (10,300,-4) becomes (10,255,0).
        dialog.setCurrentRgb(10, 300, -4);
        dialog.setPreviewRgb(1, 2, 3);
        QCOMPARE(dialog.currentColor(), QColor(10, 255, 0));
        // Spin box and slider follow each other; the swatch follows both.
        dialog.m_current.sliders[0]->setValue(77);
        QCOMPARE(dialog.m_current.spins[0]->value(), 77);
        dialog.m_current.spins[1]->setValue(12);
        QCOMPARE(dialog.m_current.sliders[1]->value(), 12);
        // The two style sheets differ in spacing (no space after the colon for the current swatch,
        // one for the preview), so the strings must match exactly.
        QCOMPARE(dialog.m_pBtnCurColor->styleSheet(), QStringLiteral("background:rgb(77,12,0)"));
        QCOMPARE(dialog.m_pBtnPreColor->styleSheet(), QStringLiteral("background: rgb(1,2,3)"));

        // Default sets the current colour to the mode's default and always sets the preview to
        // (235,245,251).
        dialog.m_pBtnDefault->click();
        QCOMPARE(dialog.currentColor(), defaultCurrent);
        QCOMPARE(dialog.previewColor(), QColor(235, 245, 251));
        QTimer::singleShot(0, dialog.m_pBtnYes, &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // isHidden reflects only an explicit hide, which still means something after exec has
        // closed the dialog. The preview group ends up hidden in all three rows, including rows 2.
        QVERIFY(dialog.m_pGrpPreview->isHidden());
    }

    // Clicking the current swatch opens the colour board modally. The queued lambda runs inside
    // the board's loop and finds it as the active modal widget.
    void colourBoardPick()
    {
        CDlgSetColor dialog;
        dialog.initUi(1, 2);
        dialog.setCurrentRgb(1, 2, 3);
        // A cancelled board changes nothing; an accepted one sets the colour.
        for (bool accept : {false, true}) {
            QTimer::singleShot(0, [accept] {
                auto *board = qobject_cast<CDlgColorBoard *>(QApplication::activeModalWidget());
                QVERIFY(board);
                if (accept) {
                    board->setRgb(90, 80, 70);
                    board->done(1);
                } else {
                    board->done(0);
                }
            });
            dialog.m_pBtnCurColor->click();
            QCOMPARE(dialog.currentColor(), accept ? QColor(90, 80, 70) : QColor(1, 2, 3));
        }
    }

    // A true return from the filter means the double-click on the title is consumed and never
    // reaches the label.
    void colourTitleSwallowsDoubleClicks()
    {
        CDlgSetColor dialog;
        dialog.initUi(1, 2);
        QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QObject &filter = dialog; // the override is protected, QObject's is public
        QVERIFY(filter.eventFilter(dialog.m_pLblTitle, &press));
    }

    // Checking "connected" enables the group's controls. The COM and NET radios then switch
    // between the serial fields and the network fields.
    void matrixSettingControls()
    {
        CDlgMatrixSetting dialog;
        Ui::CDlgMatrixSetting *ui = dialog.ui;
        ui->chkVGAConnected->setChecked(true);
        const QList<QWidget *> controls{ui->spinVGANum, ui->cmbVGAProtocol, ui->rdoVGACom, ui->rdoVGANET,
                                        ui->cmbVGACom,  ui->cmbVGABaudRate, ui->spinVGAInputCount,
                                        ui->spinVGAOutputCount};
        for (QWidget *w : controls)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(ui->rdoVGACom->isChecked());
        QVERIFY(!ui->edtVGAIPAddress->isEnabled());
        // Choosing NET enables the address and port and disables the COM port and baud rate.
        ui->rdoVGANET->click();
        QVERIFY(ui->edtVGAIPAddress->isEnabled());
        QVERIFY(ui->edtVGAPort->isEnabled());
        QVERIFY(!ui->cmbVGACom->isEnabled());
        QVERIFY(!ui->cmbVGABaudRate->isEnabled());
        ui->chkVGAConnected->setChecked(false);
        for (QWidget *w : ui->grpVGAMS->findChildren<QWidget *>()) {
            // findChildren is recursive, so the parent test limits the check to the group's own
            // widgets and skips the inner parts of spin boxes and combo boxes. Labels and the
            // checkbox itself stay enabled.
            if (w != ui->chkVGAConnected && !qobject_cast<QLabel *>(w) && w->parent() == ui->grpVGAMS)
                QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        }
        // Connected again: serial chosen, the network fields stay as they were.
        ui->chkVGAConnected->setChecked(true);
        QVERIFY(ui->rdoVGACom->isChecked());
        QVERIFY(!ui->edtVGAIPAddress->isEnabled());

        // The dialog is shown first so that isVisible can tell that OK leaves it open while Cancel
        // hides it.
        dialog.show();
        ui->btnOK->click();
        QVERIFY(dialog.isVisible());
        ui->btnCancel->click();
        QVERIFY(!dialog.isVisible());
    }

    // The panel's right edge is at local x 200. A press 3 pixels inside it starts a resize and a
    // press 5 pixels inside does not, so the grab zone ends somewhere between those two distances.
    void sidePanelResizesAtItsRightEdge()
    {
        QWidget parent;
        parent.resize(600, 400);
        CTreeWidget panel(&parent);
        panel.setGeometry(10, 0, 200, 400);
        parent.show();
        // 5 pixels inside the edge: no resize.
        QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(195, 50));
        QVERIFY(!panel.isResizing());
        // Built by hand so that the move carries the held left button. Because no resize started,
        // the width stays 200.
        QMouseEvent move(QEvent::MouseMove, QPointF(250, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        QCOMPARE(panel.width(), 200);
        QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(195, 50));

        QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(197, 50));
        QVERIFY(panel.isResizing());
        QMouseEvent drag(QEvent::MouseMove, QPointF(250, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &drag);
        // While resizing, the width follows the mouse's local x: a move to 250 gives width 250.
        QCOMPARE(panel.width(), 250);
        // At x 250 the mouse sits on the new edge itself, which shows the arrow cursor. At 248, 2
        // pixels inside, it shows the horizontal resize cursor.
        QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);
        QMouseEvent edge(QEvent::MouseMove, QPointF(248, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &edge);
        QCOMPARE(panel.cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(248, 50));
        QVERIFY(!panel.isResizing());
    }
};

// Because the test class is declared in this .cpp file, the moc output has to be included at the
// end of the file.
QTEST_MAIN(TestLabelDialogs)
#include "tst_labeldialogs.moc"
