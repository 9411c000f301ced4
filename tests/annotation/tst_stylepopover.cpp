/*
 * Checks a style popover's starting state, then drives it from both sides: setters called by its
 * owner, which must move the checked buttons without emitting, and button clicks, which must emit
 * the chosen value. Colour can come from a preset swatch or from a colour dialog, and
 * currentColor() holds the exact colour either way. Each test builds its own popover, so no state
 * passes between them.
 */
#include "annotation/AnnotationTypes.h"
#include "annotation/StylePopover.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QPushButton>
#include <QSignalSpy>

// Qt Test runs the private slots as test functions, and setCurrentStyle() once for each row of
// setCurrentStyle_data(). Q_OBJECT in a .cpp file is why the .moc include at the end is needed.
class TestStylePopover : public QObject
{
    Q_OBJECT
private slots:
    void newPopoverDefaults()
    {
        StylePopover p;
        QCOMPARE(p.colorGroup()->checkedId(), 1);
        QCOMPARE(p.thicknessGroup()->checkedId(), 2);
        QCOMPARE(p.arrowStyleGroup()->checkedId(), int(ArrowStyle::Tapered));
        QCOMPARE(p.mosaicModeGroup()->checkedId(), int(MosaicMode::Brush));
        QCOMPARE(p.numberStyleGroup()->checkedId(), int(NumberStyle::Circled));
        QCOMPARE(p.opacityGroup()->checkedId(), 100);
        QCOMPARE(p.currentColor(), QColor(255, 0, 0));
        // isHidden() is asked because the popover is never shown: isVisible() would be false for
        // every row and prove nothing.
        QVERIFY(p.arrowStyleRow()->isHidden());
        QVERIFY(p.mosaicModeRow()->isHidden());
        QVERIFY(p.numberStyleRow()->isHidden());
        QVERIFY(p.opacityRow()->isHidden());
        QCOMPARE(p.height(), 28);
    }

    // A colour checks the nearest swatch: (250, 5, 0) is 5 away from pure red in two channels and
    // checks 1. The thickness rows pin the range edges: 0 and 2 give id 1, 3 to 6 give id 2, and 7
    // upwards gives id 3.
    void setCurrentStyle_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("swatch");
        QTest::addColumn<int>("thicknessId");
        QTest::newRow("exact red, medium") << QColor(255, 0, 0) << 4 << 1 << 2;
        QTest::newRow("near red keeps own colour") << QColor(250, 5, 0) << 3 << 1 << 2;
        QTest::newRow("exact dark grey") << QColor(33, 33, 33) << 6 << 8 << 2;
        QTest::newRow("tie takes lower id") << QColor(113, 220, 0) << 2 << 2 << 1;
        QTest::newRow("near blue, thin at 0") << QColor(60, 128, 250) << 0 << 5 << 1;
        QTest::newRow("thick at 7") << QColor(16, 185, 129) << 7 << 4 << 3;
        QTest::newRow("thick at 100") << QColor(16, 185, 129) << 100 << 4 << 3;
    }
    void setCurrentStyle()
    {
        QFETCH(QColor, color);
        QFETCH(int, thickness);
        QFETCH(int, swatch);
        QFETCH(int, thicknessId);
        StylePopover p;
        QSignalSpy colorSpy(&p, &StylePopover::colorSelected);
        QSignalSpy thicknessSpy(&p, &StylePopover::thicknessSelected);
        p.setCurrentStyle(color, thickness);
        QCOMPARE(p.colorGroup()->checkedId(), swatch);
        QCOMPARE(p.thicknessGroup()->checkedId(), thicknessId);
        // The colour stays as passed in, so (60, 128, 250) is not rounded to the (59, 130, 246) of
        // the swatch it checks.
        QCOMPARE(p.currentColor(), color);
        QCOMPARE(colorSpy.count(), 0);
        QCOMPARE(thicknessSpy.count(), 0);
    }

    // Each valid id is followed by an unknown one, and the valid one must stay checked. Opacity
    // goes to 50 first, away from its default of 100, so a fallback to the default would show up
    // too.
    void settersIgnoreUnknownIds()
    {
        StylePopover p;
        p.setCurrentOpacity(50);
        p.setCurrentOpacity(75);
        QCOMPARE(p.opacityGroup()->checkedId(), 50);
        p.setCurrentArrowStyle(0);
        p.setCurrentArrowStyle(5);
        QCOMPARE(p.arrowStyleGroup()->checkedId(), 0);
        p.setCurrentMosaicMode(1);
        p.setCurrentMosaicMode(-1);
        QCOMPARE(p.mosaicModeGroup()->checkedId(), 1);
        p.setCurrentNumberStyle(1);
        p.setCurrentNumberStyle(2);
        QCOMPARE(p.numberStyleGroup()->checkedId(), 1);
    }

    void clicksEmitValues()
    {
        StylePopover p;
        QSignalSpy thickness(&p, &StylePopover::thicknessSelected);
        QSignalSpy color(&p, &StylePopover::colorSelected);
        QSignalSpy arrow(&p, &StylePopover::arrowStyleSelected);
        QSignalSpy mosaic(&p, &StylePopover::mosaicModeSelected);
        QSignalSpy number(&p, &StylePopover::numberStyleSelected);
        QSignalSpy opacity(&p, &StylePopover::opacitySelected);

        // Thickness ids are not the emitted values: ids 1, 2 and 3 emit 2, 4 and 7.
        p.thicknessGroup()->button(3)->click();
        p.thicknessGroup()->button(1)->click();
        p.thicknessGroup()->button(2)->click();
        QCOMPARE(thickness.count(), 3);
        QCOMPARE(thickness.at(0).at(0).toInt(), 7);
        QCOMPARE(thickness.at(1).at(0).toInt(), 2);
        QCOMPARE(thickness.at(2).at(0).toInt(), 4);

        p.colorGroup()->button(1)->click(); // already checked: emitted again
        p.colorGroup()->button(5)->click();
        QCOMPARE(color.count(), 2);
        QCOMPARE(color.at(0).at(0).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(color.at(1).at(0).value<QColor>(), QColor(59, 130, 246));
        QCOMPARE(p.currentColor(), QColor(59, 130, 246));

        // In these four groups the button id is itself the value emitted.
        p.arrowStyleGroup()->button(0)->click();
        p.mosaicModeGroup()->button(1)->click();
        p.numberStyleGroup()->button(1)->click();
        p.opacityGroup()->button(25)->click();
        QCOMPARE(arrow.at(0).at(0).toInt(), 0);
        QCOMPARE(mosaic.at(0).at(0).toInt(), 1);
        QCOMPARE(number.at(0).at(0).toInt(), 1);
        QCOMPARE(opacity.at(0).at(0).toInt(), 25);
    }

    void customColourKeepsAlphaAndUnchecksPresets()
    {
        StylePopover p;
        QSignalSpy color(&p, &StylePopover::colorSelected);
        // A colour between presets shows that the dialog opens on the current colour, not on the
        // checked red swatch.
        p.setCurrentStyle(QColor(250, 5, 0), 4);
        p.customColorButton()->click();
        // The click has to return with the dialog still open; a blocking exec() would stall the
        // test here.
        auto *dialog = p.findChild<QColorDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->currentColor(), QColor(250, 5, 0));
        QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
        const QColor picked(10, 200, 30, 128);
        dialog->setCurrentColor(picked);
        dialog->accept();
        // One signal for both setting the colour and accepting: changes inside the open dialog are
        // not passed on.
        QCOMPARE(color.count(), 1);
        QCOMPARE(color.at(0).at(0).value<QColor>(), picked);
        QCOMPARE(color.at(0).at(0).value<QColor>().alpha(), 128);
        // -1 is what QButtonGroup returns when no button is checked.
        QCOMPARE(p.colorGroup()->checkedId(), -1);
        QCOMPARE(p.currentColor(), picked);
        const QString customLook = p.customColorButton()->styleSheet();
        // name() gives only #rrggbb, so this checks the button's colour but not its alpha.
        QVERIFY(customLook.contains(picked.name()));

        // Going back to a preset leaves the custom button showing the last picked colour.
        p.colorGroup()->button(3)->click();
        QCOMPARE(p.colorGroup()->checkedId(), 3);
        QCOMPARE(p.customColorButton()->styleSheet(), customLook);
    }

    void rowsFollowSetters()
    {
        StylePopover p;
        p.setShowArrowStyleSelector(true);
        p.setShowNumberStyleSelector(true);
        QVERIFY(!p.arrowStyleRow()->isHidden());
        QVERIFY(!p.numberStyleRow()->isHidden());
        p.setShowArrowStyleSelector(false);
        QVERIFY(p.arrowStyleRow()->isHidden());
        p.setAnchorX(40);
        p.setShowAbove(true);
        QCOMPARE(p.anchorX(), 40);
        QVERIFY(p.showAbove());
    }
};

SKARBO_TEST_MAIN(TestStylePopover)
#include "tst_stylepopover.moc"
