#include "cdatamatrixoutput.h"

namespace {

const QImage &placeholderImage()
{
    static const QImage image(QStringLiteral(":/images/waitingToLoad.png"));
    return image;
}

} // namespace

void CDataMatrixOutput::setCurrentImage(const QImage &image)
{
    if (!m_bImageUpdate)
        return;
    m_bImageBusy = true;
    // A deep copy: the decoder reuses its frame buffer for the next frame.
    m_currentImage = image.copy(0, 0, image.width(), image.height());
    m_bImageBusy = false;
}

void CDataMatrixOutput::setPreviewImage(const QImage &image)
{
    if (!m_bImageUpdate)
        return;
    m_bImageBusy = true;
    m_previewImage = image.copy(0, 0, image.width(), image.height());
    m_bImageBusy = false;
}

void CDataMatrixOutput::resetCurrentImage()
{
    if (!m_bImageUpdate)
        return;
    m_bImageBusy = true;
    m_currentImage = placeholderImage();
    m_bImageBusy = false;
}

void CDataMatrixOutput::resetPreviewImage()
{
    if (!m_bImageUpdate)
        return;
    m_bImageBusy = true;
    m_previewImage = placeholderImage();
    m_bImageBusy = false;
}

void CDataMatrixOutput::blankPictures()
{
    m_currentImage = placeholderImage();
    m_previewImage = placeholderImage();
}
