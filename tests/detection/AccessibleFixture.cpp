// A window with a button, a text field and a list at fixed places, for the accessibility
// tests and benchmarks. Arguments: [x y] [extra buttons] [application name, which names the
// window's class]. Prints its X11 window id.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    if (argc > 4)
        QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[4]));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int x = args.size() > 2 ? args.at(1).toInt() : 200;
    const int y = args.size() > 2 ? args.at(2).toInt() : 150;
    const int extra = args.size() > 3 ? args.at(3).toInt() : 0;

    // A main window, as most programs have: its accessible role is a frame.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Accessible fixture"));
    window.setGeometry(x, y, 640, 420);
    auto *panel = new QWidget(&window);
    window.setCentralWidget(panel);
    auto *button = new QPushButton(QStringLiteral("Press"), panel);
    button->setGeometry(20, 20, 120, 36);
    auto *edit = new QLineEdit(panel);
    edit->setAccessibleName(QStringLiteral("Query"));
    edit->setGeometry(160, 20, 200, 30);
    auto *list = new QListWidget(panel);
    list->setAccessibleName(QStringLiteral("Choices"));
    list->setGeometry(20, 80, 240, 150);
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    // Small buttons in a grid below, for measurements over a larger tree.
    for (int i = 0; i < extra; ++i) {
        auto *b = new QPushButton(QString::number(i), panel);
        b->setGeometry(280 + (i % 20) * 17, 80 + (i / 20) * 17, 16, 16);
    }
    window.show();
    QTimer::singleShot(0, &window, [&] {
        QTextStream(stdout) << "window " << window.winId() << Qt::endl;
    });
    return app.exec();
}
