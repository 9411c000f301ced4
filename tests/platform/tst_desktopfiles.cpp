// Opening addresses with the desktop: the opener's verdict reaches the caller.
#include "support/TestMain.h"

#include "platform/DesktopFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class DesktopFilesTest : public QObject
{
    Q_OBJECT

    QByteArray m_path;

private slots:
    void initTestCase()
    {
        m_path = qgetenv("PATH");
        // Qt's own search for a browser would find one named here.
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    void cleanup() { qputenv("PATH", m_path); }

    // An opener (a fake xdg-open) that ends with 0 took the address; one that ends with an
    // error found no application, and so does a desktop without any opener or browser. A local
    // address reaches the opener as a path.
    void openersVerdict_data()
    {
        QTest::addColumn<bool>("opener");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("fails");
        const QUrl page(QStringLiteral("https://example.invalid/releases?tag=v2"));
        const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/tmp/a folder/历史"));
        QTest::newRow("page opened") << true << 0 << page << page.toString() << false;
        QTest::newRow("no browser") << true << 3 << page << page.toString() << true;
        QTest::newRow("folder opened") << true << 0 << folder << QStringLiteral("/tmp/a folder/历史") << false;
        QTest::newRow("no file manager") << true << 4 << folder << QStringLiteral("/tmp/a folder/历史") << true;
        QTest::newRow("no opener at all") << false << 0 << page << QString() << true;
    }
    void openersVerdict()
    {
        QFETCH(bool, opener);
        QFETCH(int, exitCode);
        QFETCH(QUrl, address);
        QFETCH(QString, argument);
        QFETCH(bool, fails);
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        if (opener) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1'\nexit %2\n")
                             .arg(seen)
                             .arg(exitCode)
                             .toUtf8());
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        qputenv("PATH", bin.path().toLocal8Bit());

        QObject context;
        int failures = 0;
        DesktopFiles::openAddress(address, &context, [&failures] { ++failures; });
        if (fails) {
            QTRY_COMPARE(failures, 1);
        } else {
            // The opener has ended and its verdict been taken once its process is gone.
            QTRY_VERIFY(context.findChildren<QProcess *>().isEmpty());
            QCoreApplication::processEvents();
            QCOMPARE(failures, 0);
        }
        if (opener) {
            // Written before the opener ended.
            QFile file(seen);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), argument);
        }
    }

    // A failure is not reported to a caller that is gone.
    void goneContextHearsNothing()
    {
        QTemporaryDir bin;
        qputenv("PATH", bin.path().toLocal8Bit());
        int failures = 0;
        auto *context = new QObject;
        DesktopFiles::openAddress(QUrl(QStringLiteral("https://example.invalid/")), context, [&failures] { ++failures; });
        delete context;
        QObject later;
        DesktopFiles::openAddress(QUrl(QStringLiteral("https://example.invalid/")), &later, [&failures] { failures += 10; });
        QTRY_COMPARE(failures, 10);
    }
};

SKARBO_TEST_MAIN(DesktopFilesTest)
#include "tst_desktopfiles.moc"
