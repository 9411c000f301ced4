/*
 * Finds QR codes and barcodes in an image with ZBar, which is opened at run time, so the program
 * also starts without it. loadZBar tries the candidate paths and fills a shared table of function
 * pointers, which isAvailable and scan both use. scan packs the image into grey bytes, lets ZBar
 * search them and passes each symbol's raw bytes through decodeSymbolData to get text. The loaded
 * table and the availability answer are kept between calls, and replacing the candidate list
 * renews both.
 */
#include "ocr/QrBarcodeScanner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QLibrary>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

// ZBar's C interface, as far as it is used here.
using ScannerCreate = void *(*)();
using ScannerDestroy = void (*)(void *);
using ScannerSetConfig = int (*)(void *, int symbology, int config, int value);
using ImageCreate = void *(*)();
using ImageDestroy = void (*)(void *);
using ImageSetFormat = void (*)(void *, unsigned long fourcc);
using ImageSetSize = void (*)(void *, unsigned width, unsigned height);
using ImageSetData = void (*)(void *, const void *data, unsigned long length, void *cleanup);
using ScanImage = int (*)(void *scanner, void *image);
using ImageFirstSymbol = const void *(*)(const void *);
using SymbolNext = const void *(*)(const void *);
using SymbolGetType = int (*)(const void *);
using SymbolGetData = const char *(*)(const void *);
using SymbolGetDataLength = unsigned (*)(const void *);
using GetSymbolName = const char *(*)(int);

constexpr int kAllSymbologies = 0; // ZBAR_NONE: the setting applies to every symbology
constexpr int kQrCode = 64;        // ZBAR_QRCODE
constexpr int kConfigEnable = 0;   // ZBAR_CFG_ENABLE
constexpr int kConfigBinary = 4;   // ZBAR_CFG_BINARY: QR data as raw bytes, unconverted
// The first character sits in the lowest byte: 0x59, 0x38, 0x30, 0x30 combine to 0x30303859. The
// format means one grey byte per pixel.
constexpr unsigned long kFourccY800 = 'Y' | ('8' << 8) | ('0' << 16) | (unsigned long)('0') << 24;

QStringList g_testCandidates;
bool g_useTestCandidates = false;
// Remembers the answer of isAvailable; setCandidatePathsForTesting sets it back to -1 so that the
// next call asks loadZBar again.
int g_available = -1; // -1 unknown, 0 no, 1 yes

// Strict conversion through iconv; false when the encoding is unknown (*known = false) or
// the bytes are not valid in it.
bool convertWithIconv(const char *encoding, const QByteArray &data, QString *out, bool *known)
{
    // iconv_open takes the target encoding first, then the source.
    iconv_t cd = iconv_open("UTF-8", encoding);
    if (cd == iconv_t(-1)) {
        *known = false;
        return false;
    }
    *known = true;
    // Four output bytes per input byte, plus some spare for very short input: 10 bytes of data get
    // a buffer of 56.
    std::vector<char> buffer(size_t(data.size()) * 4 + 16);
    char *in = const_cast<char *>(data.constData());
    size_t inLeft = size_t(data.size());
    char *outPtr = buffer.data();
    size_t outLeft = buffer.size();
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Success needs three things: no invalid sequence, no input left over, and a final call with
    // null input that writes out whatever the converter still holds. The descriptor is closed
    // afterwards in either case.
    const bool ok = rc != size_t(-1) && inLeft == 0 && iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (!ok)
        return false;
    *out = QString::fromUtf8(buffer.data(), qsizetype(buffer.size() - outLeft));
    return true;
}

// A conversion can succeed and still give nothing worth returning, so empty text and text with
// replacement characters are refused as well.
bool usable(const QString &text) { return !text.isEmpty() && !text.contains(QChar::ReplacementCharacter); }

} // namespace

// The pointers may be called only when loaded is true. A default-constructed table is the "no
// library" state that loadZBar starts from.
struct QrBarcodeScanner::Functions
{
    bool loaded = false;
    ScannerCreate scannerCreate = nullptr;
    ScannerDestroy scannerDestroy = nullptr;
    ScannerSetConfig scannerSetConfig = nullptr;
    ImageCreate imageCreate = nullptr;
    ImageDestroy imageDestroy = nullptr;
    ImageSetFormat imageSetFormat = nullptr;
    ImageSetSize imageSetSize = nullptr;
    ImageSetData imageSetData = nullptr;
    ScanImage scanImage = nullptr;
    ImageFirstSymbol imageFirstSymbol = nullptr;
    SymbolNext symbolNext = nullptr;
    SymbolGetType symbolGetType = nullptr;
    SymbolGetData symbolGetData = nullptr;
    SymbolGetDataLength symbolGetDataLength = nullptr;
    GetSymbolName getSymbolName = nullptr;
};

// Order matters, since loadZBar stops at the first library that opens: beside the program, then
// the third_party folder, then the bare name, which leaves the search to the system's loader.
QStringList QrBarcodeScanner::candidatePaths()
{
    if (g_useTestCandidates)
        return g_testCandidates;
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + QStringLiteral("/libzbar.so.0"), dir + QStringLiteral("/../third_party/zbar/libzbar.so.0"),
            QStringLiteral("libzbar.so.0")};
}

void QrBarcodeScanner::setCandidatePathsForTesting(const QStringList &candidates)
{
    g_testCandidates = candidates;
    g_useTestCandidates = true;
    g_available = -1;
}

// Returns a reference to the one static table. A later call with a different candidate list
// overwrites that table in place, so references obtained earlier see the new contents.
const QrBarcodeScanner::Functions &QrBarcodeScanner::loadZBar()
{
    // One table per candidate list: a loaded library stays loaded for the process.
    static Functions table;
    static QStringList tableCandidates;
    static bool tried = false;
    const QStringList candidates = candidatePaths();
    // A failed attempt is remembered too: with an unchanged list the libraries are not tried again
    // and the unloaded table is returned.
    if (tried && candidates == tableCandidates)
        return table;
    tried = true;
    tableCandidates = candidates;
    // Clears pointers from a previous list, so that a failure below cannot leave them marked as
    // loaded.
    table = Functions();

    QLibrary *library = nullptr;
    for (const QString &candidate : candidates) {
        auto *attempt = new QLibrary(candidate);
        if (attempt->load()) {
            qInfo() << "[QrBarcodeScanner] Loaded ZBar from:" << attempt->fileName();
            library = attempt;
            break;
        }
        qInfo() << "[QrBarcodeScanner] Tried:" << candidate << "->" << attempt->errorString();
        delete attempt;
    }
    if (!library) {
        qWarning() << "[QrBarcodeScanner] Failed to load libzbar.so.0 from all candidate paths";
        return table;
    }

    bool complete = true;
    // Looks up one function and casts it to the type of its slot. After the first missing name the
    // remaining calls do nothing, so one warning is logged and complete stays false.
    auto resolve = [library, &complete](auto &slot, const char *name) {
        if (!complete)
            return;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library->resolve(name));
        if (!slot) {
            qWarning().noquote() << "[QrBarcodeScanner] Failed to resolve " + QLatin1String(name);
            complete = false;
        }
    };
    resolve(table.scannerCreate, "zbar_image_scanner_create");
    resolve(table.scannerDestroy, "zbar_image_scanner_destroy");
    resolve(table.scannerSetConfig, "zbar_image_scanner_set_config");
    resolve(table.imageCreate, "zbar_image_create");
    resolve(table.imageDestroy, "zbar_image_destroy");
    resolve(table.imageSetFormat, "zbar_image_set_format");
    resolve(table.imageSetSize, "zbar_image_set_size");
    resolve(table.imageSetData, "zbar_image_set_data");
    resolve(table.scanImage, "zbar_scan_image");
    resolve(table.imageFirstSymbol, "zbar_image_first_symbol");
    resolve(table.symbolNext, "zbar_symbol_next");
    resolve(table.symbolGetType, "zbar_symbol_get_type");
    resolve(table.symbolGetData, "zbar_symbol_get_data");
    resolve(table.symbolGetDataLength, "zbar_symbol_get_data_length");
    resolve(table.getSymbolName, "zbar_get_symbol_name");
    // The library stays loaded, so that the addresses stay valid.
    table.loaded = complete;
    return table;
}

bool QrBarcodeScanner::isAvailable()
{
    if (g_available < 0)
        g_available = loadZBar().loaded ? 1 : 0;
    return g_available == 1;
}

// Tries encodings from the strictest evidence to the weakest: plain ASCII, UTF-8, GBK, Shift_JIS,
// then Latin-1, which accepts any bytes. For example, C4 E3 is not valid UTF-8 because E3 cannot
// continue C4, so it goes on to GBK and becomes 你. Empty data gives an empty string.
QString QrBarcodeScanner::decodeSymbolData(const QByteArray &data)
{
    bool highBytes = false;
    for (char c : data) {
        if (uchar(c) >= 0x80) {
            highBytes = true;
            break;
        }
    }
    if (!highBytes)
        return QString::fromLatin1(data);

    const QString utf8 = QString::fromUtf8(data);
    // fromUtf8 does not fail on bad bytes but inserts replacement characters, so their absence
    // shows that the data was valid UTF-8.
    if (!utf8.contains(QChar::ReplacementCharacter))
        return utf8;

    QString text;
    bool known = false;
    // GBK comes before Shift_JIS, so bytes that are valid in both are read as GBK.
    if (convertWithIconv("GBK", data, &text, &known) && usable(text))
        return text;
    // This iconv has no GBK at all, which says nothing about the data; the system's local encoding
    // decides instead, and Shift_JIS is not tried.
    if (!known)
        return QString::fromLocal8Bit(data);
    bool sjisKnown = false;
    if (convertWithIconv("SHIFT_JIS", data, &text, &sjisKnown) && usable(text))
        return text;
    return QString::fromLatin1(data);
}

// Gives one pair of symbol type and text per symbol, in ZBar's order. A null image, a missing
// library or a failed scanner gives an empty list, the same as an image without codes.
QList<QrScanResult> QrBarcodeScanner::scan(const QImage &image)
{
    QList<QrScanResult> results;
    if (image.isNull()) {
        qWarning() << "[QrBarcodeScanner] Input image is null";
        return results;
    }
    const Functions &zbar = loadZBar();
    if (!zbar.loaded) {
        qWarning() << "[QrBarcodeScanner] ZBar library not available";
        return results;
    }

    // Grayscale8 holds one byte per pixel, which matches the Y800 format announced to ZBar below.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int width = grey.width();
    const int height = grey.height();
    qInfo() << "[QrBarcodeScanner] Scanning image" << width << "x" << height;

    void *scanner = zbar.scannerCreate();
    if (!scanner) {
        qWarning() << "[QrBarcodeScanner] Failed to create scanner";
        return results;
    }
    zbar.scannerSetConfig(scanner, kAllSymbologies, kConfigEnable, 1);
    // Raw bytes of QR data, so that the decoding rule above decides (ZBar's own conversion
    // garbles GBK text).
    zbar.scannerSetConfig(scanner, kQrCode, kConfigBinary, 1);

    void *zimage = zbar.imageCreate();
    zbar.imageSetFormat(zimage, kFourccY800);
    zbar.imageSetSize(zimage, unsigned(width), unsigned(height));
    // Rows of a QImage may be padded; ZBar wants them packed.
    QByteArray pixels(qsizetype(width) * height, Qt::Uninitialized);
    // A 10 pixel wide image has rows of 12 bytes in QImage; only the first 10 of each are copied,
    // so row y starts at y * 10 in the packed buffer.
    for (int y = 0; y < height; ++y)
        memcpy(pixels.data() + qsizetype(y) * width, grey.constScanLine(y), size_t(width));
    // With no cleanup function the buffer remains ours, and pixels has to stay alive and unchanged
    // until the image is destroyed.
    zbar.imageSetData(zimage, pixels.constData(), (unsigned long)pixels.size(), nullptr);

    const int count = zbar.scanImage(scanner, zimage);
    qInfo() << "[QrBarcodeScanner] Scan returned" << count << "symbols";

    // The count above is only logged; the loop follows ZBar's own list and ends at the null
    // symbol.
    for (const void *symbol = zbar.imageFirstSymbol(zimage); symbol; symbol = zbar.symbolNext(symbol)) {
        const char *name = zbar.getSymbolName(zbar.symbolGetType(symbol));
        const QString type = name ? QString::fromUtf8(name) : QStringLiteral("Unknown");
        const char *bytes = zbar.symbolGetData(symbol);
        // The explicit length keeps zero bytes inside binary QR data, where a plain C string would
        // end early.
        const QByteArray data = bytes ? QByteArray(bytes, qsizetype(zbar.symbolGetDataLength(symbol))) : QByteArray();
        const QString text = decodeSymbolData(data);
        // Only the log line is cut to 100 characters; the result keeps the full text.
        qInfo() << "[QrBarcodeScanner] Found:" << type << "->" << text.left(100);
        results.append(qMakePair(type, text));
    }

    // Symbols and their data belong to the image, so it is destroyed only after the loop has
    // copied them into Qt strings.
    zbar.imageDestroy(zimage);
    zbar.scannerDestroy(scanner);
    return results;
}
