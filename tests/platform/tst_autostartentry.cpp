// The XDG autostart entry: its Exec line under the Desktop Entry quoting rules, and switching.
#include "platform/AutoStartEntry.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

class TestAutoStartEntry : public QObject
{
    Q_OBJECT

private slots:
    void execLineQuotesAndEscapes_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");
        // Inside double quotes ", `, $ and \ take a backslash; the key file then doubles every
        // backslash, and "%" becomes "%%".
        QTest::newRow("plain") << "/usr/bin/skarbo" << "\"/usr/bin/skarbo\" --autostart";
        QTest::newRow("spaces") << "/opt/My Apps/skarbo" << "\"/opt/My Apps/skarbo\" --autostart";
        QTest::newRow("double quote") << "/opt/a\"b/skarbo" << "\"/opt/a\\\\\"b/skarbo\" --autostart";
        QTest::newRow("backslash") << "/opt/a\\b/skarbo" << "\"/opt/a\\\\\\\\b/skarbo\" --autostart";
        QTest::newRow("percent") << "/opt/100%/skarbo" << "\"/opt/100%%/skarbo\" --autostart";
        QTest::newRow("dollar and backtick") << "/opt/$HOME`x`/skarbo" << "\"/opt/\\\\$HOME\\\\`x\\\\`/skarbo\" --autostart";
    }

    void execLineQuotesAndEscapes()
    {
        QFETCH(QString, executable);
        QFETCH(QString, exec);
        QCOMPARE(AutoStartEntry::execLine(executable), exec);
    }

    void switchingWritesAndRemovesTheEntry()
    {
        AutoStartEntry *entry = AutoStartEntry::instance();
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/autostart/Skarbo.desktop");
        QCOMPARE(entry->location(), path);
        QVERIFY(!entry->isEnabled());
        // Switching off what is not there is no failure.
        QVERIFY(entry->setEnabled(false, QString()));

        const QString executable = QStringLiteral("/opt/My Apps/skarbo");
        QVERIFY(entry->setEnabled(true, executable));
        QVERIFY(entry->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Desktop Entry]\nType=Application\nName=Skarbo\n"
                                            "Exec=\"/opt/My Apps/skarbo\" --autostart\n"));
        file.close();
        // Written in one piece: nothing else is left in the folder.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Skarbo.desktop")});

        QVERIFY(entry->setEnabled(false, executable));
        QVERIFY(!entry->isEnabled());
        QVERIFY(!QFile::exists(path));
    }
};

SKARBO_TEST_MAIN(TestAutoStartEntry)
#include "tst_autostartentry.moc"
