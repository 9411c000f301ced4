#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QImage;

// One decoded symbol: ZBar's name of its type ("Unknown" when it has none) and its text.
using QrScanResult = QPair<QString, QString>;

// QR codes and barcodes through ZBar, which is loaded at run time. Without the library the
// feature reports itself unavailable and nothing else changes. GUI thread only.
class QrBarcodeScanner
{
public:
    // Loads the library on the first call and remembers the answer for the process.
    static bool isAvailable();
    // Every symbol in the image, in ZBar's order; empty when there is none or anything fails.
    static QList<QrScanResult> scan(const QImage &image);

    // The data bytes of one symbol as text: ASCII, else UTF-8, else GBK, else Shift-JIS,
    // else Latin-1 (the local 8-bit encoding when no GBK decoder exists).
    static QString decodeSymbolData(const QByteArray &data);

    // The places tried in turn: beside the program, its "../third_party/zbar" sibling, then
    // the system's library search (an entry without a slash).
    static QStringList candidatePaths();
    // Tests: try only these candidates from now on and forget the cached answer.
    static void setCandidatePathsForTesting(const QStringList &candidates);

private:
    struct Functions;
    static const Functions &loadZBar();
};
