// The name a save ends under and when a file there may be replaced.
#include "support/DialogAnswerer.h"
#include "support/TestMain.h"
#include "ui/saving/SaveTarget.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using skarbo::test::DialogAnswerer;
using skarbo::test::SeenDialog;

namespace {

QString imageName(const QString &chosen, const QString &filter)
{
    const QString suffix = SaveTarget::filterSuffix(filter);
    return SaveTarget::completed(chosen, QLatin1Char('.') + (suffix.isEmpty() ? QStringLiteral("png") : suffix),
                                 SaveTarget::namesImageFormat, SaveTarget::FormatSuffix::Kept);
}

} // namespace

class TestSaveTarget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void cleanup() { DialogAnswerer::cancelPending(); }

    // An image save: a suffix that names an image format chooses it; any other name keeps all
    // of itself and gets the suffix of the chosen filter (PNG under "all files").
    void imageNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("target");
        const QString png = QStringLiteral("PNG图片 (*.png)");
        const QString jpeg = QStringLiteral("JPEG图片 (*.jpg *.jpeg)");
        const QString any = QStringLiteral("所有文件 (*.*)");
        QTest::newRow("dotted name") << "/p/shot 1.5" << png << "/p/shot 1.5.png";
        QTest::newRow("version, jpeg filter") << "/p/v1.2" << jpeg << "/p/v1.2.jpg";
        QTest::newRow("word after the dot, any file") << "/p/report.final" << any << "/p/report.final.png";
        QTest::newRow("no suffix") << "/p/shot" << png << "/p/shot.png";
        QTest::newRow("trailing dot") << "/p/shot." << jpeg << "/p/shot.jpg";
        QTest::newRow("another format kept") << "/p/shot.jpg" << png << "/p/shot.jpg";
        QTest::newRow("capitals kept") << "/p/SHOT.PNG" << png << "/p/SHOT.PNG";
        QTest::newRow("pdf kept") << "/p/page.pdf" << png << "/p/page.pdf";
        // A format the save cannot write stays, so that the save can say so.
        QTest::newRow("gif kept") << "/p/anim.gif" << png << "/p/anim.gif";
        QTest::newRow("hidden name") << "/p/.shot" << png << "/p/.shot.png";
    }
    void imageNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, target);
        QCOMPARE(imageName(chosen, filter), target);
    }

    // The save dialog asked before returning the name of an existing file: no second question.
    // A file at a name the dialog did not return is asked about; "no" shows the dialog again
    // with that name, and a cancel there writes nothing.
    void asksOnlyAboutNamesTheDialogDidNotConfirm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxAnswer"); // empty: no question expected
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("replace");
        QTest::newRow("the dialog's own name") << "taken.png" << "" << true << true;
        QTest::newRow("completed name, replace") << "taken" << "替换" << true << true;
        QTest::newRow("completed name, choose again") << "taken" << "另选文件名" << false << false;
        QTest::newRow("free completed name") << "free" << "" << true << false;
    }
    void asksOnlyAboutNamesTheDialogDidNotConfirm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, boxAnswer);
        QFETCH(bool, written);
        QFETCH(bool, replace);
        QFile taken(path(QStringLiteral("taken.png")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        SeenDialog box;
        if (!boxAnswer.isEmpty())
            DialogAnswerer::answerMessageBox(boxAnswer, &box);
        QStringList asked;
        QList<bool> writes;
        const SaveTarget::Result result = SaveTarget::save(
            nullptr, path(typed),
            [&](const QString &proposed) {
                asked << proposed;
                return QString();
            },
            [](const QString &chosen) {
                return SaveTarget::completed(chosen, QStringLiteral(".png"), SaveTarget::namesImageFormat,
                                             SaveTarget::FormatSuffix::Kept);
            },
            [&](const QString &, bool mayReplace) {
                writes << mayReplace;
                return SaveTarget::Written::Done;
            },
            QStringLiteral("shot.png"));
        QCOMPARE(box.shown, !boxAnswer.isEmpty());
        if (box.shown) {
            QCOMPARE(box.title, QStringLiteral("确认替换"));
            QCOMPARE(box.text, QStringLiteral("“taken.png”已存在。\n要替换它吗？"));
            QVERIFY2(box.informativeText.contains(m_dir.path()), qPrintable(box.informativeText));
        }
        QCOMPARE(writes, written ? QList<bool>{replace} : QList<bool>());
        QCOMPARE(int(result.outcome), int(written ? SaveTarget::Result::Saved : SaveTarget::Result::Cancelled));
        QCOMPARE(asked, written ? QStringList() : QStringList{path(QStringLiteral("taken.png"))});
    }

    // A file that takes the name during a write that may not replace was asked about by nobody,
    // even when the dialog returned that name: the question comes before it is replaced.
    void aFileThatAppearsWhileWritingIsAskedAbout()
    {
        SeenDialog box;
        DialogAnswerer::answerMessageBox(QStringLiteral("替换"), &box);
        QList<bool> writes;
        const QString target = path(QStringLiteral("appears.png"));
        const SaveTarget::Result result = SaveTarget::save(
            nullptr, target, [](const QString &) { return QString(); }, [](const QString &chosen) { return chosen; },
            [&](const QString &, bool mayReplace) {
                writes << mayReplace;
                return mayReplace ? SaveTarget::Written::Done : SaveTarget::Written::Taken;
            },
            QStringLiteral("shot.png"));
        QCOMPARE(writes, (QList<bool>{false, true}));
        QVERIFY(box.shown);
        QCOMPARE(int(result.outcome), int(SaveTarget::Result::Saved));
        QCOMPARE(result.path, target);
    }

    // A name that starts with a dot would be a hidden file the file manager does not show,
    // whatever follows the dot (a suffix, the suffix twice, a word): the dialog comes again
    // with the default name in the chosen folder, on the image and on the video road.
    void aNameThatMakesAHiddenFileIsAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("suffix of the format") << ".png" << ".png" << true;
        QTest::newRow("suffix of another format") << ".mp4" << ".png" << true;
        QTest::newRow("a word after the dot") << ".shot" << ".png" << true;
        QTest::newRow("dot") << "." << ".png" << true;
        QTest::newRow("dots") << ".." << ".png" << true;
        QTest::newRow("dots and a suffix") << "...png" << ".png" << true;
        QTest::newRow("image suffix twice") << ".png.png" << ".png" << true;
        QTest::newRow("video suffix twice") << ".mp4.mp4" << ".mp4" << true;
        QTest::newRow("video suffix then another") << ".mkv.mp4" << ".mp4" << true;
        QTest::newRow("hidden name with a suffix") << ".shot.png" << ".png" << true;
        QTest::newRow("plain name") << "shot" << ".png" << false;
        QTest::newRow("plain video name") << "clip.mp4" << ".mp4" << false;
        QTest::newRow("dot inside the name") << "v1.2" << ".mp4" << false;
    }
    void aNameThatMakesAHiddenFileIsAskedAgain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, extension);
        QFETCH(bool, askedAgain);
        const bool video = extension == QLatin1String(".mp4");
        const QString defaultName = QStringLiteral("Skarbo_1") + extension;
        QStringList asked;
        QStringList written;
        const SaveTarget::Result result = SaveTarget::save(
            nullptr, m_dir.path() + QLatin1Char('/') + typed,
            [&](const QString &proposed) {
                asked << proposed;
                return proposed;
            },
            [&](const QString &chosen) {
                return SaveTarget::completed(chosen, extension,
                                             video ? SaveTarget::namesMediaFormat : SaveTarget::namesImageFormat,
                                             SaveTarget::FormatSuffix::Kept);
            },
            [&](const QString &target, bool) {
                written << target;
                return SaveTarget::Written::Done;
            },
            QStringLiteral("/elsewhere/") + defaultName);
        QCOMPARE(int(result.outcome), int(SaveTarget::Result::Saved));
        QCOMPARE(asked, askedAgain ? QStringList{path(defaultName)} : QStringList());
        QCOMPARE(written.size(), 1);
        QVERIFY2(!QFileInfo(written.first()).fileName().startsWith(QLatin1Char('.')), qPrintable(written.first()));
    }

    void filterSuffixes_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("one") << "MP4 视频 (*.mp4)" << "mp4";
        QTest::newRow("the first of two") << "JPEG图片 (*.jpg *.jpeg)" << "jpg";
        QTest::newRow("any file") << "所有文件 (*.*)" << "";
        QTest::newRow("star") << "All (*)" << "";
    }
    void filterSuffixes()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(SaveTarget::filterSuffix(filter), suffix);
    }
};

SKARBO_TEST_MAIN(TestSaveTarget)
#include "tst_savetarget.moc"
