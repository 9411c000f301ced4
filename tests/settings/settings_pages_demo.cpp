// The recording and screenshot settings pages in one window, each saved by "应用" (apply).
// Reads and writes the configuration of the running user, as the program does.
#include "settings/RecordingSettingsWidget.h"
#include "settings/ScreenshotSettingsWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Puts the two settings pages into tabs over one apply button and runs the event loop until the
// window closes. A click saves the screenshot page first, then the recording page.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt builds per-application paths from these two names, so they are set before the pages are
    // created.
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Skarbo settings pages"));
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget;
    auto *screenshot = new ScreenshotSettingsWidget;
    auto *recording = new RecordingSettingsWidget;
    tabs->addTab(screenshot, QStringLiteral("截图"));
    tabs->addTab(recording, QStringLiteral("录屏"));
    // Index 1 is the recording tab, because it was added second.
    if (app.arguments().contains(QStringLiteral("--recording")))
        tabs->setCurrentIndex(1);
    layout->addWidget(tabs);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *apply = new QPushButton(QStringLiteral("应用"));
    apply->setObjectName(QStringLiteral("applyButton"));
    // The copied page pointers stay valid while the window lives, as the tabs own the pages.
    QObject::connect(apply, &QPushButton::clicked, [=] {
        screenshot->saveSettings();
        recording->saveSettings();
    });
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    window.resize(720, 900);
    window.show();
    return app.exec();
}
