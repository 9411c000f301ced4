// QR codes made by qrencode and an EAN-13 barcode drawn from its bar pattern, read back
// through the real ZBar library; the decoding rule for byte data; a missing or incomplete
// library.

#include "ocr/QrBarcodeScanner.h"
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A QR code of these bytes (8-bit mode), `scale` pixels per module.
QImage makeQr(const QByteArray &data, int scale = 6)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("qr.png"));
    QProcess qrencode;
    qrencode.start(QStringLiteral("qrencode"),
                   {QStringLiteral("-8"), QStringLiteral("-s"), QString::number(scale), QStringLiteral("-o"), out});
    if (!qrencode.waitForStarted(30000))
        return QImage();
    qrencode.write(data);
    qrencode.closeWriteChannel();
    qrencode.waitForFinished(30000);
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// EAN-13 modules: left guard, six digits by the first digit's parity, centre, six right
// digits, right guard; each module `scale` pixels wide.
QImage makeEan13(const QString &digits, int scale = 3)
{
    static const char *l[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                              "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char *g[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                              "0111001", "0000101", "0010001", "0001001", "0010111"};
    static const char *parity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                   "LGGLLG", "LGGGLL", "LGLGLL", "LGLGGL", "LGGLGL"};
    QString bits = QStringLiteral("101");
    const int first = digits[0].digitValue();
    for (int i = 1; i <= 6; ++i) {
        const int d = digits[i].digitValue();
        bits += QLatin1String(parity[first][i - 1] == 'L' ? l[d] : g[d]);
    }
    bits += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i) {
        QString r = QLatin1String(l[digits[i].digitValue()]);
        for (QChar &c : r)
            c = c == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        bits += r;
    }
    bits += QStringLiteral("101");
    const int quiet = 12 * scale;
    QImage image(bits.size() * scale + 2 * quiet + 1, 80, QImage::Format_RGB32); // odd width on purpose
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < bits.size(); ++i) {
        if (bits[i] == QLatin1Char('1'))
            p.fillRect(quiet + i * scale, 10, scale, 60, Qt::black);
    }
    return image;
}

// The images side by side on a white canvas whose width is not a multiple of four.
QImage sideBySide(const QImage &a, const QImage &b)
{
    QImage canvas(a.width() + b.width() + 43, std::max(a.height(), b.height()) + 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.drawImage(10, 10, a);
    p.drawImage(a.width() + 31, 10, b);
    return canvas;
}

} // namespace

class TestQrBarcodeScanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QrBarcodeScanner::isAvailable(), "libzbar.so.0 is part of the set-up");
    }

    void codesAreReadInTheirEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ASCII") << QByteArray("https://example.org/a?b=1") << QStringLiteral("https://example.org/a?b=1");
        QTest::newRow("UTF-8 Chinese") << QString::fromUtf8("二维码识别测试").toUtf8() << QString::fromUtf8("二维码识别测试");
        // "中文测试" in GBK: not valid UTF-8.
        QTest::newRow("GBK Chinese") << QByteArray("\xd6\xd0\xce\xc4\xb2\xe2\xca\xd4") << QString::fromUtf8("中文测试");
        // "テストｱ" in Shift-JIS: neither UTF-8 nor GBK (the half-width kana is a lone GBK lead byte).
        QTest::newRow("Shift-JIS") << QByteArray("\x83\x65\x83\x58\x83\x67\xb1") << QString::fromUtf8("テストｱ");
    }
    void codesAreReadInTheirEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QImage qr = makeQr(bytes);
        QVERIFY(!qr.isNull());
        // Padded on a canvas of odd width, so that image rows carry spare bytes.
        QImage canvas(qr.width() + 7, qr.height() + 5, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter(&canvas).drawImage(3, 2, qr);
        const QList<QrScanResult> results = QrBarcodeScanner::scan(canvas);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].first, QStringLiteral("QR-Code"));
        QCOMPARE(results[0].second, expected);
    }

    void twoCodesAndABarcode()
    {
        const QImage two = sideBySide(makeQr("first"), makeQr("second"));
        QList<QrScanResult> results = QrBarcodeScanner::scan(two);
        QStringList texts;
        for (const QrScanResult &r : results)
            texts << r.second;
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

        results = QrBarcodeScanner::scan(makeEan13(QStringLiteral("4006381333931")));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0], qMakePair(QStringLiteral("EAN-13"), QStringLiteral("4006381333931")));

        QImage blank(120, 90, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(QrBarcodeScanner::scan(blank).isEmpty());
        QVERIFY(QrBarcodeScanner::scan(QImage()).isEmpty());
    }

    void decodingRule_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero byte keeps the full length") << QByteArray("a\0b", 3) << QString(QStringLiteral("a")) + QChar(0) + QLatin1Char('b');
        QTest::newRow("neither UTF-8, GBK nor Shift-JIS: Latin-1") << QByteArray("\xff\xfe\xff") << QString::fromLatin1("\xff\xfe\xff");
    }
    void decodingRule()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(QrBarcodeScanner::decodeSymbolData(bytes), expected);
    }

    // Runs last: the candidates stay replaced.
    void missingOrIncompleteLibraryIsUnavailable()
    {
        QTemporaryDir empty;
        QrBarcodeScanner::setCandidatePathsForTesting({empty.filePath(QStringLiteral("libzbar.so.0"))});
        QVERIFY(!QrBarcodeScanner::isAvailable());
        QVERIFY(QrBarcodeScanner::scan(makeQr("x")).isEmpty());

        // A library that loads but is not ZBar.
        QrBarcodeScanner::setCandidatePathsForTesting({QStringLiteral("libz.so.1")});
        QTest::ignoreMessage(QtWarningMsg, "[QrBarcodeScanner] Failed to resolve zbar_image_scanner_create");
        QVERIFY(!QrBarcodeScanner::isAvailable());
    }
};

SKARBO_TEST_MAIN(TestQrBarcodeScanner)
#include "test_qr_barcode_scanner.moc"
