// Streams 2,000 answer pieces (a 20,000-character answer) into the AI dialog's conversation
// view and reports the time per piece (shown, laid out and repainted) at the start and at
// the end of the answer; then a 10 MB answer arriving at once, and the longest step while
// it is shown, streamed and again once complete.

#include "EventLoopSteps.h"

#include "ai/AIDialogWindow.h"
#include "ai/ConversationView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>

#include <algorithm>
#include <vector>

class AIDialogWindowBench
{
public:
    // A piece arrives and the view shows it (at the next turn of the event loop).
    static double pieceMs(AIDialogWindow &window, const QString &piece)
    {
        QElapsedTimer timer;
        timer.start();
        window.onVisionDialogAnswer(piece);
        window.m_replyView->renderStep();
        window.m_replyView->viewport()->repaint();
        return timer.nsecsElapsed() / 1e6;
    }
    static bool rendering(AIDialogWindow &window) { return window.m_replyView->isRendering(); }
    static void newChat(AIDialogWindow &window) { window.onNewChatClicked(); }
    static void answer(AIDialogWindow &window, const QString &piece) { window.onVisionDialogAnswer(piece); }
    static void complete(AIDialogWindow &window, const QString &answer) { window.onVisionDialogCompleted(QString(), answer); }
    static void fail(AIDialogWindow &window, const QString &error) { window.onVisionDialogFailed(error); }
    static void startTurn(AIDialogWindow &window, const QString &question)
    {
        window.m_conversation.append({QStringLiteral("user"), question});
        window.m_busy = true;
        window.m_answerSoFar.clear();
        window.m_reasoningSoFar.clear();
    }
};

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(100, 100, 600, 300, Qt::darkCyan);
    AIDialogWindow window(QPixmap::fromImage(image), QRect(0, 0, 1280, 720));
    window.resize(550, 650);
    window.show();
    app.processEvents();

    AIDialogWindowBench::startTurn(window, QStringLiteral("Describe the picture in detail."));
    const QString piece = QString::fromUtf8("这是一段回答 ok\n").left(10); // 10 characters, with Chinese text
    std::vector<double> times;
    for (int i = 0; i < 2000; ++i)
        times.push_back(AIDialogWindowBench::pieceMs(window, piece));

    const std::vector<double> first(times.begin(), times.begin() + 100);
    const std::vector<double> last(times.end() - 100, times.end());
    out << "AI dialog, 2000 pieces of 10 characters (20,000-character answer), per piece:\n";
    out << "  first 100: median " << QString::number(median(first), 'f', 2) << " ms, worst "
        << QString::number(*std::max_element(first.begin(), first.end()), 'f', 2) << " ms\n";
    out << "  last 100:  median " << QString::number(median(last), 'f', 2) << " ms, worst "
        << QString::number(*std::max_element(last.begin(), last.end()), 'f', 2) << " ms\n";

    // A flood: 200 answer pieces of 50,000 characters (10 MB) arrive at once, then the answer
    // completes and a failure shows the conversation again. The longest step is the longest
    // the window does not answer input.
    AIDialogWindowBench::newChat(window);
    AIDialogWindowBench::startTurn(window, QStringLiteral("And now at length?"));
    QString big;
    while (big.size() < 50000)
        big += QStringLiteral("lorem ipsum dolor sit amet, ");
    big.truncate(50000);
    QElapsedTimer arrival;
    arrival.start();
    for (int i = 0; i < 200; ++i)
        AIDialogWindowBench::answer(window, big);
    const double arrivalMs = arrival.nsecsElapsed() / 1e6;
    const EventLoopSteps streamed = runWhile([&] { return AIDialogWindowBench::rendering(window); });
    const QString whole = big.repeated(200);
    QElapsedTimer completion;
    completion.start();
    AIDialogWindowBench::complete(window, whole);
    const double completionMs = completion.nsecsElapsed() / 1e6;
    // A failure after it shows the whole conversation again.
    AIDialogWindowBench::fail(window, QStringLiteral("boom"));
    const EventLoopSteps shownAgain = runWhile([&] { return AIDialogWindowBench::rendering(window); });
    out << "AI dialog, 10 MB answer in 200 pieces of 50,000 characters:\n";
    out << "  200 pieces arrive: " << QString::number(arrivalMs, 'f', 2) << " ms\n";
    out << "  streamed: longest step " << QString::number(streamed.longest(), 'f', 2) << " ms, all shown after "
        << QString::number(streamed.totalMs, 'f', 0) << " ms\n";
    out << "  completed: " << QString::number(completionMs, 'f', 2) << " ms\n";
    out << "  shown again (a failure after it): longest step " << QString::number(shownAgain.longest(), 'f', 2)
        << " ms, all shown after " << QString::number(shownAgain.totalMs, 'f', 0) << " ms\n";
    return 0;
}
