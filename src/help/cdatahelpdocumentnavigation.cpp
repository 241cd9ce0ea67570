/*
 * Shows the help manual as nested tool boxes of chapters and topics beside a display board that
 * draws one annotated picture per chapter. Choosing a chapter in the outer box loads that
 * chapter's picture in the current language, then follows each sub-box's current entry down to the
 * deepest topic, which the board is asked to show; entries are matched by their translated text.
 * Picture paths are fixed at construction, while the language text is fetched from an installed
 * source on refreshLanguage. Showing and hiding keep MainWindowAccess's help-shown flag in step,
 * and a press on the title frame drags the frameless window.
 */
#include "cdatahelpdocumentnavigation.h"
#include "ui_cdatahelpdocumentnavigation.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "mainwindowaccess.h"
#include "platform.h"

#include <QMouseEvent>
#include <QToolBox>

namespace {

// Row indexes into kPictureFiles and m_pictures; the two splicing pictures belong to the parts of
// the video-splicing chapter, not to a chapter of their own.
enum Picture { Connect, Matrix, Splicing1, Splicing2, Tools, Settings, Signals, Help };

// Relative to the application folder: the console may be started from any
// working directory.
const char *const kPictureFiles[8][2] = {
    {"helptext/Chinese/1-ConnectTheDevice-CN.png", "helptext/English/1-ConnectTheDevice-EN.png"},
    {"helptext/Chinese/2-MatrixSwitching-CN.png", "helptext/English/2-MatrixSwitching-EN.png"},
    {"helptext/Chinese/3-1-VideoStitching-CN-1.png", "helptext/English/3-1-VideoStitching-EN-1.png"},
    {"helptext/Chinese/3-2-VideoStitching-CN-2.png", "helptext/English/3-2-VideoStitching-EN-2.png"},
    {"helptext/Chinese/4-Tools-CN.png", "helptext/English/4-Tools-EN.png"},
    {"helptext/Chinese/5-SystemSettings-CN.png", "helptext/English/5-SystemSettings-EN.png"},
    {"helptext/Chinese/6-SignalManagement-CN.png", "helptext/English/6-SignalManagement-EN.png"},
    {"helptext/Chinese/7-Help-CN.png", "helptext/English/7-Help-EN.png"},
};

// A failed read is retried at most this many times, so one load reads at most 6 times and waits at
// most 500 ms in total.
constexpr int kLoadRetries = 5;
constexpr int kLoadRetryWaitMs = 100;

// An out-of-range index, as in a box with no entries, gives an empty text, which matches no
// chapter in the overview handler.
QString entryText(const QToolBox *box, int index)
{
    return box->itemText(index);
}

} // namespace

CDataHelpDocumentNavigation::CDataHelpDocumentNavigation(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDataHelpDocumentNavigation)
{
    // appDir wins when it is set; otherwise the paths hang off the application folder, e.g.
    // <base>/helptext/English/7-Help-EN.png for Help.
    const QString base = appDir.isEmpty() ? Platform::applicationDir() : appDir;
    for (int i = 0; i < 8; ++i) {
        m_pictures[i].chinese = base + QLatin1Char('/') + QLatin1String(kPictureFiles[i][0]);
        m_pictures[i].english = base + QLatin1Char('/') + QLatin1String(kPictureFiles[i][1]);
    }
    ui->setupUi(this);
    setWindowOpacity(1.0);
    // Frameless with a translucent background, the dialog has no system title bar; the mouse
    // handlers below drag it by ui->frame instead.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

CDataHelpDocumentNavigation::~CDataHelpDocumentNavigation()
{
    // Clears the flag that other threads read, so a destroyed navigator does not stay reported as
    // shown.
    MainWindowAccess::setHelpShown(false);
    delete ui;
}

void CDataHelpDocumentNavigation::setLanguageSource(const std::function<QString()> &source)
{
    m_languageSource = source;
}

void CDataHelpDocumentNavigation::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Reads isHidden() after the base call, so the flag follows the widget's resulting state for
    // both show and hide.
    MainWindowAccess::setHelpShown(!isHidden());
}

void CDataHelpDocumentNavigation::refreshLanguage()
{
    // Entries are retranslated before the chapter is reloaded, because chapters and topics are
    // matched against tr() of their source texts.
    retranslateTopics();
    // Without an installed source the text is empty, and chooseFile then keeps whichever file name
    // the reader last had.
    m_strLanguage = m_languageSource ? m_languageSource() : QString();
    ui->Label_DisplayBoard->m_strLanguage = m_strLanguage;
    // Goes through the overview handler, so the picture is read again in the new language and the
    // board returns to the current topic.
    on_ToolBox_OverviewWizard_currentChanged(ui->ToolBox_OverviewWizard->currentIndex());
}

void CDataHelpDocumentNavigation::retranslateTopics()
{
    ui->ToolBox_OverviewWizard->retranslateTopics();
}

QPoint CDataHelpDocumentNavigation::cursorPosOnBoard() const
{
    return ui->widget_2->mapFromGlobal(Platform::cursorPosition());
}

void CDataHelpDocumentNavigation::chooseFile(const PicturePaths &paths)
{
    // Another language text keeps the file chosen last. The name is set
    // again even then: a reader whose file was read once reads nothing more.
    if (m_strLanguage == QLatin1String("English"))
        m_reader.setFileName(paths.english);
    else if (m_strLanguage == QStringLiteral("简体中文"))
        m_reader.setFileName(paths.chinese);
    else
        m_reader.setFileName(m_reader.fileName());
}

QImage CDataHelpDocumentNavigation::loadPicture(const PicturePaths &paths)
{
    chooseFile(paths);
    int reads = 1;
    QImage image = m_reader.read();
    for (int retry = 0; retry < kLoadRetries && image.isNull(); ++retry) {
        // The wait runs the event loop, so another load may run inside it;
        // choosing again keeps this load on its own file.
        chooseFile(paths);
        image = m_reader.read();
        ++reads;
        // The wait follows each retry read, even a successful one: a failed first read and a good
        // retry give reads = 2 after one 100 ms wait.
        CBaseHost::waitMs(kLoadRetryWaitMs);
    }
    // When every read fails, a null image is returned after 6 reads and passed on to the board as
    // it is.
    m_nLastLoadReads = reads;
    return image;
}

void CDataHelpDocumentNavigation::showEntry(const QString &text)
{
    ui->Label_DisplayBoard->showTopic(text, false);
}

void CDataHelpDocumentNavigation::on_btnCloseDialog_clicked()
{
    // hide() goes through the overridden setVisible, so the help-shown flag is cleared before
    // close() runs.
    hide();
    close();
}

void CDataHelpDocumentNavigation::on_ToolBox_OverviewWizard_currentChanged(int index)
{
    const QString text = entryText(ui->ToolBox_OverviewWizard, index);
    // Each row pairs a chapter's source text with its picture, the handler for its sub-box and
    // that sub-box, looked up by object name on every call.
    const struct
    {
        const char *chapter;
        int picture; // -1: the chapter's parts have pictures of their own
        void (CDataHelpDocumentNavigation::*topics)(int);
        QToolBox *box;
    } chapters[] = {
        {QT_TR_NOOP("连接设备"), Connect, &CDataHelpDocumentNavigation::on_ToolBox_ConnectTheDevice_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_ConnectTheDevice"))},
        {QT_TR_NOOP("矩阵切换"), Matrix, &CDataHelpDocumentNavigation::on_ToolBox_MatrixSwitching_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_MatrixSwitching"))},
        {QT_TR_NOOP("视频拼接"), -1, &CDataHelpDocumentNavigation::on_ToolBox_VideoMosaic_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_VideoMosaic"))},
        {QT_TR_NOOP("工具"), Tools, &CDataHelpDocumentNavigation::on_ToolBox_Tool_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_Tool"))},
        {QT_TR_NOOP("系统设置"), Settings, &CDataHelpDocumentNavigation::on_ToolBox_SystemSettings_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_SystemSettings"))},
        {QT_TR_NOOP("信号管理"), Signals, &CDataHelpDocumentNavigation::on_ToolBox_SignalManagement_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_SignalManagement"))},
        {QT_TR_NOOP("帮助"), Help, &CDataHelpDocumentNavigation::on_ToolBox_Help_currentChanged,
         findChild<QToolBox *>(QStringLiteral("ToolBox_Help"))},
    };
    for (const auto &chapter : chapters) {
        // Compares against tr() of the source text, so the match follows whichever language is
        // loaded; a text that matches no row leaves the board unchanged.
        if (text != tr(chapter.chapter))
            continue;
        // The video-splicing row has -1: its handler loads one of the two splicing pictures per
        // part instead.
        if (chapter.picture >= 0)
            ui->Label_DisplayBoard->setDrawer(text, loadPicture(m_pictures[chapter.picture]));
        (this->*chapter.topics)(chapter.box->currentIndex());
        return;
    }
}

void CDataHelpDocumentNavigation::on_ToolBox_VideoMosaic_currentChanged(int index)
{
    const QString text = entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_VideoMosaic")), index);
    // Each part title loads its own picture, then descends into that part's box; any other text
    // changes nothing.
    if (text == tr("视频拼接说明1")) {
        ui->Label_DisplayBoard->setDrawer(text, loadPicture(m_pictures[Splicing1]));
        auto *part = findChild<QToolBox *>(QStringLiteral("ToolBox_VideoMosaic_1"));
        on_ToolBox_VideoMosaic_1_currentChanged(part->currentIndex());
    } else if (text == tr("视频拼接说明2")) {
        ui->Label_DisplayBoard->setDrawer(text, loadPicture(m_pictures[Splicing2]));
        auto *part = findChild<QToolBox *>(QStringLiteral("ToolBox_VideoMosaic_2"));
        on_ToolBox_VideoMosaic_2_currentChanged(part->currentIndex());
    }
}

void CDataHelpDocumentNavigation::on_ToolBox_ConnectTheDevice_currentChanged(int index)
{
    // Leaf boxes: the entry's text goes to the board unchanged as the topic to show.
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_ConnectTheDevice")), index));
}

void CDataHelpDocumentNavigation::on_ToolBox_Tool_currentChanged(int index)
{
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_Tool")), index));
}

void CDataHelpDocumentNavigation::on_ToolBox_SystemSettings_currentChanged(int index)
{
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_SystemSettings")), index));
}

void CDataHelpDocumentNavigation::on_ToolBox_SignalManagement_currentChanged(int index)
{
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_SignalManagement")), index));
}

void CDataHelpDocumentNavigation::on_ToolBox_Help_currentChanged(int index)
{
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_Help")), index));
}

void CDataHelpDocumentNavigation::on_ToolBox_VideoMosaic_1_currentChanged(int index)
{
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_VideoMosaic_1")), index));
}

void CDataHelpDocumentNavigation::on_ToolBox_MatrixSwitching_currentChanged(int index)
{
    const QString text = entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_MatrixSwitching")), index);
    // The heading is shown first; when it is the right-click list, the sub-box's current entry is
    // shown next and is what the board ends on.
    showEntry(text);
    if (text == tr("矩阵右键功能列表"))
        on_ToolBox_MatrixRightClick_currentChanged(
            findChild<QToolBox *>(QStringLiteral("ToolBox_MatrixRightClick"))->currentIndex());
}

void CDataHelpDocumentNavigation::on_ToolBox_MatrixRightClick_currentChanged(int index)
{
    // The suffix keeps these topics apart from the window right-click list's, which get "-SR", so
    // one entry text under both lists names two board topics.
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_MatrixRightClick")), index)
              + QStringLiteral("-MR"));
}

void CDataHelpDocumentNavigation::on_ToolBox_VideoMosaic_2_currentChanged(int index)
{
    const QString text = entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_VideoMosaic_2")), index);
    showEntry(text);
    if (text == tr("拼接墙操作"))
        on_ToolBox_VideoWallOperation_currentChanged(
            findChild<QToolBox *>(QStringLiteral("ToolBox_VideoWallOperation"))->currentIndex());
}

void CDataHelpDocumentNavigation::on_ToolBox_VideoWallOperation_currentChanged(int index)
{
    const QString text = entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_VideoWallOperation")), index);
    showEntry(text);
    // Same descent as the matrix handler: each level shows its own entry, then hands over to the
    // next box only for the one heading that owns it.
    if (text == tr("开窗"))
        on_ToolBox_OpenWindows_currentChanged(
            findChild<QToolBox *>(QStringLiteral("ToolBox_OpenWindows"))->currentIndex());
}

void CDataHelpDocumentNavigation::on_ToolBox_OpenWindows_currentChanged(int index)
{
    const QString text = entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_OpenWindows")), index);
    showEntry(text);
    if (text == tr("开窗的窗口-右键功能列表"))
        on_ToolBox_RightClickOnWindow_currentChanged(
            findChild<QToolBox *>(QStringLiteral("ToolBox_RightClickOnWindow"))->currentIndex());
}

void CDataHelpDocumentNavigation::on_ToolBox_RightClickOnWindow_currentChanged(int index)
{
    showEntry(entryText(findChild<QToolBox *>(QStringLiteral("ToolBox_RightClickOnWindow")), index)
              + QStringLiteral("-SR"));
}

void CDataHelpDocumentNavigation::on_btn_Reload_clicked()
{
    // Re-runs the overview handler, which reads the chapter picture from disk again.
    on_ToolBox_OverviewWizard_currentChanged(ui->ToolBox_OverviewWizard->currentIndex());
}

void CDataHelpDocumentNavigation::on_btn_position_clicked()
{
    // Shows the board's current topic again, bringing the view back to it after zooming.
    showEntry(ui->Label_DisplayBoard->m_strTopic);
}

// The pictures tell: btn_in shows a magnifier with a minus sign.
void CDataHelpDocumentNavigation::on_btn_in_clicked()
{
    ui->Label_DisplayBoard->zoomOut();
}

void CDataHelpDocumentNavigation::on_btn_out_clicked()
{
    ui->Label_DisplayBoard->zoomIn();
}

void CDataHelpDocumentNavigation::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the title bar drags the window.
    const QPoint at = mapFromGlobal(Platform::cursorPosition());
    if (!ui->frame->geometry().contains(at))
        return;
    // The screen position is the drag anchor that each move compares against.
    m_bDragging = true;
    const QPoint screen = event->screenPos().toPoint();
    m_nDragX = screen.x();
    m_nDragY = screen.y();
}

void CDataHelpDocumentNavigation::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without the left button held, or after a press outside the title frame, do nothing.
    if (!(event->buttons() & Qt::LeftButton) || !m_bDragging)
        return;
    const QPoint screen = event->screenPos().toPoint();
    // Moves by the step since the last event, then resets the anchor; e.g. anchor (100, 50) and
    // cursor (110, 47) move the window by (10, -3).
    move(pos() + QPoint(screen.x() - m_nDragX, screen.y() - m_nDragY));
    m_nDragX = screen.x();
    m_nDragY = screen.y();
}

void CDataHelpDocumentNavigation::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release ends the drag; releasing another button leaves it running.
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}
