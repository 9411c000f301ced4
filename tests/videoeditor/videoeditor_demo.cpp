// Opens the video editor on a media file, as the main window does, for looking at it by hand.
#include "videoeditor/VideoTrimDialog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    if (argc < 2)
        return 2;
    VideoTrimDialog dialog(QString::fromLocal8Bit(argv[1]));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    QTimer::singleShot(100, &dialog, [&dialog]() { dialog.startThumbnailGeneration(); });
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
