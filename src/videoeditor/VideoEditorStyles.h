#pragma once

#include <QString>

// The video editor's own dark look, independent of the application theme.
namespace VideoEditorStyles {

// The font family list of every editor text.
QString fontFamily();

// The window's background; it names the dialog so that the save dialogs and message boxes
// opened over the editor keep their own look.
QString dialog();
// Transparent widgets, light texts and the indicators of the editor's own controls.
QString contents();
QString tabWidget();
// Group boxes of the trim, compression, speed, conversion and split pages.
QString groupBox();
// Group boxes of the dubbing page: the video box (12 px) or the settings box (11 px).
QString dubbingGroupBox(bool videoBox);
QString formLabel();
// Combo boxes of the compression, speed and conversion pages; the quality box draws an arrow.
QString toolCombo(bool withArrow = false);
// Combo boxes and the spin box of the split page, with their minimum width.
QString splitCombo(int minWidth);
QString splitSpin();
QString dubbingCombo();
QString cutSegmentList();
QString framePreview();
QString currentTime();
QString tipLabel();
QString formatTip();
QString splitInfo();
QString dubbingCaption();
QString dubbingSmallCaption();
QString dubbingTime();
QString dubbingStatus();
QString dubbingPositionSlider();
QString volumeSlider();
QString radioAndCheck();
QString volumeMeter();

// A push button with white text, no border and one colour each for normal, hover and pressed.
QString button(const QString &normal, const QString &hover, const QString &pressed, const QString &extra);
QString removeCutButton();
QString stopDubbingButton();
QString startDubbingButton();

// Message boxes.
QString trimSuccessBox();
QString cutWarningBox();
QString conversionResultBox();
QString splitResultBox();
QString dubbingResultBox();
// Warning and error boxes of the editor that no Part styles in detail.
QString plainBox();

// Progress dialogs: the chunk gradient, the button's hover colour and padding differ.
QString progressDialog(const QString &chunkFrom, const QString &chunkTo, const QString &buttonColour,
                       const QString &buttonHover, const QString &buttonPadding);

} // namespace VideoEditorStyles
