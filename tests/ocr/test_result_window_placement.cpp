// Placement of result windows: the first of the candidates beside the capture area that
// does not cover it, for capture areas at each edge of the screen, and the user's stored
// position with its screen check.

#include "config/JsonConfigManager.h"
#include "ocr/ResultWindowPlacement.h"
#include "support/TestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestResultWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void choosesBesideTheCapture_data()
    {
        QTest::addColumn<QRect>("capture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<qint64>("overlap");
        // Available area (0, 0, 1920 x 1040), window 600 x 400.
        QTest::newRow("free on the right") << QRect(100, 100, 400, 300) << "RIGHT" << QPoint(509, 100) << qint64(0);
        QTest::newRow("right edge: below") << QRect(1500, 100, 400, 300) << "BELOW" << QPoint(1319, 409) << qint64(0);
        QTest::newRow("bottom-right corner: left")
            << QRect(1500, 700, 400, 300) << "LEFT" << QPoint(890, 639) << qint64(0);
        QTest::newRow("bottom strip: above") << QRect(0, 700, 1920, 340) << "ABOVE" << QPoint(0, 290) << qint64(0);
        QTest::newRow("top strip: below") << QRect(0, 0, 1920, 300) << "BELOW" << QPoint(0, 309) << qint64(0);
        QTest::newRow("left strip: right") << QRect(0, 0, 300, 1040) << "RIGHT" << QPoint(309, 0) << qint64(0);
        // Everything overlaps by the whole window: the first candidate, clamped, stays.
        QTest::newRow("capture covers all")
            << QRect(0, 0, 1920, 1040) << "RIGHT" << QPoint(1319, 0) << qint64(240000);
        // The least overlap wins when nothing is free: a capture leaving 300 px on the
        // left; RIGHT and BELOW clamp fully inside it, LEFT leaves 300 of 600 columns out.
        QTest::newRow("least overlap") << QRect(300, 0, 1620, 1040) << "LEFT" << QPoint(0, 0) << qint64(300 * 400);
    }

    void choosesBesideTheCapture()
    {
        QFETCH(QRect, capture);
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(qint64, overlap);
        const auto choice = ResultWindowPlacement::choose(QRect(0, 0, 1920, 1040), capture, QSize(600, 400));
        QCOMPARE(choice.name, name);
        QCOMPARE(choice.position, position);
        QCOMPARE(choice.overlap, overlap);
    }

    void candidatesInOrder()
    {
        const auto list =
            ResultWindowPlacement::candidates(QRect(0, 0, 1920, 1040), QRect(100, 100, 400, 300), QSize(600, 400));
        QStringList names;
        for (const auto &c : list)
            names << c.name;
        QCOMPARE(names, QStringList({"RIGHT", "BELOW", "LEFT", "ABOVE", "TOP_LEFT", "TOP_RIGHT", "BOTTOM_LEFT",
                                     "BOTTOM_RIGHT", "MID_LEFT", "MID_RIGHT", "MID_TOP", "MID_BOTTOM"}));
        QCOMPARE(list[3].position, QPoint(100, 100 - 400 - 10));
        QCOMPARE(list[11].position, QPoint(959 - 300, 1039 - 400 - 10));
    }

    void storedPosition()
    {
        JsonConfigManager *config = JsonConfigManager::instance();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget window;
        window.resize(200, 100);
        bool suppress = false;
        ResultWindowPlacement placement(&window, QStringLiteral("[Test]"), QStringLiteral("window/testPos/x"),
                                        QStringLiteral("window/testPos/y"), &suppress);

        // No stored position and no capture area: centred on the available area.
        placement.place(QRect());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window.pos(), available.center() - QRect(0, 0, 200, 100).center());

        // A point on the screen's last pixel column counts as on the screen.
        config->setValue(QStringLiteral("window/testPos/x"), screen.right());
        config->setValue(QStringLiteral("window/testPos/y"), 10);
        QVERIFY(placement.restoreUserPosition());
        QCOMPARE(window.pos(), QPoint(screen.right(), 10));
        QVERIFY(!suppress); // put back after the program's own move
        QVERIFY(placement.isOwnPosition(window.pos()));

        // A restored position that meets the capture area gives way to the smart place.
        config->setValue(QStringLiteral("window/testPos/x"), 50);
        placement.place(QRect(40, 0, 100, 100));
        QCOMPARE(window.pos(), QPoint(40 + 100 - 1 + 10, 0));

        // A position on no screen is cleared and saved; the capture rule places the window.
        config->setValue(QStringLiteral("window/testPos/x"), screen.right() + 5000);
        placement.place(QRect(10, 10, 100, 100));
        QCOMPARE(window.pos(), QPoint(119, 10));
        QCOMPARE(config->value(QStringLiteral("window/testPos/x"), 0).toInt(), -1);
        QCOMPARE(config->value(QStringLiteral("window/testPos/y"), 0).toInt(), -1);
        JsonConfigManager reread(QFileInfo(config->configPath()).path());
        QCOMPARE(reread.value(QStringLiteral("window/testPos/x"), 0).toInt(), -1);
    }
};

SKARBO_TEST_MAIN(TestResultWindowPlacement)
#include "test_result_window_placement.moc"
