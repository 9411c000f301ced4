#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTest>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace skarbo::test {

// Points every per-user folder of the process (and the temporary folder) into a fresh
// private folder, so that a test never reads or writes the real profile.
class IsolatedProfile
{
public:
    IsolatedProfile()
    {
        const char *base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/skarbo-test-XXXXXX";
        char *made = ::mkdtemp(tmpl.data());
        m_root = QString::fromLocal8Bit(made ? made : "/tmp/skarbo-test-fallback");
        for (const char *sub : {"data", "cache", "config", "tmp", "runtime"})
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(sub));
        QDir(m_root + QStringLiteral("/runtime")).removeRecursively();
        QDir().mkpath(m_root + QStringLiteral("/runtime"));
        QFile::setPermissions(m_root + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_DATA_HOME", (m_root + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (m_root + QStringLiteral("/cache")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_root + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (m_root + QStringLiteral("/runtime")).toLocal8Bit());
        qputenv("TMPDIR", (m_root + QStringLiteral("/tmp")).toLocal8Bit());
        // Never the user's session bus, nor through it the desktop's keyring: a test that needs
        // a bus starts its own (support/PrivateSessionBus.h). This address leads nowhere.
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_root + QStringLiteral("/runtime/no-session-bus")).toLocal8Bit());
        // Network peers of tests live on 127.0.0.1: the release manifest never comes from a mirror.
        for (const char *name : {"SKARBO_UPDATE_MANIFEST_GITEE", "SKARBO_UPDATE_MANIFEST_GITHUB"}) {
            if (!qEnvironmentVariableIsSet(name))
                qputenv(name, "http://127.0.0.1:9/latest.json");
        }
    }
    ~IsolatedProfile()
    {
        if (!qEnvironmentVariableIsSet("SKARBO_KEEP_TEST_PROFILE"))
            QDir(m_root).removeRecursively();
    }
    QString root() const { return m_root; }

private:
    QString m_root;
};

} // namespace skarbo::test

// The application with the program's identity, and the test object run in it.
#define SKARBO_TEST_RUN(TestObject)                                                                                   \
    QApplication app(argc, argv);                                                                                      \
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));                                                    \
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));                                              \
    TestObject tc;                                                                                                     \
    QTEST_SET_MAIN_SOURCE_PATH                                                                                         \
    return QTest::qExec(&tc, argc, argv);

// Like QTEST_MAIN, inside a private profile, with the program's identity set.
#define SKARBO_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        skarbo::test::IsolatedProfile profile;                                                                         \
        SKARBO_TEST_RUN(TestObject)                                                                                    \
    }
