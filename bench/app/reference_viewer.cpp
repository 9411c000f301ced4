// The least Qt 6 image viewer, the yardstick of bench_startup: read the image (turned as its
// file says), shrink it into 90 % of the screen, show it in a label.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImageReader reader(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    reader.setAutoTransform(true);
    QImage image = reader.read();
    const QSize room = QApplication::primaryScreen()->availableSize() * 0.9;
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    label.show();
    return app.exec();
}
