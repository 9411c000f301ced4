// A view onto a tall noise picture in a process of its own, for scrolling-capture tests under
// Xvfb:
//   skarbo_scroll_fixture X Y WIDTH HEIGHT CONTENT_ROWS STEP
// Each wheel notch moves the content by STEP rows (towards the user: down the picture), up to
// its end. Prints "GEOM x y w h" (the view in root coordinates) once shown and "SCROLL n" after
// every move.
#include "ScrollFixtureImage.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

class ScrollView : public QWidget
{
public:
    ScrollView(int width, int contentRows, int step)
        : m_content(scrollFixtureImage(width, contentRows))
        , m_step(step)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), m_content, QRect(0, m_scroll, width(), height()));
    }
    void wheelEvent(QWheelEvent *event) override
    {
        const int notches = event->angleDelta().y() / 120;
        if (notches == 0)
            return;
        const int next = std::clamp(m_scroll - notches * m_step, 0, std::max(0, m_content.height() - height()));
        if (next == m_scroll)
            return;
        m_scroll = next;
        repaint();
        std::printf("SCROLL %d\n", m_scroll);
        std::fflush(stdout);
    }

private:
    QImage m_content;
    int m_step;
    int m_scroll = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 7)
        return 2;
    const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    ScrollView view(w, atoi(argv[5]), atoi(argv[6]));
    view.setWindowTitle(QStringLiteral("scroll fixture"));
    view.setGeometry(x, y, w, h);
    view.show();
    QTimer::singleShot(400, [&view] {
        const QPoint p = view.mapToGlobal(QPoint(0, 0));
        std::printf("GEOM %d %d %d %d\n", p.x(), p.y(), view.width(), view.height());
        std::fflush(stdout);
    });
    return app.exec();
}
