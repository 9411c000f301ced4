#include "support/TestMain.h"

#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoTimelineWidget.h"
#include "videoeditor/VideoTrimDialog.h"

using Range = VideoCommands::Range;
Q_DECLARE_METATYPE(QList<Range>)
Q_DECLARE_METATYPE(VideoCommands::CutCheck)

class VideoCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void timeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("zero") << 0.0 << "00:00.0" << "000000";
        QTest::newRow("just under a minute") << 59.99 << "00:59.9" << "000100";
        QTest::newRow("minutes and tenths") << 75.46 << "01:15.4" << "000115";
        QTest::newRow("half rounds up in names") << 65.5 << "01:05.5" << "000106";
        QTest::newRow("one hour") << 3600.0 << "1:00:00.0" << "010000";
        QTest::newRow("hours unpadded") << 3723.9 << "1:02:03.9" << "010204";
        QTest::newRow("hundred hours") << 360000.0 << "100:00:00.0" << "1000000";
    }
    void timeTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, clock);
        QFETCH(QString, fileName);
        QCOMPARE(VideoTrimDialog::formatTime(seconds), clock);
        QCOMPARE(VideoTrimDialog::formatTimeForFileName(seconds), fileName);
    }

    void keptPieces_data()
    {
        QTest::addColumn<QList<Range>>("cuts");
        QTest::addColumn<QList<Range>>("kept");
        QTest::newRow("touching cuts leave no empty piece")
            << QList<Range>{{2, 5}, {5, 8}} << QList<Range>{{0, 2}, {8, 10}};
        QTest::newRow("cut at the start") << QList<Range>{{0, 3}} << QList<Range>{{3, 10}};
        QTest::newRow("cut to the end") << QList<Range>{{1, 4}, {6, 10}} << QList<Range>{{0, 1}, {4, 6}};
        QTest::newRow("everything cut") << QList<Range>{{0, 10}} << QList<Range>{};
    }
    void keptPieces()
    {
        QFETCH(QList<Range>, cuts);
        QFETCH(QList<Range>, kept);
        QCOMPARE(VideoCommands::keptPieces(cuts, 10.0), kept);
    }

    void cutChecks_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<VideoCommands::CutCheck>("result");
        // Against the existing segments (2, 5) and (8, 9).
        QTest::newRow("touches the end of another") << 5.0 << 7.0 << VideoCommands::CutCheck::Ok;
        QTest::newRow("touches the start of another") << 6.0 << 8.0 << VideoCommands::CutCheck::Ok;
        QTest::newRow("0.1 s made of inexact times") << 0.2 << 0.3 << VideoCommands::CutCheck::Ok;
        QTest::newRow("0.09 s") << 6.0 << 6.09 << VideoCommands::CutCheck::TooShort;
        QTest::newRow("empty") << 6.0 << 6.0 << VideoCommands::CutCheck::Invalid;
        QTest::newRow("reversed") << 7.0 << 6.0 << VideoCommands::CutCheck::Invalid;
        QTest::newRow("starts inside") << 4.0 << 6.0 << VideoCommands::CutCheck::Overlaps;
        QTest::newRow("ends inside") << 1.0 << 3.0 << VideoCommands::CutCheck::Overlaps;
        QTest::newRow("covers another") << 7.0 << 9.5 << VideoCommands::CutCheck::Overlaps;
        QTest::newRow("inside another") << 2.5 << 4.0 << VideoCommands::CutCheck::Overlaps;
    }
    void cutChecks()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(VideoCommands::CutCheck, result);
        QCOMPARE(VideoCommands::checkCutSegment({{2, 5}, {8, 9}}, start, end), result);
    }

    void commandLines()
    {
        // Times always carry three decimals; every path stays one argument.
        QCOMPARE(VideoCommands::trimArguments(QStringLiteral("/v/a b.mp4"), 75.25, 0.0, QStringLiteral("/o/x.mp4")),
                 (QStringList{"-y", "-ss", "75.250", "-i", "/v/a b.mp4", "-t", "0.000", "-c", "copy", "-fflags",
                              "+genpts", "-avoid_negative_ts", "make_zero", "/o/x.mp4"}));
        QCOMPARE(VideoCommands::concatArguments(QStringLiteral("/t/l.txt"), QStringLiteral("/o/x.mp4")),
                 (QStringList{"-y", "-f", "concat", "-safe", "0", "-i", "/t/l.txt", "-c", "copy", "/o/x.mp4"}));
    }

    void concatList()
    {
        QCOMPARE(VideoCommands::concatList({QStringLiteral("/t/a.mp4"), QStringLiteral("/t/it's.mp4")}),
                 QByteArray("file '/t/a.mp4'\nfile '/t/it'\\''s.mp4'\n"));
        QString error;
        QVERIFY(VideoCommands::concatList({QStringLiteral("/t/a.mp4"), QStringLiteral("/t/b\nfile '/etc/passwd")},
                                          &error)
                    .isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void fileNameTimestamp()
    {
        QCOMPARE(VideoCommands::fileNameSafe(QStringLiteral("2024/01/02 10\\11")), QStringLiteral("2024_01_02 10_11"));
    }

    void thumbnailPlan_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("count");
        QTest::newRow("short clip still gets eight") << 1000 << 2.0 << 8;
        QTest::newRow("ten minutes, 1000 px") << 1000 << 600.0 << 8;
        QTest::newRow("ten minutes, 3000 px") << 3000 << 600.0 << 25;
        QTest::newRow("one minute, wide") << 5000 << 60.0 << 20;
        QTest::newRow("an hour, very wide") << 9000 << 3600.0 << 60;
    }
    void thumbnailPlan()
    {
        QFETCH(int, width);
        QFETCH(double, duration);
        QFETCH(int, count);
        QCOMPARE(VideoTimelineWidget::thumbnailCount(width, duration), count);
    }

    void waveformPeaks()
    {
        auto pcm = [](const QList<qint16> &samples) {
            QByteArray bytes;
            for (qint16 s : samples) {
                bytes.append(char(s & 0xff));
                bytes.append(char((s >> 8) & 0xff));
            }
            return bytes;
        };
        // 1 s at 8 kHz: 80 samples per peak, 100 peaks; the loud sample lands in peak 2.
        QList<qint16> second(8000, 0);
        second[200] = -32768;
        second[7999] = 32767;
        const QList<float> peaks = VideoTimelineWidget::waveformPeaksFromPcm(pcm(second), 1.0);
        QCOMPARE(peaks.size(), 100);
        QCOMPARE(peaks.at(0), 0.0f);
        QCOMPARE(peaks.at(2), float(32768 / 32767.0));
        QCOMPARE(peaks.at(99), 1.0f);
        // Fewer samples than 100 peaks: one peak per sample; an odd last byte is ignored.
        QByteArray few = pcm({100, -200, 300});
        few.append('\x7f');
        QCOMPARE(VideoTimelineWidget::waveformPeaksFromPcm(few, 0.5).size(), 3);
        QVERIFY(VideoTimelineWidget::waveformPeaksFromPcm(QByteArray(), 3.0).isEmpty());
    }

    void editorGeometry_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("groupMax");
        QTest::addColumn<int>("timelineMin");
        QTest::addColumn<int>("timelineMax");
        QTest::addColumn<int>("windowMin");
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("800") << 800 << 150 << 140 << 150 << 624 << 624;
        QTest::newRow("1000") << 1000 << 150 << 140 << 150 << 780 << 780;
        QTest::newRow("1040") << 1040 << 156 << 140 << 150 << 811 << 811;
        QTest::newRow("1400") << 1400 << 200 << 155 << 165 << 850 << 1092;
        QTest::newRow("1440") << 1440 << 200 << 155 << 165 << 850 << 1123;
        QTest::newRow("500") << 500 << 150 << 140 << 150 << 480 << 390;
    }
    void editorGeometry()
    {
        QFETCH(int, available);
        const auto heights = VideoTrimDialog::timelineHeightsFor(available);
        QTEST(heights.groupMax, "groupMax");
        QTEST(heights.minimum, "timelineMin");
        QTEST(heights.maximum, "timelineMax");
        const auto window = VideoTrimDialog::windowGeometryFor(QRect(100, 20, 1600, available));
        QTEST(window.minimum.height(), "windowMin");
        QTEST(window.initial.height(), "windowHeight");
        QCOMPARE(window.minimum.width(), 800);
        QCOMPARE(window.initial.width(), 1200);
        QCOMPARE(window.initial.center().x(), QRect(100, 20, 1600, available).center().x());
        // No screen: a fixed group height.
        QCOMPARE(VideoTrimDialog::timelineHeightsFor(0).groupMax, 180);
    }
};

SKARBO_TEST_MAIN(VideoCommandsTest)
#include "tst_videocommands.moc"
