// Component download: mirrors in turn against a local server, checksum, safe unpacking into
// place, flattening, cancel, presence tests, the progress dialog and the silent chain at start.
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/ComponentDownloader.h"
#include "mainwindow/DownloadProgressDialog.h"
#include "mainwindow/MainWindow.h"
#include "ocr/OcrEngine.h"
#include "ocr/OcrModelDownload.h"
#include "platform/FakeKeyGrabber.h"
#include "platform/PrivateTempDir.h"
#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

// Runs the component downloader and its progress dialog against a local HTTP server whose replies
// are scripted by each test, then checks signals, requested paths, installed files and what is
// left on disk. Helpers build tar archives byte by byte, so that entries can be served which an
// ordinary archiver would not write. Both mirrors point at the same server under different path
// prefixes, which is how the order of requests shows which mirror was asked. Environment
// variables, the server and the component marks are shared by the whole process, so init() or the
// test itself has to put them back. The last tests go through the dialog, the recognition hook and
// the start sequence of MainWindow, which is reached through the small access class below.
class MainWindowTestAccess
{
public:
    static void autoDownload(MainWindow &w) { w.autoDownloadComponents(); }
};

using skarbo::test::HttpScriptedReply;
using skarbo::test::LocalHttpServer;
using Type = ComponentDownloader::ComponentType;

namespace {

// One entry of a hand-made ustar archive, so that names and kinds no archiver would write
// ("../x", "/x", links, devices) can be served.
struct TarEntry
{
    // At most 99 bytes reach the header; a longer name is cut without notice.
    QByteArray name;
    char kind = '0'; // '0' file, '5' folder, '1' hard link, '2' symbolic link, '3' character device
    // Written for kind '0' only; for other kinds the bytes are ignored and the size field is 0.
    QByteArray content;
    // Target of a hard or symbolic link, cut at 99 bytes like the name.
    QByteArray link;
};

// Writes width - 1 octal digits padded with zeros and leaves the last byte of the field alone; in
// a zeroed header that byte ends the number. 0644 in a field of 8 gives "0000644". The value must
// fit: of a longer number only the leading digits would be copied.
void putOctal(char *field, int width, qint64 value)
{
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    std::memcpy(field, digits.constData(), size_t(width - 1));
}

// Builds an uncompressed ustar archive: for each entry a 512-byte header, then the content padded
// to whole blocks. The replies call it a zip, but bsdtar recognises the format by its content, not
// by name or type.
QByteArray tarArchive(const QList<TarEntry> &entries)
{
    QByteArray out;
    for (const TarEntry &entry : entries) {
        // Starting from zeros ends the text fields and leaves the unused ones empty, so only the
        // fields that matter are set below.
        char header[512] = {};
        std::memcpy(header, entry.name.constData(), size_t(qMin<qsizetype>(entry.name.size(), 99)));
        putOctal(header + 100, 8, entry.kind == '5' ? 0755 : 0644);
        putOctal(header + 108, 8, 0);
        putOctal(header + 116, 8, 0);
        // Only kind '0' is followed by data. A size on a link or folder would make a reader skip
        // that many bytes and lose the next header.
        putOctal(header + 124, 12, entry.kind == '0' ? entry.content.size() : 0);
        // A fixed time keeps the output identical for identical entries. The pinned checksum test
        // relies on it, as it builds the archive once to serve it and again to hash it.
        putOctal(header + 136, 12, 1700000000);
        header[156] = entry.kind;
        std::memcpy(header + 157, entry.link.constData(), size_t(qMin<qsizetype>(entry.link.size(), 99)));
        // Six bytes, so the terminating zero of the magic is copied too; the version after it is
        // two digits without one.
        std::memcpy(header + 257, "ustar", 6);
        std::memcpy(header + 263, "00", 2);
        // Major and minor device numbers, which have a meaning for device entries only.
        if (entry.kind == '3') {
            putOctal(header + 329, 8, 1);
            putOctal(header + 337, 8, 3);
        }
        // The checksum is defined over the header with its own field read as eight spaces, so this
        // must come after every other field and before the sum.
        std::memset(header + 148, ' ', 8);
        unsigned sum = 0;
        // Summed as unsigned bytes: with a signed char, the bytes of a non-ASCII name would be
        // subtracted.
        for (unsigned char c : header)
            sum += c;
        // Width 7 writes six digits and leaves the last two spaces as the end of the number. Six
        // digits always suffice: 512 bytes of 255 add up to 130560, octal 377000.
        putOctal(header + 148, 7, sum);
        out.append(header, 512);
        if (entry.kind == '0') {
            out.append(entry.content);
            // Fills up to the next multiple of 512: "det-new" has 7 bytes and gets 505 zeros. The
            // outer remainder turns the 512 of a full last block, or of empty content, into 0.
            out.append(QByteArray((512 - entry.content.size() % 512) % 512, '\0'));
        }
    }
    // Two zero blocks mark the end of a tar archive.
    out.append(QByteArray(1024, '\0'));
    return out;
}

// The three files that make the models complete. The prefix puts them in a folder, and the tag
// goes into the content, so "det-new" can be told from a "det-old" already on disk.
QList<TarEntry> modelFiles(const QByteArray &prefix = QByteArray(), const QByteArray &tag = "new")
{
    return {{prefix + "det.onnx", '0', "det-" + tag, {}},
            {prefix + "rec.onnx", '0', "rec-" + tag, {}},
            {prefix + "ocr_dict.txt", '0', "dict-" + tag, {}}};
}

// A file that cannot be opened reads as empty, so a comparison with non-empty content also proves
// that the file exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders and replaces an existing file. QVERIFY in a helper returns from
// the helper only: the failure is recorded, but the calling test runs on.
void writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    // Adds the owner's execute bit to the existing permissions; the shell scripts that stand in
    // for programs need it to be found and started.
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// With chunked set, the body goes out in two halves and no length is sent. The second half starts
// where the first ends, so an odd size loses no byte.
HttpScriptedReply archiveReply(const QByteArray &body, bool chunked = false)
{
    HttpScriptedReply reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/zip")));
    if (chunked)
        reply.parts = {body.left(body.size() / 2), body.mid(body.size() / 2)};
    else
        reply.parts = {body};
    return reply;
}

// A models archive in two parts with a pause between them (no length sent).
HttpScriptedReply slowArchive(int pauseMs)
{
    HttpScriptedReply reply = archiveReply(tarArchive(modelFiles()), true);
    // The pause decides what a test can see: 20000 ms outlasts the 10 s waits, so such a transfer
    // ends only by being stopped, while 600 or 1500 ms lets it finish after the checks made on the
    // way.
    reply.pauseMs = pauseMs;
    return reply;
}

// Built as every client builds it: no parent, deleted on close.
DownloadProgressDialog *clientDialog(Type type)
{
    auto *dialog = new DownloadProgressDialog(type, nullptr);
    // The dialog deletes itself, so a test must not delete it and watches it through a QPointer
    // that turns null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

HttpScriptedReply notFound()
{
    return HttpScriptedReply::json(404, "{}");
}

QString sha256(const QByteArray &data)
{
    // Lower-case hex, the form in which the tests pin a checksum in the environment.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Answers the next message box with the given button and records its title and text.
struct BoxAnswerer
{
    // One entry for each box answered, in order. An empty list at the end of a test shows that no
    // box came up while this object lived.
    QStringList titles;
    QStringList texts;
    QMessageBox::StandardButton button = QMessageBox::Ok;
    // A member, so the ticks end with the object; the lambda holds a pointer to this object and
    // must not run after it.
    QTimer timer;

    // Must exist before the action that opens the box: a modal box blocks its caller in an event
    // loop of its own, and only a timer already running can answer it from there.
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : button(answer)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Every visible message box is answered, not just the first, for as long as the object
            // lives. Two answerers alive at once would compete for the same box.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    titles << box->windowTitle();
                    texts << box->text();
                    // A box without the wanted button is dismissed, so an unexpected box shows up
                    // in the recorded titles instead of hanging the test.
                    if (QAbstractButton *answer = box->button(button))
                        answer->click();
                    else
                        box->reject();
                }
            }
        });
        timer.start();
    }
};

} // namespace

// Each test gets an empty application folder, while the server lives for the whole run. Most tests
// queue replies, start a download, wait for an outcome signal and then compare the requests and
// the folder contents.
class TestComponentDownloader : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    // Replaced by init() before each test and freed after the last one; it stays null until the
    // first init().
    QTemporaryDir *m_app = nullptr;
    // The search path from before the first test. Several tests replace PATH to hide or swap the
    // unpacker, and init() brings it back.
    QByteArray m_path;

    QString models() const { return m_app->path() + "/models"; }
    // The path the server sees for the first mirror: the prefix set in initTestCase(), then the
    // release folder and the archive name.
    QString gitee(Type type = ComponentDownloader::OcrModels) const
    {
        return "/gitee/releases/download/components-v1.0.0/" + ComponentDownloader::archiveName(type);
    }
    QString github(Type type = ComponentDownloader::OcrModels) const
    {
        return "/github/releases/download/components-v1.0.0/" + ComponentDownloader::archiveName(type);
    }
    // In order of arrival, so comparing the whole list checks the number of requests and their
    // order at once.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const auto &request : m_server.requests)
            paths << QString::fromLatin1(request.path());
        return paths;
    }
    // What a transfer or unpacking could leave behind: work files in the application folder and
    // the downloaded models archive in the private temporary folder. The names begin with a dot,
    // so they are listed only with the Hidden filter.
    QStringList leftovers() const
    {
        QStringList names = QDir(m_app->path()).entryList({".skarbo-*"}, QDir::AllEntries | QDir::Hidden);
        if (QFileInfo::exists(PrivateTempDir::filePath("ocr-models.zip")))
            names << "ocr-models.zip";
        return names;
    }

private slots:
    void initTestCase()
    {
        // The server has to listen before its address goes into the mirror variables below.
        QVERIFY(m_server.listen());
        qputenv("SKARBO_MIRROR_PRIMARY", m_server.url("/gitee").toUtf8());
        qputenv("SKARBO_MIRROR_SECONDARY", m_server.url("/github").toUtf8());
        m_path = qgetenv("PATH");
    }

    // The new folder is also given to OcrEngine, since models and tools are looked for there.
    // Mirror variables and queued replies are not reset here: a test that changes the mirrors puts
    // them back itself, and one that queues replies should see them used up.
    void init()
    {
        delete m_app;
        m_app = new QTemporaryDir;
        OcrEngine::setApplicationFolder(m_app->path());
        m_server.requests.clear();
        // A checksum pinned by an earlier test would make the archives of the next one fail.
        qunsetenv("SKARBO_OCR_MODELS_SHA256");
        qputenv("PATH", m_path);
    }

    void cleanupTestCase() { delete m_app; }

    // One scripted reply for each request expected, so the length of the list also says how many
    // mirrors are asked. An empty status list means that the messages are not compared.
    void mirrorsAreTriedInTurn_data()
    {
        QTest::addColumn<QList<HttpScriptedReply>>("replies");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("status");

        const QByteArray good = tarArchive(modelFiles());
        const QString switching = "Gitee 下载失败，正在切换到 GitHub...";
        QTest::newRow("first 404, second serves")
            << QList<HttpScriptedReply>{notFound(), archiveReply(good)} << false << true
            << QStringList{"正在连接服务器 (Gitee)...", switching, "正在连接服务器 (GitHub)...", "下载完成，正在解压...",
                           "安装完成！"};
        QTest::newRow("both 404") << QList<HttpScriptedReply>{notFound(), notFound()} << false << false
                                  << QStringList{"正在连接服务器 (Gitee)...", switching, "正在连接服务器 (GitHub)..."};
        // The first archive is well formed and arrives in full, but its content does not match the
        // pinned checksum. That has to count as a failure of the mirror, so the second one is
        // asked.
        QTest::newRow("first serves a changed archive")
            << QList<HttpScriptedReply>{archiveReply(tarArchive(modelFiles({}, "evil"))), archiveReply(good)} << true
            << true << QStringList();
        QTest::newRow("no length sent, first mirror")
            << QList<HttpScriptedReply>{archiveReply(good, true)} << false << true << QStringList();
    }

    void mirrorsAreTriedInTurn()
    {
        QFETCH(QList<HttpScriptedReply>, replies);
        QFETCH(bool, pin);
        QFETCH(bool, installed);
        QFETCH(QStringList, status);
        // The archive is built anew for the hash, which matches the served one because the same
        // entries give the same bytes.
        if (pin)
            qputenv("SKARBO_OCR_MODELS_SHA256", sha256(tarArchive(modelFiles())).toLatin1());
        for (const auto &reply : replies)
            m_server.enqueue(reply);

        ComponentDownloader downloader;
        QSignalSpy finished(&downloader, &ComponentDownloader::downloadFinished);
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        QSignalSpy progress(&downloader, &ComponentDownloader::downloadProgress);
        QSignalSpy messages(&downloader, &ComponentDownloader::statusMessage);
        downloader.startDownload(ComponentDownloader::OcrModels);
        downloader.startDownload(ComponentDownloader::OcrModels); // ignored while a transfer runs
        // Waits for either outcome, so an unexpected failure ends the wait at once instead of
        // running into the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size() + failed.size(), 1, 10000);
        QTest::qWait(700); // no second outcome, no further mirror
        QCOMPARE(finished.size() + failed.size(), 1);

        QCOMPARE(finished.size(), installed ? 1 : 0);
        QStringList expectedPaths{gitee()};
        if (replies.size() > 1)
            expectedPaths << github();
        QCOMPARE(requestedPaths(), expectedPaths);
        if (installed) {
            QCOMPARE(readAll(models() + "/det.onnx"), QByteArray("det-new"));
            QCOMPARE(readAll(models() + "/ocr_dict.txt"), QByteArray("dict-new"));
            QVERIFY(ComponentDownloader::isOcrModelsAvailable());
        } else {
            const QString error = failed.first().at(1).toString();
            // The second signal argument is the error text; "(2/2)" says that both mirrors were
            // tried.
            QVERIFY2(error.startsWith("所有下载源均失败 (2/2)：\n\n最后错误："), qPrintable(error));
            QVERIFY(error.endsWith("\n\n请检查：\n1. 网络连接是否正常\n2. 防火墙设置\n3. 稍后重试"));
            QVERIFY(!QFileInfo::exists(models() + "/det.onnx"));
        }
        QStringList texts;
        for (const auto &args : messages)
            texts << args.at(0).toString();
        // How many progress texts appear depends on how the data arrives, so they are taken out
        // before the fixed sequence is compared.
        texts.removeIf([](const QString &text) { return text.startsWith("正在下载: "); });
        if (!status.isEmpty())
            QCOMPARE(texts, status);
        // Without a length there is no percentage to report, so no progress signal is expected.
        // Comparing with a QByteArray compares the text of the tag, not its address.
        if (QTest::currentDataTag() == QByteArray("no length sent, first mirror"))
            QCOMPARE(progress.size(), 0);
        QCOMPARE(leftovers(), QStringList());

        // A finished downloader starts again from the first mirror.
        if (installed) {
            // Also covers a run that ended on the second mirror: the next start must go back to
            // the first. A pin set above still holds, and this archive matches it.
            m_server.requests.clear();
            m_server.enqueue(archiveReply(tarArchive(modelFiles())));
            downloader.startDownload(ComponentDownloader::OcrModels);
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
            QCOMPARE(requestedPaths(), QStringList{gitee()});
        }
    }

    void progressIsReported()
    {
        // Each file holds just over 200000 bytes and takes 200704 with header and padding; three
        // of them and the 1024 closing bytes make 603136, which is shown as 0.6 MB.
        const QByteArray good = tarArchive(modelFiles({}, QByteArray(200000, 'x')));
        m_server.enqueue(archiveReply(good));
        ComponentDownloader downloader;
        QSignalSpy finished(&downloader, &ComponentDownloader::downloadFinished);
        QSignalSpy progress(&downloader, &ComponentDownloader::downloadProgress);
        QSignalSpy messages(&downloader, &ComponentDownloader::statusMessage);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(!progress.isEmpty());
        // The last signal must carry the full size and 100 percent, however many came before it.
        QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(good.size()));
        QCOMPARE(progress.last().at(2).toInt(), 100);
        bool shown = false;
        for (const auto &args : messages)
            shown = shown || args.at(0).toString() == "正在下载: 0.6 MB / 0.6 MB (100%)";
        QVERIFY(shown);
    }

    // Both rows name hosts ending in .invalid, a reserved suffix that never resolves. The first
    // lacks a checksum, the second has one but uses plain http to a host that is not local; either
    // way no mirror remains to be asked.
    void unsafeSourcesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("primary");
        QTest::addColumn<QByteArray>("secondary");
        QTest::addColumn<QByteArray>("pin");
        QTest::newRow("https without a pinned checksum")
            << QByteArray("https://gitee.invalid/o/r") << QByteArray("https://github.invalid/o/r") << QByteArray();
        QTest::newRow("plain http with a checksum")
            << QByteArray("http://gitee.invalid/o/r") << QByteArray("http://github.invalid/o/r")
            << QByteArray("00ff");
    }

    void unsafeSourcesAreRefused()
    {
        QFETCH(QByteArray, primary);
        QFETCH(QByteArray, secondary);
        QFETCH(QByteArray, pin);
        qputenv("SKARBO_MIRROR_PRIMARY", primary);
        qputenv("SKARBO_MIRROR_SECONDARY", secondary);
        if (!pin.isEmpty())
            qputenv("SKARBO_OCR_MODELS_SHA256", pin);
        ComponentDownloader downloader;
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        // Must be announced before the call. QtTest also fails the test if the message never
        // comes, so this checks the log line as well.
        QTest::ignoreMessage(QtCriticalMsg, "[ComponentDownloader] No download URLs configured for type: 0");
        downloader.startDownload(ComponentDownloader::OcrModels);
        // Checked without waiting: with no usable mirror the failure is reported inside
        // startDownload().
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(1).toString(), QString("没有配置下载源"));
        // init() does not reset the mirrors, so later tests depend on these two lines.
        qputenv("SKARBO_MIRROR_PRIMARY", m_server.url("/gitee").toUtf8());
        qputenv("SKARBO_MIRROR_SECONDARY", m_server.url("/github").toUtf8());
    }

    // Every row but the last two holds one entry that must spoil the whole archive, even where the
    // three model files themselves are in order.
    void unsafeArchivesInstallNothing_data()
    {
        QTest::addColumn<QList<TarEntry>>("entries");
        QTest::newRow("entry climbing out") << (modelFiles() << TarEntry{"../escaped.txt", '0', "x", {}});
        QTest::newRow("absolute entry")
            << (modelFiles() << TarEntry{QFile::encodeName(QDir::tempPath()) + "/abs.txt", '0', "x", {}});
        // The regular det.onnx is left out, so the link is the only entry of that name and not a
        // duplicate of a good file.
        QTest::newRow("symbolic link") << (modelFiles().mid(1) << TarEntry{"det.onnx", '2', {}, "/etc/passwd"});
        QTest::newRow("hard link") << (modelFiles() << TarEntry{"extra.onnx", '1', {}, "det.onnx"});
        QTest::newRow("device") << (modelFiles() << TarEntry{"null.txt", '3', {}, {}});
        // det.onnx is missing from the archive although an older one is already installed; the
        // installed file must not make up for it.
        QTest::newRow("a required file missing") << modelFiles().mid(1);
        QTest::newRow("only subfolder without models")
            << QList<TarEntry>{{"docs/", '5', {}, {}}, {"docs/readme.md", '0', "r", {}}};
    }

    void unsafeArchivesInstallNothing()
    {
        QFETCH(QList<TarEntry>, entries);
        // An older model is in place first, to show that a refused archive neither replaces it nor
        // adds the good files beside it.
        writeFile(models() + "/det.onnx", "det-old");
        m_server.enqueue(archiveReply(tarArchive(entries)));
        ComponentDownloader downloader;
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.first().at(1).toString(), QString("解压文件失败"));
        // Lists folders and hidden files too, so a partly unpacked entry of any name would show.
        QCOMPARE(QDir(models()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"det.onnx"});
        QCOMPARE(readAll(models() + "/det.onnx"), QByteArray("det-old"));
        QVERIFY(!QFileInfo::exists(m_app->path() + "/escaped.txt"));
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + "/abs.txt"));
        QCOMPARE(leftovers(), QStringList());
    }

    // The model files may lie at the top or inside a single folder; in both cases they must end up
    // directly in the models folder.
    void modelsAreFlattenedFromOneFolder_data()
    {
        QTest::addColumn<QList<TarEntry>>("entries");
        QTest::newRow("files at the top") << (modelFiles() << TarEntry{"docs/", '5', {}, {}}
                                                           << TarEntry{"docs/readme.md", '0', "r", {}});
        QTest::newRow("one top folder") << (QList<TarEntry>{{"ocr-models/", '5', {}, {}}} << modelFiles("ocr-models/"));
        // There is no entry for the folder itself here; it exists only as part of the file names.
        QTest::newRow("one top folder, named ./") << modelFiles("./v1/");
    }

    void modelsAreFlattenedFromOneFolder()
    {
        QFETCH(QList<TarEntry>, entries);
        writeFile(models() + "/det.onnx", "det-old");
        // Not part of the component: installing may replace its own files but has to leave others
        // in the folder alone.
        writeFile(models() + "/keep.txt", "mine");
        m_server.enqueue(archiveReply(tarArchive(entries)));
        ComponentDownloader downloader;
        QSignalSpy finished(&downloader, &ComponentDownloader::downloadFinished);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        // The list is sorted by name and must hold the three models and the kept file only, so
        // neither "docs" nor the top folder of the archive may come along.
        QCOMPARE(QDir(models()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"det.onnx", "keep.txt", "ocr_dict.txt", "rec.onnx"}));
        QCOMPARE(readAll(models() + "/det.onnx"), QByteArray("det-new"));
        QCOMPARE(readAll(models() + "/keep.txt"), QByteArray("mine"));
        QCOMPARE(leftovers(), QStringList());
    }

    // The tools go into the application folder itself. The archive gives them mode 0644, so being
    // executable afterwards must come from the installation, not from the archive.
    void ffmpegToolsInstallRunnable()
    {
        const QString script = "#!/bin/sh\necho tool\n";
        m_server.enqueue(archiveReply(tarArchive({{"ffmpeg", '0', script.toUtf8(), {}},
                                                  {"ffprobe", '0', script.toUtf8(), {}},
                                                  {"README.txt", '0', "r", {}}})));
        ComponentDownloader downloader;
        QSignalSpy finished(&downloader, &ComponentDownloader::downloadFinished);
        downloader.startDownload(ComponentDownloader::FFmpegTools);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(requestedPaths(), QStringList{gitee(ComponentDownloader::FFmpegTools)});
        QVERIFY(QFileInfo(m_app->path() + "/ffmpeg").isExecutable());
        QVERIFY(QFileInfo(m_app->path() + "/ffprobe").isExecutable());
        QVERIFY(!QFileInfo::exists(m_app->path() + "/README.txt"));
        // Points the search path at a folder that does not exist, so only the copies beside the
        // program can satisfy the test. It must come after the installation, which finds the
        // unpacker through PATH.
        qputenv("PATH", QFile::encodeName(m_app->path() + "/nothing"));
        QVERIFY(ComponentDownloader::isFfmpegAvailable());
    }

    void withoutTheUnpackerTheArchiveIsRemoved()
    {
        m_server.enqueue(archiveReply(tarArchive(modelFiles())));
        // The download needs no outside program and succeeds; unpacking then fails because bsdtar
        // is not found, and the archive already on disk must still be removed.
        qputenv("PATH", QFile::encodeName(m_app->path() + "/empty"));
        ComponentDownloader downloader;
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.first().at(1).toString(), QString("解压文件失败"));
        QCOMPARE(leftovers(), QStringList());
    }

    void cancelFailsTheMirror()
    {
        // The first mirror trickles; a cancel counts as its failure and the second is asked.
        m_server.enqueue(slowArchive(20000));
        m_server.enqueue(archiveReply(tarArchive(modelFiles())));
        ComponentDownloader downloader;
        QSignalSpy finished(&downloader, &ComponentDownloader::downloadFinished);
        downloader.startDownload(ComponentDownloader::OcrModels);
        // The request must have arrived, otherwise the cancel would not meet a running transfer.
        QTRY_COMPARE(m_server.requests.size(), 1);
        downloader.cancel();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(requestedPaths(), (QStringList{gitee(), github()}));
    }

    // A mirror that sends more than an archive may be (without end, or announced so) is given up
    // at the limit and the next one tried; nothing of the transfer stays behind.
    void oversizedDownloadsStopAtTheLimit_data()
    {
        QTest::addColumn<HttpScriptedReply>("reply");
        HttpScriptedReply endless = archiveReply(QByteArray());
        // archiveReply() puts in one empty part, which is dropped before the real parts are added.
        endless.parts.clear();
        // With the limit of 1 MB, four parts reach it exactly and the fifth goes over.
        for (int i = 0; i < 40; ++i) // 10 MB in parts sharing one buffer, no length sent
            endless.parts << QByteArray(256 * 1024, '\0');
        endless.pauseMs = 2;
        QTest::newRow("a body without end") << endless;
        QTest::newRow("announced larger") << archiveReply(QByteArray(2 * 1024 * 1024, '\0'));
    }
    void oversizedDownloadsStopAtTheLimit()
    {
        QFETCH(HttpScriptedReply, reply);
        // A handler instead of queued replies, so both mirrors give the same answer however often
        // they are asked.
        m_server.setHandler([reply](const auto &) { return reply; });
        ComponentDownloader downloader;
        // The first number limits the download, the second the unpacked size. A 0 does not mean
        // that nothing is allowed: the next test passes 0 here and still downloads more than 3 MB.
        downloader.setSizeLimits(1024 * 1024, 0);
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        // The server is shared, so the handler must go before the next test queues its replies.
        m_server.setHandler({});
        const QString error = failed.first().at(1).toString();
        QVERIFY2(error.startsWith("所有下载源均失败 (2/2)：\n\n最后错误：下载的文件超过 1 MB，已停止下载"), qPrintable(error));
        QCOMPARE(requestedPaths(), (QStringList{gitee(), github()}));
        QCOMPARE(leftovers(), QStringList());
        // Not even an empty folder may exist, since nothing was ever unpacked.
        QVERIFY(!QFileInfo::exists(models()));
    }

    // An archive that would unpack to more than the limit is refused before anything is
    // written, with a clear message; no empty models folder stays behind.
    void archiveUnpackingTooLargeInstallsNothing()
    {
        QList<TarEntry> entries = modelFiles();
        // One file of 3 MB exceeds the unpacking limit of 1 MB set below; the other two files stay
        // tiny.
        entries[0].content = QByteArray(3 * 1024 * 1024, '\0');
        m_server.enqueue(archiveReply(tarArchive(entries)));
        ComponentDownloader downloader;
        downloader.setSizeLimits(0, 1024 * 1024);
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.first().at(1).toString(), QString("解压文件失败：解压后的文件超过 1 MB"));
        QVERIFY(!QFileInfo::exists(models()));
        QCOMPARE(leftovers(), QStringList());
    }

    // An archive of more entries than a component has is refused from its listing, before
    // anything of it is unpacked, with a clear message; one at the cap still installs.
    void archiveEntriesAreCapped_data()
    {
        // The count includes the three model files, so the two rows differ by a single empty file.
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("installed");
        QTest::newRow("at the cap") << ComponentDownloader::kMaxArchiveEntries << true;
        QTest::newRow("one past the cap") << ComponentDownloader::kMaxArchiveEntries + 1 << false;
    }
    void archiveEntriesAreCapped()
    {
        QFETCH(int, entries);
        QFETCH(bool, installed);
        // Looked up before PATH is replaced; afterwards the search would find the wrapper, which
        // would then start itself.
        const QString realUnpacker = QStandardPaths::findExecutable("bsdtar");
        QVERIFY(!realUnpacker.isEmpty());
        // The unpacker, noting what it is asked to do ("-tf", "-tvf", "-xf").
        const QString bin = m_app->path() + "/logbin";
        // Writes the first argument to a log beside the script, then hands over to the real
        // unpacker with all arguments unchanged. echo and exec are built into the shell, so the
        // narrowed PATH does not matter to them.
        writeFile(bin + "/bsdtar", ("#!/bin/sh\necho \"$1\" >> \"$0.log\"\nexec " + realUnpacker + " \"$@\"\n").toUtf8(), true);
        qputenv("PATH", QFile::encodeName(bin));
        QList<TarEntry> archive = modelFiles();
        // Adds empty files until the count is right. The current size gives each its own name,
        // from "empty/3" on.
        while (archive.size() < entries)
            archive.append({"empty/" + QByteArray::number(archive.size()), '0', {}, {}});
        m_server.enqueue(archiveReply(tarArchive(archive)));
        ComponentDownloader downloader;
        QSignalSpy finished(&downloader, &ComponentDownloader::downloadFinished);
        QSignalSpy failed(&downloader, &ComponentDownloader::downloadFailed);
        downloader.startDownload(ComponentDownloader::OcrModels);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size() + failed.size(), 1, 20000);
        const QList<QByteArray> asked = readAll(bin + "/bsdtar.log").split('\n');
        // "-xf" is the call that writes files. It must be in the log exactly when the archive is
        // accepted, which shows that the refusal comes from the listing alone.
        QCOMPARE(asked.contains("-xf"), installed);
        if (installed) {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(readAll(models() + "/det.onnx"), QByteArray("det-new"));
        } else {
            QCOMPARE(failed.first().at(1).toString(), QString("解压文件失败：压缩包中的条目超过 1000 个"));
            QVERIFY(!QFileInfo::exists(models()));
        }
        QCOMPARE(leftovers(), QStringList());
    }

    // Unpacking runs beside the window, which keeps answering: a cancel stops it, and nothing
    // is installed or left behind.
    void cancelWhileUnpacking()
    {
        const QString realUnpacker = QStandardPaths::findExecutable("bsdtar");
        QVERIFY(!realUnpacker.isEmpty());
        // By its full name: the PATH below holds the slow unpacker alone, and a sleep that is not
        // found would let the loop run out at once.
        const QString sleep = QStandardPaths::findExecutable("sleep");
        QVERIFY(!sleep.isEmpty());
        const QString bin = m_app->path() + "/slowbin";
        // Waits for the go-ahead (at most 60 s, longer than a busy machine takes to the cancel),
        // then unpacks.
        writeFile(bin + "/bsdtar",
                  ("#!/bin/sh\ni=0\nwhile [ ! -e \"$0.go\" ] && [ $i -lt 1200 ]; do " + sleep
                   + " 0.05; i=$((i+1)); done\nexec " + realUnpacker + " \"$@\"\n")
                      .toUtf8(),
                  true);
        // Set after both lookups above, as neither the real unpacker nor sleep can be found
        // through this folder.
        qputenv("PATH", QFile::encodeName(bin));
        m_server.enqueue(archiveReply(tarArchive(modelFiles())));
        auto *dialog = clientDialog(ComponentDownloader::OcrModels);
        QPointer<DownloadProgressDialog> guard(dialog);
        QSignalSpy canceled(dialog, &DownloadProgressDialog::downloadCanceled);
        dialog->show();
        dialog->startDownload();
        // The second label is the one with the status text, so this depends on the order in which
        // the dialog creates its labels.
        QLabel *status = dialog->findChildren<QLabel *>().at(1);
        QTRY_COMPARE(status->text(), QString("下载完成，正在解压..."));

        // Created before the click, because click() returns only once the question has been
        // answered.
        BoxAnswerer yes(QMessageBox::Yes);
        dialog->findChild<QPushButton *>()->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(canceled.size(), 1);
        // Gives the go-ahead after the cancel. An unpacker still alive would now carry on and
        // leave files, so the short wait and the checks below show that it was stopped.
        writeFile(bin + "/bsdtar.go", QByteArray());
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(models()));
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(yes.titles, QStringList{"取消下载"}); // no error box followed
    }

    void presenceAndRegister()
    {
        writeFile(models() + "/det.onnx", "d");
        writeFile(models() + "/rec.onnx", "r");
        // Two of the three files are not enough; the dictionary counts as much as the models.
        QVERIFY(!ComponentDownloader::isOcrModelsAvailable());
        writeFile(models() + "/ocr_dict.txt", "t");
        QVERIFY(ComponentDownloader::isOcrModelsAvailable());

        // ffmpeg alone is not enough, beside the program or on the search path.
        const QString bin = m_app->path() + "/bin";
        qputenv("PATH", QFile::encodeName(bin));
        // Only one of the two tools, on the search path; the second goes beside the program
        // further down, which shows that each is looked for in both places.
        writeFile(bin + "/ffmpeg", "#!/bin/sh\n", true);
        QVERIFY(!ComponentDownloader::isFfmpegAvailable());
        writeFile(m_app->path() + "/ffprobe", "#!/bin/sh\n", true);
        QVERIFY(ComponentDownloader::isFfmpegAvailable());

        // The mark is a flag, not a counter: after two marks a single clear is enough.
        ComponentDownloader::markDownloading(ComponentDownloader::FFmpegTools);
        ComponentDownloader::markDownloading(ComponentDownloader::FFmpegTools);
        ComponentDownloader::clearDownloading(ComponentDownloader::FFmpegTools);
        QVERIFY(!ComponentDownloader::isDownloading(ComponentDownloader::FFmpegTools));
    }

    // --- the progress dialog ---

    void dialogCancelAsksFirst()
    {
        m_server.enqueue(slowArchive(1500));
        auto *dialog = clientDialog(ComponentDownloader::OcrModels);
        dialog->setBackgroundMode(true);
        QPointer<DownloadProgressDialog> guard(dialog);
        QSignalSpy completed(dialog, &DownloadProgressDialog::downloadCompleted);
        QSignalSpy canceled(dialog, &DownloadProgressDialog::downloadCanceled);
        // The component counts as downloading before startDownload() is called.
        QVERIFY(ComponentDownloader::isDownloading(ComponentDownloader::OcrModels));
        dialog->show();
        dialog->startDownload();
        QTRY_COMPARE(m_server.requests.size(), 1);

        {
            // Lives in a block of its own, so that it is gone before the next answerer starts.
            // After "No" the transfer has to go on to its normal end.
            BoxAnswerer no(QMessageBox::No);
            dialog->findChild<QPushButton *>()->click();
            QCOMPARE(no.titles, QStringList{"取消下载"});
            QCOMPARE(no.texts, QStringList{"确定要取消下载吗？"});
        }
        // Offscreen there is no tray: success shows a box instead of the balloon.
        BoxAnswerer ok(QMessageBox::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(ok.titles, QStringList{"下载完成"});
        QCOMPARE(ok.texts, QStringList{"OCR 模型文件 下载并安装成功！"});
        QCOMPARE(canceled.size(), 0);
        QVERIFY(!ComponentDownloader::isDownloading(ComponentDownloader::OcrModels));
        QVERIFY(ComponentDownloader::isOcrModelsAvailable());
    }

    void dialogCancelOnTheSecondMirror()
    {
        // The first mirror fails at once, so the cancel below meets the transfer from the second.
        m_server.enqueue(notFound());
        m_server.enqueue(slowArchive(20000));
        auto *dialog = clientDialog(ComponentDownloader::FFmpegTools);
        QPointer<DownloadProgressDialog> guard(dialog);
        QSignalSpy canceled(dialog, &DownloadProgressDialog::downloadCanceled);
        dialog->show();
        dialog->startDownload();
        // Waits for the second request, so that the status text and the cancel belong to the
        // second mirror.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests.size(), 2, 5000);
        QCOMPARE(dialog->findChildren<QLabel *>().at(1)->text(), QString("正在连接服务器 (GitHub)..."));

        BoxAnswerer yes(QMessageBox::Yes);
        dialog->findChild<QPushButton *>()->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(canceled.size(), 1);
        // Leaves time for a late error box or another request. Unlike cancel() on the bare
        // downloader, a cancel in the dialog must not lead to a further mirror.
        QTest::qWait(800);
        QCOMPARE(yes.titles, QStringList{"取消下载"}); // no error box followed
        QCOMPARE(m_server.requests.size(), 2);
        QVERIFY(!ComponentDownloader::isDownloading(ComponentDownloader::FFmpegTools));
    }

    void dialogClosedDuringTransfer()
    {
        m_server.enqueue(slowArchive(20000));
        auto *dialog = clientDialog(ComponentDownloader::OcrModels);
        QPointer<DownloadProgressDialog> guard(dialog);
        QSignalSpy canceled(dialog, &DownloadProgressDialog::downloadCanceled);
        dialog->show();
        dialog->startDownload();
        QTRY_COMPARE(m_server.requests.size(), 1);
        // Wanted only for its record: closing the window directly should bring up no box at all.
        BoxAnswerer any(QMessageBox::Ok);
        dialog->close();
        QTRY_VERIFY(guard.isNull());
        // Closing stops the transfer but is not reported as a cancel; that signal belongs to the
        // confirmed button.
        QCOMPARE(canceled.size(), 0);
        QTest::qWait(800);
        QCOMPARE(any.titles, QStringList()); // neither a question nor an error
        QCOMPARE(m_server.requests.size(), 1);
        QVERIFY(!ComponentDownloader::isDownloading(ComponentDownloader::OcrModels));
    }

    // Mirrors that fail: the downloader's error and the hint to check the network. No mirror
    // that may be used (https without a pinned checksum): no blame on the network, but where
    // the files go to be installed by hand.
    void dialogReportsFailure_data()
    {
        // The "%1" in an expected ending stands for the target folder, which is known only once
        // init() has made the folder for the row.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("mirrors not found") << int(ComponentDownloader::FFmpegTools) << true
                                           << "视频编码组件 下载失败：\n所有下载源均失败 (2/2)"
                                           << "\n\n请检查网络连接后重试。";
        QTest::newRow("models without a verified source")
            << int(ComponentDownloader::OcrModels) << false
            << "OCR 模型文件 无法下载：此版本没有配置经过校验的下载源。"
            << "请手动将 det.onnx、rec.onnx、ocr_dict.txt 放入以下文件夹：\n%1";
        QTest::newRow("ffmpeg without a verified source")
            << int(ComponentDownloader::FFmpegTools) << false << "视频编码组件 无法下载：此版本没有配置经过校验的下载源。"
            << "或手动将 ffmpeg、ffprobe 放入以下文件夹：\n%1";
    }
    void dialogReportsFailure()
    {
        QFETCH(int, type);
        QFETCH(bool, verified);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // The models belong in their own folder, the tools directly in the application folder.
        if (end.contains("%1"))
            end = end.arg(type == ComponentDownloader::OcrModels ? models() : m_app->path());
        if (verified) {
            m_server.enqueue(notFound());
            m_server.enqueue(notFound());
        } else {
            // https without a checksum: neither mirror may be used, so the dialog fails without
            // sending a request.
            qputenv("SKARBO_MIRROR_PRIMARY", "https://gitee.invalid/o/r");
            qputenv("SKARBO_MIRROR_SECONDARY", "https://github.invalid/o/r");
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("No download URLs configured"));
        }
        auto *dialog = clientDialog(Type(type));
        QPointer<DownloadProgressDialog> guard(dialog);
        // Set up before startDownload(), as a failure without any mirror is raised during that
        // call.
        BoxAnswerer ok(QMessageBox::Ok);
        dialog->show();
        dialog->startDownload();
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
        qputenv("SKARBO_MIRROR_PRIMARY", m_server.url("/gitee").toUtf8());
        qputenv("SKARBO_MIRROR_SECONDARY", m_server.url("/github").toUtf8());
        QCOMPARE(ok.titles, QStringList{"下载失败"});
        // value(0) gives an empty string if no box was recorded, so the check fails instead of
        // reading past the list.
        QVERIFY2(ok.texts.value(0).startsWith(start), qPrintable(ok.texts.value(0)));
        QVERIFY2(ok.texts.value(0).endsWith(end), qPrintable(ok.texts.value(0)));
        // The word for network may appear only when mirrors were really asked; without a usable
        // source it would mislead the user.
        QCOMPARE(ok.texts.value(0).contains("网络"), verified);
    }

    // The background download that local recognition offers: a non-modal dialog, and the engine
    // sees the new models as soon as they are in place.
    void recognitionModelHook()
    {
        MainWindow::installComponentDownloadHooks();
        // The engine must take note of the new, empty folder first, otherwise it could still
        // answer from an earlier test.
        OcrEngine::refreshModelAvailability();
        QVERIFY(!OcrEngine::isAvailable());
        // The pause keeps the transfer open while the checks look for the dialog.
        m_server.enqueue(slowArchive(600));
        BoxAnswerer ok(QMessageBox::Ok);
        QVERIFY(OcrModelDownload::startInBackground());
        QVERIFY(OcrModelDownload::isDownloading());
        QPointer<DownloadProgressDialog> dialog;
        // The hook hands out no pointer, so the dialog is found among the top-level windows.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<DownloadProgressDialog *>(top))
                dialog = found;
        }
        QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
        QCOMPARE(ok.titles, QStringList{"下载完成"});
        QVERIFY(!OcrModelDownload::isDownloading());
        // The test does not refresh the engine after the download, so a true result shows that the
        // installed hooks did.
        QVERIFY(OcrEngine::isAvailable());
        QCOMPARE(OcrEngine::getUnavailableReason(), QString());
        // The hooks are global; empty ones keep later tests from starting a real dialog.
        OcrModelDownload::setHooks({}, {});
    }

    // --- the silent chain at start ---

    void silentChain_data()
    {
        // Each row gives the exact log lines in order, since the silent sequence has no window to
        // look at.
        QTest::addColumn<bool>("modelsThere");
        QTest::addColumn<bool>("mirrorServes");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<QStringList>("lines");
        const QString ffmpegThere = "[MainWindow] FFmpeg already installed, skipping download";
        const QString warmup = "[OcrEngine] 🔥 Starting background warmup...";
        QTest::newRow("both present") << true << false << false
                                      << QStringList{"[MainWindow] OCR Models already installed, skipping download",
                                                     "[MainWindow] 🔥 Starting OCR engine warmup (models exist)...",
                                                     warmup, ffmpegThere};
        // After the models are fetched the warmup starts, and then the sequence moves on to
        // FFmpeg, which is found in place.
        QTest::newRow("models fetched")
            << false << true << false
            << QStringList{"[MainWindow] Starting silent download: OCR Models (18 MB)",
                           "[MainWindow] ✅ OCR Models downloaded successfully (silent)",
                           "[MainWindow] 🔥 Starting OCR engine warmup...", warmup,
                           "[MainWindow] OCR completed, starting FFmpeg download...", ffmpegThere};
        // A failure ends the sequence: no warmup and no FFmpeg line may follow.
        QTest::newRow("no network") << false << false << false
                                    << QStringList{"[MainWindow] Starting silent download: OCR Models (18 MB)",
                                                   "[MainWindow] ❌ OCR Models download failed (silent):"};
        QTest::newRow("dialog downloading") << false << false << true
                                            << QStringList{"[MainWindow] OCR Models already downloading, skipping"};
    }

    void silentChain()
    {
        QFETCH(bool, modelsThere);
        QFETCH(bool, mirrorServes);
        QFETCH(bool, dialogOpen);
        QFETCH(QStringList, lines);
        if (modelsThere) {
            for (const auto &entry : modelFiles())
                writeFile(models() + "/" + entry.name, entry.content);
        }
        // The tools are there in every row, so any request counted below belongs to the models.
        writeFile(m_app->path() + "/ffmpeg", "#!/bin/sh\n", true);
        writeFile(m_app->path() + "/ffprobe", "#!/bin/sh\n", true);
        OcrEngine::refreshModelAvailability();
        if (mirrorServes)
            m_server.enqueue(archiveReply(tarArchive(modelFiles())));
        else
            m_server.setHandler([](const auto &) { return notFound(); });
        // The mark alone takes the place of an open dialog, since it is what makes the silent
        // download step aside.
        if (dialogOpen)
            ComponentDownloader::markDownloading(ComponentDownloader::OcrModels);

        // Installed before the window is built, so that the test does not take real keys from the
        // desktop.
        GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>());
        // Static because a message handler is a plain function pointer and its lambda can capture
        // nothing; it is therefore emptied for each row.
        static QStringList seen;
        seen.clear();
        QtMessageHandler previous = nullptr;
        {
            MainWindow window;
            // Installed after the window is built, so messages from its constructor are not
            // recorded.
            previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
                // Keeps the lines about the two components and the warmup, without the "====="
                // banners. A failure line is cut after its first colon, because the reason that
                // follows varies.
                if ((m.startsWith("[MainWindow] ") && (m.contains("OCR") || m.contains("FFmpeg")) && !m.contains("====="))
                    || m.startsWith("[OcrEngine] 🔥 Starting"))
                    seen << (m.contains("failed (silent):") ? m.section(':', 0, 0) + ":" : m);
            });
            MainWindowTestAccess::autoDownload(window);
            // The condition covers the whole "or": rows that ask a mirror, and the one with an
            // open dialog, wait 2500 ms, while only "both present" waits 1500.
            QTest::qWait(mirrorServes || !modelsThere ? 2500 : 1500);
        }
        qInstallMessageHandler(previous);
        m_server.setHandler({});
        // Joined into one text, so a mismatch shows the sequence and not just the first differing
        // entry.
        QCOMPARE(seen.join('\n'), lines.join('\n'));
        // No request when the models are there or a dialog has them, one when the first mirror
        // serves, two when both answer 404.
        QCOMPARE(m_server.requests.size(), modelsThere || dialogOpen ? 0 : mirrorServes ? 1 : 2);
        QVERIFY(!ComponentDownloader::isDownloading(ComponentDownloader::OcrModels) || dialogOpen);
        // The mark outlives the window and the test, so it is taken away here for the next row.
        ComponentDownloader::clearDownloading(ComponentDownloader::OcrModels);
        QCOMPARE(ComponentDownloader::isOcrModelsAvailable(), modelsThere || mirrorServes);
    }
};

// The test class is declared in a source file, so the moc output with its meta-object has to be
// included after it.
SKARBO_TEST_MAIN(TestComponentDownloader)
#include "test_component_downloader.moc"
