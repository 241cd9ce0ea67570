#include "citemopenwindow.h"

void CItemOpenWindow::setPreviewImage(const QImage &image)
{
    // The flag tells the repaint timer to leave the window alone while the
    // picture is being replaced.
    imageBusy = true;
    m_previewImage = image.copy();
    imageBusy = false;
}
