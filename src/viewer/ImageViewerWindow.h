#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

// The image viewer on one loaded image.
class ImageViewerWindow : public QWidget
{
    Q_OBJECT
public:
    ImageViewerWindow(const QPixmap &image, const QString &path, QWidget *parent = nullptr);

private:
    QLabel *m_label = nullptr;
    QString m_path;
};
