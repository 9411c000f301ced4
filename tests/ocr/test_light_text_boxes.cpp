// Light text on a dark ground: the detector's second run on the capture's negative, and which of
// the boxes it finds there join those of the first run.

#include "support/TestMain.h"

#include "ocr/LightTextBoxes.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

namespace {

TextBox boxOf(int x, int y, int w, int h)
{
    TextBox b;
    b.score = 0.7f;
    b.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return b;
}

QList<QRect> rectsOf(const std::vector<TextBox> &boxes)
{
    QList<QRect> rects;
    for (const TextBox &b : boxes) {
        const cv::Rect r = cv::boundingRect(b.points);
        rects << QRect(r.x, r.y, r.width, r.height);
    }
    return rects;
}

} // namespace

class TestLightTextBoxes : public QObject
{
    Q_OBJECT

private slots:
    // The share of dark ground inside the area decides, not the border around it: a dark
    // terminal, a light page of dark text, a light page with a dark sidebar of a quarter.
    void darkGround_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("darkShare");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark terminal") << 30 << 210 << 0 << 3 << true;
        QTest::newRow("dark, four channels") << 30 << 210 << 0 << 4 << true;
        QTest::newRow("grey theme") << 60 << 230 << 0 << 1 << true;
        QTest::newRow("light page") << 250 << 20 << 0 << 3 << false;
        QTest::newRow("light page, dark sidebar of a quarter") << 250 << 20 << 25 << 3 << false;
        QTest::newRow("light page, dark half") << 250 << 20 << 50 << 3 << true;
    }
    void darkGround()
    {
        QFETCH(int, background);
        QFETCH(int, text);
        QFETCH(int, darkShare);
        QFETCH(int, channels);
        QFETCH(bool, dark);
        // A white border of 50 around a 300x200 area, as the padded image has it.
        cv::Mat grey(300, 400, CV_8UC1, cv::Scalar(255));
        const cv::Rect area(50, 50, 300, 200);
        grey(area).setTo(background);
        grey(cv::Rect(50, 50, 300 * darkShare / 100, 200)).setTo(30);
        for (int y = 60; y < 240; y += 20)
            cv::rectangle(grey, cv::Rect(120, y, 200, 3), cv::Scalar(text), cv::FILLED);
        cv::Mat image;
        cv::cvtColor(grey, image, channels == 4 ? cv::COLOR_GRAY2BGRA : cv::COLOR_GRAY2BGR);
        if (channels == 1)
            image = grey;
        QCOMPARE(holdsDarkGround(image, area), dark);
        // The border alone is no dark ground either way round.
        QVERIFY(!holdsDarkGround(darkOnLight(image, area), cv::Rect(0, 0, 400, 50)));
    }

    // The negative: the area turned round, the border left white.
    void negativeKeepsAWhiteBorder()
    {
        cv::Mat image(100, 120, CV_8UC3, cv::Scalar(255, 255, 255));
        const cv::Rect area(10, 10, 100, 80);
        image(area).setTo(cv::Scalar(30, 40, 50));
        image(cv::Rect(20, 20, 30, 10)).setTo(cv::Scalar(220, 210, 200));
        const cv::Mat negative = darkOnLight(image, area);
        QCOMPARE(negative.size(), image.size());
        QCOMPARE(negative.type(), image.type());
        QCOMPARE(negative.at<cv::Vec3b>(5, 5), cv::Vec3b(255, 255, 255));
        QCOMPARE(negative.at<cv::Vec3b>(50, 80), cv::Vec3b(225, 215, 205));
        QCOMPARE(negative.at<cv::Vec3b>(25, 30), cv::Vec3b(35, 45, 55));
        QCOMPARE(image.at<cv::Vec3b>(25, 30), cv::Vec3b(220, 210, 200));
    }

    // Boxes of the first run: a description at x 240 on a row at y 100 (21 high, rows 17 apart),
    // a found "!=" on the row under it. Of the negative's boxes, those on a row of their own or
    // beside the found ones are taken; one over a found box is not, while one that reaches a few
    // rows into the box of the line above or below is.
    void clearOfTheFirstRun()
    {
        const std::vector<TextBox> found = {boxOf(240, 100, 150, 21), boxOf(144, 118, 20, 15)};
        const std::vector<TextBox> negative = {
            boxOf(112, 100, 60, 21),  // "<<, >>" before the description: clear
            boxOf(250, 101, 100, 20), // the description again: over it
            boxOf(112, 117, 60, 21),  // "==, !=": over the found "!="
            boxOf(112, 130, 140, 21), // "+=, -=" on the row under, into the found "!=" by 4 rows
            boxOf(380, 104, 30, 18),  // past the description's end, a third over it
        };
        QCOMPARE(rectsOf(boxesClearOf(negative, found)),
                 (QList<QRect>{QRect(112, 100, 61, 22), QRect(112, 130, 141, 22)}));
        QVERIFY(boxesClearOf(negative, {}).size() == negative.size());
    }

    // After the weak boxes are taken in, a negative box whose middle a box now covers was read
    // with that box; the rest stand alone.
    void aloneWhereNoBoxCoversTheMiddle()
    {
        const std::vector<TextBox> boxes = {boxOf(100, 100, 200, 21), boxOf(100, 140, 40, 21)};
        const std::vector<TextBox> light = {boxOf(120, 102, 30, 18), boxOf(130, 138, 60, 22),
                                            boxOf(100, 118, 80, 21)};
        QCOMPARE(rectsOf(boxesWithFreeMiddle(light, boxes)),
                 (QList<QRect>{QRect(130, 138, 61, 23), QRect(100, 118, 81, 22)}));
    }
};

SKARBO_TEST_MAIN(TestLightTextBoxes)
#include "test_light_text_boxes.moc"
