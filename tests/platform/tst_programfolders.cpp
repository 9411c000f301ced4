#include "support/TestMain.h"

#include "platform/ProgramFolders.h"

#include <QDir>
#include <QTemporaryDir>

// The program's files are found from the folder of the executable: beside it in the build
// tree, in lib/skarbo and share/skarbo beside its bin/ folder when installed.
class ProgramFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("data");
        QTest::newRow("build tree") << QStringList{"bin/models", "bin/translations"} << "bin" << "bin";
        // lib/skarbo and share/skarbo unless configured otherwise.
        const QString runtime = QDir::cleanPath(QStringLiteral("bin/" SKARBO_RUNTIME_DIR_FROM_BIN));
        const QString data = QDir::cleanPath(QStringLiteral("bin/" SKARBO_DATA_DIR_FROM_BIN));
        QTest::newRow("installed") << QStringList{"bin", runtime + "/models", data + "/translations"} << runtime << data;
        // A shared bin/ folder without the package's folders beside it keeps everything beside the executable.
        QTest::newRow("no folders of ours") << QStringList{"bin", "lib/other", "share/other"} << "bin" << "bin";
    }
    void layouts()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, runtime);
        QFETCH(QString, data);
        QTemporaryDir root;
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const QString bin = root.filePath(QStringLiteral("bin"));
        QCOMPARE(ProgramFolders::runtimeFolder(bin), root.filePath(runtime));
        QCOMPARE(ProgramFolders::dataFolder(bin), root.filePath(data));
    }
};

SKARBO_TEST_MAIN(ProgramFoldersTest)
#include "tst_programfolders.moc"
