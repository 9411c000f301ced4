// The ways the image leaves the viewer: saving, the compressed save, printing and recognition.
#include "viewer/ImageViewerWindow.h"

#include <QDebug>

void ImageViewerWindow::onSaveClicked()
{
    saveEditedImage();
}

bool ImageViewerWindow::saveEditedImage()
{
    qInfo() << "[ImageViewer] Saving is not available yet";
    return false;
}

void ImageViewerWindow::onCompressSave()
{
}

void ImageViewerWindow::onPrintClicked()
{
}

void ImageViewerWindow::onOcrClicked()
{
    qInfo() << "[ImageViewer] Text recognition is not available yet";
}
