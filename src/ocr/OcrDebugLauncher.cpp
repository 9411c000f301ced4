/*
 * Reads a rectangle from an environment variable and, once a delay has passed, hands it to an
 * action on the event loop. The action defined here grabs those pixels, opens a result window and
 * a progress overlay, and starts the shared engine. The engine answers by signal, and either
 * answer closes the overlay and fills or deletes the window.
 */
#include "ocr/OcrDebugLauncher.h"

#include "ocr/OcrEngine.h"
#include "ocr/OcrProgressOverlay.h"
#include "ocr/OcrResultWindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

void recogniseArea(const QRect &area)
{
    if (!OcrEngine::isAvailable()) {
        const QString reason = OcrEngine::getUnavailableReason();
        qWarning() << "[OcrDebug] Local OCR unavailable:" << reason;
        QMessageBox::warning(nullptr, QStringLiteral("OCR"), reason);
        return;
    }
    // The engine is shared, so handlers connected during another recognition would receive that
    // one's result.
    OcrEngine *engine = OcrEngine::instance();
    if (engine->isProcessing()) {
        qWarning() << "[OcrDebug] A recognition is already running";
        return;
    }
    // Grabbed before the overlay is shown, which would otherwise cover the area.
    const QPixmap capture = grabDebugArea(area);

    auto *window = new OcrResultWindow(capture, area);
    QPointer<OcrProgressOverlay> overlay = new OcrProgressOverlay(capture, area, QStringLiteral("正在识别..."));
    overlay->show();
    // Deleting the window also drops both engine connections below, since it is their context
    // object; the recognition itself runs on.
    QObject::connect(overlay, &OcrProgressOverlay::cancelled, window, &QObject::deleteLater);
    QObject::connect(window, &OcrResultWindow::windowClosed, [](const QString &path, const QString &text) {
        qInfo() << "[OcrDebug] Result window closed:" << path << text.size();
    });
    QObject::connect(engine, &OcrEngine::recognitionCompleted, window,
                     [engine, window, overlay](const QList<OcrTextLine> &lines) {
                         // Drops both handlers, so a later recognition cannot reach this window.
                         QObject::disconnect(engine, nullptr, window, nullptr);
                         if (overlay)
                             overlay->close();
                         const QString text = OcrEngine::mergeLinesByPosition(lines);
                         qInfo() << "[OcrDebug] Recognised" << lines.size() << "lines";
                         window->setOcrResult(text);
                         window->setOcrLines(lines);
                         window->setServiceSource(QStringLiteral("💻 本地OCR"));
                     });
    QObject::connect(engine, &OcrEngine::recognitionFailed, window, [engine, window, overlay](const QString &error) {
        QObject::disconnect(engine, nullptr, window, nullptr);
        if (overlay)
            overlay->close();
        window->deleteLater();
        qWarning() << "[OcrDebug] Recognition failed:" << error;
        QMessageBox::warning(nullptr, QStringLiteral("OCR"), error);
    });
    // Started last because a refused request emits recognitionFailed from within this call.
    engine->recognizeAsync(capture);
}

} // namespace

QRect debugAreaFromEnvironment(const char *variable)
{
    return debugAreaFromText(qEnvironmentVariable(variable));
}

QRect debugAreaFromText(const QString &text)
{
    // "10, 20,300,200" gives QRect(10, 20, 300, 200), while "10,20,300" or "10,,300,200" gives a
    // null one.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return QRect();
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

QPixmap grabDebugArea(const QRect &area)
{
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // grabWindow counts from the screen's own corner: x 2000 on a screen starting at 1920 becomes
    // 80.
    const QRect local = area.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
}

void scheduleDebugAreaAction(const char *variable, std::function<void(const QRect &)> action)
{
    const QRect area = debugAreaFromEnvironment(variable);
    // Also rejects a zero or negative width or height, which the parser lets through.
    if (!area.isValid())
        return;
    bool ok = false;
    int delay = qEnvironmentVariableIntValue((QByteArray(variable) + "_DELAY").constData(), &ok);
    if (!ok)
        delay = 1000;
    // A negative delay becomes 0. Both captures are copies, as this function returns before the
    // timer fires.
    QTimer::singleShot(std::max(0, delay), [area, action] { action(area); });
}

void scheduleDebugOcrFromEnvironment()
{
    scheduleDebugAreaAction("SKARBO_DEBUG_OCR", recogniseArea);
}
