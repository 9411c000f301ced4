/*
 * Returns Qt style sheets as strings for the widgets, message boxes and progress dialog of a dark
 * video editing window. Fixed sheets are returned as written; those with numbered markers are
 * filled through QString::arg(), so a literal percent sign followed by a digit must not be added
 * to them. The functions keep no state and can be called in any order; the caller applies the
 * result to a widget. Colours are written out in each sheet, so changing an accent means changing
 * every sheet that uses it.
 */
#include "videoeditor/VideoEditorStyles.h"

namespace VideoEditorStyles {

// A value for a font-family property, not a sheet: Qt tries the names from left to right and ends
// with the generic family. Names with spaces need their quotes. Sheets without this list use the
// font their widget already has.
QString fontFamily()
{
    return QStringLiteral("'Microsoft YaHei', 'SimHei', 'WenQuanYi Micro Hei', 'Noto Sans CJK SC', sans-serif");
}

QString dialog()
{
    // The object name in the selector confines the gradient to that one dialog; without the
    // matching name on the dialog the rule has no effect, and child widgets never pick it up.
    return QStringLiteral(
        "QDialog#videoTrimDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a1a1a, stop:1 #0d0d0d); }");
}

// The transparent QWidget rule lets a background painted by the parent show through. It reaches
// every descendant widget, but a sheet set directly on a child takes precedence over this one.
QString contents()
{
    return QStringLiteral(
        "QWidget { background: transparent; }"
        "QLabel, QCheckBox, QRadioButton { color: #e0e0e0; background: transparent; }"
        "QCheckBox::indicator { width: 14px; height: 14px; background-color: #2d2d2d; border: 1px solid #555;"
        " border-radius: 3px; }"
        "QRadioButton::indicator { width: 14px; height: 14px; background-color: #2d2d2d; border: 1px solid #555;"
        " border-radius: 7px; }"
        "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background-color: #4CAF50;"
        " border: 1px solid #4CAF50; }");
}

QString tabWidget()
{
    // The pane has no top border and the tabs no bottom border, so the two join; the selected tab
    // also shares the pane's background. The hover rule comes last and wins over the equally
    // specific selected rule, so a selected tab under the mouse turns #3a3a3a but keeps its blue
    // text.
    return QStringLiteral(
        "QTabWidget::pane { border: 1px solid #444; border-top: none; background: rgba(30, 30, 30, 200);"
        " margin: 0; padding: 0; }"
        "QTabBar::tab { background: #2a2a2a; color: #CCCCCC; padding: 6px 18px; margin-right: 2px;"
        " border: 1px solid #444; border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px;"
        " font-size: 11px; font-weight: bold; }"
        "QTabBar::tab:selected { background: rgba(30, 30, 30, 200); color: #4FC3F7; }"
        "QTabBar::tab:hover { background: #3a3a3a; }");
}

QString groupBox()
{
    // The title is placed in the box's margin, so margin-top has to leave room for it; with a
    // smaller margin the title would move down over the contents.
    return QStringLiteral(
               "QGroupBox { font-size: 12px; font-weight: bold; font-family: %1; color: #FFFFFF;"
               " border: 2px solid #444; border-radius: 6px; margin-top: 8px; padding-top: 10px;"
               " background: rgba(40, 40, 40, 180); }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; padding: 4px 10px;"
               " margin-left: 10px; color: #FFFFFF; background: rgba(60, 60, 60, 200); border-radius: 4px; }")
        .arg(fontFamily());
}

// The flag changes only three sizes: the video box gets a 12px top margin, 8px padding and 12px
// text, the others 8px, 10px and 11px. The chained arg() calls fill %1, %2 and %3 in that order,
// so they must stay in step with the markers.
QString dubbingGroupBox(bool videoBox)
{
    return QStringLiteral(
               "QGroupBox { color: #E0E0E0; border: 1px solid #424242; border-radius: 6px; background: #2C2C2C;"
               " margin-top: %1px; padding: %2px; font-size: %3px; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; padding: 0 8px;"
               " color: #E0E0E0; background: #2C2C2C; }")
        .arg(videoBox ? 12 : 8)
        .arg(videoBox ? 8 : 10)
        .arg(videoBox ? 12 : 11);
}

// The sheet names only QLabel, so setting it on a container would restyle the labels inside as
// well.
QString formLabel()
{
    return QStringLiteral("QLabel { color: #FFFFFF; font-size: 11px; font-weight: bold; font-family: %1; }")
        .arg(fontFamily());
}

// The minimum size of 250 by 28 pixels is part of the sheet and applies to the content, with
// padding and border added outside it.
QString toolCombo(bool withArrow)
{
    QString sheet = QStringLiteral(
                        "QComboBox { background: rgba(70, 70, 70, 200); color: #FFFFFF; border: 1px solid #555;"
                        " border-radius: 3px; padding: 5px 10px 5px 12px; font-size: 11px; font-family: %1;"
                        " min-width: 250px; min-height: 28px; }"
                        "QComboBox::drop-down { width: 20px; border: none; }"
                        "QComboBox QAbstractItemView { background: #3a3a3a; color: #FFFFFF;"
                        " selection-background-color: #4CAF50; selection-color: white; }")
                        .arg(fontFamily());
    // Added after arg() has run, so this text needs no care about markers. The ":/" path is looked
    // up in the program's compiled Qt resources, so renaming or moving the icon has to be followed
    // here.
    if (withArrow)
        sheet += QStringLiteral("QComboBox::down-arrow { image: url(:/icons/resources/icons/dropdown.svg);"
                                " width: 12px; height: 12px; }");
    return sheet;
}

// Same field colours as toolCombo(), but the caller chooses the minimum width and the popup
// selects in orange, the accent also used by splitResultBox(). No font family is set.
QString splitCombo(int minWidth)
{
    return QStringLiteral(
               "QComboBox { background: rgba(70, 70, 70, 200); color: #FFFFFF; border: 1px solid #555;"
               " border-radius: 3px; padding: 5px 10px; font-size: 11px; min-width: %1px; }"
               "QComboBox::drop-down { width: 20px; border: none; }"
               "QComboBox QAbstractItemView { background: #3a3a3a; color: #FFFFFF;"
               " selection-background-color: #FF9800; selection-color: white; }")
        .arg(minWidth);
}

// Repeats the colours, padding and text size of splitCombo() so that the two line up side by side;
// a change to one belongs in the other too.
QString splitSpin()
{
    return QStringLiteral("QSpinBox { background: rgba(70, 70, 70, 200); color: #FFFFFF; border: 1px solid #555;"
                          " border-radius: 3px; padding: 5px 10px; font-size: 11px; min-width: 100px; }");
}

// Uses the flat #1E1E1E and #2C2C2C tones and the blue accent of the dubbing sheets. Hover changes
// only the border colour, so the width stays the same and nothing moves.
QString dubbingCombo()
{
    return QStringLiteral("QComboBox { background: #1E1E1E; border: 1px solid #424242; border-radius: 4px;"
                          " padding: 4px 8px; color: #E0E0E0; font-size: 10px; }"
                          "QComboBox:hover { border-color: #2196F3; }"
                          "QComboBox QAbstractItemView { background: #2C2C2C; color: #E0E0E0;"
                          " selection-background-color: #2196F3; }");
}

// Selected rows are red, and the hover tint uses the same red, since 229, 57, 53 is #E53935. The
// hover rule stands after the selected one, so a selected row under the mouse shows the tint but
// keeps its white text.
QString cutSegmentList()
{
    return QStringLiteral("QListWidget { background: rgba(30, 30, 30, 200); color: #FFFFFF; border: 1px solid #444;"
                          " border-radius: 3px; font-size: 11px; padding: 4px; }"
                          "QListWidget::item { padding: 3px 6px; border-radius: 2px; }"
                          "QListWidget::item:selected { background: #E53935; color: white; }"
                          "QListWidget::item:hover { background: rgba(229, 57, 53, 0.3); }");
}

// The gradient runs from the top left corner to the bottom right. The grey text colour matters
// only while the label shows text, because a QLabel holds either a text or a picture.
QString framePreview()
{
    return QStringLiteral("QLabel { border: 2px solid #4CAF50; border-radius: 8px;"
                          " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #2b2b2b, stop:1 #1e1e1e);"
                          " color: #888; }");
}

// Sets only colour and size, so the label keeps its font and background from elsewhere.
QString currentTime()
{
    return QStringLiteral("QLabel { color: #CCCCCC; font-size: 10px; }");
}

// The background's alpha of 100 out of 255 leaves most of what lies behind visible; formatTip()
// uses 150 and white text to stand out more.
QString tipLabel()
{
    return QStringLiteral("QLabel { color: #AAAAAA; font-size: 10px; padding: 10px; background: rgba(50, 50, 50, 100);"
                          " border-radius: 4px; line-height: 1.6; }");
}

QString formatTip()
{
    return QStringLiteral("QLabel { color: #FFFFFF; font-size: 11px; padding: 10px 12px; background: rgba(50, 50, 50, 150);"
                          " border: 1px solid #444; border-radius: 4px; }");
}

// Text, background and border are one green, #4CAF50 or 76, 175, 80, at full, 30 and 100 alpha; a
// new accent has to change all three.
QString splitInfo()
{
    return QStringLiteral("QLabel { color: #4CAF50; font-size: 11px; padding: 12px; background: rgba(76, 175, 80, 30);"
                          " border: 1px solid rgba(76, 175, 80, 100); border-radius: 4px; line-height: 1.5; }");
}

QString dubbingCaption()
{
    return QStringLiteral("QLabel { font-size: 11px; color: #B0B0B0; }");
}

// One step smaller and darker than dubbingCaption(): 10px in #A0A0A0 against 11px in #B0B0B0.
QString dubbingSmallCaption()
{
    return QStringLiteral("QLabel { font-size: 10px; color: #A0A0A0; }");
}

// A fixed-width font gives the digits equal width, so the text does not shift sideways as the time
// counts.
QString dubbingTime()
{
    return QStringLiteral("QLabel { font-size: 11px; color: #9E9E9E; font-family: 'Consolas', monospace; }");
}

// Same size and colour as dubbingTime() but with the normal font, as it is not limited to digits
// of equal width.
QString dubbingStatus()
{
    return QStringLiteral("QLabel { font-size: 11px; color: #9E9E9E; }");
}

QString dubbingPositionSlider()
{
    // The negative margin lets the handle reach 4px beyond the groove on both sides: 4 + 4 + 4
    // gives its 12px height, and a radius of 6px makes it a circle. Without the margin the handle
    // would be squeezed into the groove. The sub-page is the part left of the handle, and it turns
    // grey with the handle when the slider is disabled.
    return QStringLiteral("QSlider::groove:horizontal { background: #424242; height: 4px; border-radius: 2px; }"
                          "QSlider::handle:horizontal { background: #2196F3; width: 12px; height: 12px;"
                          " margin: -4px 0; border-radius: 6px; }"
                          "QSlider::handle:horizontal:hover { background: #42A5F5; }"
                          "QSlider::sub-page:horizontal { background: #2196F3; border-radius: 2px; }"
                          "QSlider::handle:horizontal:disabled, QSlider::sub-page:horizontal:disabled {"
                          " background: #616161; }");
}

// Unlike dubbingPositionSlider() there is no sub-page rule, so the part left of the handle looks
// like the rest of the groove, and there is no separate look for the disabled state.
QString volumeSlider()
{
    return QStringLiteral("QSlider::groove:horizontal { border: 1px solid #424242; height: 6px; background: #1E1E1E;"
                          " border-radius: 3px; }"
                          "QSlider::handle:horizontal { background: #2196F3; width: 14px; height: 14px;"
                          " margin: -5px 0; border-radius: 7px; }"
                          "QSlider::handle:horizontal:hover { background: #42A5F5; }");
}

// A shared rule sets the size and border of both indicators, and the later rules add only what
// differs: a radius of 7px, half of the 14px width, for the round one and 3px for the square one.
// Checked radio buttons turn blue and check boxes green.
QString radioAndCheck()
{
    return QStringLiteral(
        "QRadioButton, QCheckBox { color: #E0E0E0; font-size: 10px; spacing: 4px; }"
        "QRadioButton::indicator, QCheckBox::indicator { width: 14px; height: 14px; border: 2px solid #616161;"
        " background: #1E1E1E; }"
        "QRadioButton::indicator { border-radius: 7px; }"
        "QRadioButton::indicator:checked { background: #2196F3; border-color: #2196F3; }"
        "QCheckBox::indicator { border-radius: 3px; }"
        "QCheckBox::indicator:checked { background: #4CAF50; border-color: #4CAF50; }");
}

// The stops keep the colour in the greens up to 0.7, reach yellow at 0.9 and red at the end. The
// chunk's radius of 2px is the bar's 3px less its 1px border, so the corners fit inside each
// other.
QString volumeMeter()
{
    return QStringLiteral("QProgressBar { border: 1px solid #424242; border-radius: 3px; background: #1E1E1E; }"
                          "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4CAF50,"
                          " stop:0.7 #8BC34A, stop:0.9 #FFC107, stop:1 #F44336); border-radius: 2px; }");
}

// `extra` goes inside the braces of the normal rule, so it must be plain declarations such as
// "padding: 4px 8px;" and not a rule with its own selector. All four values are filled in a single
// pass, so a marker-like text in one of them is not replaced again. The pressed rule follows the
// hover rule because a pressed button is usually hovered too and the later rule wins.
QString button(const QString &normal, const QString &hover, const QString &pressed, const QString &extra)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; %4 }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }")
        .arg(normal, hover, pressed, extra);
}

// Hover and pressed apply only while the button is enabled, so the disabled look stays unchanged
// under the mouse.
QString removeCutButton()
{
    return QStringLiteral("QPushButton { background-color: #757575; color: white; border: none; border-radius: 3px;"
                          " font-size: 11px; padding: 4px 12px; min-width: 65px; }"
                          "QPushButton:hover:enabled { background-color: #616161; }"
                          "QPushButton:pressed:enabled { background-color: #424242; }"
                          "QPushButton:disabled { background-color: #424242; color: #888; }");
}

// Hovering lightens this button and pressing darkens it, whereas removeCutButton() darkens in both
// steps.
QString stopDubbingButton()
{
    return QStringLiteral("QPushButton { background-color: #616161; color: white; border: none; border-radius: 4px;"
                          " font-size: 11px; }"
                          "QPushButton:hover:enabled { background-color: #757575; }"
                          "QPushButton:pressed:enabled { background-color: #424242; }"
                          "QPushButton:disabled { background-color: #2C2C2C; color: #616161; }");
}

// The hover rule has no enabled condition; the disabled rule wins only because it comes later with
// equal weight, so it has to stay last.
QString startDubbingButton()
{
    return QStringLiteral("QPushButton { background-color: #F44336; color: white; border: none; border-radius: 4px;"
                          " font-size: 12px; font-weight: bold; }"
                          "QPushButton:hover { background-color: #E53935; }"
                          "QPushButton:pressed { background-color: #C62828; }"
                          "QPushButton:disabled { background-color: #424242; color: #757575; }");
}

// One arg() call fills both %1 markers, in the label and in the button. The text sizes are in
// points and follow the screen's resolution setting, while the other message boxes use pixels.
QString trimSuccessBox()
{
    return QStringLiteral("QMessageBox { background-color: #2b2b2b; }"
                          "QMessageBox QLabel { color: white; font-size: 12pt; font-family: %1; padding: 20px 40px;"
                          " margin: 0; }"
                          "QPushButton { background-color: #4CAF50; color: white; border: none; border-radius: 4px;"
                          " padding: 8px 24px; font-size: 11pt; font-family: %1; min-width: 80px; }"
                          "QPushButton:hover { background-color: #45a049; }")
        .arg(fontFamily());
}

// The QPushButton rules apply to every button in the box, so a second button would get the same
// orange and not look secondary.
QString cutWarningBox()
{
    return QStringLiteral("QMessageBox { background-color: #2b2b2b; }"
                          "QMessageBox QLabel { color: white; font-size: 12px; font-family: %1; padding: 15px 20px; }"
                          "QPushButton { background-color: #FF9800; color: white; border: none; border-radius: 4px;"
                          " padding: 8px 20px; margin: 5px; font-size: 12px; min-width: 80px; }"
                          "QPushButton:hover { background-color: #FB8C00; }")
        .arg(fontFamily());
}

// The wider 100px minimum and the 5px margin are the same as in splitResultBox(); here the accent
// is teal, growing darker from normal through hover to pressed.
QString conversionResultBox()
{
    return QStringLiteral("QMessageBox { background-color: #2b2b2b; }"
                          "QMessageBox QLabel { color: white; font-size: 12px; font-family: %1; padding: 15px 20px;"
                          " margin: 0; }"
                          "QPushButton { background-color: #00897B; color: white; border: none; border-radius: 4px;"
                          " padding: 8px 20px; margin: 5px; font-size: 12px; min-width: 100px; }"
                          "QPushButton:hover { background-color: #00796B; }"
                          "QPushButton:pressed { background-color: #00695C; }")
        .arg(fontFamily());
}

QString splitResultBox()
{
    return QStringLiteral("QMessageBox { background-color: #2b2b2b; }"
                          "QMessageBox QLabel { color: #FFFFFF; font-size: 12px; font-family: %1;"
                          " padding: 15px 20px; }"
                          "QPushButton { background-color: #FF9800; color: white; border: none; border-radius: 4px;"
                          " padding: 8px 20px; margin: 5px; font-size: 12px; min-width: 100px; }"
                          "QPushButton:hover { background-color: #F57C00; }"
                          "QPushButton:pressed { background-color: #E65100; }")
        .arg(fontFamily());
}

// Contains no font marker and therefore no arg() call; adding a call without a marker would leave
// the text unchanged and make Qt log a warning.
QString dubbingResultBox()
{
    return QStringLiteral("QMessageBox { background-color: #2b2b2b; }"
                          "QMessageBox QLabel { color: #FFFFFF; font-size: 11px; }"
                          "QPushButton { background-color: #2196F3; color: white; border: none; padding: 6px 20px;"
                          " border-radius: 3px; font-size: 11px; min-width: 80px; }"
                          "QPushButton:hover { background-color: #1976D2; }");
}

// The neutral grey variant, without an accent colour and without a separate pressed look.
QString plainBox()
{
    return QStringLiteral("QMessageBox { background-color: #2b2b2b; }"
                          "QMessageBox QLabel { color: #FFFFFF; font-size: 12px; font-family: %1; }"
                          "QPushButton { background-color: #555; color: white; border: none; border-radius: 4px;"
                          " padding: 6px 20px; min-width: 80px; }"
                          "QPushButton:hover { background-color: #666; }")
        .arg(fontFamily());
}

// The two chunk colours are the left and right ends of the bar's gradient. `buttonPadding` is the
// whole value of the property, so it must include units, as in "6px 20px". The markers are matched
// by number, not by place: %5 stands before %4 in the text, yet the arguments keep their order.
// The chunk's radius of 3px is the bar's 5px less its 2px border.
QString progressDialog(const QString &chunkFrom, const QString &chunkTo, const QString &buttonColour,
                       const QString &buttonHover, const QString &buttonPadding)
{
    return QStringLiteral("QProgressDialog { background-color: #2b2b2b; min-width: 400px; }"
                          "QProgressDialog QLabel { color: #FFFFFF; font-size: 11px; padding: 10px; }"
                          "QProgressBar { border: 2px solid #555; border-radius: 5px; background-color: #1a1a1a;"
                          " text-align: center; color: #FFFFFF; font-size: 10px; }"
                          "QProgressBar::chunk { background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                          " stop:0 %1, stop:1 %2); border-radius: 3px; }"
                          "QPushButton { background-color: %3; color: white; border: none; border-radius: 4px;"
                          " padding: %5; font-size: 11px; }"
                          "QPushButton:hover { background-color: %4; }")
        .arg(chunkFrom, chunkTo, buttonColour, buttonHover, buttonPadding);
}

} // namespace VideoEditorStyles
