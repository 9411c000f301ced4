/*
 * Builds the application-wide style sheet and the sheets for single kinds of widgets as text;
 * nothing here applies them to a widget. Many are templates whose "@name@" tokens are filled from
 * the palette or from colours picked by isDark(), while a few are finished literals, one per
 * theme, that do not follow a palette edit. The text widget sheets append scrollBarStyleSheet(),
 * and toolbarToolButtonStyleSheet() is derived from toolbarButtonStyleSheet(), so a change in
 * those two spreads. A returned sheet is a snapshot, and it has to be built again after a theme
 * change.
 */
#include "ui/theme/ThemeManager.h"

#include <initializer_list>
#include <utility>

namespace {
// Fills "@name@" tokens of a sheet template.
QString fill(QString sheet, std::initializer_list<std::pair<const char *, QString>> values)
{
    // The closing "@" is part of the search text, so "@primary@" does not match inside
    // "@primaryHover@" and the order of the entries does not matter for names that share a
    // beginning. All occurrences of a token are replaced. A token without an entry stays in the
    // sheet as it is, and an entry without a token changes nothing, so a misspelt name gives no
    // error here.
    for (const auto &v : values)
        sheet.replace(QLatin1Char('@') + QLatin1String(v.first) + QLatin1Char('@'), v.second);
    // `sheet` was taken by value, so the caller's template is unchanged.
    return sheet;
}
} // namespace

// Used by globalStyleSheet() and comboBoxStyleSheet(), which put the path into url() and draw the
// image at 8 x 5 px. The arrow's colour lives in the SVG file, so a change to m_textSecondary in
// the palette does not reach it.
QString ThemeManager::comboArrowImage() const
{
    // A filled triangle in the secondary text colour of the theme. Style sheets draw a
    // triangle made of borders as a bar, so the arrow is an image.
    return isDark() ? QStringLiteral(":/icons/resources/icons/combo_arrow_dark.svg")
                    : QStringLiteral(":/icons/resources/icons/combo_arrow_light.svg");
}

// The sheet that applyThemeGlobally() sets on the application. Most of its rules are limited to
// descendants of a QDialog, while menus, scroll bars and tooltips are styled everywhere. A sheet
// set on a widget itself wins over this one in Qt, whatever the selectors are, so the per-widget
// sheets below can differ from it.
QString ThemeManager::globalStyleSheet() const
{
    // Order matters, because the later of two equally specific rules wins. "QDialog QWidget"
    // paints all descendants, so the control rules that override its background stand after it.
    // The [primary="true"] rule follows the plain :hover rule; before it, a hovered primary button
    // would lose its white text. A QFileDialog is also a QDialog, so its rules come last: its line
    // edits get 4px 8px padding instead of 6px 10px. The slider handle overhangs its groove by 5
    // px on both sides: 6 + 5 + 5 = 16, its own height.
    static const char *const tmpl = R"(
QDialog { background-color: @bg@; color: @text@; font-family: "Microsoft YaHei", "Segoe UI", sans-serif; font-size: 13px; }
QDialog QScrollArea, QDialog QScrollArea > QWidget > QWidget { background: transparent; }
QDialog QScrollArea { border: none; }
QDialog QWidget { background-color: @bg@; }
QDialog QGroupBox { font-weight: bold; border: 1px solid @border@; border-radius: 6px; margin-top: 12px; padding-top: 10px; background-color: @surface@; }
QDialog QSpinBox, QDialog QDoubleSpinBox { color: @text@; }
QDialog QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 12px; padding: 0 6px; color: @text@; background-color: @surface@; }
QDialog QPushButton { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; padding: 6px 16px; color: @text@; min-height: 20px; }
QDialog QPushButton:hover { background-color: @primaryHover@; border-color: @primary@; color: @primary@; }
QDialog QPushButton:pressed { background-color: @primaryPressed@; border-color: @primaryPressed@; color: @primaryPressed@; }
QDialog QPushButton:disabled { background-color: @disabledBg@; color: @disabledText@; border-color: @border@; }
QDialog QPushButton[primary="true"], QDialog QPushButton#primaryButton { background-color: @primary@; border-color: @primary@; color: white; }
QDialog QPushButton[primary="true"]:hover, QDialog QPushButton#primaryButton:hover { background-color: @primaryHover@; border-color: @primaryHover@; }
QDialog QPushButton[primary="true"]:pressed, QDialog QPushButton#primaryButton:pressed { background-color: @primaryPressed@; border-color: @primaryPressed@; }
QDialog QLineEdit, QDialog QTextEdit, QDialog QPlainTextEdit { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; padding: 6px 10px; color: @text@; selection-background-color: @primary@; }
QDialog QLineEdit:focus, QDialog QTextEdit:focus, QDialog QPlainTextEdit:focus { border-color: @primary@; }
QDialog QLineEdit:disabled, QDialog QTextEdit:disabled { background-color: @disabledBg@; color: @disabledText@; }
QDialog QKeySequenceEdit { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; padding: 4px 8px; color: @text@; }
QDialog QKeySequenceEdit:focus { border-color: @primary@; }
QDialog QComboBox { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; padding: 5px 10px; color: @text@; min-height: 20px; }
QDialog QComboBox:hover, QDialog QComboBox:focus { border-color: @primary@; }
QDialog QComboBox::drop-down { border: none; width: 20px; }
QDialog QComboBox::down-arrow { image: url(@comboArrow@); width: 8px; height: 5px; margin-right: 8px; }
QDialog QComboBox QAbstractItemView { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; selection-background-color: @selection@; color: @text@; }
QDialog QCheckBox { color: @text@; spacing: 6px; background: transparent; }
QDialog QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid @indicatorBorder@; border-radius: 3px; background-color: @surface@; }
QDialog QCheckBox::indicator:hover { border-color: @primary@; }
QDialog QCheckBox::indicator:checked { background-color: @primary@; border-color: @primary@; }
QDialog QCheckBox::indicator:checked:hover { background-color: @primaryHover@; border-color: @primaryHover@; }
QDialog QRadioButton { color: @text@; spacing: 6px; background: transparent; }
QDialog QRadioButton::indicator { width: 16px; height: 16px; border: 1px solid @indicatorBorder@; border-radius: 8px; background-color: @surface@; }
QDialog QRadioButton::indicator:hover { border-color: @primary@; }
QDialog QRadioButton::indicator:checked { background-color: @primary@; border-color: @primary@; }
QDialog QRadioButton::indicator:checked:hover { background-color: @primaryHover@; border-color: @primaryHover@; }
QDialog QSlider::groove:horizontal { height: 6px; background: @border@; border-radius: 3px; }
QDialog QSlider::handle:horizontal { width: 16px; height: 16px; margin: -5px 0; background: @primary@; border-radius: 8px; }
QDialog QSlider::handle:horizontal:hover { background: @primaryHover@; }
QDialog QSlider::sub-page:horizontal { background: @primary@; border-radius: 3px; }
QDialog QLabel { color: @text@; background: transparent; }
QDialog QLabel[secondary="true"] { color: @secondary@; }
QMenu { background-color: @surface@; border: 1px solid @border@; border-radius: 6px; padding: 4px; }
QMenu::item { padding: 6px 24px 6px 12px; border-radius: 4px; color: @text@; background: transparent; }
QMenu::item:selected, QMenu::item:hover { background-color: @primary@; color: white; }
QMenu::item:disabled { color: @disabledText@; }
QMenu::separator { height: 1px; background: @border@; margin: 4px 8px; }
QScrollBar:vertical { width: 10px; background: @surface@; border-radius: 5px; margin: 2px; }
QScrollBar:horizontal { height: 10px; background: @surface@; border-radius: 5px; margin: 2px; }
QScrollBar::handle:vertical { background: @secondary@; border-radius: 4px; min-height: 30px; }
QScrollBar::handle:horizontal { background: @secondary@; border-radius: 4px; min-width: 30px; }
QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: @text@; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QToolTip { background-color: @tooltip@; color: white; border: none; border-radius: 4px; padding: 6px 10px; }
QFileDialog { background-color: @bg@; color: @text@; }
QFileDialog QLabel { color: @text@; }
QFileDialog QLineEdit, QFileDialog QComboBox { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; padding: 4px 8px; color: @text@; }
QFileDialog QComboBox QAbstractItemView { background-color: @surface@; border: 1px solid @border@; color: @text@; selection-background-color: @selection@; }
QFileDialog QPushButton { background-color: @surface@; border: 1px solid @border@; border-radius: 4px; padding: 6px 16px; color: @text@; }
QFileDialog QPushButton:hover { background-color: @primaryHover@; border-color: @primary@; color: @primary@; }
QFileDialog QTreeView, QFileDialog QListView { background-color: @surface@; border: 1px solid @border@; color: @text@; }
QFileDialog QTreeView::item, QFileDialog QListView::item { padding: 4px; }
QFileDialog QTreeView::item:selected, QFileDialog QListView::item:selected, QFileDialog QTreeView::item:hover, QFileDialog QListView::item:hover { background-color: @selection@; }
QFileDialog QHeaderView::section { background-color: @surface@; border: 1px solid @border@; padding: 4px 8px; color: @text@; }
QFileDialog QSplitter::handle { background-color: @border@; }
QFileDialog QToolButton { background: transparent; border: none; border-radius: 4px; padding: 4px; }
QFileDialog QToolButton:hover { background-color: @selection@; }
)";
    // QColor::name() gives "#rrggbb", which style sheets accept directly. "disabledBg" is the
    // dialog background under a second name, so a disabled control sinks into the dialog instead
    // of standing out in the surface colour; the separate token lets it change alone. The tooltip
    // text is fixed to white in the template, so "tooltip" has to be a dark colour in both themes.
    return fill(QString::fromLatin1(tmpl),
                {{"bg", m_background.name()},
                 {"text", m_text.name()},
                 {"border", m_border.name()},
                 {"surface", m_surface.name()},
                 {"primaryHover", m_primaryHover.name()},
                 {"primaryPressed", m_primaryPressed.name()},
                 {"primary", m_primary.name()},
                 {"disabledBg", m_background.name()},
                 {"disabledText", m_textDisabled.name()},
                 {"secondary", m_textSecondary.name()},
                 {"comboArrow", comboArrowImage()},
                 // The dark border colour hardly stands out from the dark surface.
                 {"indicatorBorder", isDark() ? m_textSecondary.name() : m_border.name()},
                 {"selection", isDark() ? QStringLiteral("#3a3a3c") : m_primary.lighter(180).name()},
                 {"tooltip", isDark() ? QStringLiteral("#48484a") : QStringLiteral("#303133")}});
}

// For combo boxes styled on their own, with roomier padding and a wider drop-down area than in the
// global sheet: 30 px instead of 20 px. The popup list is a child view, so it is reached through
// QAbstractItemView and needs its own background, border and text colours.
QString ThemeManager::comboBoxStyleSheet() const
{
    // The :selected rule for items follows the :hover rule, so an item that is both selected and
    // hovered keeps the selection colour. In the dark theme "sel" has to stay dark enough for the
    // near-white text used as selection-color: darker(150) divides the brightness by 1.5, which
    // takes the blue channel of the primary colour from 254 to about 169.
    return fill(QStringLiteral(
                    "QComboBox { background-color: @surface@; color: @text@; border: 1px solid @sb@; border-radius: 6px; "
                    "padding: 6px 12px; font-size: 10pt; font-weight: 500; }\n"
                    "QComboBox:hover { border-color: @primary@; }\n"
                    "QComboBox::drop-down { border: none; width: 30px; }\n"
                    "QComboBox::down-arrow { image: url(@arrow@); width: 8px; height: 5px; }\n"
                    "QComboBox QAbstractItemView { background-color: @surface@; border: 1px solid @sb@; border-radius: 4px; "
                    "padding: 4px; selection-background-color: @sel@; selection-color: @text@; }\n"
                    "QComboBox QAbstractItemView::item { color: @text@; padding: 8px 12px; border-radius: 4px; }\n"
                    "QComboBox QAbstractItemView::item:hover { background-color: @hover@; }\n"
                    "QComboBox QAbstractItemView::item:selected { background-color: @sel@; }\n"),
                {{"surface", m_surface.name()},
                 {"text", m_text.name()},
                 {"sb", sheetBorder()},
                 {"primary", m_primary.name()},
                 {"arrow", comboArrowImage()},
                 {"sel", isDark() ? m_primary.darker(150).name() : m_primary.lighter(180).name()},
                 {"hover", isDark() ? QStringLiteral("#3a3a3c") : QStringLiteral("#F5F5F5")}});
}

// Two finished literals instead of a template, because the same red is needed with several
// opacities and QColor::name() carries no alpha. The dark red, 255, 69, 58, equals the dark
// m_danger, but as a copy; the light one, 255, 59, 48, differs from the light m_danger. A palette
// edit therefore changes neither of them.
QString ThemeManager::dangerButtonStyleSheet() const
{
    // The :pressed rule stands after :hover because a pressed button is normally hovered too, and
    // with equal specificity the later rule decides. It sets only the background, so the hover
    // border stays while the pointer is on the button.
    if (isDark())
        return QStringLiteral(
            "QPushButton { background-color: rgba(255, 69, 58, 0.9); border: 1px solid rgba(255, 69, 58, 0.3); "
            "border-radius: 6px; padding: 6px 12px; font-size: 11px; font-weight: 600; color: white; }\n"
            "QPushButton:hover { background-color: rgba(255, 89, 78, 0.95); border: 1px solid rgba(255, 89, 78, 0.5); }\n"
            "QPushButton:pressed { background-color: rgba(230, 50, 40, 0.95); }\n"
            "QPushButton:disabled { background-color: rgba(50, 50, 52, 0.5); border: 1px solid rgba(255, 255, 255, 0.05); color: #666; }\n");
    // Here hover and pressed are fully opaque, with alpha 1, while the resting button lets 5% of
    // what lies behind it through.
    return QStringLiteral(
        "QPushButton { background-color: rgba(255, 59, 48, 0.95); border: 1px solid rgba(255, 59, 48, 0.2); "
        "border-radius: 6px; padding: 6px 12px; font-size: 11px; font-weight: 600; color: white; }\n"
        "QPushButton:hover { background-color: rgba(255, 79, 68, 1); border: 1px solid rgba(255, 79, 68, 0.4); }\n"
        "QPushButton:pressed { background-color: rgba(230, 50, 40, 1); }\n"
        "QPushButton:disabled { background-color: rgba(240, 242, 245, 0.5); border: 1px solid rgba(0, 0, 0, 0.05); color: #A0A0A0; }\n");
}

// One sheet for a whole row of dialog buttons: the look is chosen by the dynamic property "class",
// with the values ok-button, save-button, cancel-button and reset-button. A button with none of
// them gets only the first rule, that is padding, radius and border. Qt does not re-evaluate such
// selectors when the property changes later, so set the property before the sheet or polish the
// button again.
QString ThemeManager::dialogButtonStyleSheet() const
{
    // The two filled kinds drop the 1 px border of the first rule; the two plain kinds keep it. On
    // hover the plain ones go from the surface to the background colour, and pressing needs one
    // step more, so "bgPressed" is the background with its brightness divided by 1.1: the
    // strongest channel goes from 250 to about 227 in the light theme and from 30 to about 27 in
    // the dark one.
    return fill(QStringLiteral(
                    "QPushButton { border-radius: 4px; padding: 8px 16px; font-weight: normal; border: 1px solid @border@; }\n"
                    "QPushButton[class=\"ok-button\"], QPushButton[class=\"save-button\"] { background-color: @primary@; color: white; border: none; }\n"
                    "QPushButton[class=\"ok-button\"]:hover, QPushButton[class=\"save-button\"]:hover { background-color: @hover@; }\n"
                    "QPushButton[class=\"ok-button\"]:pressed, QPushButton[class=\"save-button\"]:pressed { background-color: @pressed@; }\n"
                    "QPushButton[class=\"cancel-button\"], QPushButton[class=\"reset-button\"] { background-color: @surface@; color: @text@; }\n"
                    "QPushButton[class=\"cancel-button\"]:hover, QPushButton[class=\"reset-button\"]:hover { background-color: @bg@; }\n"
                    "QPushButton[class=\"cancel-button\"]:pressed, QPushButton[class=\"reset-button\"]:pressed { background-color: @bgPressed@; }\n"),
                {{"border", m_border.name()},
                 {"primary", m_primary.name()},
                 {"hover", m_primaryHover.name()},
                 {"pressed", m_primaryPressed.name()},
                 {"surface", m_surface.name()},
                 {"text", m_text.name()},
                 {"bgPressed", m_background.darker(110).name()},
                 {"bg", m_background.name()}});
}

// For large call-to-action buttons. min-width counts the content only, so with 30 px of padding on
// both sides the button is at least 200 + 60 = 260 px wide.
QString ThemeManager::gradientButtonStyleSheet() const
{
    // x1 equals x2 and y runs from 0 to 1, so the gradient goes straight down over the button's
    // height. It starts with the palette colour at the top and ends with the same hue at
    // brightness / 1.2: for the primary colour the blue channel goes from 254 to about 211. Each
    // state has its own pair, as a gradient has to be replaced as a whole.
    return fill(QStringLiteral(
                    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @a@, stop:1 @b@); color: white; "
                    "font-size: 14px; font-weight: bold; padding: 15px 30px; border-radius: 8px; border: none; min-width: 200px; }\n"
                    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @ha@, stop:1 @hb@); }\n"
                    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @pa@, stop:1 @pb@); }\n"),
                {{"a", m_primary.name()},
                 {"b", m_primary.darker(120).name()},
                 {"ha", m_primaryHover.name()},
                 {"hb", m_primaryHover.darker(120).name()},
                 {"pa", m_primaryPressed.name()},
                 {"pb", m_primaryPressed.darker(120).name()}});
}

// For small buttons whose label is a character used as a symbol, hence the large bold font. The
// sheet also holds a QToolTip rule, because a tooltip takes the style sheet of the widget it
// belongs to.
QString ThemeManager::iconButtonStyleSheet() const
{
    // The resting state has a transparent border of 1 px, not none: hover then only colours it,
    // and the content does not shift by a pixel. The tooltip text is white in both themes, so
    // "tip" is dark in both. The literal greys are separate from the palette; only the hover
    // border and the light tooltip border follow m_border.
    return fill(QStringLiteral(
                    "QPushButton { background: transparent; color: @fg@; border: 1px solid transparent; border-radius: 4px; "
                    "font-size: 16px; font-weight: bold; }\n"
                    "QPushButton:hover { background-color: @hoverBg@; color: @hoverFg@; border: 1px solid @border@; }\n"
                    "QToolTip { background-color: @tip@; color: white; border: 1px solid @sb@; border-radius: 4px; padding: 4px 8px; }\n"),
                {{"fg", isDark() ? QStringLiteral("#8e8e93") : QStringLiteral("#999")},
                 {"hoverBg", isDark() ? QStringLiteral("#3a3a3c") : QStringLiteral("#f5f5f5")},
                 {"hoverFg", isDark() ? QStringLiteral("#F5F5F7") : QStringLiteral("#333")},
                 {"border", m_border.name()},
                 {"tip", isDark() ? QStringLiteral("#2c2c2e") : QStringLiteral("#303133")},
                 {"sb", sheetBorder()}});
}

// A more rounded field than the line edits of the global sheet, with a radius of 8 px against 4
// px. Background and border are literals, so only the text and the focus colour follow the
// palette.
QString ThemeManager::lineEditStyleSheet() const
{
    // On focus the border changes from 1 px to 2 px, so the frame takes one pixel more on all four
    // sides than at rest. The other focus rules of the sheets in this class change the colour and
    // keep the width.
    return fill(QStringLiteral(
                    "QLineEdit { background-color: @bg@; color: @text@; border: 1px solid @border@; border-radius: 8px; "
                    "padding: 8px 12px; font-size: 13px; }\n"
                    "QLineEdit:focus { border: 2px solid @primary@; }\n"),
                {{"bg", isDark() ? QStringLiteral("#2a2a2a") : QStringLiteral("#ffffff")},
                 {"text", m_text.name()},
                 {"border", isDark() ? QStringLiteral("#444") : QStringLiteral("#d0d0d0")},
                 {"primary", m_primary.name()}});
}

// This button is green: it is built from m_success, not from m_primary. The buttons that the
// global sheet marks with [primary="true"] use m_primary, so the two kinds do not look alike.
QString ThemeManager::primaryButtonStyleSheet() const
{
    // Hover and pressed are derived from the success colour, so they follow a palette edit.
    // lighter(110) multiplies the brightness by 1.1 and darker(110) divides by it; the light
    // green's strongest channel, 194, becomes about 214 and about 176. The :disabled rule comes
    // last and replaces both the background and the white text.
    return fill(QStringLiteral(
                    "QPushButton { background-color: @s@; color: white; border: none; border-radius: 6px; padding: 6px 16px; "
                    "font-size: 10pt; font-weight: bold; }\n"
                    "QPushButton:hover { background-color: @sh@; }\n"
                    "QPushButton:pressed { background-color: @sp@; }\n"
                    "QPushButton:disabled { background-color: @db@; color: @dt@; }\n"),
                {{"s", m_success.name()},
                 {"sh", m_success.lighter(110).name()},
                 {"sp", m_success.darker(110).name()},
                 {"db", isDark() ? QStringLiteral("#3a3a3c") : QStringLiteral("#CCCCCC")},
                 {"dt", isDark() ? QStringLiteral("#636366") : QStringLiteral("#999999")}});
}

// A tinted button: text, fill and border are shades of the primary colour. The shades are
// computed, so a new primary colour in fillPalette() moves them all, but the factors below are
// matched to how bright the present one is.
QString ThemeManager::secondaryButtonStyleSheet() const
{
    const bool dark = isDark();
    // In the dark theme a larger factor means darker: the blue channel, 254, is divided to about
    // 101 at rest, 127 on hover and 169 when pressed, so the button lights up. In the light theme
    // the primary colour is already near full brightness, and QColor takes the surplus off the
    // saturation. There 180 gives white, 160 a pale blue and 140 a stronger one, so a smaller
    // factor means more colour. The border at rest equals the hover fill in the dark theme.
    return fill(QStringLiteral(
                    "QPushButton { color: @p@; border-radius: 4px; padding: 4px 12px; font-size: 10pt; background-color: @bg@; "
                    "border: 1px solid @bd@; }\n"
                    "QPushButton:hover { background-color: @h@; }\n"
                    "QPushButton:pressed { background-color: @pr@; }\n"
                    "QPushButton:disabled { background-color: @db@; color: @dt@; }\n"),
                {{"p", m_primary.name()},
                 {"bg", dark ? m_primary.darker(250).name() : m_primary.lighter(180).name()},
                 {"bd", dark ? m_primary.darker(200).name() : m_primary.lighter(150).name()},
                 {"h", dark ? m_primary.darker(200).name() : m_primary.lighter(160).name()},
                 {"pr", dark ? m_primary.darker(150).name() : m_primary.lighter(140).name()},
                 {"db", dark ? QStringLiteral("#3a3a3c") : QStringLiteral("#CCCCCC")},
                 {"dt", dark ? QStringLiteral("#636366") : QStringLiteral("#999999")}});
}

// The neutral counterpart of primaryButtonStyleSheet(): it has the same padding, radius, font size
// and weight, so the two line up side by side, though this one adds a border of 1 px.
QString ThemeManager::outlineButtonStyleSheet() const
{
    const bool dark = isDark();
    // Only the text and the border follow the palette; the state fills are literal greys. In the
    // dark theme they get lighter from hover to pressed, in the light theme darker, so both move
    // away from the surface. The disabled pair is the same as in primaryButtonStyleSheet() and
    // secondaryButtonStyleSheet(); change the three together.
    return fill(QStringLiteral(
                    "QPushButton { background: transparent; color: @fg@; border: 1px solid @border@; border-radius: 6px; "
                    "padding: 6px 16px; font-size: 10pt; font-weight: bold; }\n"
                    "QPushButton:hover { background-color: @h@; }\n"
                    "QPushButton:pressed { background-color: @p@; }\n"
                    "QPushButton:disabled { background-color: @db@; color: @dt@; }\n"),
                {{"fg", m_textSecondary.name()},
                 {"border", m_border.name()},
                 {"h", dark ? QStringLiteral("#3a3a3c") : QStringLiteral("#EEE")},
                 {"p", dark ? QStringLiteral("#505052") : QStringLiteral("#DDD")},
                 {"db", dark ? QStringLiteral("#3a3a3c") : QStringLiteral("#CCCCCC")},
                 {"dt", dark ? QStringLiteral("#636366") : QStringLiteral("#999999")}});
}

// Translucent text buttons with a different accent per theme. The dark accent, 50, 215, 75, equals
// the dark icon colour, and the light one, 79, 172, 254, equals the primary colour. Both are
// written out with their opacities, so an edit in fillPalette() has to be repeated here by hand.
QString ThemeManager::recorderButtonStyleSheet() const
{
    // The accent appears on hover in the text and, at 40%, in the border; pressing raises the
    // border to 60%. The :pressed rule names no text colour, so the accent text of :hover stays as
    // long as the pointer is over the button.
    if (isDark())
        return QStringLiteral(
            "QPushButton { background-color: rgba(50, 50, 52, 0.9); border: 1px solid rgba(255, 255, 255, 0.1); "
            "border-radius: 6px; padding: 6px 12px; font-size: 11px; font-weight: 600; color: #F0F0F0; }\n"
            "QPushButton:hover { background-color: rgba(70, 70, 72, 0.95); border: 1px solid rgba(50, 215, 75, 0.4); color: #32D74B; }\n"
            "QPushButton:pressed { background-color: rgba(50, 50, 52, 0.95); border: 1px solid rgba(50, 215, 75, 0.6); }\n"
            "QPushButton:disabled { background-color: rgba(50, 50, 52, 0.5); border: 1px solid rgba(255, 255, 255, 0.05); color: #666; }\n");
    // In the light theme the fill takes the accent as well: 15% on hover and 25% when pressed,
    // over whatever lies behind the button.
    return QStringLiteral(
        "QPushButton { background-color: rgba(240, 242, 245, 0.95); border: 1px solid rgba(0, 0, 0, 0.08); "
        "border-radius: 6px; padding: 6px 12px; font-size: 11px; font-weight: 600; color: #2C3E50; }\n"
        "QPushButton:hover { background-color: rgba(79, 172, 254, 0.15); border: 1px solid rgba(79, 172, 254, 0.3); color: #4FACFE; }\n"
        "QPushButton:pressed { background-color: rgba(79, 172, 254, 0.25); border: 1px solid rgba(79, 172, 254, 0.5); }\n"
        "QPushButton:disabled { background-color: rgba(240, 242, 245, 0.5); border: 1px solid rgba(0, 0, 0, 0.05); color: #A0A0A0; }\n");
}

// The flat partner of recorderButtonStyleSheet() for buttons that can stay switched on: same
// accents, but without fill or border at rest. The :checked look shows only on buttons that were
// made checkable.
QString ThemeManager::recorderToolButtonStyleSheet() const
{
    // :checked stands after :hover, so a button that is on keeps its stronger fill, 30% against
    // 20%, under the pointer. :pressed comes last and wins over both while the mouse button is
    // down.
    if (isDark())
        return QStringLiteral(
            "QPushButton { background: transparent; border: none; border-radius: 6px; padding: 4px; color: #E0E0E0; }\n"
            "QPushButton:hover { background-color: rgba(50, 215, 75, 0.2); color: #32D74B; }\n"
            "QPushButton:checked { background-color: rgba(50, 215, 75, 0.3); color: #32D74B; }\n"
            "QPushButton:pressed { background-color: rgba(50, 215, 75, 0.15); }\n");
    // The same rule order as in the dark sheet, but the opacity rises with each step: 15% on
    // hover, 25% when checked and 30% when pressed.
    return QStringLiteral(
        "QPushButton { background: transparent; border: none; border-radius: 6px; padding: 4px; color: #2C3E50; }\n"
        "QPushButton:hover { background-color: rgba(79, 172, 254, 0.15); color: #4FACFE; }\n"
        "QPushButton:checked { background-color: rgba(79, 172, 254, 0.25); color: #4FACFE; }\n"
        "QPushButton:pressed { background-color: rgba(79, 172, 254, 0.3); }\n");
}

// Flat toolbar buttons. The literal text "QPushButton:pressed" in this sheet is also what
// toolbarToolButtonStyleSheet() searches for, so keep its spelling when editing.
QString ThemeManager::toolbarButtonStyleSheet() const
{
    const bool dark = isDark();
    // The state fills are a translucent white or black laid over the toolbar, not fixed colours,
    // so they lighten a dark bar and darken a light one whatever its exact shade is. Token values
    // may be any style sheet text, here complete rgba() expressions.
    return fill(QStringLiteral(
                    "QPushButton { background: transparent; border: none; border-radius: 4px; padding: 4px; color: @fg@; }\n"
                    "QPushButton:hover { background-color: @h@; }\n"
                    "QPushButton:pressed { background-color: @p@; }\n"),
                {{"fg", dark ? QStringLiteral("#E0E0E0") : QStringLiteral("#303133")},
                 {"h", dark ? QStringLiteral("rgba(255, 255, 255, 0.15)") : QStringLiteral("rgba(0, 0, 0, 0.08)")},
                 {"p", dark ? QStringLiteral("rgba(255, 255, 255, 0.25)") : QStringLiteral("rgba(0, 0, 0, 0.12)")}});
}

// The toolbar sheet for buttons that stay switched on: the fill that marks a press there marks the
// checked state here.
QString ThemeManager::toolbarToolButtonStyleSheet() const
{
    // This works on a copy of the text. The renamed rule keeps its place after :hover, so a
    // checked button does not fall back to the weaker hover fill under the pointer. The result has
    // no :pressed rule. If the search text were not found, replace() would change nothing and
    // checked buttons would look like the others.
    QString sheet = toolbarButtonStyleSheet();
    return sheet.replace(QStringLiteral("QPushButton:pressed"), QStringLiteral("QPushButton:checked"));
}

// The plain QWidget selector matches subclasses and child widgets too, so children of the toolbar
// get this background unless their own sheet says otherwise. The two toolbar button sheets do so
// with "background: transparent".
QString ThemeManager::toolbarBackgroundStyleSheet() const
{
    // The alpha is given on the scale of 0 to 255 here, unlike the fractions in the button sheets:
    // 250 is about 98% and 240 about 94%. The dark colour, 44, 44, 46, is the dark surface colour
    // written out.
    return isDark() ? QStringLiteral("QWidget { background-color: rgba(44, 44, 46, 250); border-radius: 8px; }")
                    : QStringLiteral("QWidget { background-color: rgba(245, 245, 250, 240); border-radius: 8px; }");
}

// Used alone or as the tail of the text browser and text edit sheets below, so a change here shows
// in all of them. The greys are literals, independent of the palette.
QString ThemeManager::scrollBarStyleSheet() const
{
    const bool dark = isDark();
    // The radius of 5 px is half the thickness of 10 px, which gives round ends. The minimum
    // length of 30 px keeps the handle easy to grab in very long documents. The add-line and
    // sub-line parts are the arrow buttons and get no size; the page parts are cleared so that the
    // track colour shows through. :pressed follows :hover because both match during a drag.
    return fill(QStringLiteral(
                    "QScrollBar:vertical { background: @track@; width: 10px; border-radius: 5px; margin: 0; }\n"
                    "QScrollBar:horizontal { background: @track@; height: 10px; border-radius: 5px; margin: 0; }\n"
                    "QScrollBar::handle:vertical { background: @h@; min-height: 30px; border-radius: 5px; }\n"
                    "QScrollBar::handle:horizontal { background: @h@; min-width: 30px; border-radius: 5px; }\n"
                    "QScrollBar::handle:hover { background: @hh@; }\n"
                    "QScrollBar::handle:pressed { background: @hp@; }\n"
                    "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
                    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n"),
                {{"track", dark ? QStringLiteral("#252525") : QStringLiteral("#F5F5F5")},
                 {"h", dark ? QStringLiteral("#555555") : QStringLiteral("#C0C0C0")},
                 {"hh", dark ? QStringLiteral("#666666") : QStringLiteral("#A0A0A0")},
                 {"hp", dark ? QStringLiteral("#777777") : QStringLiteral("#808080")}});
}

// Literal greys only. Hover makes the handle lighter in the dark theme and darker in the light
// one, so it stands out more in both.
QString ThemeManager::splitterStyleSheet() const
{
    return isDark() ? QStringLiteral("QSplitter::handle { background-color: #3a3a3c; }\nQSplitter::handle:hover { background-color: #4a4a4c; }\n")
                    : QStringLiteral("QSplitter::handle { background-color: #e0e0e0; }\nQSplitter::handle:hover { background-color: #c0c0c0; }\n");
}

// Names no text colour, unlike largeTextBrowserStyleSheet(); that is left to the other sheets or
// the widget's palette. The size in points scales with the screen's logical DPI.
QString ThemeManager::textBrowserStyleSheet() const
{
    // The focus border keeps the width of 1 px, so the text does not move when focus changes. The
    // scroll bar rules are appended after fill() has run, with their own tokens already filled.
    return fill(QStringLiteral(
                    "QTextBrowser { background-color: @surface@; border: 1px solid @sb@; border-radius: 8px; padding: 10px; font-size: 10pt; }\n"
                    "QTextBrowser:focus { border: 1px solid @primary@; }\n"),
                {{"surface", m_surface.name()}, {"sb", sheetBorder()}, {"primary", m_primary.name()}})
        + scrollBarStyleSheet();
}

// The reading version of textBrowserStyleSheet(): 12pt instead of 10pt and an explicit text
// colour. The rest is the same, so frame changes belong in both.
QString ThemeManager::largeTextBrowserStyleSheet() const
{
    return fill(QStringLiteral(
                    "QTextBrowser { background-color: @surface@; color: @text@; border: 1px solid @sb@; border-radius: 8px; "
                    "padding: 10px; font-size: 12pt; }\n"
                    "QTextBrowser:focus { border: 1px solid @primary@; }\n"),
                {{"surface", m_surface.name()}, {"text", m_text.name()}, {"sb", sheetBorder()}, {"primary", m_primary.name()}})
        + scrollBarStyleSheet();
}

// `backgroundColor` lets a caller tint one editor; without it the surface colour is used, for
// example #ffffff in the light theme. The text colour still comes from the theme, so a custom
// background has to contrast with it in both themes.
QString ThemeManager::textEditStyleSheet(const QString &backgroundColor) const
{
    // The argument goes into the sheet as it is, so it has to be a colour in style sheet notation,
    // such as "#rrggbb" or rgba(). Name and value are paired per token, so the border and focus
    // colours do not depend on it.
    return fill(QStringLiteral(
                    "QTextEdit { background-color: @bg@; color: @text@; border: 1px solid @sb@; border-radius: 8px; "
                    "padding: 12px; font-size: 12pt; }\n"
                    "QTextEdit:focus { border: 1px solid @primary@; }\n"),
                {{"bg", backgroundColor.isEmpty() ? m_surface.name() : backgroundColor},
                 {"text", m_text.name()},
                 {"sb", sheetBorder()},
                 {"primary", m_primary.name()}})
        + scrollBarStyleSheet();
}

// For widgets whose own sheet should also style their tooltip. It adds a border, which the global
// QToolTip rule does not have.
QString ThemeManager::toolTipStyleSheet() const
{
    // The white text is fixed, so both backgrounds are dark. The dark one is the same as in
    // iconButtonStyleSheet(); the light one, #2c3e50, is bluer than the #303133 used there and in
    // the global sheet.
    return fill(QStringLiteral("QToolTip { background-color: @bg@; color: white; border: 1px solid @sb@; border-radius: 4px; padding: 4px 8px; }\n"),
                {{"bg", isDark() ? QStringLiteral("#2c2c2e") : QStringLiteral("#2c3e50")}, {"sb", sheetBorder()}});
}
