// Speed of the local OCR service (models beside the executable, 2 engine threads) on a
// folder of images, and the texts it reads from them.
//
// Usage: bench_ocr_service [--runs N] [--render DIR] [--cache DIR] [--pad-width W] [FOLDER [OUTDIR]]
//   FOLDER  images (png, jpg, jpeg, bmp, webp) to recognise. For each image NAME.EXT the
//           reading-order text goes to OUTDIR/NAME.txt (one line per visual line), and
//           OUTDIR/times.tsv gets "NAME<TAB>seconds of run 1<TAB>seconds of run 2 ...".
//           OUTDIR defaults to FOLDER. A NAME.gt.txt beside an image is its expected text:
//           the character error rate against it is reported (an edit distance over the
//           characters as they are, with runs of white space counted as one space and empty
//           lines dropped; beside it the rate once full-width punctuation is folded to ASCII).
//           Names made of dash-separated words (KIND-PROGRAM-THEME-...) are also summed up by
//           their first word and by the words "light" and "dark", with the time per line.
//           bench/ocr/screens holds such a set, captures of real programs' text (made by its
//           make-screens.sh): bench_ocr_service --runs 3 bench/ocr/screens /tmp/screens-read;
//           bench/ocr/pages another (made by its make-pages.sh): full screens of two columns
//           ("page-*") and Chinese lines with English words, numbers and Han numerals beside
//           Latin text and code ("punct-*"); bench/ocr/layouts a third (make-layouts.sh):
//           two-column documents, pages with a sidebar, whole screens of two windows, Chinese
//           man pages in a terminal, code with __ and --, and sheets of amounts in ¥. The
//           expected texts are in reading order (a column whole, then the next), so the rate
//           counts the order of the lines as well.
//           Where the text has punctuation that exists in both widths (，and , ...), the
//           marks read in the width the text has and in the other width are counted, and so
//           are Han characters that look like a symbol (一 二 十 ...) kept or read as one.
//           Underscores, dashes and equals signs (which a line draws as one stroke when they
//           follow each other) are counted kept, and those read beyond the text; so are the
//           lines holding __, -- or == read whole, and the lines of such marks alone (rules).
//   --pad-width W: each image narrower than W is first widened to W with its own background
//           (the colour of its top-left pixel) on the right, as a wide drag or a full-screen
//           capture has the same lines beside empty space.
//   Without FOLDER a set of rendered screenshots of text (one line up to about ten lines,
//   and a 1920x1080 page of about thirty lines in two columns) is written to --render DIR
//   (a temporary folder when not given) and measured.
// The median over images whose names do not start with "page" and the time of each
// "page" image are reported separately, each also for the first run of the image (the
// engine is warmed up beforehand on an image of another size). --cache DIR: the cache folder
// (XDG_CACHE_HOME) of the engine, kept between runs; a fresh empty one by default.

#include "ocr/OcrEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// ---- the rendered set ----------------------------------------------------------------

struct Rendered
{
    QString name;
    QImage image;
    QString truth;
};

const char *const kPhrases[] = {
    "Quarterly report for the sales team",
    "会议记录：下周一上午十点讨论项目进度",
    "Invoice 20481 due on 2024-07-15",
    "请使用快捷键复制识别出的文字",
    "The build finished in 42 seconds",
    "用户反馈：界面清晰，响应速度快",
    "Open the settings to change the theme",
    "截图已保存到剪贴板",
    "Total amount 1,284.50 EUR",
    "Meeting room booked until 5 pm",
};
constexpr int kPhraseCount = int(sizeof(kPhrases) / sizeof(kPhrases[0]));

QString phrase(int i)
{
    return QString::fromUtf8(kPhrases[i % kPhraseCount]);
}

// A capture of n lines of text on a light panel, as a user would select it.
Rendered snippet(int index, int lines, int pixelSize)
{
    const QFont f = font(pixelSize);
    const QFontMetrics metrics(f);
    QStringList texts;
    int width = 0;
    for (int i = 0; i < lines; ++i) {
        texts << phrase(index * 3 + i);
        width = std::max(width, metrics.horizontalAdvance(texts.last()));
    }
    const int step = pixelSize * 17 / 10;
    QImage img(width + 48, lines * step + 32, QImage::Format_RGB32);
    img.fill(index % 2 ? QColor(248, 249, 251) : QColor(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(33, 37, 41));
    p.setFont(f);
    for (int i = 0; i < lines; ++i)
        p.drawText(24, 16 + metrics.ascent() + i * step, texts[i]);
    p.end();
    return {QStringLiteral("snippet_%1_%2lines").arg(index, 2, 10, QLatin1Char('0')).arg(lines), img,
            texts.join(QLatin1Char('\n'))};
}

// A 1920x1080 page: a title bar and 15 rows of text in each of two columns. Each visual
// row reads left column, then right column.
Rendered twoColumnPage()
{
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(QColor(250, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(0, 0, 1920, 44, QColor(45, 45, 48));
    p.setPen(Qt::white);
    p.setFont(font(20, true));
    const QString title = QStringLiteral("Notes - benchmark document");
    p.drawText(24, 30, title);
    p.setPen(QColor(40, 40, 40));
    p.setFont(font(24));
    QStringList rows{title};
    for (int i = 0; i < 15; ++i) {
        const QString left = phrase(i) + QStringLiteral(" %1").arg(i + 1);
        const QString right = phrase(i + 5) + QStringLiteral(" %1").arg(i + 16);
        const int y = 110 + i * 62;
        p.drawText(80, y, left);
        p.drawText(1000, y, right);
        rows << left + QLatin1Char(' ') + right;
    }
    p.end();
    return {QStringLiteral("page_two_columns_1920x1080"), img, rows.join(QLatin1Char('\n'))};
}

QList<Rendered> renderedSet()
{
    QList<Rendered> set;
    const int sizes[] = {14, 16, 18, 20, 24, 28};
    int index = 0;
    for (int lines : {1, 1, 2, 3, 4, 5, 6, 8, 10, 1, 2, 3}) {
        set << snippet(index, lines, sizes[index % 6]);
        ++index;
    }
    set << twoColumnPage();
    return set;
}

bool writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

// ---- scoring --------------------------------------------------------------------------

// The text as compared: each line's white space runs as one space, no empty lines.
QString comparable(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines.join(QLatin1Char('\n'));
}

// Full-width forms, corner brackets and typographic quotes as their ASCII forms.
QString foldedWidth(const QString &text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC);
    for (QChar &c : folded) {
        switch (c.unicode()) {
        case 0x201C: case 0x201D: c = QLatin1Char('"'); break;
        case 0x2018: case 0x2019: c = QLatin1Char('\''); break;
        case 0x3010: case 0x3014: c = QLatin1Char('['); break;
        case 0x3011: case 0x3015: c = QLatin1Char(']'); break;
        default: break;
        }
    }
    return folded;
}

// The ASCII form of a mark that text also writes in full width; 0 for any other character.
QChar asciiOfWide(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E) {
        const QChar a(u - 0xFEE0);
        return a.isLetterOrNumber() ? QChar() : a;
    }
    switch (u) {
    case 0x201C: case 0x201D: return QLatin1Char('"');
    case 0x2018: case 0x2019: return QLatin1Char('\'');
    case 0x3010: return QLatin1Char('[');
    case 0x3011: return QLatin1Char(']');
    default: return QChar();
    }
}

bool isNarrowMark(QChar c)
{
    return c.unicode() < 0x7F && QStringLiteral("!\"'(),:;?[]{}").contains(c);
}

// Han characters drawn like an ASCII symbol, and those symbols.
bool isSymbolLikeHan(QChar c)
{
    return QStringLiteral("一二十丨").contains(c);
}

// How the width of punctuation came out: marks of the expected text met in the text read.
struct MarkFigures
{
    long long wide = 0, wideKept = 0, wideNarrowed = 0;       // full-width in the text
    long long narrow = 0, narrowKept = 0, narrowWidened = 0;  // ASCII in the text
    long long han = 0, hanKept = 0, hanAsSymbol = 0;          // 一 二 十 in the text
    long long low = 0, lowKept = 0, lowExtra = 0;             // _ - = in the text; more read
    long long lowLines = 0, lowLinesWhole = 0;                // lines holding __ -- ==
    long long rules = 0, rulesWhole = 0;                      // lines of marks alone (-----)
    void add(const MarkFigures &o)
    {
        wide += o.wide, wideKept += o.wideKept, wideNarrowed += o.wideNarrowed;
        narrow += o.narrow, narrowKept += o.narrowKept, narrowWidened += o.narrowWidened;
        han += o.han, hanKept += o.hanKept, hanAsSymbol += o.hanAsSymbol;
        low += o.low, lowKept += o.lowKept, lowExtra += o.lowExtra;
        lowLines += o.lowLines, lowLinesWhole += o.lowLinesWhole, rules += o.rules, rulesWhole += o.rulesWhole;
    }
};

bool isLowMark(QChar c)
{
    return c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('=');
}

// Whether the line appears in the text read, inside one of its lines, with no more of the
// same marks right before or after it (a rule of 20 dashes is not found in one of 30).
bool readWhole(const QString &line, const QString &read)
{
    for (const QString &got : read.split(QLatin1Char('\n'))) {
        for (qsizetype at = got.indexOf(line); at >= 0; at = got.indexOf(line, at + 1)) {
            const qsizetype end = at + line.size();
            if ((at == 0 || got[at - 1] != line.front()) && (end == got.size() || got[end] != line.back()))
                return true;
        }
    }
    return false;
}

// Aligns the text read with the expected text (the edit distance's path) and counts, per
// expected mark, what was read in its place.
MarkFigures markFigures(const QString &read, const QString &truth)
{
    const int n = int(read.size()), m = int(truth.size());
    std::vector<int> d(size_t(n + 1) * size_t(m + 1));
    const auto at = [&](int i, int j) -> int & { return d[size_t(i) * size_t(m + 1) + size_t(j)]; };
    for (int i = 0; i <= n; ++i)
        at(i, 0) = i;
    for (int j = 0; j <= m; ++j)
        at(0, j) = j;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j)
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (read[i - 1] == truth[j - 1] ? 0 : 1)});
    MarkFigures f;
    const auto count = [&f](QChar expected, QChar got) {
        if (!asciiOfWide(expected).isNull()) {
            ++f.wide;
            f.wideKept += got == expected;
            f.wideNarrowed += !got.isNull() && got == asciiOfWide(expected);
        } else if (isNarrowMark(expected)) {
            ++f.narrow;
            f.narrowKept += got == expected;
            f.narrowWidened += !got.isNull() && asciiOfWide(got) == expected;
        } else if (isSymbolLikeHan(expected)) {
            ++f.han;
            f.hanKept += got == expected;
            f.hanAsSymbol += !got.isNull() && got.unicode() < 0x7F && got.isPunct() + got.isSymbol() > 0;
        }
    };
    const auto countLow = [&f](QChar expected, QChar got) {
        if (isLowMark(expected)) {
            ++f.low;
            f.lowKept += got == expected;
        } else if (isLowMark(got)) {
            ++f.lowExtra;
        }
    };
    int i = n, j = m;
    while (j > 0 || i > 0) {
        if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (read[i - 1] == truth[j - 1] ? 0 : 1)) {
            count(truth[j - 1], read[i - 1]);
            countLow(truth[j - 1], read[i - 1]);
            --i, --j;
        } else if (i > 0 && (j == 0 || at(i, j) == at(i - 1, j) + 1)) {
            countLow(QChar(), read[i - 1]);
            --i;
        } else {
            count(truth[j - 1], QChar());
            countLow(truth[j - 1], QChar());
            --j;
        }
    }
    for (const QString &line : truth.split(QLatin1Char('\n'))) {
        const bool rule = line.size() >= 4 && std::all_of(line.begin(), line.end(), [](QChar c) {
            return isLowMark(c) || c == QLatin1Char('+') || c == QLatin1Char(' ');
        });
        if (rule) {
            ++f.rules;
            f.rulesWhole += readWhole(line, read);
        } else if (line.contains(QLatin1String("__")) || line.contains(QLatin1String("--")) ||
                   line.contains(QLatin1String("=="))) {
            ++f.lowLines;
            f.lowLinesWhole += readWhole(line, read);
        }
    }
    return f;
}

// The image widened to width with the colour of its top-left pixel on the right.
QImage widened(const QImage &image, int width)
{
    if (width <= image.width())
        return image;
    QImage wide(width, image.height(), QImage::Format_RGB32);
    wide.fill(image.pixelColor(0, 0));
    QPainter p(&wide);
    p.drawImage(0, 0, image);
    p.end();
    return wide;
}

int editDistance(const QString &a, const QString &b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({up + 1, row[size_t(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[size_t(b.size())];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The service's log lines would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    int runs = 5;
    QString renderFolder;
    QString cacheFolder;
    int padWidth = 0;
    QStringList positional;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--render") && i + 1 < args.size())
            renderFolder = args[++i];
        else if (args[i] == QLatin1String("--cache") && i + 1 < args.size())
            cacheFolder = args[++i];
        else if (args[i] == QLatin1String("--pad-width") && i + 1 < args.size())
            padWidth = args[++i].toInt();
        else
            positional << args[i];
    }

    QTemporaryDir scratch;
    scratch.setAutoRemove(false); // the rendered set and its predictions stay for scoring
    QString folder = positional.value(0);
    if (folder.isEmpty()) {
        folder = renderFolder.isEmpty() ? scratch.path() : renderFolder;
        if (!renderFolder.isEmpty())
            scratch.remove();
        QDir().mkpath(folder);
        for (const Rendered &r : renderedSet()) {
            r.image.save(folder + QLatin1Char('/') + r.name + QStringLiteral(".png"));
            writeText(folder + QLatin1Char('/') + r.name + QStringLiteral(".gt.txt"), r.truth);
        }
    }
    const QString outFolder = positional.value(1, folder);
    QDir().mkpath(outFolder);

    OcrEngine::setApplicationFolder(QCoreApplication::applicationDirPath());
    if (!OcrEngine::isAvailable()) {
        std::fprintf(stderr, "OCR models not found beside the executable\n");
        return 1;
    }
    // The engine keeps the models as optimised for this processor in the cache folder: a
    // start in an empty folder makes them (as a user's first recognition), a start in a
    // folder of an earlier run loads them (every later program run). --cache DIR keeps them
    // between runs of this benchmark; by default a fresh folder is used, and the user's own
    // cache is never touched.
    QTemporaryDir freshCache;
    const QString cacheHome = cacheFolder.isEmpty() ? freshCache.path() : cacheFolder;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome));
    const bool kept = !QDir(cacheHome).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    OcrEngine *engine = OcrEngine::instance();
    QElapsedTimer load;
    load.start();
    if (!engine->initialize()) {
        std::fprintf(stderr, "OCR engine failed to start: %s\n", qPrintable(OcrEngine::getUnavailableReason()));
        return 1;
    }
    const double loadMs = double(load.nsecsElapsed()) / 1e6;

    const QStringList images = QDir(folder).entryList(
        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
         QStringLiteral("*.webp")},
        QDir::Files, QDir::Name);
    if (images.isEmpty()) {
        std::fprintf(stderr, "no images in %s\n", qPrintable(folder));
        return 1;
    }

    double loadAverage[1] = {0.0};
    getloadavg(loadAverage, 1);
    std::printf("folder %s: %lld images, %d runs each; %u hardware threads, load average %.1f\n", qPrintable(folder),
                static_cast<long long>(images.size()), runs, std::thread::hardware_concurrency(), loadAverage[0]);
    std::printf("engine start (models loaded): %.0f ms (%s)\n", loadMs,
                kept ? "cache folder of an earlier run" : "empty cache folder: models optimised now");

    QSaveFile times(outFolder + QStringLiteral("/times.tsv"));
    if (!times.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(times.fileName()));
        return 1;
    }
    QTextStream tsv(&times);

    // The engine is warmed up on an image of a size outside the set, so that the first run of
    // every image is the first run of its size, as with a user's new capture.
    engine->recognize(snippet(99, 2, 19).image);

    std::vector<double> snippetMedians, snippetFirstRuns;
    long long errors = 0, characters = 0;
    // Sums per kind (a name's first word) and per theme word, in the order first met.
    struct Group
    {
        QString name;
        int images = 0;
        long long characters = 0, errors = 0, foldedErrors = 0, lines = 0;
        double ms = 0.0;
        MarkFigures marks;
    };
    QList<Group> groups;
    const auto addTo = [&groups](const QString &group, const Group &figures) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.name == group; });
        if (it == groups.end())
            it = groups.insert(groups.end(), Group{group});
        ++it->images;
        it->characters += figures.characters;
        it->errors += figures.errors;
        it->foldedErrors += figures.foldedErrors;
        it->lines += figures.lines;
        it->ms += figures.ms;
        it->marks.add(figures.marks);
    };
    for (const QString &file : images) {
        const QImage image = widened(QImage(folder + QLatin1Char('/') + file), padWidth);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            continue;
        }
        const QString name = QFileInfo(file).completeBaseName();
        std::vector<double> seconds;
        QString text;
        qsizetype lineCount = 0;
        tsv << name;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QList<OcrTextLine> lines = engine->recognize(image);
            seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
            text = OcrEngine::mergeLinesByPosition(lines);
            lineCount = lines.size();
            tsv << '\t' << QString::number(seconds.back(), 'f', 4);
        }
        tsv << '\n';
        writeText(outFolder + QLatin1Char('/') + name + QStringLiteral(".txt"), text + QLatin1Char('\n'));

        const double ms = median(seconds) * 1000.0;
        QString score;
        QFile truthFile(folder + QLatin1Char('/') + name + QStringLiteral(".gt.txt"));
        if (truthFile.open(QIODevice::ReadOnly)) {
            const QString truth = comparable(QString::fromUtf8(truthFile.readAll()));
            const QString read = comparable(text);
            const int distance = editDistance(read, truth);
            errors += distance;
            characters += truth.size();
            score = QStringLiteral(", %1 of %2 characters wrong").arg(distance).arg(truth.size());
            const QStringList words = name.split(QLatin1Char('-'));
            if (words.size() > 1) {
                const Group figures{QString(), 1, truth.size(), distance,
                                    editDistance(foldedWidth(read), foldedWidth(truth)), lineCount, ms,
                                    markFigures(read, truth)};
                addTo(words.first(), figures);
                for (const char *theme : {"light", "dark"}) {
                    if (words.contains(QLatin1String(theme)))
                        addTo(QLatin1String(theme), figures);
                }
                addTo(QStringLiteral("all"), figures);
            }
        }
        if (name.startsWith(QLatin1String("page"))) {
            std::printf("%s %dx%d: %.0f ms median, first run %.0f ms%s\n", qPrintable(name), image.width(),
                        image.height(), ms, seconds.front() * 1000.0, qPrintable(score));
        } else {
            snippetMedians.push_back(ms);
            snippetFirstRuns.push_back(seconds.front() * 1000.0);
            std::printf("  %s %dx%d: %.1f ms%s\n", qPrintable(name), image.width(), image.height(), ms,
                        qPrintable(score));
        }
    }
    if (!times.commit())
        std::fprintf(stderr, "cannot write times.tsv\n");
    if (!snippetMedians.empty())
        std::printf("median per image over %zu images: %.1f ms (first runs: %.1f ms)\n", snippetMedians.size(),
                    median(snippetMedians), median(snippetFirstRuns));
    if (characters > 0)
        std::printf("character error rate: %.2f %% (%lld of %lld)\n", 100.0 * double(errors) / double(characters),
                    errors, characters);
    if (!groups.isEmpty()) {
        std::printf("%-8s %6s %10s %8s %8s %12s %11s\n", "group", "images", "characters", "errors", "CER",
                    "CER folded", "ms per line");
        for (const Group &g : groups) {
            const double chars = double(std::max(1LL, g.characters));
            std::printf("%-8s %6d %10lld %8lld %7.2f%% %11.2f%% %11.1f\n", qPrintable(g.name), g.images,
                        g.characters, g.errors, 100.0 * double(g.errors) / chars,
                        100.0 * double(g.foldedErrors) / chars, g.lines > 0 ? g.ms / double(g.lines) : 0.0);
        }
        std::printf("marks as read: full-width kept / read as ASCII; ASCII kept / read full-width; 一二十 kept / read as a symbol\n");
        for (const Group &g : groups) {
            const MarkFigures &k = g.marks;
            if (k.wide + k.narrow + k.han == 0)
                continue;
            std::printf("%-8s full-width %lld/%lld, %lld ASCII; ASCII %lld/%lld, %lld full-width; Han %lld/%lld, %lld symbol\n",
                        qPrintable(g.name), k.wideKept, k.wide, k.wideNarrowed, k.narrowKept, k.narrow,
                        k.narrowWidened, k.hanKept, k.han, k.hanAsSymbol);
        }
        std::printf("_ - = as read: kept / in the text, more read; lines with __ -- == whole; lines of marks alone whole\n");
        for (const Group &g : groups) {
            const MarkFigures &k = g.marks;
            if (k.low + k.lowExtra == 0)
                continue;
            std::printf("%-8s marks %lld/%lld, %lld more; lines %lld/%lld; rules %lld/%lld\n", qPrintable(g.name),
                        k.lowKept, k.low, k.lowExtra, k.lowLinesWhole, k.lowLines, k.rulesWhole, k.rules);
        }
    }
    std::printf("predictions and times.tsv in %s\n", qPrintable(outFolder));
    OcrEngine::destroyInstance();
    return 0;
}
