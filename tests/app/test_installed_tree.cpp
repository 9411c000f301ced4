// The installed program: the build's install rules staged into a temporary prefix, far from
// the build tree, and the staged executable run from there as a user would run it.
#include "support/InstanceServer.h"
#include "support/SelectionDrag.h"
#include "support/TestMain.h"
#include "support/TextCapture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using skarbo::test::dragSelection;
using skarbo::test::overlayVisible;
using skarbo::test::xdotool;

QString clipboardText()
{
    // Read by a separate process, so the test sees the clipboard as another application would.
    return skarbo::test::runTool(QStringLiteral("xclip"),
                                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
}

} // namespace

// initTestCase() stages the program once and the later slots share that prefix, which
// QTemporaryDir removes when the test object goes. If staging fails, Qt Test runs none of the
// other slots.
class TestInstalledTree : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;

    QString staged(const QString &relative) const { return m_prefix.filePath(relative); }
    QString program() const { return staged(QStringLiteral("bin/skarbo")); }
    // Worked out in the test's own process. The config written here reaches the staged program
    // only while both resolve the same folder, which depends on application name, organisation and
    // the inherited environment.
    QString dataDir() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // A prefix inside the build tree would make the later check of mapped files meaningless,
        // since staged paths would then contain the build path too.
        QVERIFY(!m_prefix.path().startsWith(QStringLiteral(SKARBO_TEST_BUILD_DIR)));
        QProcess install;
        install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The prefix given here overrides the one the build was configured with, so nothing is
        // installed into the system.
        install.start(QStringLiteral(SKARBO_TEST_CMAKE), {QStringLiteral("--install"), QStringLiteral(SKARBO_TEST_BUILD_DIR),
                                                          QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QCOMPARE(install.exitCode(), 0);
        QVERIFY(QFileInfo(program()).isExecutable());
    }

    // As every command: answered on standard output with no display, no lock and no log.
    void versionAndHelpNeedNoDisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version") << "--version" << "^Skarbo " SKARBO_VERSION "\n$";
        // The usage line must open the output. A dot does not match a line break, so (.|\n)* is
        // what lets --version stand on a later line.
        QTest::newRow("help") << "--help" << "^Usage: skarbo \\[--autostart\\]\n(.|\n)*--version";
    }
    void versionAndHelpNeedNoDisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: a value such as offscreen, inherited from the test run, would
        // hide that the program wanted a display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_prefix.path());
        p.start(program(), {option});
        QVERIFY(p.waitForFinished(10000));
        // After a crash the exit code means nothing, so the kind of exit is checked first.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(QRegularExpression(expected).match(out).hasMatch(), qPrintable(out));
        // Slots run in order of declaration, so the full start further down has not happened yet.
        // The check counts on a data folder that held no logs beforehand.
        QVERIFY(!QFileInfo::exists(dataDir() + QStringLiteral("/logs")));
    }

    // The menu entry and the AppStream data pass their validators, where they are installed.
    void desktopMetadataValidates_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop entry") << "desktop-file-validate"
                                       << QStringList{staged("share/applications/skarbo.desktop")};
        // With --no-net the validator does not try to reach the addresses in the file, so the
        // result does not depend on a network.
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 staged("share/metainfo/app.skarbo.Skarbo.metainfo.xml")};
    }
    void desktopMetadataValidates()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + " is not installed"));
        QProcess p;
        // Both streams are joined so that a complaint on either one reaches the failure message
        // and the search for "error" below.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        QVERIFY(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAll());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(out));
        // Also catches a tool that reports an error yet exits with 0.
        QVERIFY2(!out.contains(QStringLiteral("error"), Qt::CaseInsensitive), qPrintable(out));
    }

    // The icon the menu entry names is in the icon theme, as the drawing and at its sizes.
    void menuEntryIconIsInTheTheme()
    {
        QFile entry(staged(QStringLiteral("share/applications/skarbo.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // The multiline option lets ^ and $ match at each line, so the entry is found anywhere in
        // the file. For a line "Icon=foo" the capture is "foo", which then serves as the base name
        // of the icon files.
        const QRegularExpressionMatch icon =
            QRegularExpression(QStringLiteral("^Icon=(.+)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(entry.readAll()));
        QVERIFY(icon.hasMatch());
        const QString name = icon.captured(1);
        QVERIFY(QFileInfo::exists(staged(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(name))));
        for (int size : {16, 32, 48, 256}) {
            const QImage png(staged(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name)));
            // A missing or unreadable file gives a null image of size 0 by 0, so this comparison
            // covers that case as well. The centre pixel then shows that the icon is not fully
            // transparent there.
            QCOMPARE(png.size(), QSize(size, size));
            QVERIFY(png.pixelColor(size / 2, size / 2).alpha() > 0);
        }
    }

    // The staged program in the tray, started from its own prefix in English, recognises the
    // text of a window locally (Ctrl+O, a drag, the text on the clipboard), with every library,
    // model and translation it maps taken from the staged tree.
    void stagedProgramRecognisesTextLocally()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QDir().mkpath(dataDir());
        QFile config(dataDir() + QStringLiteral("/config.json"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"general": {"language": "en"}, "aiServices": {"useSkabroAI": false},
                         "ocr": {"showResultWindow": false}})");
        // Closing flushes the settings to disk, which has to happen before the program starts and
        // reads them.
        config.close();

        QProcess skarbo;
        skarbo.setWorkingDirectory(m_prefix.path());
        skarbo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        skarbo.start(program(), QStringList());
        QVERIFY(skarbo.waitForStarted());
        // A failed QVERIFY returns from the function at once, so the guard is what stops the
        // program on every way out. It is declared after the process and therefore runs before
        // that object is destroyed. The program gets ten seconds to end by itself before it is
        // killed.
        auto stop = qScopeGuard([&skarbo] {
            skarbo.terminate();
            if (!skarbo.waitForFinished(10000))
                skarbo.kill();
        });
        // waitForStarted() tells only that the process exists. An answer from its instance server
        // shows that it has come far enough to be used.
        QTRY_VERIFY_WITH_TIMEOUT(skarbo::test::instanceServerAnswers(), 30000);

        // The text on white, where the drag below goes.
        QLabel window;
        // Without a frame the set geometry is all content, and staying on top keeps other windows
        // from covering the text.
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window.setStyleSheet(QStringLiteral("background: white"));
        window.setAlignment(Qt::AlignCenter);
        window.setPixmap(skarbo::test::textCapture(QStringLiteral("Skarbo 2026")));
        // Covers x 250 to 849 and y 200 to 499, so the pointer moved to 300, 250 below stands 50
        // pixels inside its top-left corner.
        window.setGeometry(250, 200, 600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Exposed does not yet mean that the pixels are on the screen, and the capture takes what
        // is there.
        QTest::qWait(300);

        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+o")});
        QTRY_VERIFY_WITH_TIMEOUT(overlayVisible(skarbo.processId()), 10000);
        QVERIFY(dragSelection(10, Qt::white));
        QTRY_VERIFY_WITH_TIMEOUT(clipboardText().contains(QStringLiteral("Skarbo 2026")), 60000);

        // Its libraries and the translation are mapped from the staged tree, nothing from the build tree.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(skarbo.processId()));
        // The map exists only while the process lives, so it is read before the guard stops the
        // program.
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromUtf8(maps.readAll());
        // The closing slash keeps a sibling folder whose name merely begins like the build
        // folder's from matching.
        QVERIFY2(!mapped.contains(QStringLiteral(SKARBO_TEST_BUILD_DIR "/")), "a file of the build tree is mapped");
        for (const char *name : {"/libskarbo_core.so", "/libskarbo_program.so", "/libonnxruntime.so.1", "/skarbo_en.qm"}) {
            // The path is the last field of a maps line, so the pattern takes a run without
            // spaces, from a slash to the end of the line, that ends in the wanted name. Escaping
            // makes the dots in names such as libonnxruntime.so.1 literal.
            const QRegularExpressionMatch path =
                QRegularExpression(QStringLiteral(" (/\\S*%1)$").arg(QRegularExpression::escape(QLatin1String(name))),
                                   QRegularExpression::MultilineOption)
                    .match(mapped);
            QVERIFY2(path.hasMatch(), name);
            QVERIFY2(path.captured(1).startsWith(m_prefix.path() + QLatin1Char('/')), qPrintable(path.captured(1)));
        }
    }
};

SKARBO_TEST_MAIN(TestInstalledTree)
#include "test_installed_tree.moc"
