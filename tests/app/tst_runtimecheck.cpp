/*
 * Checks that the runtime probe names the libraries that cannot be loaded, and that the dialog
 * listing them opens the download address only on the download button. The probe tests either pass
 * made-up groups of candidate names or redirect where the real libraries are looked for, then
 * compare the names reported. The dialog blocks its caller, so the answer is queued first and runs
 * inside the box's own event loop. Opened addresses are diverted to a recording slot, so no
 * browser starts.
 */
#include "app/RuntimeCheck.h"

#include "ocr/OrtApi.h"
#include "ocr/QrBarcodeScanner.h"
#include "support/TestMain.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class TestRuntimeCheck : public QObject
{
    Q_OBJECT

public slots:
    void openUrl(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> m_opened;

    // Answers the next modal box with the button of the given text, after reading it.
    void answerBox(const QString &buttonText, QString &title, QString &text, bool &downloadIsDefault)
    {
        // Must be queued before the dialog call, which returns only once the box is closed. The
        // button text is copied because the caller's temporary is gone when the timer fires; the
        // other arguments are references and must outlive the box.
        QTimer::singleShot(0, this, [&, buttonText] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            downloadIsDefault = box->defaultButton() && box->defaultButton()->text() == QString::fromUtf8("立即下载安装");
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == buttonText)
                    b->click();
            }
        });
    }

private slots:
    void probeListsMissingNamesInOrder()
    {
        // The old entry must vanish: the list is replaced, not appended to. One loadable candidate
        // satisfies a group, so "second" passes through libc.so.6, and a failed group is reported
        // by its own name, not its candidates'.
        QStringList missing{"stale entry"};
        QVERIFY(!checkRuntimeDependencies({{"first", {"libskarbo-none.so.7"}},
                                           {"second", {"/nonexistent/libc.so.6", "libc.so.6"}},
                                           {"third", {"libskarbo-none.so.3", "/nonexistent/libskarbo-none.so.3"}}},
                                          missing));
        QCOMPARE(missing, QStringList({"first", "third"}));
    }

    // What the program loads while it runs: ONNX Runtime beside the program, ZBar.
    void probesTheLibrariesLoadedAtRunTime()
    {
        const QString bin = qEnvironmentVariable("SKARBO_TEST_BIN_DIR");
        if (!QFileInfo::exists(bin + QStringLiteral("/libonnxruntime.so.1")))
            QSKIP("ONNX Runtime is not beside the program");
        QStringList missing;
        ortapi::setLibraryFolder(bin.toStdString());
        QVERIFY2(checkRuntimeDependencies(requiredRuntimeLibraries(), missing), qPrintable(missing.join(' ')));

        // An empty folder hides ONNX Runtime even where it is installed.
        QTemporaryDir empty;
        ortapi::setLibraryFolder(empty.path().toStdString());
        QVERIFY(!checkRuntimeDependencies(requiredRuntimeLibraries(), missing));
        QCOMPARE(missing, QStringList{"libonnxruntime.so.1"});

        QrBarcodeScanner::setCandidatePathsForTesting({empty.path() + QStringLiteral("/libzbar.so.0")});
        QVERIFY(!checkRuntimeDependencies(requiredRuntimeLibraries(), missing));
        QCOMPARE(missing, QStringList({"libonnxruntime.so.1", "libzbar.so.0"}));
    }

    void dialogOffersTheDownload()
    {
        // The handler is found by slot name, so openUrl must stay invokable.
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        QString title, text;
        bool downloadIsDefault = false;

        answerBox(QString::fromUtf8("稍后提醒"), title, text, downloadIsDefault);
        QVERIFY(!showRuntimeMissingDialog({"libskarbo-none.so.7"}));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(title, QString::fromUtf8("Skarbo - 缺少运行时组件"));
        QVERIFY(text.startsWith(QString::fromUtf8("<h3>检测到缺少运行时组件</h3>")));
        QVERIFY(text.contains(QString::fromUtf8("<pre>  • libskarbo-none.so.7\n</pre>")));
        QVERIFY(downloadIsDefault);

        answerBox(QString::fromUtf8("立即下载安装"), title, text, downloadIsDefault);
        QVERIFY(showRuntimeMissingDialog({"a<b>.so", "libskarbo-none.so.7"}));
        QVERIFY(text.contains(QString::fromUtf8("<pre>  • a&lt;b&gt;.so\n  • libskarbo-none.so.7\n</pre>")));
        // Exactly one address: the first dialog, answered with "later", added none.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(runtimeDownloadAddress())});
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
};

SKARBO_TEST_MAIN(TestRuntimeCheck)
#include "tst_runtimecheck.moc"
