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

QRect areaFromEnvironment()
{
    const QStringList parts = qEnvironmentVariable("SKARBO_DEBUG_OCR").split(QLatin1Char(','));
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

void recogniseArea(const QRect &area)
{
    if (!OcrEngine::isAvailable()) {
        const QString reason = OcrEngine::getUnavailableReason();
        qWarning() << "[OcrDebug] Local OCR unavailable:" << reason;
        QMessageBox::warning(nullptr, QStringLiteral("OCR"), reason);
        return;
    }
    OcrEngine *engine = OcrEngine::instance();
    if (engine->isProcessing()) {
        qWarning() << "[OcrDebug] A recognition is already running";
        return;
    }
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect local = area.translated(-screen->geometry().topLeft());
    const QPixmap capture = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());

    auto *window = new OcrResultWindow(capture, area);
    QPointer<OcrProgressOverlay> overlay = new OcrProgressOverlay(capture, area, OcrResultWindow::tr("正在识别..."));
    overlay->show();
    QObject::connect(overlay, &OcrProgressOverlay::cancelled, window, &QObject::deleteLater);
    QObject::connect(window, &OcrResultWindow::windowClosed, [](const QString &path, const QString &text) {
        qInfo() << "[OcrDebug] Result window closed:" << path << text.size();
    });
    QObject::connect(engine, &OcrEngine::recognitionCompleted, window,
                     [engine, window, overlay](const QList<OcrTextLine> &lines) {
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
    engine->recognizeAsync(capture);
}

} // namespace

void scheduleDebugOcrFromEnvironment()
{
    const QRect area = areaFromEnvironment();
    if (!area.isValid())
        return;
    bool ok = false;
    int delay = qEnvironmentVariableIntValue("SKARBO_DEBUG_OCR_DELAY", &ok);
    if (!ok)
        delay = 1000;
    QTimer::singleShot(std::max(0, delay), [area] { recogniseArea(area); });
}
