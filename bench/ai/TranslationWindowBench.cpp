// The translation window's costs that the user feels: the first paint and a hover repaint
// of the image pane (1920x1080 capture, 30 translated lines, erasing on), appending one
// streamed piece after 2,000 pieces (a 20,000-character answer) have arrived, and the
// longest step while a 10 MB flood is shown.

#include "EventLoopSteps.h"

#include "ai/TranslationResultWindow.h"
#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"

#include <QSplitter>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTextStream>

#include <functional>

#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString ms(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    JsonConfigManager::instance()->setValue(QStringLiteral("translation/imageEraseBackground"), true);

    // A capture with 30 lines of dark "text" on a light, slightly varied background.
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 244));
    QList<OcrTextLine> lines;
    {
        QPainter painter(&image);
        for (int i = 0; i < 30; ++i) {
            const QRect box(80 + (i % 2) * 900, 40 + i * 33, 700 - (i % 5) * 60, 24);
            painter.fillRect(box.adjusted(-20, -6, 20, 6), QColor(220 + i % 3 * 5, 228, 236));
            for (int x = box.left(); x < box.right(); x += 14)
                painter.fillRect(QRect(x, box.top() + 3, 9, box.height() - 6), QColor(30, 30, 40));
            OcrTextLine line;
            line.text = QStringLiteral("line %1").arg(i);
            line.boundingBox = box;
            line.translatedText = QString::fromUtf8("第%1行的译文，包含一些较长的内容").arg(i);
            lines << line;
        }
    }

    TranslationResultWindow window(QPixmap::fromImage(image), QRect(0, 0, 1920, 1080));
    window.resize(1400, 900);
    window.show();
    app.processEvents();
    window.mainSplitter()->setSizes({1000, 400}); // the capture shown about 1000 pixels wide
    app.processEvents();
    ImageDisplayWidget *pane = window.imageDisplay();
    window.setTranslationOverlays(lines);
    pane->setTranslationOverlayVisible(true);

    const double firstPaint = timed([pane] { pane->grab(); });
    // Hover back and forth between two overlays: every move changes the hovered line.
    std::vector<double> hovers;
    const QPoint a = pane->translationOverlayRect(3).center();
    const QPoint b = pane->translationOverlayRect(4).center();
    for (int i = 0; i < 60; ++i) {
        const QPoint at = i % 2 ? a : b;
        hovers.push_back(timed([pane, at] {
            QMouseEvent move(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(pane, &move);
            pane->grab();
        }));
    }

    // A translated document: a line break about every 80 characters, a paragraph about every
    // 400; then the worst case, one 20,000-character paragraph of single lines.
    auto streamAnswer = [&](int paragraphEvery) {
        window.startStreamingTranslation(QStringLiteral("source text"));
        std::vector<double> appends;
        for (int i = 0; i < 2000; ++i) {
            QString piece = QString::fromUtf8("译文片段 text").left(i % 8 == 7 ? 9 : 10);
            if (i % 8 == 7)
                piece += (paragraphEvery > 0 && i % paragraphEvery == paragraphEvery - 1) ? QStringLiteral("\n\n")
                                                                                         : QStringLiteral("\n");
            const double t = timed([&] { window.appendTranslationChunk(piece); });
            if (i >= 1900)
                appends.push_back(t);
        }
        const double painted = timed([&] {
            window.appendTranslationChunk(QStringLiteral("end"));
            window.translationEdit()->viewport()->repaint();
        });
        return std::make_pair(appends, painted);
    };
    const auto [document, documentPaint] = streamAnswer(40);
    const auto [oneParagraph, oneParagraphPaint] = streamAnswer(0);

    // A flood: 200 pieces of 50,000 characters (10 MB) arrive at once; the pane shows them in
    // steps. The longest step is the longest the window does not answer input.
    auto flood = [&](const QString &unit) {
        window.startStreamingTranslation(QStringLiteral("source text"));
        QString piece;
        while (piece.size() < 50000)
            piece += unit;
        piece.truncate(50000);
        for (int i = 0; i < 200; ++i)
            window.appendTranslationChunk(piece);
        return runWhile([&] { return window.isRenderPending(); });
    };
    const EventLoopSteps words = flood(QStringLiteral("lorem ipsum dolor sit amet, "));
    const EventLoopSteps shortLines = flood(QStringLiteral("line of text\n"));
    const EventLoopSteps unbroken = flood(QStringLiteral("abcdefghij"));

    out << "Translation window, 1920x1080 capture, 30 lines, erasing on (pane " << pane->width() << "x" << pane->height() << ", hovered " << pane->hoveredOverlay() << "):\n";
    out << "  first paint of the pane: " << ms(firstPaint) << "\n";
    out << "  hover repaint: median " << ms(median(hovers)) << ", worst "
        << ms(*std::max_element(hovers.begin(), hovers.end())) << "\n";
    out << "Append one piece after 2,000 pieces (20,000 characters), last 100 pieces:\n";
    out << "  paragraphs of ~400 characters: median " << ms(median(document)) << ", worst "
        << ms(*std::max_element(document.begin(), document.end())) << "; with the pane's repaint "
        << ms(documentPaint) << "\n";
    out << "  one paragraph, no blank line:  median " << ms(median(oneParagraph)) << ", worst "
        << ms(*std::max_element(oneParagraph.begin(), oneParagraph.end())) << "; with the pane's repaint "
        << ms(oneParagraphPaint) << "\n";
    out << "10 MB in 200 pieces of 50,000 characters, longest step / time until all shown / steps:\n";
    const std::pair<const char *, const EventLoopSteps *> floods[] = {
        {"words, no line break", &words}, {"short lines", &shortLines}, {"no space, no line break", &unbroken}};
    for (const auto &[name, steps] : floods)
        out << "  " << name << ": " << ms(steps->longest()) << " / " << ms(steps->totalMs) << " / " << steps->workMs.size()
            << "\n";
    return 0;
}
