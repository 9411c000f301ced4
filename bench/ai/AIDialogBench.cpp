// Streams 2,000 answer pieces (a 20,000-character answer) into the AI dialog's conversation
// view, which is rebuilt for every piece, and reports the time per piece (rebuild, layout
// and repaint) at the start and at the end of the answer.

#include "ai/AIDialogWindow.h"
#include "ai/ConversationView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>

#include <algorithm>
#include <vector>

class AIDialogWindowBench
{
public:
    static double pieceMs(AIDialogWindow &window, const QString &piece)
    {
        QElapsedTimer timer;
        timer.start();
        window.onVisionDialogAnswer(piece);
        window.m_replyView->viewport()->repaint();
        return timer.nsecsElapsed() / 1e6;
    }
    static void startTurn(AIDialogWindow &window, const QString &question)
    {
        QJsonObject message;
        message.insert(QStringLiteral("role"), QStringLiteral("user"));
        message.insert(QStringLiteral("content"), question);
        window.m_conversation.append(message);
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
    return 0;
}
