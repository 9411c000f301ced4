/*
 * Stores captured pixmaps as PNG files in the history folder, then records each stored file in the
 * database and, when wanted, hands it to the text index. Both ways of saving check the retention
 * setting, prepare the folder and choose a name in the caller's thread, and add the row only after
 * the file is written, so a failed write leaves no row. The synchronous one does everything in
 * place; the asynchronous one writes in the thread pool and posts the bookkeeping back to the
 * application's thread.
 */
#include "capture/CaptureHistory.h"

#include "capture/ImageWriter.h"
#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"
#include "history/OcrIndexManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Only 0 switches the history off; a missing setting reads as -1 and saves.
bool historyDisabled()
{
    return JsonConfigManager::instance()->value(QStringLiteral("history/retentionDays"), -1).toInt() == 0;
}

// The folder, created when missing; empty after a logged failure.
QString preparedFolder()
{
    const QString folder = CaptureHistory::historyImageFolder();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        qWarning() << "[History] Failed to create history folder:" << folder;
        return QString();
    }
    return folder;
}

// The file must be complete by now, because its size is read from disk for the row.
void addRowAndIndexJob(const QString &path, int width, int height, bool indexImage)
{
    HistoryDatabase::instance()->insertScreenshot(path, QFileInfo(path).size(), width, height, QString());
    if (indexImage)
        OcrIndexManager::instance()->addToIndex(path, QString());
}

bool ocrIndexEnabled()
{
    return JsonConfigManager::instance()->value(QStringLiteral("settings/ocrIndexEnabled"), true).toBool();
}

} // namespace

QString CaptureHistory::historyImageFolder()
{
    return HistoryDatabase::resolveImageFolder();
}

// With prefix "a/b", separator "_", time stamp "T" and 42 ms the name is "a_b_T_042.png". The
// milliseconds keep captures within one second apart.
QString CaptureHistory::historyFileName()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    QString prefix = JsonConfigManager::fileNamePrefix(QStringLiteral("image"));
    if (prefix.isEmpty())
        prefix = QStringLiteral("Skarbo_screenshot");
    const QString separator = config->value(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_")).toString();
    const QString timestamp = JsonConfigManager::makeTimestamp(QStringLiteral("image"));
    const QString millis = QDateTime::currentDateTime().toString(QStringLiteral("zzz"));
    QString name = prefix + separator + timestamp + separator + millis + QStringLiteral(".png");
    // The settings make one file name: a slash must not lead into another folder.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

QString CaptureHistory::saveToHistoryAndGetPath(const QPixmap &pixmap, bool skipOcrIndex)
{
    if (historyDisabled()) {
        qDebug() << "[History] Retention policy is 'No Save', skipping history save";
        return QString();
    }
    const QString folder = preparedFolder();
    if (folder.isEmpty())
        return QString();

    const QString wanted = folder + QLatin1Char('/') + historyFileName();
    // The row and the caller get the path the writer returns, not the wanted one; an empty path
    // means failure.
    const QString path = ImageWriter::writeNewPng(pixmap.toImage(), wanted);
    if (path.isEmpty()) {
        qWarning() << "[History] Failed to save screenshot to:" << wanted;
        return QString();
    }
    qDebug() << "[History] Screenshot saved to:" << path;

    // The caller's wish to skip wins over the setting.
    const bool indexImage = !skipOcrIndex && ocrIndexEnabled();
    if (skipOcrIndex)
        qDebug() << "[History] Skipping OCR index (user triggered OCR manually)";
    addRowAndIndexJob(path, pixmap.width(), pixmap.height(), indexImage);
    return path;
}

void CaptureHistory::saveToHistoryAsync(const QPixmap &pixmap)
{
    if (historyDisabled()) {
        qDebug() << "[History] Retention policy is 'No Save', skipping async save";
        return;
    }
    const QString folder = preparedFolder();
    if (folder.isEmpty())
        return;

    // Name and settings are read before the task starts, so the name carries the time of this call
    // and the pool thread never touches the configuration.
    const QString wanted = folder + QLatin1Char('/') + historyFileName();
    const bool indexImage = ocrIndexEnabled();
    const int width = pixmap.width();
    const int height = pixmap.height();
    // A QPixmap belongs to the GUI thread; the task gets its own image.
    const QImage image = pixmap.toImage();

    (void)QtConcurrent::run(QThreadPool::globalInstance(), [image, wanted, indexImage, width, height]() {
        const QString path = ImageWriter::writeNewPng(image, wanted);
        // A task can outlast the application object at exit; then there is nothing to post to, and
        // it ends without adding a row.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(
                app, [wanted]() { qWarning() << "[History] Failed to save screenshot (async):" << wanted; },
                Qt::QueuedConnection);
            return;
        }
        // The queued call runs in the application object's thread once its event loop gets to it.
        // Everything is captured by value, since the function that started the task has long
        // returned.
        QMetaObject::invokeMethod(
            app,
            [path, width, height, indexImage]() {
                addRowAndIndexJob(path, width, height, indexImage);
                qDebug() << "[StickyNote] Screenshot with watermark saved to history (async)";
            },
            Qt::QueuedConnection);
    });
    qDebug() << "[StickyNote] History save dispatched to background thread";
}
