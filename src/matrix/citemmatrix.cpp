/*
 * Draws and handles one output cell of the matrix scene: a 245×140 graphics item whose look,
 * colours and text come from the output record that g_pDataMatrixOutputMgr keeps for it, from the
 * host's send mode and from plan preview mode. paint picks one of four looks with currentLook,
 * builds the colour set, and hands off to a per-look painter that shares helpers for the label
 * strip, the faint port number, the audio icon and the input lines. Mouse and drag handlers reach
 * the base item only when MatrixHooks allows switching. Drops decode one of three data formats and
 * then either switch the host's matrix at once or store a planned input on the selected cells'
 * records.
 */
#include "citemmatrix.h"

#include "cardtypes.h"
#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "mainwindowaccess.h"
#include "matrixhooks.h"
#include "cscenematrix.h"
#include "runtimestate.h"
#include "walldisplaystate.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCharFormat>
#include <QTimer>

#include <algorithm>

// Shared by every cell. It is written whenever an icon is painted and hit-tested by double-clicks
// in item coordinates, which works because every cell draws the icon at the same spot.
QRect CItemMatrix::audioIconRect;
const char *const CItemMatrix::kDisplayItemFormat = "application/x-DisplaytItemData";
const char *const CItemMatrix::kTreeInputFormat = "int-QString/CTreeWidgetSignal-port-name";
const char *const CItemMatrix::kPreviewSourceTag = "Newpreviewdrag/";

namespace {

constexpr int kWidth = 245;
constexpr int kHeight = 140;
// Card type reported for a cell that has no record.
constexpr int kNoRecordCardType = 22;
constexpr int kAudioMode = 8;
constexpr int kVideoMode = 1;
// Box for one digit of the 60-point port number; portNumberRect widens it per digit.
constexpr int kDigitWidth = 48;
constexpr int kDigitHeight = 89;

// The corners are inclusive, so 0..244 by 0..139 covers the 245×140 bounding rectangle exactly.
const QRect kCell(QPoint(0, 0), QPoint(244, 139));
// Top-right corner: 217 + 24 = 241 stays inside the 245-pixel width.
const QRect kAudioIcon(217, 1, 24, 24);

QPen borderPen()
{
    return QPen(QBrush(QColor(51, 120, 168)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Gives null when the manager is absent or holds no record for the item. A cell without a record
// paints with default values and is skipped or ignored by drops.
CDataMatrixOutput *recordOf(const CItemMatrix *item)
{
    return g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfItem(const_cast<CItemMatrix *>(item)) : nullptr;
}

int cardTypeOf(const CDataMatrixOutput *data)
{
    return data ? data->m_nCardType : kNoRecordCardType;
}

bool planPreviewMode()
{
    return g_pRuntimeState && g_pRuntimeState->planPreviewMode;
}

QFont defaultLabelFont(int pointSize)
{
    return QFont(CItemMatrix::tr("song typeface"), pointSize, QFont::Normal, false);
}

} // namespace

CItemMatrix::CItemMatrix(QObject *parent)
    : CArrangeItem(parent)
    , m_pUpdateTimer(new QTimer)
{
    setAcceptDrops(true);
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &CItemMatrix::sl_pTimerUpdatal);
}

CItemMatrix::~CItemMatrix()
{
    // The timer is created without a parent, so the item deletes it itself.
    delete m_pUpdateTimer;
}

void CItemMatrix::sl_pTimerUpdatal()
{
}

QRectF CItemMatrix::boundingRect() const
{
    return QRectF(0, 0, kWidth, kHeight);
}

// A splice card or the audio send mode always gives Plain. Otherwise a connected host with a
// preview card gives the picture looks, and the staging variants are chosen when plan preview mode
// is on. Example: preview mode on and no preview card gives Staging.
CItemMatrix::Look CItemMatrix::currentLook() const
{
    const CDataMatrixOutput *data = recordOf(this);
    CBaseHost *host = CBaseHost::instance();
    if (isSpliceCardType(cardTypeOf(data)) || host->sendMode == kAudioMode)
        return Look::Plain;
    if (host->previewCardPresent.load() && host->connected)
        return planPreviewMode() ? Look::StagingPicture : Look::Picture;
    return planPreviewMode() ? Look::Staging : Look::Plain;
}

int CItemMatrix::stripHeight(const QFont &labelFont)
{
    // The line height of the label font plus 4 pixels of padding.
    return QFontMetrics(labelFont).height() + 4;
}

QRect CItemMatrix::portNumberRect(int digits, int strip)
{
    // Example with two digits and a 24-pixel strip: width 96, x1 = (245 − 96) / 2 = 74 and y1 =
    // (139 − 24 − 89) / 2 = 13, giving the box from 74,13 to 169,102, centred above the strip.
    const int width = kDigitWidth * digits;
    const int x1 = (kWidth - width) / 2;
    const int y1 = (kHeight - 1 - strip - kDigitHeight) / 2;
    return QRect(QPoint(x1, y1), QPoint(x1 + width - 1, y1 + kDigitHeight));
}

QString CItemMatrix::inputNameOf(int port) const
{
    return MatrixHooks::inputName(port);
}

QString CItemMatrix::currentLineText(int port) const
{
    return tr("Current: ") + inputNameOf(port);
}

QString CItemMatrix::previewLineText(int port) const
{
    return tr("Preview：") + inputNameOf(port);
}

QString CItemMatrix::labelWithCardType(const QString &name, int cardType)
{
    // Example: name "Out1" with card name "X" gives "Out1(X)"; an empty card name leaves the name
    // as it is.
    const QString card = getCardTypeName(unsigned(cardType));
    if (card.isEmpty())
        return name;
    return name + QLatin1Char('(') + card + QLatin1Char(')');
}

QFont CItemMatrix::labelFont(const CDataMatrixOutput *data) const
{
    if (data && data->m_pTextFormat)
        return data->m_pTextFormat->font();
    return defaultLabelFont(12);
}

QFont CItemMatrix::lineFont(const CDataMatrixOutput *data, Look look) const
{
    if (data && data->m_pTextFormat)
        return data->m_pTextFormat->font();
    // Without a record format, only the Picture look uses the larger 15-point text.
    return defaultLabelFont(look == Look::Picture ? 15 : 12);
}

// The layers are applied in order: defaults, then grey when disabled, then the record's current
// and preview colours, then the selection colours for an enabled cell.
CItemMatrix::Colours CItemMatrix::colours(const CDataMatrixOutput *data, bool selected, Look look) const
{
    Colours c;
    c.line = QColor(12, 94, 151, 255);
    c.portNumber = QColor(12, 94, 151, 30);
    c.strip = QColor(100, 153, 191, 255);
    c.fill = QColor(235, 245, 251, 255);
    c.currentHalf = QColor(199, 221, 235, 255);
    c.previewHalf = QColor(235, 245, 251, 255);

    const bool enabled = isEnabled();
    if (!enabled) {
        c.line = QColor(128, 128, 128, 255);
        c.portNumber = QColor(128, 128, 128, 50);
        c.strip = QColor(128, 128, 128, 255);
        c.fill = QColor(128, 128, 128, 100);
        c.currentHalf = QColor(128, 128, 128, 255);
        c.previewHalf = QColor(128, 128, 128, 255);
    }
    if (data) {
        c.fill = data->m_colorCur;
        c.currentHalf = data->m_colorCur;
        c.previewHalf = data->m_colorPre;
    }
    // Selection overrides the record's colours. Picture look alone gets a dark line colour and a
    // different fill.
    if (selected && enabled) {
        const bool picture = look == Look::Picture;
        c.line = picture ? QColor(0, 0, 0, 99) : QColor(255, 255, 255, 99);
        c.portNumber = QColor(255, 255, 255, 20);
        c.strip = QColor(0, 0, 0, 40);
        c.fill = picture ? QColor(255, 157, 108, 255) : QColor(5, 106, 178, 255);
        c.currentHalf = QColor(54, 135, 192, 255);
        c.previewHalf = QColor(4, 106, 179, 255);
    }
    // The record's colours replace the fill even for a disabled cell, so the grey fill is set
    // again last.
    if (!enabled)
        c.fill = QColor(128, 128, 128, 100);
    return c;
}

void CItemMatrix::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    painter->save();
    CDataMatrixOutput *data = recordOf(this);
    const Look look = currentLook();
    // option may be null, which counts as not selected.
    const bool selected = option && (option->state & QStyle::State_Selected);
    const Colours c = colours(data, selected, look);
    switch (look) {
    case Look::Plain:
        paintPlainLook(painter, data, c);
        break;
    case Look::Staging:
        paintStagingLook(painter, data, c, false);
        break;
    case Look::StagingPicture:
        paintStagingLook(painter, data, c, true);
        break;
    case Look::Picture:
        paintPictureLook(painter, data, c);
        break;
    }
    painter->restore();
}

// The strip is drawn twice: first with the border pen and the cell fill, then with the strip
// colour and no pen. The border stays, and a translucent strip colour (alpha 40 when selected)
// blends over the fill.
void CItemMatrix::paintStrip(QPainter *painter, const QRect &strip, const Colours &c) const
{
    painter->setPen(borderPen());
    painter->setBrush(c.fill);
    painter->drawRect(strip);
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.strip);
    painter->drawRect(strip);
}

void CItemMatrix::paintLabel(QPainter *painter, const CDataMatrixOutput *data, const QRect &strip) const
{
    painter->setPen(Qt::white);
    painter->setFont(labelFont(data));
    const QString name = data ? data->m_strName : QString();
    painter->drawText(strip, Qt::AlignCenter, labelWithCardType(name, cardTypeOf(data)));
}

void CItemMatrix::paintPortNumber(QPainter *painter, const CDataMatrixOutput *data, const Colours &c,
                                  int strip) const
{
    // Port 0 or no record shows no number; the empty text then gets a zero-width box.
    const QString number = data && data->m_nPortOut != 0 ? QString::number(data->m_nPortOut) : QString();
    painter->setPen(c.portNumber);
    // The digit box sizes in portNumberRect are paired with this 60-point font.
    painter->setFont(QFont(QStringLiteral("Arial"), 60));
    painter->drawText(portNumberRect(number.size(), strip), Qt::AlignLeft | Qt::AlignTop, number);
}

void CItemMatrix::paintAudioIcon(QPainter *painter, const CDataMatrixOutput *data) const
{
    // Stored on every paint, so the double-click hit test matches what was drawn.
    audioIconRect = kAudioIcon;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 0));
    // Loaded once and shared by all cells.
    static const QImage on(QStringLiteral(":/images/buttons/audio_on.png"));
    static const QImage off(QStringLiteral(":/images/buttons/audio_off.png"));
    painter->drawImage(audioIconRect, data && data->m_bAudioOn ? on : off);
    painter->drawRect(audioIconRect);
}

void CItemMatrix::paintVideoAudioLines(QPainter *painter, const CDataMatrixOutput *data, const Colours &c,
                                       const QFont &font, int area, bool followStep) const
{
    painter->setPen(c.line);
    painter->setFont(font);
    const int portIn = data ? data->m_nPortIn : 0;
    const int audioIn = data ? data->m_nAudioPortIn : 0;
    const int card = cardTypeOf(data);
    const bool splice = isSpliceCardType(card);
    const int mode = CBaseHost::instance()->sendMode;
    const QString video = tr("Video:") + inputNameOf(portIn);
    const QString audio = tr("Audio:") + inputNameOf(audioIn);
    // area is the height above the strip, so whole spans rows 0 to area − 1.
    const QRect whole(QPoint(0, 0), QPoint(244, area - 1));

    // Only the Plain look passes followStep; when audio follows video, it shows the video line
    // alone.
    if (followStep && CBaseHost::instance()->audioFollow) {
        painter->drawText(whole, Qt::AlignCenter, video);
        return;
    }
    // The video mode on a non-splice card shows only video, and the audio mode shows only audio;
    // any other case falls through to both lines.
    if (mode == kVideoMode && !splice) {
        painter->drawText(whole, Qt::AlignCenter, video);
        return;
    }
    if (mode == kAudioMode) {
        painter->drawText(whole, Qt::AlignCenter, audio);
        return;
    }
    // Both lines start at the top: the video line is centred at a third of
    // the area, the audio line at two thirds (a splice card has no video).
    if (!splice)
        painter->drawText(QRect(QPoint(0, 0), QPoint(244, 2 * area / 3 - 1)), Qt::AlignCenter, video);
    // Example with area 120: the video rect covers rows 0..79, centred near 40, and the audio rect
    // covers rows 0..159, centred near 80.
    const QRect audioRect = splice ? whole : QRect(QPoint(0, 0), QPoint(244, area + area / 3 - 1));
    painter->drawText(audioRect, Qt::AlignCenter, audio);
}

void CItemMatrix::paintPlainLook(QPainter *painter, const CDataMatrixOutput *data, const Colours &c)
{
    const int s = stripHeight(labelFont(data));
    // Height of the text area above the strip, passed to the line painter.
    const int area = kHeight - s;
    painter->setPen(borderPen());
    painter->setBrush(c.fill);
    painter->drawRect(kCell);
    // The strip covers the bottom s rows and is drawn without a pen over the already filled cell.
    const QRect strip(QPoint(0, kHeight - s), QPoint(244, 139));
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.strip);
    painter->drawRect(strip);
    paintAudioIcon(painter, data);
    paintLabel(painter, data, strip);
    paintPortNumber(painter, data, c, s);
    paintVideoAudioLines(painter, data, c, lineFont(data, Look::Plain), area, true);
}

void CItemMatrix::paintStagingLook(QPainter *painter, const CDataMatrixOutput *data, const Colours &c,
                                   bool pictures)
{
    const int s = stripHeight(labelFont(data));
    // Example with s = 20: k = 60, the current half covers rows 1..59, the preview half rows
    // 60..120, and the strip starts at row 120.
    const int k = (kHeight - s) / 2;
    painter->setPen(borderPen());
    painter->drawRect(kCell);
    const QRect currentHalf(QPoint(1, 1), QPoint(244, k - 1));
    const QRect previewHalf(QPoint(1, k), QPoint(244, 2 * k));
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.currentHalf);
    painter->drawRect(currentHalf);
    painter->setBrush(c.previewHalf);
    painter->drawRect(previewHalf);
    const QRect strip(QPoint(1, kHeight - s), QPoint(245, 139));
    paintStrip(painter, strip, c);
    paintLabel(painter, data, strip);
    paintPortNumber(painter, data, c, s);

    // Images are drawn only for the picture variant of a cell with a record; a null image leaves
    // that half's colour showing.
    if (pictures && data) {
        auto *record = const_cast<CDataMatrixOutput *>(data);
        record->m_bImageUpdate = false;
        const QImage current = record->currentImage();
        const QImage preview = record->previewImage();
        record->m_bImageUpdate = true;
        if (!current.isNull())
            painter->drawImage(QRect(1, 1, 244, k - 1), current);
        if (!preview.isNull())
            painter->drawImage(QRect(1, k, 244, k + 1), preview);
    }

    // The text is drawn after the images so it lies on top of them. The current half names
    // m_nPortIn and the preview half names m_nPlanPortIn.
    painter->setPen(c.line);
    painter->setFont(lineFont(data, pictures ? Look::StagingPicture : Look::Staging));
    painter->drawText(currentHalf, Qt::AlignCenter, currentLineText(data ? data->m_nPortIn : 0));
    painter->drawText(previewHalf, Qt::AlignCenter, previewLineText(data ? data->m_nPlanPortIn : 0));
}

void CItemMatrix::paintPictureLook(QPainter *painter, CDataMatrixOutput *data, const Colours &c)
{
    const int s = stripHeight(labelFont(data));
    painter->setPen(borderPen());
    painter->drawRect(kCell);
    const QRect strip(QPoint(1, kHeight - s), QPoint(245, 139));
    paintStrip(painter, strip, c);
    paintLabel(painter, data, strip);
    // The current image fills everything above the strip; the lines and then the audio icon are
    // drawn over it.
    if (data) {
        data->m_bImageUpdate = false;
        const QImage current = data->currentImage();
        data->m_bImageUpdate = true;
        if (!current.isNull())
            painter->drawImage(QRect(1, 1, 244, kHeight - s), current);
    }
    paintVideoAudioLines(painter, data, c, lineFont(data, Look::Picture), kHeight - s, false);
    paintAudioIcon(painter, data);
}

// Single presses never reach the cell (the view takes them); a double-click
// does, through the item's default double-click handling.
void CItemMatrix::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // When switching is not allowed, the event stops before the base item sees it, so the
    // selection does not change either.
    if (!MatrixHooks::maySwitch())
        return;
    CArrangeItem::mousePressEvent(event);
    // The right press that opens the context menu also arrives here: only
    // a double-click switches the audio.
    const bool doubleClick = event->type() == QEvent::GraphicsSceneMouseDoubleClick;
    if (doubleClick && audioIconRect.contains(event->pos().toPoint())) {
        if (CDataMatrixOutput *data = recordOf(this)) {
            // Without a host connection a notice is shown, and the toggle, the repaint and the
            // selection steps are all skipped.
            if (!MatrixHooks::mainWindowConnected()) {
                CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), tr("Please connect host devices!"),
                                       QString(), MainWindowAccess::window());
                box.exec();
                return;
            }
            qDebug("port%d:%d", data->m_nPortOut, data->m_bAudioOn ? 1 : 0);
            // The state is flipped before sending, so the host receives the new state.
            data->m_bAudioOn = !data->m_bAudioOn;
            CBaseHost::instance()->SendAudioOnOff(uint(data->m_nPortOut), data->m_bAudioOn);
            update();
        }
    }
    MatrixHooks::repaintMainWindow();
    // With any modifier held, the selection is left as it is.
    if (event->modifiers() != Qt::NoModifier)
        return;
    // A left press makes this the only selected cell. A right press adds it to the selection, so
    // several cells stay selected.
    if (event->button() == Qt::LeftButton) {
        if (QGraphicsScene *owner = scene())
            owner->clearSelection();
        setSelected(true);
    } else if (event->button() == Qt::RightButton) {
        setSelected(true);
    }
}

void CItemMatrix::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!MatrixHooks::maySwitch())
        return;
    CArrangeItem::mouseMoveEvent(event);
    event->accept();
}

void CItemMatrix::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!MatrixHooks::maySwitch())
        return;
    CArrangeItem::dragEnterEvent(event);
    event->accept();
}

void CItemMatrix::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!MatrixHooks::maySwitch())
        return;
    CArrangeItem::dragMoveEvent(event);
    event->accept();
}

// Takes the list by value and returns the sorted copy.
QList<int> CItemMatrix::sortPortsAscending(QList<int> ports)
{
    std::sort(ports.begin(), ports.end());
    return ports;
}

// Collects every selected cell in the scene, skipping other item types, in the scene's selection
// order.
QList<CItemMatrix *> CItemMatrix::targets() const
{
    QList<CItemMatrix *> cells;
    if (QGraphicsScene *owner = scene()) {
        for (QGraphicsItem *item : owner->selectedItems()) {
            if (auto *cell = dynamic_cast<CItemMatrix *>(item))
                cells.append(cell);
        }
    }
    return cells;
}

void CItemMatrix::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!MatrixHooks::maySwitch())
        return;
    CArrangeItem::dropEvent(event);
    auto *owner = qobject_cast<CSceneMatrix *>(scene());
    if (!owner)
        return;
    // Dropping on an unselected cell replaces the selection with that cell; dropping on a selected
    // cell keeps the whole selection as the target.
    if (!isSelected()) {
        for (QGraphicsItem *item : owner->selectedItems())
            item->setSelected(false);
    }
    setSelected(true);
    owner->selectGroupsOfSelection();

    const QMimeData *mime = event->mimeData();
    // Formats are tried in order: display item, then tree input, then the preview tag in the text.
    // Anything else is refused.
    if (mime->hasFormat(QLatin1String(kDisplayItemFormat))) {
        event->setDropAction(event->proposedAction());
        event->accept();
        // The preview panel writes one int; the input travels in the text.
        QByteArray payload = mime->data(QLatin1String(kDisplayItemFormat));
        QDataStream stream(&payload, QIODevice::ReadOnly);
        int unused = 0;
        stream >> unused;
        dropDisplayItem(mime->text().toInt());
    } else if (mime->hasFormat(QLatin1String(kTreeInputFormat))) {
        event->setDropAction(event->proposedAction());
        event->accept();
        QByteArray payload = mime->data(QLatin1String(kTreeInputFormat));
        QDataStream stream(&payload, QIODevice::ReadOnly);
        int port = 0;
        QString name;
        stream >> port >> name;
        dropTreeInput();
    } else if (mime->text().contains(QLatin1String(kPreviewSourceTag))) {
        dropPreviewSource(event);
    } else {
        event->ignore();
    }
}

void CItemMatrix::dropTreeInput()
{
    const int input = MatrixHooks::currentInputPort();
    if (input < 1)
        return;
    const QList<CItemMatrix *> cells = targets();
    if (cells.isEmpty())
        return;
    CDataMatrixOutput *own = recordOf(this);
    if (!own)
        return;
    const bool recordInput = WallDisplayState::instance()->linkInputRecordFlag();
    // Whether to switch at once is decided from this cell's record alone and applied to every
    // target: outside plan preview mode, for a splice card, or in the audio send mode.
    const bool direct = !planPreviewMode() || isSpliceCardType(own->m_nCardType)
                        || CBaseHost::instance()->sendMode == kAudioMode;
    // One target switches this cell's port. Otherwise the planned input goes on the first target's
    // record.
    if (cells.size() == 1) {
        if (direct) {
            CBaseHost::instance()->switchMatrix(input, {m_nPort});
            // The record's input is written only when the link-input-record flag is on.
            if (recordInput)
                own->m_nPortIn = input;
        } else if (CDataMatrixOutput *data = recordOf(cells.first())) {
            data->m_nPlanPortIn = input;
            cells.first()->update();
        }
        return;
    }
    QList<int> ports;
    for (CItemMatrix *cell : cells) {
        CDataMatrixOutput *data = recordOf(cell);
        if (direct) {
            ports.append(cell->m_nPort);
            if (recordInput && data)
                data->m_nPortIn = input;
        } else if (data) {
            data->m_nPlanPortIn = input;
            cell->update();
        }
    }
    // With several targets, a single batched switch carries every listed port.
    if (direct)
        CSceneMatrix::switchInBatches(input, ports);
}

void CItemMatrix::dropDisplayItem(int input)
{
    // The input must be at least 1 and known to MatrixHooks; otherwise nothing happens.
    if (input < 1 || !MatrixHooks::inputKnown(input))
        return;
    const QList<CItemMatrix *> cells = targets();
    if (cells.isEmpty())
        return;
    const bool stage = planPreviewMode();
    // Outside plan preview mode, every target is switched at once. In preview mode, each target
    // with a record only gets the planned input and a repaint.
    if (!stage) {
        QList<int> ports;
        for (CItemMatrix *cell : cells)
            ports.append(cell->m_nPort);
        CSceneMatrix::switchInBatches(input, ports);
        return;
    }
    for (CItemMatrix *cell : cells) {
        if (CDataMatrixOutput *data = recordOf(cell)) {
            data->m_nPlanPortIn = input;
            cell->update();
        }
    }
}

void CItemMatrix::dropPreviewSource(QGraphicsSceneDragDropEvent *event)
{
    const QList<CItemMatrix *> cells = targets();
    if (cells.isEmpty())
        return;
    const QString text = event->mimeData()->text();
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    // The input is the number between the first '[' and the first ']' of the text. Example:
    // "...[12]..." gives 12; without both brackets in that order it is 0.
    const int input = open >= 0 && close > open ? text.mid(open + 1, close - open - 1).toInt() : 0;
    const QImage picture = qvariant_cast<QImage>(event->mimeData()->imageData());
    const int mode = CBaseHost::instance()->sendMode;
    QList<int> ports;
    // Each output is listed once, whether its video, its audio or both follow.
    const auto list = [&ports](int port) {
        if (!ports.contains(port))
            ports.append(port);
    };
    // The video mode sets only the video input and image. Other modes on a non-splice card set
    // both video and audio. The audio mode or a splice card sets only the audio input.
    const auto direct = [&](CDataMatrixOutput *data) {
        qDebug("xxx");
        const bool splice = isSpliceCardType(data->m_nCardType);
        if (mode == kVideoMode) {
            data->m_nPortIn = input;
            list(data->m_nPortOut);
            data->setCurrentImage(picture);
            return;
        }
        if (mode != kAudioMode && !splice) {
            data->m_nPortIn = input;
            list(data->m_nPortOut);
            data->setCurrentImage(picture);
        }
        data->m_nAudioPortIn = input;
        list(data->m_nPortOut);
    };

    CDataMatrixOutput *own = recordOf(this);
    if (cells.size() == 1) {
        if (!own)
            return;
        // A single target is planned only in preview mode, on a non-splice card and outside the
        // audio mode; otherwise it goes through the direct path.
        if (planPreviewMode() && !isSpliceCardType(own->m_nCardType) && mode != kAudioMode) {
            own->m_nPlanPortIn = input;
            own->setPreviewImage(picture);
        } else {
            direct(own);
        }
    } else {
        for (CItemMatrix *cell : cells) {
            CDataMatrixOutput *data = recordOf(cell);
            if (!data)
                continue;
            // With several targets, each cell's own card type decides. In preview mode with the
            // audio send mode, only the audio input is set and the port is listed.
            if (!planPreviewMode() || isSpliceCardType(data->m_nCardType)) {
                direct(data);
            } else if (mode == kAudioMode) {
                data->m_nAudioPortIn = input;
                list(data->m_nPortOut);
            } else {
                data->m_nPlanPortIn = input;
                data->setPreviewImage(picture);
            }
        }
    }
    if (!own)
        return;
    // The switch is sent only when this cell has a record and its own conditions call for direct
    // switching. Ports go in ascending order: outputs listed as 5, 2 are sent as 2, 5.
    if (!planPreviewMode() || isSpliceCardType(own->m_nCardType) || mode == kAudioMode)
        CBaseHost::instance()->switchMatrix(input, sortPortsAscending(ports));
}
