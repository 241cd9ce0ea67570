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
    // Shared: the preview never writes a picture once it is handed out, and
    // a caller that writes its own detaches it from this one.
    m_currentImage = image;
    m_bImageBusy = false;
}

void CDataMatrixOutput::setPreviewImage(const QImage &image)
{
    if (!m_bImageUpdate)
        return;
    m_bImageBusy = true;
    m_previewImage = image;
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
