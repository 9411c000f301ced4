#include "viewer/ImageViewerWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

ImageViewerWindow::ImageViewerWindow(const QPixmap &image, const QString &path, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(path).fileName());
    auto *area = new QScrollArea(this);
    m_label = new QLabel;
    m_label->setPixmap(image);
    m_label->setAlignment(Qt::AlignCenter);
    area->setWidget(m_label);
    area->setWidgetResizable(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    const QSize available = QGuiApplication::primaryScreen()->availableSize() * 0.8;
    resize(image.size().boundedTo(available).expandedTo(QSize(320, 240)));
}
