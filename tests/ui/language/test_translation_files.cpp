// The seven translation files of the interface: every entry is translated, keeps the
// placeholders, line breaks and leading symbol of its source, and all files hold the same entries.
#include "support/TestMain.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamReader>

namespace {

const char *const kCodes[] = {"en", "ja", "ko", "fr", "es", "ru", "pt"};

struct Entry
{
    QString context;
    QString source;
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
};

// Walks the XML once and returns the messages in file order. `error` is written only on failure,
// so callers pass an empty string and check it afterwards; after a parse error the entries read so
// far are still returned, so a non-empty list does not prove that the file was whole.
QList<Entry> readTs(const QString &path, QString *error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Each message copies the context that was last named, and starts from a blank entry
            // so that no type or translation carries over from the one before.
            const auto name = xml.name();
            if (name == QLatin1String("context"))
                context.clear();
            else if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                entry = Entry{context, {}, {}, {}};
            else if (name == QLatin1String("source"))
                entry.source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plural entry holds one numerusform per form instead of text.
                QString text;
                bool plural = false;
                // Read by hand because readElementText() reports an error on child elements, and a
                // plural translation has them. The white space between the forms gathers in
                // `text`, which is used only when no numerusform was met.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                    if (xml.isCharacters()) {
                        text += xml.text();
                    } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        plural = true;
                        entry.translations << xml.readElementText();
                    }
                }
                // An element without text still adds an empty string, so the list is empty only
                // for a message with no translation element.
                if (!plural)
                    entry.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return entries;
}

// The distinct placeholders in sorted order, so that neither repetition nor word order matters:
// "%4_001.%5 ~ %4_%6.%5" gives %4, %5, %6. Dropping the L makes "%L1" equal to "%1", because a
// translation may ask for localised digits.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0).remove(QLatin1Char('L')));
    QStringList list(found.begin(), found.end());
    list.sort();
    return list;
}

// The first code point when it is a symbol such as an emoji or a check mark, else nothing.
QString leadingSymbol(const QString &text)
{
    if (text.isEmpty())
        return {};
    // 📂 is U+1F4C2, two UTF-16 units in a QString; they have to be joined before the category
    // lookup, since half a pair is no symbol. 【 is punctuation, so it yields nothing.
    const uint first = text.at(0).isHighSurrogate() && text.size() > 1
                           ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                           : text.at(0).unicode();
    if (QChar::category(char32_t(first)) != QChar::Symbol_Other)
        return {};
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(&first), 1);
}

// Returns the first fault found, or an empty string for a good entry. The type comes first, so an
// unfinished entry with no text is called unfinished rather than empty.
QString problemWith(const Entry &entry)
{
    if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
        return QStringLiteral("vanished entry");
    if (entry.type == QLatin1String("unfinished"))
        return QStringLiteral("unfinished");
    if (entry.translations.isEmpty())
        return QStringLiteral("no translation");
    // Every plural form must pass by itself: for "%n 个文件" the forms "%n file" and "files" fail on
    // the second, which lacks %n.
    for (const QString &translation : entry.translations) {
        if (translation.trimmed().isEmpty())
            return QStringLiteral("empty translation");
        // Both lists go into one arg() call: with two chained calls, the placeholders inside the
        // first list could themselves be filled in by the second.
        if (placeholders(translation) != placeholders(entry.source))
            return QStringLiteral("placeholders %1 instead of %2")
                .arg(placeholders(translation).join(QLatin1Char(' ')), placeholders(entry.source).join(QLatin1Char(' ')));
        if (translation.count(QLatin1Char('\n')) != entry.source.count(QLatin1Char('\n')))
            return QStringLiteral("%1 line breaks instead of %2")
                .arg(translation.count(QLatin1Char('\n')))
                .arg(entry.source.count(QLatin1Char('\n')));
        // Checked one way: a symbol that only the translation has is no fault.
        const QString symbol = leadingSymbol(entry.source);
        if (!symbol.isEmpty() && !translation.startsWith(symbol))
            return QStringLiteral("leading %1 lost").arg(symbol);
    }
    return {};
}

QString tsPath(const char *code)
{
    return QStringLiteral(SKARBO_TRANSLATIONS_SOURCE_DIR "/skarbo_%1.ts").arg(QLatin1String(code));
}

} // namespace

// The first two tests try the checker and the reader on made-up input, so that a pass on the real
// files means something; the others read the .ts files from the source folder.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void checkerFindsFaults_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("good") << "已保存：%1\n完成" << "" << QStringList{"Saved: %1\nDone"} << false;
        QTest::newRow("argument used twice") << "%4_001.%5 ~ %4_%6.%5" << "" << QStringList{"%4_001.%5 – %4_%6.%5"}
                                            << false;
        QTest::newRow("localised number") << "共 %1 张" << "" << QStringList{"%L1 images"} << false;
        QTest::newRow("unfinished") << "退出" << "unfinished" << QStringList{"Quit"} << true;
        QTest::newRow("vanished") << "退出" << "vanished" << QStringList{"Quit"} << true;
        QTest::newRow("empty") << "退出" << "" << QStringList{"  "} << true;
        QTest::newRow("lost placeholder") << "保存%1" << "" << QStringList{"Save"} << true;
        QTest::newRow("swapped placeholder") << "%1 / %2" << "" << QStringList{"%1 / %3"} << true;
        QTest::newRow("plural form without %n") << "%n 个文件" << "" << QStringList{"%n file", "files"} << true;
        QTest::newRow("plural forms") << "%n 个文件" << "" << QStringList{"%n file", "%n files"} << false;
        QTest::newRow("lost line break") << "第一行\n第二行" << "" << QStringList{"First line, second line"} << true;
        QTest::newRow("lost emoji") << "📂 打开文件夹" << "" << QStringList{"Open folder"} << true;
        QTest::newRow("kept emoji") << "📂 打开文件夹" << "" << QStringList{"📂 Open folder"} << false;
        QTest::newRow("leading bracket is no symbol") << "【识别内容】" << "" << QStringList{"[Recognised text]"}
                                                       << false;
    }

    void checkerFindsFaults()
    {
        QFETCH(QString, source);
        QFETCH(QString, type);
        QFETCH(QStringList, translations);
        QFETCH(bool, faulty);
        const QString problem = problemWith(Entry{QStringLiteral("Ctx"), source, type, translations});
        QCOMPARE(!problem.isEmpty(), faulty);
    }

    void readerSeesPluralsAndTypes()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // The text starts right after the bracket because an XML declaration must be the very
        // first thing in a document.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en">
<context><name>A</name>
<message><source>退出</source><translation type="unfinished"></translation></message>
<message numerus="yes"><source>%n 个文件</source><translation><numerusform>%n file</numerusform><numerusform>%n files</numerusform></translation></message>
</context>
<context><name>B</name>
<message><source>保存</source><translation>Save</translation></message>
</context></TS>)");
        file.close();
        QString error;
        const QList<Entry> entries = readTs(file.fileName(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The unfinished message counts too: the reader leaves nothing out, and judging is left to
        // problemWith().
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].type, QStringLiteral("unfinished"));
        QCOMPARE(entries[1].context, QStringLiteral("A"));
        QCOMPARE(entries[1].translations, (QStringList{"%n file", "%n files"}));
        QCOMPARE(entries[2].context, QStringLiteral("B"));
        QCOMPARE(entries[2].translations, QStringList{"Save"});
    }

    void everyFileIsComplete_data()
    {
        QTest::addColumn<QString>("path");
        // One row per language, named by its code, so one faulty file does not hide the results of
        // the others.
        for (const char *code : kCodes)
            QTest::newRow(code) << tsPath(code);
    }

    void everyFileIsComplete()
    {
        QFETCH(QString, path);
        QString error;
        const QList<Entry> entries = readTs(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
        // A file with no messages would have no faults either and pass the loop below.
        QVERIFY(!entries.isEmpty());
        // Collected first and reported together, so one run shows up to 20 faults instead of
        // stopping at the first.
        QStringList problems;
        for (const Entry &entry : entries) {
            const QString problem = problemWith(entry);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 \"%2\": %3").arg(entry.context, entry.source.left(60), problem);
        }
        // The entries are appended after arg() has run, so a "%1" in a quoted source text stays as
        // it is.
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 faulty entries, the first:\n").arg(problems.size())
                                                + problems.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // The buttons every dialog shares read the same in every window of a language.
    void sharedButtonWordsReadAlike_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *code : kCodes)
            QTest::newRow(code) << tsPath(code);
    }

    void sharedButtonWordsReadAlike()
    {
        QFETCH(QString, path);
        QString error;
        QMap<QString, QMap<QString, QString>> seen; // word -> translation -> first context
        for (const Entry &entry : readTs(path, &error)) {
            static const QStringList words{QStringLiteral("取消"), QStringLiteral("确定"), QStringLiteral("应用"),
                                           QStringLiteral("关闭")};
            // Translations are the inner keys, so equal ones fall together: "Cancel" in ten
            // windows is one key, and "Abort" in another makes two, which the size check below
            // rejects. A word the file does not contain adds nothing and passes.
            if (words.contains(entry.source) && !entry.translations.isEmpty())
                seen[entry.source].insert(entry.translations.first(), entry.context);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            QStringList variants;
            for (auto v = it.value().cbegin(); v != it.value().cend(); ++v)
                variants << QStringLiteral("\"%1\" in %2").arg(v.key(), v.value());
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QStringLiteral(": ") + variants.join(QStringLiteral(", "))));
        }
    }

    // Texts the program shows as they stand have no place in the translation files.
    void fixedTextsAreNotTranslated()
    {
        QString error;
        for (const Entry &entry : readTs(tsPath("en"), &error))
            QVERIFY2(entry.source != QStringLiteral("正在识别..."), qPrintable(entry.context));
        // An unreadable file would leave the loop with nothing to check, so the error decides
        // whether its silence counts.
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void allFilesHoldTheSameEntries()
    {
        QMap<QString, QSet<QString>> keysByCode;
        for (const char *code : kCodes) {
            QString error;
            QSet<QString> keys;
            // The context belongs to the key because the same source text may occur in several
            // windows, each with its own entry. As a set, order and repeats don't count.
            for (const Entry &entry : readTs(tsPath(code), &error))
                keys.insert(entry.context + QLatin1Char('|') + entry.source);
            keysByCode.insert(QLatin1String(code), keys);
        }
        // English is only the yardstick: an entry missing there shows up as extra in the other
        // files.
        const QSet<QString> reference = keysByCode.value(QStringLiteral("en"));
        for (auto it = keysByCode.cbegin(); it != keysByCode.cend(); ++it) {
            // Taken in both directions: an entry dropped from one file shows as missing, one added
            // to it alone shows as extra.
            const QSet<QString> missing = reference - it.value();
            const QSet<QString> extra = it.value() - reference;
            // At most five of the keys are named, after the full counts.
            QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                     qPrintable(QStringLiteral("skarbo_%1.ts differs from skarbo_en.ts: %2 missing, %3 extra (%4)")
                                    .arg(it.key())
                                    .arg(missing.size())
                                    .arg(extra.size())
                                    .arg(QStringList((missing + extra).values()).mid(0, 5).join(QStringLiteral("; ")))));
        }
    }
};

SKARBO_TEST_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
