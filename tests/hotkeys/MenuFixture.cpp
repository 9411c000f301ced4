// Another program with an open menu, for hotkey tests under X11:
//   skarbo_menu_fixture X Y
// Opens a menu at (X, Y); the menu holds the keyboard while it is open, as menus do. Prints
// "OPEN" once it is shown and ends when it closes.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QMenu menu;
    menu.addAction(QStringLiteral("New"));
    menu.addAction(QStringLiteral("Open"));
    menu.addAction(QStringLiteral("Save"));
    QObject::connect(&menu, &QMenu::aboutToHide, &app, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    menu.popup(QPoint(std::atoi(argv[1]), std::atoi(argv[2])));
    std::printf("OPEN\n");
    std::fflush(stdout);
    return app.exec();
}
