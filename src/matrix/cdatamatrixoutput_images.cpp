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
    m_currentImage = image;
}

void CDataMatrixOutput::setPreviewImage(const QImage &image)
{
    m_previewImage = image;
}

void CDataMatrixOutput::resetCurrentImage()
{
    m_currentImage = placeholderImage();
}

void CDataMatrixOutput::resetPreviewImage()
{
    m_previewImage = placeholderImage();
}
