/*
 * Checks the input-card panel by building a fresh CDlgInputCard in each test and reaching its
 * widgets by object name with findChild. Data rows pair each attribute spin box with its label and
 * the exact text that label must show. They then drive the value limits and a context-menu event
 * through it. Other tests scroll the attribute area to its end, check that every card label points
 * at a picture that loads from the resources registered in initTestCase, and send a press and a
 * move on the background to drag the frameless window before its close button hides it.
 */
#include "cdlginputcard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

// The input-card panel: eight attribute fields that accept 0 to 99 and offer
// no context menu, a scrolling attribute area, and the frameless drag.
class tst_CDlgInputCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void attributeFields_data();
    void attributeFields();
    void attributeAreaScrolls();
    void cardPictures();
    void dragAndClose();
};

void tst_CDlgInputCard::attributeFields_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // Each expected label text ends in a full-width colon, and the comparison is exact.
    QTest::newRow("contrast") << "spinContrast" << "lblContrast" << QString::fromUtf8("对比度：");
    QTest::newRow("brightness") << "spinBrightness" << "lblBrightness" << QString::fromUtf8("亮度：");
    QTest::newRow("frequency") << "spinFrequecy" << "lblFrequency" << QString::fromUtf8("频率：");
    QTest::newRow("phase") << "spinPrase" << "lblPhase" << QString::fromUtf8("相位：");
    QTest::newRow("left") << "spinLeftFrom" << "lblLeftFrom" << QString::fromUtf8("左起始位置：");
    QTest::newRow("top") << "spinTopFrom" << "lblTopFrom" << QString::fromUtf8("上起始位置：");
    QTest::newRow("sample width") << "spinSampleWidth" << "lblSampleWidth" << QString::fromUtf8("采样宽度：");
    QTest::newRow("sample height") << "spinSampleHeight" << "lblSampleHeight" << QString::fromUtf8("采样高度：");
}

void tst_CDlgInputCard::attributeFields()
{
    QFETCH(QString, spin);
    QFETCH(QString, label);
    QFETCH(QString, text);

    CDlgInputCard panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *box = panel.findChild<QSpinBox *>(spin);
    QVERIFY(box);
    QCOMPARE(panel.findChild<QLabel *>(label)->text(), text);
    QCOMPARE(box->value(), 0);

    // Out-of-range values are clamped, not refused: 150 becomes 99 and -4 becomes 0. This shows
    // the range is 0 to 99.
    box->setValue(150);
    QCOMPARE(box->value(), 99);
    box->setValue(-4);
    QCOMPARE(box->value(), 0);

    // A right click opens no menu.
    box->setFocus();
    // A context-menu event is sent straight to the spin box, as a right click would produce.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    // activePopupWidget is null only while no popup, such as a menu, is open.
    QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(nullptr));
}

void tst_CDlgInputCard::attributeAreaScrolls()
{
    CDlgInputCard panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *area = panel.findChild<QScrollArea *>("scrollArea_2");
    // The content is 600 pixels tall, and a scroll bar maximum above zero shows the visible area
    // is shorter than that.
    QCOMPARE(area->widget()->height(), 600);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // Scrolled to the bottom, the last field, spinSampleHeight, has a non-empty visible region.
    QVERIFY(panel.findChild<QSpinBox *>("spinSampleHeight")->visibleRegion().isEmpty() == false);
}

void tst_CDlgInputCard::cardPictures()
{
    CDlgInputCard panel;
    for (int n = 1; n <= 5; ++n) {
        // For n = 3, label lblCard3 must mention ":/images/card3.png".
        const QString text = panel.findChild<QLabel *>(QStringLiteral("lblCard%1").arg(n))->text();
        QVERIFY2(text.contains(QStringLiteral(":/images/card%1.png").arg(n)), qPrintable(text));
        // The pixmap must load, so each path names a real resource.
        QVERIFY(!QPixmap(QStringLiteral(":/images/card%1.png").arg(n)).isNull());
    }
}

void tst_CDlgInputCard::dragAndClose()
{
    CDlgInputCard panel;
    QCOMPARE(panel.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    panel.move(100, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QPoint start = panel.pos();
    QWidget *background = panel.findChild<QWidget *>("widget");

    // Only the screen positions matter for the drag. From (400, 400) to (373, 431) is a
    // displacement of (-27, 31).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(400, 400), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(background, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(373, 431), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(background, &move);
    QCOMPARE(panel.pos() - start, QPoint(-27, 31));

    // A real click on btnCloseDialog hides the panel.
    QTest::mouseClick(panel.findChild<QPushButton *>("btnCloseDialog"), Qt::LeftButton);
    QVERIFY(!panel.isVisible());
}

QTEST_MAIN(tst_CDlgInputCard)
#include "tst_cdlginputcard.moc"
