/*
 * Builds an output record with its label font and format, starts both pictures as the placeholder,
 * and runs a 500 ms timer. Each tick checks the host link and blanks the pictures when the device
 * drops away or the preview decoders restart.
 */
#include "cdatamatrixoutput.h"

#include "cbasehost.h"
#include "matrixhooks.h"

#include <QTextCharFormat>
#include <QTimer>

namespace {

constexpr int kPictureTickMs = 500;
// A drop of the link blanks the pictures on its first ticks only: later
// ticks must leave a frame the painter is drawing alone.
constexpr int kBlankingTicks = 2;

} // namespace

CDataMatrixOutput::CDataMatrixOutput(QObject *parent)
    : QObject(parent)
    , m_font(tr("song typeface"), 12, QFont::Normal, false)
    , m_pTextFormat(new QTextCharFormat)
    , m_pTimer(new QTimer(this))
{
    m_pTextFormat->setFont(m_font);
    // Both resets run while m_bImageUpdate still holds its default true, so the record starts with
    // the placeholder in both pictures.
    resetCurrentImage();
    resetPreviewImage();
    connect(m_pTimer, &QTimer::timeout, this, &CDataMatrixOutput::sl_TimerUpdataImage);
    m_pTimer->start(kPictureTickMs);
}

CDataMatrixOutput::~CDataMatrixOutput() = default;

void CDataMatrixOutput::takeDisplaySettings(const CDataMatrixOutput &other)
{
    m_strName = other.m_strName;
    m_colorCur = other.m_colorCur;
    m_colorPre = other.m_colorPre;
    m_font = other.m_font;
    *m_pTextFormat = *other.m_pTextFormat;
}

void CDataMatrixOutput::sl_TimerUpdataImage()
{
    CBaseHost *host = CBaseHost::instance();
    // With no link object the tick does nothing, and the counter keeps its value.
    if (!host->link)
        return;
    const bool previewCard = host->previewCardPresent.load();
    if (host->connected) {
        // Resetting here makes a later drop count from 1 again.
        m_nTimerTicks = 0;
        if (previewCard && MatrixHooks::previewDecodersRestarting())
            blankPictures();
        return;
    }
    // Ticks 1 and 2 after a drop (about 0.5 s and 1 s) blank the pictures; from tick 3 on, the
    // tick leaves them alone.
    ++m_nTimerTicks;
    if (m_nTimerTicks <= kBlankingTicks && previewCard)
        blankPictures();
}
