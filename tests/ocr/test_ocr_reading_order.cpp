// Reading-order text from recognised lines: grouping by vertical centres, left-to-right
// order within a visual line, and the edge cases of the grouping rule.

#include "ocr/OcrEngine.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

OcrTextLine box(const QString &text, int x, int y, int w, int h)
{
    OcrTextLine line;
    line.text = text;
    line.boundingBox = QRect(x, y, w, h);
    return line;
}

} // namespace

class TestOcrReadingOrder : public QObject
{
    Q_OBJECT
private slots:
    void merges_data()
    {
        QTest::addColumn<QList<OcrTextLine>>("lines");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << QList<OcrTextLine>{} << QString();
        QTest::newRow("one entry unchanged") << QList<OcrTextLine>{box("  a b ", 5, 5, 40, 20)} << "  a b ";
        // 0.6 x 20 = 12: a centre gap of 11 joins, 12 does not.
        QTest::newRow("gap 11 joins") << QList<OcrTextLine>{box("B", 200, 11, 50, 20), box("A", 10, 0, 50, 20)}
                                      << "A B";
        QTest::newRow("gap 12 splits") << QList<OcrTextLine>{box("B", 200, 12, 50, 20), box("A", 10, 0, 50, 20)}
                                       << "A\nB";
        QTest::newRow("x order within a line, any input order")
            << QList<OcrTextLine>{box("three", 400, 102, 60, 20), box("one", 10, 100, 60, 20),
                                  box("two", 200, 98, 60, 20), box("top", 300, 40, 60, 20)}
            << "top\none two three";
        // Each box is within the limit of its predecessor, so the slope stays one line
        // although its ends lie 30 pixels apart.
        QTest::newRow("slow descent chains")
            << QList<OcrTextLine>{box("a", 0, 0, 40, 20), box("b", 50, 10, 40, 20), box("c", 100, 20, 40, 20),
                                  box("d", 150, 30, 40, 20)}
            << "a b c d";
        // A comma 6 high beside a 30-high word: average 18, limit 10.8; centre gap 10 joins.
        QTest::newRow("small punctuation keeps its line")
            << QList<OcrTextLine>{box("word", 0, 100, 80, 30), box(",", 82, 122, 5, 6)} << "word ,";
        QTest::newRow("empty text leaves its space")
            << QList<OcrTextLine>{box("a", 0, 0, 20, 20), box("", 30, 0, 20, 20), box("b", 60, 0, 20, 20)}
            << "a  b";
        QTest::newRow("null boxes each form a line")
            << QList<OcrTextLine>{box("x", 0, 0, 0, 0), box("y", 0, 0, 0, 0)} << "x\ny";
    }

    // Text blocks side by side are read block by block; the cells of a table row, a form line
    // or `ls -l` stay one line.
    void blocks_data()
    {
        QTest::addColumn<QList<OcrTextLine>>("lines");
        QTest::addColumn<QString>("expected");

        // Lines of two columns of running text lie level with each other.
        QTest::newRow("two columns: each read whole, left first")
            << QList<OcrTextLine>{box("R1", 1000, 100, 300, 24), box("R2", 1000, 140, 300, 24),
                                  box("L2", 60, 141, 400, 24), box("L1", 60, 101, 400, 24),
                                  box("L3", 60, 181, 400, 24)}
            << "L1\nL2\nL3\nR1\nR2";
        QTest::newRow("title across two columns, then each column, then a footer")
            << QList<OcrTextLine>{box("Title", 60, 20, 1200, 30), box("L1", 60, 100, 400, 24),
                                  box("R1", 520, 100, 400, 24), box("L2", 60, 140, 400, 24),
                                  box("R2", 520, 140, 400, 24), box("Footer", 60, 300, 1000, 24)}
            << "Title\nL1\nL2\nR1\nR2\nFooter";
        // The right column begins a line higher than the left one.
        QTest::newRow("column heading above the other column's first line")
            << QList<OcrTextLine>{box("Right head", 520, 60, 300, 24), box("L1", 60, 100, 400, 24),
                                  box("R1", 520, 100, 400, 24), box("L2", 60, 140, 400, 24),
                                  box("R2", 520, 140, 400, 24)}
            << "L1\nL2\nRight head\nR1\nR2";
        // Justified columns leave a straight gap narrower than a line's height between boxes.
        {
            QList<OcrTextLine> page;
            QString left, right;
            for (int i = 0; i < 6; ++i) {
                page << box(QStringLiteral("L%1").arg(i), 60, 100 + 30 * i, 400, 24)
                     << box(QStringLiteral("R%1").arg(i), 472, 100 + 30 * i, 400, 24);
                left += QStringLiteral("L%1\n").arg(i);
                right += QStringLiteral("R%1\n").arg(i);
            }
            QTest::newRow("columns of running text with a narrow gap") << page << left + right.chopped(1);
            // A box read as nothing over a speck in the gap holds no text across it.
            page << box(QString(), 455, 190, 20, 12);
            QTest::newRow("a box read as nothing in the gap")
                << page << left + right.chopped(1).replace(QStringLiteral("R3"), QStringLiteral(" R3"));
        }
        // Two terminals side by side: lines level with each other, short, but the right one's
        // begin at its own indentation.
        QTest::newRow("two windows of indented text")
            << QList<OcrTextLine>{box("NAME", 0, 10, 60, 20), box("LS(1)", 980, 10, 60, 20),
                                  box("tar - an archiving utility", 70, 30, 300, 20), box("名称", 980, 30, 40, 20),
                                  box("SYNOPSIS", 0, 50, 100, 20), box("ls - 列出目录内容", 1050, 50, 200, 20),
                                  box("tar -A [OPTIONS]", 70, 70, 250, 20), box("概述", 980, 70, 40, 20),
                                  box("tar -c [-f ARCHIVE]", 70, 90, 280, 20), box("ls [选项]...", 1050, 90, 150, 20)}
            << "NAME\ntar - an archiving utility\nSYNOPSIS\ntar -A [OPTIONS]\ntar -c [-f ARCHIVE]\n"
               "LS(1)\n名称\nls - 列出目录内容\n概述\nls [选项]...";
        // Two terminals whose borders leave less than a line's height between the text of one
        // and the other: running text on the left, indented headings and options on the right.
        // With the right window's lines beginning at one place, the same gap is a table's.
        {
            QList<OcrTextLine> windows, table;
            QString left, right, rows;
            const int indents[] = {0, 60, 0, 60, 120, 60};
            for (int i = 0; i < 6; ++i) {
                const QString l = QStringLiteral("left window line %1").arg(i);
                const QString r = QStringLiteral("R%1").arg(i);
                windows << box(l, 10, 20 * i, 400, 20) << box(r, 424 + indents[i], 20 * i, 90, 20);
                table << box(l, 10, 20 * i, 400, 20) << box(r, 424, 20 * i, 90 + indents[i], 20);
                left += l + QLatin1Char('\n');
                right += r + QLatin1Char('\n');
                rows += l + QLatin1Char(' ') + r + QLatin1Char('\n');
            }
            QTest::newRow("two windows close together") << windows << left + right.chopped(1);
            QTest::newRow("cells beginning at one place beyond a narrow gap") << table << rows.chopped(1);
        }
        // Title bars above two windows: their buttons read as one box across the gap between
        // the windows, and the right window's header has gaps of its own.
        {
            QList<OcrTextLine> screen{box("sh", 400, 0, 30, 20), box("[] x", 850, 0, 165, 20),
                                      box("sh", 1400, 0, 30, 20), box("FIND(1)", 816, 22, 62, 20),
                                      box("CP(1)", 938, 22, 69, 20), box("User Commands", 1300, 22, 200, 20),
                                      box("CP(1)", 1700, 22, 69, 20)};
            QString left = QStringLiteral("FIND(1)\n"), right = QStringLiteral("CP(1) User Commands CP(1)\n");
            for (int i = 0; i < 8; ++i) {
                const QString l = QStringLiteral("left running text %1").arg(i);
                const QString r = QStringLiteral("right %1").arg(i);
                screen << box(l, 60, 44 + 22 * i, 820, 20) << box(r, 1018 + 40 * (i % 3), 44 + 22 * i, 300, 20);
                left += l + QLatin1Char('\n');
                right += r + QLatin1Char('\n');
            }
            QTest::newRow("two windows under title bars") << screen << "sh [] x sh\n" + left + right.chopped(1);
        }
        QTest::newRow("three columns")
            << QList<OcrTextLine>{box("A1", 0, 100, 300, 24), box("B1", 340, 100, 300, 24),
                                  box("C1", 680, 100, 300, 24), box("A2", 0, 140, 300, 24),
                                  box("B2", 340, 140, 300, 24), box("C2", 680, 140, 300, 24)}
            << "A1\nA2\nB1\nB2\nC1\nC2";
        // Short links in their own rhythm beside the main text: the sidebar first.
        QTest::newRow("sidebar, then the main text")
            << QList<OcrTextLine>{box("Home", 20, 105, 60, 24), box("Main 1", 300, 96, 900, 24),
                                  box("News", 20, 150, 60, 24), box("Main 2", 300, 132, 900, 24),
                                  box("Main 3", 300, 168, 900, 24), box("About", 20, 195, 70, 24),
                                  box("Main 4", 300, 204, 900, 24)}
            << "Home\nNews\nAbout\nMain 1\nMain 2\nMain 3\nMain 4";
        QTest::newRow("table rows stay rows")
            << QList<OcrTextLine>{box("Item", 20, 10, 60, 20), box("Price", 300, 10, 60, 20),
                                  box("Qty", 500, 10, 40, 20), box("Apples", 20, 40, 80, 20),
                                  box("1.20", 300, 40, 50, 20), box("3", 500, 40, 12, 20)}
            << "Item Price Qty\nApples 1.20 3";
        QTest::newRow("form labels stay with their fields")
            << QList<OcrTextLine>{box("Name:", 20, 10, 60, 20), box("John Smith", 400, 9, 120, 22),
                                  box("Email:", 20, 50, 60, 20), box("john@example.org", 400, 49, 200, 22),
                                  box("Phone:", 20, 90, 60, 20), box("555 0100", 400, 89, 100, 22)}
            << "Name: John Smith\nEmail: john@example.org\nPhone: 555 0100";
        // Fields two characters apart: too narrow a gap for a gutter.
        // An option list whose descriptions wrap: fewer options than lines, each level with its
        // description's first line.
        QTest::newRow("options beside wrapped descriptions stay rows")
            << QList<OcrTextLine>{box("-a, --all", 20, 10, 90, 20), box("do not ignore entries", 300, 10, 400, 20),
                                  box("starting with .", 300, 30, 300, 20), box("-b, --escape", 20, 50, 110, 20),
                                  box("print C-style escapes", 300, 50, 420, 20), box("for nongraphic characters", 300, 70, 450, 20),
                                  box("-c", 20, 90, 20, 20), box("sort by ctime", 300, 90, 260, 20),
                                  box("with -lt", 300, 110, 160, 20)}
            << "-a, --all do not ignore entries\nstarting with .\n-b, --escape print C-style escapes\n"
               "for nongraphic characters\n-c sort by ctime\nwith -lt";
        QTest::newRow("ls -l columns stay one line")
            << QList<OcrTextLine>{box("-rw-r--r-- 1 root root", 10, 10, 250, 18),
                                  box("1234 Jan 1 12:00 types.h with a long name", 275, 10, 430, 18),
                                  box("-rw-r--r-- 1 root root", 10, 30, 250, 18),
                                  box("56 Jan 1 12:00 socket.h with a long name", 275, 30, 430, 18)}
            << "-rw-r--r-- 1 root root 1234 Jan 1 12:00 types.h with a long name\n"
               "-rw-r--r-- 1 root root 56 Jan 1 12:00 socket.h with a long name";
        // Sizes set flush right: the cells right of the gap neither begin nor end at one place,
        // their first words end at one place.
        {
            QList<OcrTextLine> listing;
            QString rows;
            const char *const cells[] = {"28 Feb 17 2023 FileCheck-14 -> ../lib/llvm-14/bin/FileCheck",
                                         "2057824 Aug 9 03:55 Xvfb", "11 Mar 1 2023 GET -> lwp-request",
                                         "1 Aug 18 2021 X11 -> .", "68496 Sep 20 2022 [",
                                         "3472 May 26 2022 activate-global-python-argcomplete"};
            for (int i = 0; i < 6; ++i) {
                const QString cell = QString::fromLatin1(cells[i]);
                const int sizeWidth = 8 * int(cell.indexOf(QLatin1Char(' ')));
                listing << box("lrwxrwxrwx 1 root root", 0, 17 * i, 184, 17)
                        << box(cell, 270 - sizeWidth, 17 * i, 8 * int(cell.size()), 17);
                rows += QStringLiteral("lrwxrwxrwx 1 root root ") + cell + QLatin1Char('\n');
            }
            QTest::newRow("ls -l sizes flush right stay rows") << listing << rows.chopped(1);
        }
        // df's table, its zeros read as nothing: the unread cells keep the rows whole.
        QTest::newRow("a table with unread cells stays rows")
            << QList<OcrTextLine>{box("Filesystem", 0, 2, 88, 20), box("Size", 201, 3, 39, 18),
                                  box("Used Avail Use% Mounted on", 247, 2, 216, 20), box("12G", 207, 19, 33, 19),
                                  box("", 270, 20, 22, 17), box("devtmpfs", -7, 19, 79, 21),
                                  box("12G 0% /dev", 284, 19, 131, 20), box("tmpfs", -7, 35, 55, 22),
                                  box("24G", 208, 37, 34, 19), box("272K", 248, 37, 45, 18),
                                  box("24G 1% /dev/shm", 285, 32, 164, 26), box("/dev/vda", -7, 53, 79, 20),
                                  box("252G", 201, 54, 39, 18), box("48G", 257, 54, 35, 18),
                                  box("49G 50% /", 289, 53, 104, 20), box("model_tools_unavailable", 0, 70, 192, 20),
                                  box("4.0K", 185, 71, 54, 18), box("0 4.0K 0% /mnt/sandboxing", 266, 67, 444, 25),
                                  box("tmpfs", -6, 88, 53, 18), box("12G", 208, 88, 31, 19), box("", 272, 89, 18, 16),
                                  box("12G", 302, 90, 34, 15), box("0% /sys/fs/cgroup", 347, 86, 147, 23),
                                  box("", 1, 106, 12, 17)}
            << "Filesystem Size Used Avail Use% Mounted on\ndevtmpfs 12G  12G 0% /dev\n"
               "tmpfs 24G 272K 24G 1% /dev/shm\n/dev/vda 252G 48G 49G 50% /\n"
               "model_tools_unavailable 4.0K 0 4.0K 0% /mnt/sandboxing\ntmpfs 12G  12G 0% /sys/fs/cgroup\n";
        QTest::newRow("a single line with a wide gap stays one line")
            << QList<OcrTextLine>{box("Total", 20, 10, 60, 20), box("1,284.50", 700, 10, 90, 20)}
            << "Total 1,284.50";
    }

    void blocks() { checkMerge(); }
    void merges() { checkMerge(); }

private:
    static void checkMerge()
    {
        QFETCH(QList<OcrTextLine>, lines);
        QFETCH(QString, expected);
        const QList<OcrTextLine> before = lines;
        QCOMPARE(OcrEngine::mergeLinesByPosition(lines), expected);
        // The caller's list keeps its order.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].text, before[i].text);
    }
};

SKARBO_TEST_MAIN(TestOcrReadingOrder)
#include "test_ocr_reading_order.moc"
