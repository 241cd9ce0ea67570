// Every window the main window reaches, in English and in Chinese, once after
// a first start in that language and once after a round trip through the
// other: its tiles and launchers, the menus of the input tree, the matrix
// cells and the wall's windows, and the dialogs those open. For every visible
// label, button, check box, radio button, group-box title, table header, tab,
// field and title bar:
// - the text fits the room it is given (font metrics against the contents
//   rectangle, clipped by every parent; elision on purpose is listed below);
// - a first start and a round trip show the same texts;
// - the English console shows no Chinese text of its own, and the Chinese
//   console no English text that the Chinese translation renders otherwise;
// - the text stands out from the pixels behind it, measured on the grabbed
//   window, by at least 3:1;
// - every button and check box the keyboard reaches rings itself while it
//   holds the focus.
// Each tile, button and menu entry opens the windows a table lists, however
// long they take to come up. Every finding is printed; the count of findings
// must be zero.

#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdialog.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgmatrixsetting.h"
#include "cdlgsavegroup.h"
#include "cdlgsplicesetresolution.h"
#include "citemmatrix.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "csaveoutputgroup.h"
#include "ctreewidgetsignal.h"
#include "cwarnscan.h"
#include "focusmarks.h"
#include "framelessfallback.h"
#include "mainwindowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// Texts the console elides or scrolls on purpose, as "window class/object
// name" of the widget that shows them. None at present: every text is shown
// whole.
const QStringList kDeliberatelyClipped = {};

// What each thing a user presses opens, in any order: tiles and buttons by
// object name (menu ""), menu entries by the menu and their source text.
// No window: it opens none (it sends a command, changes the wall or its
// windows, or ends the program) and the sweep leaves it alone. A window
// listed that does not come up is a finding, and so is one not listed.
struct Opens
{
    const char *menu;
    const char *what;
    QStringList windows;
};
const Opens kOpens[] = {
    {"", "btnPollMatrixPlan", {"CDlgPoll"}},
    {"", "planSettingButton", {"CDlgMatrixPlanSet"}},
    {"", "globalGroupSetting", {"CDlgGlobalGroupSetting"}},
    {"", "screenGroupButton", {"CDlgScreenGroupSetting"}},
    {"", "btnPollJointPlan", {"CDlgPoll"}},
    {"", "btnSpliceCaption", {"CDlgSpliceCaptionSetting"}},
    {"", "screenJointResolution", {"CDlgSpliceSetResolution"}},
    {"", "wallShowSetting", {"CDlgScreenWallShowSetting"}},
    {"", "centerControlButton", {"CDlgCenterControlSetting"}},
    {"", "Btn_CommandMonitor", {"CDlgCommandMonitor"}},
    {"", "userManagerButton", {"CDlgUserManagement"}},
    {"", "firmwareUpgradeButton", {"CDlgPreviewCardSetUp"}},
    {"", "ipSettingButton", {"CDlgIPSetting"}},
    {"", "aboutButton", {"CAboutDialog"}},
    {"", "helpButton", {"CDlgInputOrMessage"}},
    {"", "saveMatrixPlan", {"CDlgSavePlan"}},
    {"", "saveJointPlan", {"CDlgSaveJointPlan"}},
    {"", "pushButton_warn", {"CWarnPop"}},
    // The link, the user, the program, the send modes, the preview switch
    // and the walls open no window of their own; the audio selection tile
    // has no action yet.
    {"", "connectCPUButton", {}},
    {"", "disconnectCPUButton", {}},
    {"", "exitButton", {}},
    {"", "changeUser", {}},
    {"", "exportDeviceStatus", {}},
    {"", "SendModeV", {}},
    {"", "SendModeA", {}},
    {"", "SendModeRS", {}},
    {"", "SendModeTS", {}},
    {"", "SendModeIR", {}},
    {"", "SendModeTR", {}},
    {"", "SendModeT", {}},
    {"", "SendAllMode", {}},
    {"", "previewSwitchButton", {}},
    {"", "screenWall1Button", {}},
    {"", "screenWall2Button", {}},
    {"", "screenWall3Button", {}},
    {"", "screenWall4Button", {}},
    {"", "screenWall5Button", {}},
    {"", "btn_uhd_audio", {}},

    {"input menu", "Rename", {"CDlgInputReName"}},
    {"input menu", "Property", {"CDlgInPropery"}},
    {"input menu", "VGA", {}},
    {"input menu", "YUV", {}},
    {"input menu", "Color setting", {"CDlgSetColor"}},
    {"input menu", "Volume setting", {"CVolumnSettingDialog"}},
    {"input menu", "Station Mark", {"CDlgInputSignalCharInfo"}},
    {"input menu", "Image cropping", {"CDlgSignalTailor"}},
    {"input menu", "No input", {"QColorDialog"}},
    {"input menu", "Test mode", {"CDlgGraphicalTestMode"}},
    {"input menu", "EDID", {"CDlgEDIDWindws_In"}},
    {"input menu", "Compatible mode 1", {}},
    {"input menu", "Compatible with 4k60 (Mode 2)", {}},
    {"input menu", "Factory setting", {"CDlgInputOrMessage"}},

    // One output: what the cell menu opens for it.
    {"output menu", "No Input", {"CDlgNoSignalOutput"}},
    {"output menu", "Test mode", {"CDlgGraphicalTestMode"}},
    {"output menu", "Copy EDID", {"CDlgEDIDWindws_Out"}},
    // The output rename dialog has no meta-object of its own.
    {"output menu", "Rename", {"CBaseDlgReName"}},
    {"output menu", "Close Port", {"CDlgCloseOutput"}},
    {"output menu", "Property", {"CDlgOutputProperty"}},
    {"output menu", "Resolution Set", {"CDlgResolutionSettings"}},
    {"output menu", "Font Setting", {"CDlgSetText"}},
    {"output menu", "Background Color Setting", {"CDlgSetColor"}},
    // A group needs two outputs at least: one is told so.
    {"output menu", "New Group", {"CDlgInputOrMessage"}},
    {"output menu", "Factory Setting", {"CDlgInputOrMessage"}},
    {"IP card output", "IP Card Setting", {"CDlgIpCardSetting"}},
    {"two outputs", "New Group", {"CDlgSaveGroup"}},
    // Asks first; a user answers Yes to reach the dialog.
    {"outputs with a group", "Group Linkage", {"CDlgInputOrMessage", "CDlgSaveMergeGroup"}},

    {"window menu", "The layer placed at the top", {}},
    {"window menu", "The bottom of the layer set", {}},
    {"window menu", "The layer up", {}},
    {"window menu", "The layer down", {}},
    {"window menu", "Zoom into a single screen", {}},
    {"window menu", "Zoom to the screen", {}},
    {"window menu", "To maximize to all screens", {}},
    {"window menu", "All Windows and scaling to a single screen", {}},
    {"window menu", "Close", {}},
    {"window menu", "Close all layers", {}},
    {"window menu", "Window Property", {"CDlg_OpenWindowItemProperty"}},
    {"window menu", "Porperty", {"CDlgInPropery"}},
    {"window menu", "Copy", {}},
    {"window menu", "Paste", {}},
};

// Entries whose question a user answers with Yes to reach their dialog.
const char *const kMenuEntriesConfirmed[] = {"Group Linkage"};

// How long a window may take to come up on a busy machine.
constexpr int kWindowDeadlineMs = 60000;

constexpr double kLeastContrast = 3.0;

bool hasCjk(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Texts the console shows alike in both languages although a translation
// file still carries a Chinese form of them from an older form: the colour
// dialog's channel names.
const QStringList kAlikeInBothLanguages = {"R:", "G:", "B:"};

// The source texts that the Chinese translation renders otherwise, without
// the texts that are themselves a translation: shown as they are in the
// Chinese console, they were left in English.
QSet<QString> g_englishSources;

bool loadEnglishSources(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QSet<QString> translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            const QString translation = xml.readElementText();
            if (!type.isEmpty() || translation.isEmpty())
                continue;
            translations.insert(translation);
            if (translation != source) {
                g_englishSources.insert(source);
                QString shown = source;
                shown.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
                g_englishSources.insert(shown.replace(QLatin1Char('\x01'), QLatin1Char('&')));
            }
        }
    }
    g_englishSources -= translations;
    for (const QString &alike : kAlikeInBothLanguages)
        g_englishSources.remove(alike);
    return !xml.hasError() && !g_englishSources.isEmpty();
}

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    double la = luminance(a);
    double lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// The contrast of what is drawn in `area` of `image`: the commonest colour
// there is taken for the background. The text is the given colour (the
// widget's own text colour), or, where it draws what it draws with another
// or none is given, the colour that stands out most from the background
// (the third strongest pixel, so that one stray pixel decides nothing).
// Returns 0 for an area too small to judge.
double measuredContrast(const QImage &image, const QRect &area, const QColor &text = QColor())
{
    const QRect r = area & image.rect();
    if (r.width() < 3 || r.height() < 3)
        return 0;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double strongest[3] = {1, 1, 1};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = contrast(it.key(), background);
        for (int n = 0; n < it.value(); ++n) {
            if (c <= strongest[2])
                break;
            strongest[2] = c;
            std::sort(std::begin(strongest), std::end(strongest), std::greater<double>());
        }
    }
    if (text.isValid())
        return std::max(contrast(text.rgb(), background), strongest[2]);
    return strongest[2];
}

QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The rectangle of `w` that its parents leave visible, in window coordinates.
// With `scrolling`, what a scroll area's viewport hides counts as visible: a
// user scrolls to it.
QRect visibleInWindow(const QWidget *w, bool scrolling = false)
{
    const QWidget *window = w->window();
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (scrolling && area && area->viewport() == p)
            return r;
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    return r & window->rect();
}

bool shownInWindow(const QWidget *w)
{
    return w->isVisibleTo(w->window()) && !visibleInWindow(w).isEmpty();
}

// A name for `w` that reads the same in both languages: object names, or the
// class and its place among its siblings.
QString pathOf(const QWidget *w)
{
    QStringList parts;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QString name = p->objectName();
        if (name.isEmpty()) {
            name = QLatin1String(p->metaObject()->className());
            if (const QWidget *parent = p->parentWidget()) {
                int index = 0;
                for (const QObject *sibling : parent->children()) {
                    if (sibling == p)
                        break;
                    if (sibling->metaObject() == p->metaObject())
                        ++index;
                }
                name += QLatin1Char('#') + QString::number(index);
            }
        }
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

QString windowName(const QWidget *window)
{
    return QLatin1String(window->metaObject()->className());
}

bool isOwnTopLevel(QWidget *w)
{
    if (!w->isVisible() || qobject_cast<QMenu *>(w))
        return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen)
        return false;
    const QByteArray cls = w->metaObject()->className();
    return !cls.startsWith("QComboBox") && cls != "QCalendarPopup" && cls != "QTipLabel";
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (isOwnTopLevel(w))
            windows.append(w);
    }
    return windows;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTest::qWait(30);
}

} // namespace

// One look at every window: the findings and the texts shown, by a name of
// the window and the widget that is the same in both languages.
class Sweep
{
public:
    explicit Sweep(bool english)
        : m_english(english)
    {
    }

    QStringList findings;
    QMap<QString, QString> texts;
    QStringList windows;

    void look(QWidget *window, const QString &route)
    {
        if (!windows.contains(route))
            windows.append(route);
        settle();
        m_windowRoute = route;
        if (windowName(window).startsWith(QLatin1Char('Q'))) {
            lookAtQtDialog(window);
            return;
        }
        lookAtPages(window, route);
        for (const QString &button : FocusMarks::unmarked(window))
            finding(route + QLatin1String(" :: ") + button, QStringLiteral("shows no focus mark"));
    }

    void finding(const QString &where, const QString &what)
    {
        const QString line = where + QLatin1String(": ") + what;
        if (!findings.contains(line))
            findings.append(line);
    }

    void recordText(const QString &key, const QString &text)
    {
        texts.insert(key, text);
    }

    // Anything shown of a window that is no widget: its texts only.
    void checkLanguage(const QString &where, const QString &text)
    {
        if (m_english && hasCjk(text))
            finding(where, QStringLiteral("Chinese text in the English console: \"%1\"").arg(text));
        if (!m_english && g_englishSources.contains(text))
            finding(where, QStringLiteral("English text in the Chinese console: \"%1\"").arg(text));
    }

    void checkDrawnText(const QString &where, const QString &text, const QFont &font, const QRectF &room)
    {
        const QFontMetricsF metrics(font);
        const qreal need = metrics.horizontalAdvance(text);
        if (need > room.width() + 1)
            finding(where, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(qCeil(need)).arg(qFloor(room.width())));
    }

private:
    bool m_english;
    QImage m_image;
    QString m_route;
    QString m_windowRoute;

    // Qt's own dialogs (colours, files) speak the console's language through
    // Qt's translation; their layout is Qt's.
    void lookAtQtDialog(QWidget *window)
    {
        bool chinese = false;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            chinese = chinese || (shownInWindow(button) && hasCjk(button->text()));
        if (m_english && chinese)
            finding(m_windowRoute, QStringLiteral("Qt's own dialog speaks Chinese in the English console"));
        if (!m_english && !chinese)
            finding(m_windowRoute, QStringLiteral("Qt's own dialog speaks English in the Chinese console"));
    }

    // Each page of the window's tab widgets in turn, as a user would open them.
    void lookAtPages(QWidget *window, const QString &route)
    {
        m_route = route;
        lookAtWidgets(window);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (tabs->window() != window || !shownInWindow(tabs) || tabs->count() < 2)
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                m_route = route + QStringLiteral(" [page %1 of %2]").arg(i).arg(pathOf(tabs));
                lookAtWidgets(window);
            }
            tabs->setCurrentIndex(current);
            settle();
        }
        m_route = route;
    }

    void lookAtWidgets(QWidget *window)
    {
        m_image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Set to a folder, the pictures the sweep measured are kept there.
        const QString pictures = qEnvironmentVariable("LUMARION_SWEEP_PICTURES");
        if (!pictures.isEmpty()) {
            QString name = m_route;
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
            m_image.save(QStringLiteral("%1/%2-%3.png").arg(pictures, m_english ? "en" : "zh", name.left(150)));
        }
        lookAtTitle(window);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window || !shownInWindow(w))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                lookAtLabel(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                lookAtButton(button);
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                lookAtGroup(group);
            else if (auto *header = qobject_cast<QHeaderView *>(w))
                lookAtHeader(header);
            else if (auto *bar = qobject_cast<QTabBar *>(w))
                lookAtTabs(bar);
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                lookAtField(edit);
            else if (auto *list = qobject_cast<QListView *>(w))
                lookAtList(list);
            else if (auto *table = qobject_cast<QTableView *>(w))
                lookAtTable(table);
        }
    }

    QString where(const QWidget *w) const { return m_windowRoute + QLatin1String(" :: ") + pathOf(w); }
    QString key(const QWidget *w) const { return windowName(w->window()) + QLatin1Char('/') + w->objectName(); }
    QString textKey(const QWidget *w, const QString &part = QString()) const
    {
        return m_route + QLatin1String(" :: ") + pathOf(w) + part;
    }

    QRect inWindow(const QWidget *w, const QRect &r) const
    {
        return r.translated(w->mapTo(w->window(), QPoint(0, 0)));
    }

    // The text must lie inside the part of its room that is visible.
    void checkFit(const QWidget *w, const QString &text, const QRect &drawn, const QRect &room)
    {
        if (kDeliberatelyClipped.contains(key(w)))
            return;
        const QRect visible = room & visibleInWindow(w, true);
        if (drawn.left() < visible.left() - 1 || drawn.right() > visible.right() + 1
            || drawn.top() < visible.top() - 2 || drawn.bottom() > visible.bottom() + 2)
            finding(where(w), QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                                  .arg(text)
                                  .arg(drawn.width())
                                  .arg(drawn.height())
                                  .arg(qMax(0, visible.width()))
                                  .arg(qMax(0, visible.height())));
    }

    void checkContrast(const QWidget *w, const QString &what, const QRect &area, bool ownColour = true)
    {
        // Disabled controls are drawn faint on purpose.
        if (!w->isEnabled())
            return;
        const QColor text = ownColour ? w->palette().color(QPalette::Active, w->foregroundRole()) : QColor();
        const double ratio = measuredContrast(m_image, area & visibleInWindow(w), text);
        if (ratio > 0 && ratio < kLeastContrast)
            finding(where(w), QStringLiteral("%1 reads at %2:1").arg(what).arg(ratio, 0, 'f', 2));
    }

    void checkText(const QWidget *w, const QString &text, const QString &part = QString())
    {
        recordText(textKey(w, part), text);
        checkLanguage(where(w), text);
    }

    void lookAtTitle(QWidget *window)
    {
        // A title bar of the console's own names its window.
        QWidget *title = nullptr;
        if (auto *dialog = qobject_cast<CDialog *>(window))
            title = dialog->titleWidget();
        if (!title || !shownInWindow(title))
            return;
        const QRect bar = visibleInWindow(title);
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (shownInWindow(label) && bar.intersects(visibleInWindow(label)) && !label->text().trimmed().isEmpty())
                return;
        }
        finding(m_windowRoute, QStringLiteral("the title bar shows no title"));
    }

    void lookAtLabel(QLabel *label)
    {
        if (label->pixmap(Qt::ReturnByValue).width() > 0 || label->movie())
            return;
        const QString raw = label->text();
        if (raw.isEmpty())
            return;
        if (raw.trimmed().isEmpty()) {
            finding(where(label), QStringLiteral("a label of blanks"));
            return;
        }
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(raw));
        QRect room = label->contentsRect();
        const int m = label->margin();
        room.adjust(m, m, -m, -m);
        QSize need;
        QString text = raw;
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(raw);
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            need = QSize(qCeil(label->wordWrap() ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
            text = doc.toPlainText();
        } else if (label->wordWrap()) {
            need = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, raw).size();
        } else {
            need = label->fontMetrics().size(0, raw);
        }
        checkText(label, text);
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const QRect drawn = inWindow(label, QStyle::alignedRect(label->layoutDirection(), align, need, room));
        checkFit(label, text, drawn, inWindow(label, room));
        checkContrast(label, QStringLiteral("\"%1\"").arg(text), drawn);
    }

    void lookAtButton(QAbstractButton *button)
    {
        const QString text = withoutMnemonics(button->text());
        const QByteArray cls = button->metaObject()->className();
        if (cls == "QToolBoxButton" || cls == "QToolButton" || qobject_cast<QTabBar *>(button->parentWidget()))
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        Qt::Alignment align = Qt::AlignCenter;
        if (qobject_cast<QCheckBox *>(button)) {
            element = QStyle::SE_CheckBoxContents;
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QRadioButton *>(button)) {
            element = QStyle::SE_RadioButtonContents;
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (auto *push = qobject_cast<QPushButton *>(button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
        }
        const QRect room = button->style()->subElementRect(element, &option, button);
        if (text.trimmed().isEmpty()) {
            // A button that shows a picture only: the picture must read.
            if (!button->icon().isNull() || button->styleSheet().contains(QLatin1String("image")))
                checkContrast(button, QStringLiteral("its picture"), inWindow(button, button->rect().adjusted(3, 3, -3, -3)),
                              false);
            return;
        }
        checkText(button, text);
        QSize need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (element == QStyle::SE_PushButtonContents && !button->icon().isNull())
            need.rwidth() += button->iconSize().width() + 4;
        const QRect drawn = inWindow(button, QStyle::alignedRect(button->layoutDirection(), align, need, room));
        checkFit(button, text, drawn, inWindow(button, room));
        checkContrast(button, QStringLiteral("\"%1\"").arg(text), drawn);
    }

    void lookAtGroup(QGroupBox *group)
    {
        const QString text = withoutMnemonics(group->title());
        if (text.trimmed().isEmpty())
            return;
        checkText(group, text);
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect labelRect =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const QSize need = group->fontMetrics().size(Qt::TextShowMnemonic, group->title());
        const QRect drawn = inWindow(group, QRect(labelRect.topLeft(), need));
        checkFit(group, text, drawn, inWindow(group, group->rect()));
        checkContrast(group, QStringLiteral("\"%1\"").arg(text), drawn, false);
    }

    void lookAtHeader(QHeaderView *header)
    {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const QRect viewport = header->viewport()->rect();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            checkText(header, text, QStringLiteral("[%1]").arg(logical));
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = logical;
            option.text = text;
            option.orientation = Qt::Horizontal;
            option.textAlignment = header->defaultAlignment();
            option.iconAlignment = Qt::AlignVCenter;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                           ? QStyleOptionHeader::SortDown
                                           : QStyleOptionHeader::SortUp;
            const QSize need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
            const QRect section(header->sectionViewportPosition(logical), 0, header->sectionSize(logical),
                                viewport.height());
            if (!viewport.intersects(section))
                continue;
            const QString w = where(header) + QStringLiteral("[%1]").arg(logical);
            if (need.width() > section.width() + 1)
                finding(w, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need.width()).arg(section.width()));
            const QSize textSize = header->fontMetrics().size(0, text);
            const QRect drawn = inWindow(header->viewport(), QStyle::alignedRect(header->layoutDirection(), Qt::AlignCenter,
                                                                                textSize, section & viewport));
            const double ratio = measuredContrast(m_image, drawn & visibleInWindow(header->viewport()));
            if (header->isEnabled() && ratio > 0 && ratio < kLeastContrast)
                finding(w, QStringLiteral("\"%1\" reads at %2:1").arg(text).arg(ratio, 0, 'f', 2));
        }
    }

    void lookAtTabs(QTabBar *bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString text = withoutMnemonics(bar->tabText(i));
            if (text.trimmed().isEmpty())
                continue;
            checkText(bar, text, QStringLiteral("[%1]").arg(i));
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            option.iconSize = bar->iconSize();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const QSize need = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i));
            const QRect drawn = inWindow(bar, QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter, need, room));
            checkFit(bar, text, drawn, inWindow(bar, bar->tabRect(i)));
            if (i == bar->currentIndex())
                checkContrast(bar, QStringLiteral("\"%1\"").arg(text), drawn, false);
        }
    }

    void lookAtField(QLineEdit *edit)
    {
        // A field's text is the user's or the device's: it is measured, not
        // compared or judged for its language.
        const QString text = edit->displayText();
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        option.state |= QStyle::State_Sunken;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
        const QSize need(edit->fontMetrics().horizontalAdvance(text) + 1, edit->fontMetrics().height());
        const QRect drawn = inWindow(edit, QStyle::alignedRect(edit->layoutDirection(),
                                                              (edit->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                                                              need, room));
        checkFit(edit, text, drawn, inWindow(edit, room));
        checkContrast(edit, QStringLiteral("\"%1\"").arg(text), drawn);
    }

    // How a view lays out an item in `rect`: its check box, its icon, its
    // text and the text's alignment.
    static QStyleOptionViewItem itemOption(QAbstractItemView *view, const QModelIndex &index, const QRect &rect,
                                           const QSize &iconSize)
    {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = rect;
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        option.decorationSize = iconSize.isValid() ? iconSize : QSize(16, 16);
        option.decorationPosition = QStyleOptionViewItem::Left;
        const QVariant align = index.data(Qt::TextAlignmentRole);
        option.displayAlignment = align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        if (!option.icon.isNull())
            option.features |= QStyleOptionViewItem::HasDecoration;
        if (index.data(Qt::CheckStateRole).isValid())
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.text = index.data(Qt::DisplayRole).toString();
        option.index = index;
        option.widget = view;
        return option;
    }

    // A cell's text reads against whatever the cell draws behind it.
    void lookAtTable(QTableView *table)
    {
        if (!table->model() || !table->isEnabled())
            return;
        const QRect viewport = table->viewport()->rect();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                const QModelIndex index = table->model()->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = table->visualRect(index) & viewport;
                if (text.trimmed().isEmpty() || cell.isEmpty())
                    continue;
                QStyleOptionViewItem option = itemOption(table, index, cell, table->iconSize());
                const QRect room = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
                const QRect drawn = QStyle::alignedRect(table->layoutDirection(), option.displayAlignment,
                                                        table->fontMetrics().size(0, text), room) & cell;
                const double ratio = measuredContrast(m_image, inWindow(table->viewport(), drawn));
                if (ratio > 0 && ratio < kLeastContrast)
                    finding(where(table) + QStringLiteral("[%1,%2]").arg(row).arg(column),
                            QStringLiteral("\"%1\" reads at %2:1").arg(text).arg(ratio, 0, 'f', 2));
            }
        }
    }

    void lookAtList(QListView *list)
    {
        if (!list->model())
            return;
        // Rows of one list start their text at the same place, and each
        // text fits its row.
        int firstIconWidth = -1;
        const QSize iconSize = list->iconSize().isValid() ? list->iconSize() : QSize(16, 16);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QString text = index.data(Qt::DisplayRole).toString();
            const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
            const int iconWidth = icon.isNull() ? 0 : icon.actualSize(iconSize).width();
            const QString w = where(list) + QStringLiteral("[row %1]").arg(row);
            if (firstIconWidth < 0)
                firstIconWidth = iconWidth;
            else if (iconWidth != firstIconWidth)
                finding(w, QStringLiteral("its mark is %1 px wide, the first row's %2: the text moves").arg(iconWidth).arg(firstIconWidth));
            if (text.isEmpty())
                continue;
            checkText(list, text, QStringLiteral("[row %1]").arg(row));
            QStyleOptionViewItem option =
                itemOption(list, index, list->visualRect(index) & list->viewport()->rect(), iconSize);
            if (list->wordWrap())
                option.features |= QStyleOptionViewItem::WrapText;
            const QRect room = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, list) + 1;
            const QSize need = list->wordWrap()
                                   ? list->fontMetrics().boundingRect(QRect(0, 0, room.width() - 2 * margin, 100000),
                                                                      Qt::TextWordWrap, text).size()
                                   : QSize(list->fontMetrics().horizontalAdvance(text), list->fontMetrics().height());
            if (need.width() + 2 * margin > room.width() + 1 || need.height() > room.height() + 2)
                finding(w, QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                               .arg(text).arg(need.width() + 2 * margin).arg(need.height()).arg(room.width()).arg(room.height()));
        }
    }
};

class tst_LanguageSweep : public QObject
{
    Q_OBJECT

    // How a window that comes up during a visit is answered once looked at;
    // true when it was dealt with, false to have it closed.
    using Answer = std::function<bool(QWidget *)>;

    MainWindowFixture fixture;
    // The output groups' registry, which the entry function creates with the
    // other registries.
    std::unique_ptr<CSaveOutputGroup> groups;
    QTranslator startup;
    Sweep *sweep = nullptr;
    int starts = 0;

    // The window as the entry function starts it in `language` (0 Chinese,
    // 1 English), logged in, linked to the fake device, with outputs on the
    // matrix page (3 and 4 in a group), a window on the first wall and a
    // temperature warning.
    bool start(int language, const QString &userType = QStringLiteral("Administrators"),
               const QStringList &rights = {})
    {
        QCoreApplication::removeTranslator(&startup);
        if (!startup.load(language == 0 ? ":/chinese" : ":/english"))
            return false;
        QCoreApplication::installTranslator(&startup);
        g_pSaveOutputGroup = nullptr;
        groups.reset(new CSaveOutputGroup);
        g_pSaveOutputGroup = groups.get();
        // The project's users: its administrator and an operator.
        const auto users = [] {
            CDataBaseProject project(currentProjectPath);
            for (const QStringList &user : {QStringList{"ADMIN", "Administrators"}, QStringList{"Operator", "User"}})
                project.execBound(QStringLiteral("INSERT INTO CUser (user_Name, user_Password, user_Type) VALUES (?, ?, ?)"),
                                  {user.at(0), QStringLiteral("pw"), user.at(1)});
            project.database.commit();
            project.close();
        };
        if (!fixture.build({{"lang/current", language}, {"FirstBoot/result", false}}, users))
            return false;
        Widget *window = fixture.window.get();
        window->setLanguageIndex(language);
        window->initTitleLogo();
        window->initStyleSheets();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        if (!fixture.linkUp())
            return false;
        window->applyUserRights(1, QStringLiteral("SWEEP"), userType, rights, {}, {});
        QList<int> ports;
        for (int port = 1; port <= 16; ++port) {
            auto *scanned = new CDataMatrixOutput;
            scanned->m_nPortOut = port;
            // Output 2 sits on an IP card.
            if (port == 2)
                scanned->m_nCardType = 16;
            g_pUsablePortMgr->insertOutput(port, scanned);
            g_pUsablePortMgr->m_listOutputPorts.append(port);
            ports.append(port);
        }
        window->getMainView()->matrixScene()->addOutputItems(ports);
        window->resize(1920, 1040);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        window->openWindowAtCell(1, 3, 0, 0);
        // The tracker outlives the window: each start reports a new
        // temperature, which the new window's list then shows.
        CWarnScan::instance()->updateWarning(2, float(43 + starts), 15);
        CWarnScan::instance()->updateWarning(2, float(43 + starts++), 16);
        settle();
        // A second window, resized to half a screen as a user may.
        window->openWindowAtCell(1, 4, 1, 0);
        if (CItemOpenWindowMgr *windows = fixture.run->windows.findWindowMgr(1); windows && windows->windows().size() == 2)
            windows->windows().last()->setSize(160, 90);
        if (userType != QLatin1String("Administrators"))
            return true;
        // A group of outputs 3 and 4, named in the new-group dialog.
        selectOutputs({3, 4});
        if (window->getMainView()->matrixScene()->selectedItems().size() != 2)
            return false;
        const bool named = visit(
            QStringLiteral("setup"), [window] { window->getMainView()->matrixScene()->sl_SetNewGroupName(); },
            {QStringLiteral("CDlgSaveGroup")},
            [](QWidget *w) {
                auto *dialog = qobject_cast<CDlgGroupNameBase *>(w);
                if (!dialog)
                    return false;
                dialog->m_pEdtName->setText(QStringLiteral("G1"));
                dialog->m_pBtnOk->click();
                return true;
            },
            false);
        settle();
        return named;
    }

    void selectOutputs(const QList<int> &ports)
    {
        CSceneMatrix *matrix = fixture.window->getMainView()->matrixScene();
        matrix->clearSelection();
        for (int port : ports)
            g_pDataMatrixOutputMgr->itemOfPort(port)->setSelected(true);
    }

    void pick(int index)
    {
        auto *combo = fixture.child<QComboBox>("languageComboBox");
        combo->setCurrentIndex(index);
        emit combo->textActivated(combo->itemText(index));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        settle();
    }

    static void closeWindow(QWidget *w, bool confirm)
    {
        if (!w || !w->isVisible())
            return;
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(w)) {
            (confirm ? box->okButton : box->cancelButton)->click();
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        if (w->isVisible())
            w->close();
        if (w->isVisible())
            w->hide();
    }

    // The windows whose own buttons open further windows: what a user opens
    // from each. Runs while the window is up.
    void openFrom(QWidget *w, const QString &route)
    {
        const QString name = windowName(w);
        const auto button = [w](const char *objectName) {
            return w->findChild<QPushButton *>(QLatin1String(objectName));
        };
        if (name == QLatin1String("CDlgCenterControlSetting")) {
            // A row added: the table sorts from then on.
            QPushButton *add = button("btn_add");
            visit(route + QStringLiteral(" > add"), [add] { add->click(); }, {QStringLiteral("CDlgAddItemAndEdit")},
                  [](QWidget *editor) {
                      auto *ok = editor->findChild<QPushButton *>(QStringLiteral("BtnOK"));
                      if (!ok)
                          return false;
                      ok->click();
                      return true;
                  });
            sweep->look(w, route + QStringLiteral(" with a row"));
        } else if (name == QLatin1String("CDlgSpliceSetResolution")) {
            // A mapped cell of the first wall over a dark piece of a stored
            // background picture: the device's cell-map reply, decoded, as
            // the reply relay hands it on.
            auto *dialog = qobject_cast<CDlgSpliceSetResolution *>(w);
            QImage dark(64, 36, QImage::Format_RGB32);
            dark.fill(QColor(20, 24, 40));
            const QString path = fixture.folder->filePath(QStringLiteral("dark.png"));
            if (dialog && dark.save(path)) {
                dialog->portPictures.append({1, path});
                dialog->parseBaseMapReply(QStringLiteral("<MAP1,1,1>"));
                QTableWidget *table = dialog->wallTable(0);
                (void)QTest::qWaitFor(
                    [table] { return table->item(0, 0) && !table->item(0, 0)->text().isEmpty(); }, 30000);
                sweep->look(w, route + QStringLiteral(" with a picture piece"));
            }
        } else if (name == QLatin1String("CWarnPop")) {
            // A warning read (clicked) beside one still unread.
            auto *list = w->findChild<QListWidget *>();
            if (list && list->count() > 1) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                sweep->look(w, route + QStringLiteral(" with a warning read"));
            }
        } else if (name == QLatin1String("CDlgUserManagement")) {
            // Adding a user opens the form's fields; the rights are a plain
            // user's: the project's operator is picked for them.
            button("btnAddUser")->click();
            sweep->look(w, route + QStringLiteral(" adding a user"));
            auto *users = w->findChild<QTableWidget *>(QStringLiteral("tblUserList"));
            const QList<QTableWidgetItem *> operators = users->findItems(QStringLiteral("Operator"), Qt::MatchExactly);
            if (operators.isEmpty()) {
                sweep->finding(route, QStringLiteral("the project's operator is not listed"));
                return;
            }
            const QRect cell = users->visualItemRect(operators.first());
            QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, cell.center());
            QPushButton *limits = button("btnUserLimit");
            visit(route + QStringLiteral(" > rights"), [limits] { limits->click(); }, {QStringLiteral("CDlgUserLimitSet")});
        }
    }

    // Runs `open` and looks at every window that comes up until each window
    // `expected` (class names, in any order) has come up, however long a
    // busy machine takes; a window expected that does not come up, and one
    // that comes up unexpected, are findings. From each window it opens what
    // a user opens from it, then answers it: `answer` first, else a question
    // is confirmed when `confirm`, and any other window closed. False when
    // an expected window did not come up.
    bool visit(const QString &route, const std::function<void()> &open, const QStringList &expected,
               const Answer &answer = nullptr, bool confirm = false)
    {
        QList<QWidget *> known = shownWindows();
        QStringList missing = expected;
        bool busy = false;
        const auto handle = [&] {
            if (busy)
                return;
            QList<QWidget *> fresh;
            for (QWidget *w : shownWindows()) {
                if (!known.contains(w))
                    fresh.append(w);
            }
            if (fresh.isEmpty())
                return;
            busy = true;
            known += fresh;
            for (QWidget *w : qAsConst(fresh))
                (void)QTest::qWaitForWindowExposed(w, 2000);
            settle();
            for (QWidget *w : qAsConst(fresh)) {
                const QString at = route + QLatin1String(" > ") + windowName(w);
                if (!missing.removeOne(windowName(w)) && sweep)
                    sweep->finding(at, QStringLiteral("came up, which the sweep's table does not list"));
                if (!sweep)
                    continue;
                sweep->look(w, at);
                openFrom(w, at);
            }
            for (QWidget *w : qAsConst(fresh)) {
                if (!answer || !answer(w))
                    closeWindow(w, confirm);
            }
            busy = false;
        };
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, handle);
        poll.start();
        open();
        const bool cameUp = QTest::qWaitFor([&] { return missing.isEmpty() && !busy; }, kWindowDeadlineMs);
        poll.stop();
        if (!cameUp && sweep) {
            for (const QString &window : qAsConst(missing))
                sweep->finding(route, QStringLiteral("%1 did not come up").arg(window));
        }
        for (QWidget *w : shownWindows()) {
            if (!known.contains(w))
                closeWindow(w, false);
        }
        settle();
        return cameUp;
    }

    // What pressing `what` opens by the table, or null when it is not listed.
    static const Opens *opens(const char *menu, const std::function<bool(const char *)> &named)
    {
        for (const Opens &entry : kOpens) {
            if (qstrcmp(entry.menu, menu) == 0 && named(entry.what))
                return &entry;
        }
        return nullptr;
    }
    static const Opens *opens(const QString &objectName)
    {
        return opens("", [&objectName](const char *what) { return objectName == QLatin1String(what); });
    }

    // A tile or button pressed, with the windows the table says it opens.
    void press(const QString &route, QPushButton *button)
    {
        const Opens *entry = opens(button->objectName());
        if (!entry) {
            sweep->finding(route, QStringLiteral("not in the sweep's table of what opens what"));
            return;
        }
        if (!entry->windows.isEmpty())
            visit(route, [button] { button->click(); }, entry->windows);
    }

    // Every entry of a menu that is not a toggle, each in turn; submenus too.
    // `name` is the menu's in the table and in the routes; `only` names the
    // entries to visit (all when empty).
    void visitMenu(QMenu *menu, const char *name, const char *context, const QStringList &only = {},
                   QString route = QString())
    {
        if (route.isEmpty())
            route = QLatin1String(name);
        int n = 0;
        for (QAction *action : menu->actions()) {
            ++n;
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString text = withoutMnemonics(action->text());
            sweep->checkLanguage(route + QStringLiteral(" :: entry %1").arg(n), text);
            if (!action->isEnabled())
                continue;
            if (action->menu()) {
                visitMenu(action->menu(), name, context, only, route + QStringLiteral(" > %1").arg(n));
                continue;
            }
            const auto named = [&](const char *source) {
                return action->text() == QCoreApplication::translate(context, source);
            };
            if (action->isCheckable())
                continue;
            if (!only.isEmpty() && std::none_of(only.cbegin(), only.cend(), [&](const QString &source) {
                    return named(source.toLatin1().constData());
                }))
                continue;
            const QString at = route + QStringLiteral(" > entry %1").arg(n);
            const Opens *entry = opens(name, named);
            if (!entry) {
                sweep->finding(at, QStringLiteral("\"%1\" is not in the sweep's table of what opens what").arg(text));
                continue;
            }
            if (entry->windows.isEmpty())
                continue;
            const bool confirm = std::any_of(std::begin(kMenuEntriesConfirmed), std::end(kMenuEntriesConfirmed), named);
            visit(at, [action] { action->trigger(); }, entry->windows, nullptr, confirm);
        }
    }

    void sweepMainWindow()
    {
        Widget *window = fixture.window.get();
        auto *tabs = fixture.child<QTabWidget>("tabWidget");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            settle();
            for (QPushButton *tile : tabs->widget(page)->findChildren<QPushButton *>()) {
                if (!tile->objectName().isEmpty() && tile->isEnabled())
                    press(QStringLiteral("tile ") + tile->objectName(), tile);
            }
        }
        tabs->setCurrentIndex(0);
        for (const char *name : {"saveMatrixPlan", "saveJointPlan", "pushButton_warn"}) {
            auto *button = fixture.child<QPushButton>(name);
            if (button && button->isEnabled())
                press(QStringLiteral("button ") + QLatin1String(name), button);
        }
        // Help is a notice for now.
        visit(QStringLiteral("F1"), [window] { QTest::keyClick(window, Qt::Key_F1); },
              {QStringLiteral("CDlgInputOrMessage")});
        // The external matrix form, which the window keeps; no tile leads to
        // it yet.
        visit(QStringLiteral("external matrix"), [window] { window->matrixSettingDialog()->show(); },
              {QStringLiteral("CDlgMatrixSetting")});

        // The menus of the input tree, the matrix cells and the wall's windows.
        CTreeWidgetSignal *tree = window->getSignalTreeWidget();
        tree->setCurrentItem(g_pTreeWidgetSignalMgr->itemOfPort(3));
        if (QMenu *menu = tree->prepareContextMenu(true)) {
            visitMenu(menu, "input menu", "CTreeWidgetSignal");
            delete menu;
        }
        CSceneMatrix *matrix = window->getMainView()->matrixScene();
        selectOutputs({1});
        if (std::unique_ptr<MatrixOutputMenu> built = matrix->buildContextMenu())
            visitMenu(built->menu.get(), "output menu", "CSceneMatrix");
        selectOutputs({2});
        if (std::unique_ptr<MatrixOutputMenu> built = matrix->buildContextMenu())
            visitMenu(built->menu.get(), "IP card output", "CSceneMatrix", {"IP Card Setting"});
        selectOutputs({1, 2});
        if (std::unique_ptr<MatrixOutputMenu> built = matrix->buildContextMenu())
            visitMenu(built->menu.get(), "two outputs", "CSceneMatrix", {"New Group"});
        selectOutputs({1, 3});
        if (std::unique_ptr<MatrixOutputMenu> built = matrix->buildContextMenu())
            visitMenu(built->menu.get(), "outputs with a group", "CSceneMatrix", {"Group Linkage"});
        CItemOpenWindowMgr *windows = fixture.run->windows.findWindowMgr(1);
        QVERIFY(windows && !windows->windows().isEmpty());
        for (CItemOpenWindow *item : windows->windows())
            lookAtWindowItem(item);
        std::unique_ptr<QMenu> menu(windows->windows().first()->createContextMenu());
        visitMenu(menu.get(), "window menu", "CItemOpenWindow");
    }

    // The texts a window on the wall draws: its ID left of its title buttons,
    // the input's name in its body.
    void lookAtWindowItem(CItemOpenWindow *item)
    {
        const CItemOpenWindow::Decoration d = item->decoration();
        const QString where = QStringLiteral("window item %1").arg(item->windowId());
        QVERIFY(!d.title.isEmpty() && !d.name.isEmpty());
        sweep->checkLanguage(where, d.title);
        sweep->checkDrawnText(where + QStringLiteral(" title"), d.title, d.titleFont, d.titleRoom);
        sweep->checkDrawnText(where + QStringLiteral(" name"), d.name, d.nameFont, d.nameRoom);
        for (const QString &text : {d.title, d.name}) {
            if (text.contains(QChar(0x2026)))
                sweep->finding(where, QStringLiteral("\"%1\" is cut short").arg(text));
        }
        sweep->recordText(where, d.title);
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(loadEnglishSources(QFINDTESTDATA("../../translations/chinese.ts")));
        // The font the generic desktop theme gives a plain X server; the
        // offscreen platform would otherwise pick a larger one.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        FramelessFallback::install();
    }
    void cleanup()
    {
        fixture.tearDown();
        g_pSaveOutputGroup = nullptr;
        groups.reset();
        QCoreApplication::removeTranslator(&startup);
    }

    void everyWindowInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("english") << 1;
        QTest::newRow("chinese") << 0;
    }
    void everyWindowInBothLanguages()
    {
        QFETCH(int, language);
        const bool english = language == 1;
        QVERIFY(start(language));
        Sweep first(english);
        sweep = &first;
        sweepMainWindow();
        pick(1 - language);
        pick(language);
        Sweep again(english);
        sweep = &again;
        sweepMainWindow();

        QStringList findings = first.findings;
        for (const QString &line : qAsConst(again.findings)) {
            if (!findings.contains(line))
                findings.append(line);
        }
        for (auto it = first.texts.cbegin(); it != first.texts.cend(); ++it) {
            const auto later = again.texts.constFind(it.key());
            if (later != again.texts.cend() && later.value() != it.value())
                findings.append(QStringLiteral("%1: \"%2\" at a first start, \"%3\" after a round trip")
                                    .arg(it.key(), it.value(), later.value()));
        }

        // A user without a level of his own sees the plan-mode and
        // global-group dialogs worded for him.
        cleanup();
        QVERIFY(start(language, QStringLiteral("Guest"), {QStringLiteral("ffffff")}));
        Sweep plain(english);
        sweep = &plain;
        for (const char *name : {"planSettingButton", "globalGroupSetting"}) {
            auto *tile = fixture.child<QPushButton>(name);
            QVERIFY(tile);
            press(QStringLiteral("plain user, tile ") + QLatin1String(name), tile);
        }
        sweep = nullptr;
        for (const QString &line : qAsConst(plain.findings)) {
            if (!findings.contains(line))
                findings.append(line);
        }

        qInfo().noquote() << "windows looked at:" << first.windows.size();
        for (const QString &route : qAsConst(first.windows))
            qInfo().noquote() << "  " << route;
        for (const QString &line : qAsConst(findings))
            qWarning().noquote() << line;
        qInfo().noquote() << "sweep findings:" << findings.size();
        QVERIFY2(first.windows.size() >= 40, qPrintable(QString::number(first.windows.size())));
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(findings.size())));
    }
};

QTEST_MAIN(tst_LanguageSweep)
#include "tst_languagesweep.moc"
