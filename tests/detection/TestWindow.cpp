// A window of known geometry and colour in a process of its own, for tests under Xvfb:
//   skarbo_test_window X Y WIDTH HEIGHT COLOR TITLE [child|fullscreen|frameless]
// With "child" a native child window of a quarter of the size sits at (10, 10) inside it; with
// "fullscreen" the window asks the window manager for the full-screen state; with "frameless"
// it asks for no decorations, as windows that draw their own title bar do.
// Prints "GEOM x y w h" with the client area in root coordinates once the window is shown.
#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 7)
        return 2;
    const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[6]));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[5])));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setGeometry(x, y, w, h);
    if (argc > 7 && QByteArray(argv[7]) == "child") {
        auto *child = new QWidget(&window);
        child->setAttribute(Qt::WA_NativeWindow);
        QPalette cp = child->palette();
        cp.setColor(QPalette::Window, Qt::white);
        child->setPalette(cp);
        child->setAutoFillBackground(true);
        child->setGeometry(10, 10, w / 4, h / 4);
    }
    if (argc > 7 && QByteArray(argv[7]) == "frameless")
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    if (argc > 7 && QByteArray(argv[7]) == "fullscreen")
        window.showFullScreen();
    else
        window.show();
    QTimer::singleShot(400, [&window] {
        const QPoint p = window.mapToGlobal(QPoint(0, 0));
        std::printf("GEOM %d %d %d %d\n", p.x(), p.y(), window.width(), window.height());
        std::fflush(stdout);
    });
    return app.exec();
}
