#include "annotation/ArrowPainters.h"
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>

namespace {

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

QImage canvas()
{
    QImage img(200, 100, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

void fillTapered(QImage &img, QPointF from, QPointF to, int t)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawPolygon(buildTaperedArrowPolygon(from, to, 2.5 * t + 8, 2.0 * t + 12), Qt::OddEvenFill);
}

} // namespace

class TestArrowPainters : public QObject
{
    Q_OBJECT
private slots:
    void bothStylesAtSamplePixels()
    {
        QImage classic = canvas();
        {
            QPainter p(&classic);
            p.setRenderHint(QPainter::Antialiasing);
            drawClassicArrow(&p, QPointF(20, 50), QPointF(180, 50), Qt::red, 4, 10.0);
        }
        QImage tapered = canvas();
        fillTapered(tapered, QPointF(20, 50), QPointF(180, 50), 4);

        struct Sample { QPoint at; bool classicRed; bool taperedRed; };
        const Sample samples[] = {
            {{100, 50}, true, true},   // shaft of both
            {{100, 55}, false, false}, // beside both shafts
            {{172, 50}, true, true},   // inside both heads, near the tip
            {{174, 48}, true, true},   // head flank
            {{165, 45}, false, true},  // tapered barb; behind the classic head
            {{165, 42}, false, false}, // outside the tapered barb
            {{15, 50}, false, false},  // before the start
            {{190, 50}, false, false}, // past the tip
        };
        for (const Sample &s : samples) {
            const QRgb c = classic.pixel(s.at);
            const QRgb t = tapered.pixel(s.at);
            QVERIFY2(s.classicRed ? isRed(c) : isWhite(c), qPrintable(QStringLiteral("classic at %1,%2").arg(s.at.x()).arg(s.at.y())));
            QVERIFY2(s.taperedRed ? isRed(t) : isWhite(t), qPrintable(QStringLiteral("tapered at %1,%2").arg(s.at.x()).arg(s.at.y())));
        }
    }

    void classicEdgeCases()
    {
        // Equal ends draw nothing; the painter comes back unchanged.
        QImage img = canvas();
        {
            QPainter p(&img);
            p.setPen(QPen(Qt::green, 9));
            drawClassicArrow(&p, QPointF(50, 50), QPointF(50, 50), Qt::red, 4, 10.0);
            QCOMPARE(p.pen().color(), QColor(Qt::green));
        }
        QCOMPARE(img, canvas());

        // A short arrow gets a head of 60 % of its length: the tip region is filled, nothing
        // reaches back past the start.
        QImage shortArrow = canvas();
        {
            QPainter p(&shortArrow);
            p.setRenderHint(QPainter::Antialiasing);
            drawClassicArrow(&p, QPointF(100, 50), QPointF(120, 50), Qt::red, 4, 10.0);
        }
        QVERIFY(isRed(shortArrow.pixel(115, 50)));
        QVERIFY(isWhite(shortArrow.pixel(96, 50)));
        // The head of the t = 10 arrow is t / 0.35 = 28.6 px long: its back corners stand
        // 14.3 px from the axis at x = 180 - 24.7.
        QImage thick = canvas();
        {
            QPainter p(&thick);
            p.setRenderHint(QPainter::Antialiasing);
            drawClassicArrow(&p, QPointF(20, 50), QPointF(180, 50), Qt::red, 10, 10.0);
        }
        QVERIFY(isRed(thick.pixel(157, 62)));
        QVERIFY(isWhite(thick.pixel(157, 66)));
    }

    void taperedPolygonGeometry()
    {
        const QPolygonF poly = buildTaperedArrowPolygon(QPointF(0, 0), QPointF(100, 0), 16, 20);
        QCOMPARE(poly.size(), 6);
        QCOMPARE(poly[0], QPointF(0, 0));
        QCOMPARE(poly[3], QPointF(100, 0));
        QVERIFY(qAbs(poly[1].x() - 80) < 1e-9 && qAbs(poly[1].y() - (-4)) < 1e-9);
        QVERIFY(qAbs(poly[2].y() - (-8)) < 1e-9);
        QVERIFY(qAbs(poly[4].y() - 8) < 1e-9);
        // Equal ends still give a polygon, pointing along +x.
        const QPolygonF flat = buildTaperedArrowPolygon(QPointF(5, 5), QPointF(5, 5), 16, 20);
        QCOMPARE(flat.size(), 6);
        QVERIFY(qAbs(flat[1].x() - (-15)) < 1e-9);
    }
};

SKARBO_TEST_MAIN(TestArrowPainters)
#include "tst_arrowpainters.moc"
