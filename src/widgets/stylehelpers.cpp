/*
 * Standalone helpers for the console's appearance and a few widget chores. Fixed style sheet text
 * is set on a tab widget or on a list of panels, fonts get fallbacks and a family list, widgets
 * shift sideways, and a debug log names the calling thread. They keep no state between calls, so
 * any order works, and null entries in widget lists are passed over.
 */
#include "stylehelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QFontDatabase>
#include <QFontInfo>
#include <QThread>
#include <QWidget>

namespace {

// One sheet styles the tab widget and the combo boxes and labels inside it, since a style sheet
// set on a widget also reaches its children. Disabled tabs get fully transparent text and
// background, so they keep their place in the bar but show nothing.
const char *const kTabWidgetStyle =
    "QTabWidget{background:qlineargradient(x1:0, y1: 0, x2: 1, y2: 0,stop:0 #2d5f6c,stop:1 #013f53);}"
    "QTabWidget::pane {border-bottom-color:#6D6E71;border-bottom-style:solid;"
    "border-bottom-width:1px;background:#F0F1EC;}"
    "QTabWidget::tab-bar{alignment:left;}"
    "QTabBar::tab {margin-left:0;margin-top:6px;border: 0px;border-top-left-radius:10px;"
    "border-top-right-radius:10px;color:#A8A8A8;min-width:100px;min-height: 30px;padding:0 16px;"
    "background:none;font-family:\"Arial\",\"Microsoft YaHei\";font-weight:bold;"
    "font-size:15px;height:45px;}"
    "QTabBar::tab:first{margin-left:15px;}"
    "QTabBar::tab:hover {background:#F0F1EC;color:#2BC9A6;}"
    "QTabBar::tab:selected {background:#F0F1EC;color:#2BC9A6;}"
    "QTabBar::tab:disabled {background:rgba(0,0,0,0);color:rgba(0,0,0,0);}"
    "QComboBox {border: 2px solid gray;border-radius: 5px;padding:1px 18px 1px 3px;"
    "min-width: 80px;}"
    "QLabel{color:#444;font-family:\"Arial\",\"Microsoft YaHei\";font-weight:bold;"
    "margin-top:-5px;font-size:11.5px;}"
    "QLabel:disabled{color:#2BC9A6;}";

// Placeholders: %1 panel background, %2 button, %3 button under the cursor, %4 disabled button, %5
// text of line edits and labels, %6 disabled labels. applyPanelStyle passes the colours in exactly
// this order.
const char *const kPanelStyleTemplate =
    "QWidget{background:%1;}"
    "QLineEdit{color:%5;border:none;}"
    "QPushButton{background-color:%2;}"
    "QPushButton:disabled {background-color:%4;}"
    "QPushButton:hover{background-color:%3;}"
    "QComboBox {border: 2px solid gray;border-radius: 5px;padding: 1px 18px 1px 3px;"
    "min-width: 80px;}"
    "QLabel{border:none;background:rgba(0,0,0,0);color:%5;margin-top:-5px;}"
    "QLabel:disabled{background:rgba(0,0,0,0);color:%6;margin-top:-5px;}";

// Theme colours of the panels.
const char *const kPanelBackground = "rgb(240,241,236)";
const char *const kButton = "rgb(68,68,68)";
const char *const kButtonHover = "rgba(43,201,166,.5)";
const char *const kButtonDisabled = "rgb(43,201,166)";
const char *const kText = "rgb(68,68,68)";
const char *const kLabelDisabled = "rgb(86,226,251)";

} // namespace

void applyTabWidgetStyle(QWidget *tabWidget)
{
    // A null widget is ignored, so callers need not check whether the form created it.
    if (tabWidget)
        tabWidget->setStyleSheet(QLatin1String(kTabWidgetStyle));
}

void applyPanelStyle(const QVector<QWidget *> &panels)
{
    // All six colours in one substitution, so no colour text is read as a
    // placeholder of the next.
    const QString style = QString::fromLatin1(kPanelStyleTemplate)
                              .arg(QLatin1String(kPanelBackground), QLatin1String(kButton),
                                   QLatin1String(kButtonHover), QLatin1String(kButtonDisabled),
                                   QLatin1String(kText), QLatin1String(kLabelDisabled));
    // The sheet is built once and set on each non-null panel. Like any style sheet, it also styles
    // the panel's child widgets.
    for (QWidget *panel : panels) {
        if (panel)
            panel->setStyleSheet(style);
    }
}

void moveWidgetsBy(int dx, const QVector<QWidget *> &widgets)
{
    // Only x changes, relative to the parent for a child widget. For example, a dx of -20 moves a
    // widget at (50, 30) to (30, 30).
    for (QWidget *w : widgets) {
        if (w)
            w->move(w->x() + dx, w->y());
    }
}

void checkCurrentThread(QString tag)
{
    QThread *current = QThread::currentThread();
    // This is also false while no application object exists, since there is then no main thread to
    // compare with.
    const bool mainThread =
        QCoreApplication::instance() && current == QCoreApplication::instance()->thread();
    // The address of the QThread object, in hex, tells threads apart when their object names are
    // empty.
    const QString threadText = QStringLiteral("Thread: %1 (%2)")
                                   .arg(QString::number(quintptr(current), 16),
                                        current->objectName());
    // Printing the tag before and after the thread line brackets that line in a busy log.
    qDebug() << tag;
    if (mainThread)
        qDebug() << "[checkCurrentThread] Running in main thread:" << threadText;
    else
        qDebug() << "[checkCurrentThread] Running in other thread:" << threadText;
    qDebug() << tag;
}

QFont drawingFont(const QString &family, int pointSize)
{
    QFont font(family, pointSize);
    // Families are tried in order, so the named one is used when it is installed. The two CJK
    // families cover only a missing one.
    font.setFamilies({family, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    return font;
}

void fillFontFamilyBox(QComboBox *box, const QString &preferred)
{
    // The box must not be null. The families are appended after any items the box already holds.
    box->addItems(QFontDatabase().families());
    // The application's font may name an alias ("Sans Serif"); the list
    // holds the family it resolves to.
    for (const QString &family : {preferred, QFontInfo(QApplication::font()).family()}) {
        // The preferred family is tried first, then the family the application font resolves to,
        // and the first one found is selected. When neither is listed, the current index stays
        // where adding the items left it.
        const int index = box->findText(family);
        if (index >= 0) {
            box->setCurrentIndex(index);
            return;
        }
    }
}
