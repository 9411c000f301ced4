/*
 * Builds a small tool window with rows of buttons for thickness, mosaic mode, colour, arrow style,
 * number style and opacity. A button group per row links button ids to values, so a click arrives
 * as an id and leaves as a signal, directly or after a conversion for colours and thickness. The
 * setters go the other way: they check the button for a value without sending these signals, since
 * the groups report clicks alone. Rows that suit certain tools start hidden and are switched by
 * the owner. The current colour is kept apart from the swatches, because it may match none of
 * them.
 */
#include "annotation/StylePopover.h"

#include "annotation/AnnotationTypes.h"
#include "ui/placement/ScreenLayoutWatcher.h"
#include "ui/theme/SeeThroughWindow.h"
#include "ui/theme/ThemeManager.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace {

// %1 is the swatch's colour. It is repeated for hover so that the swatch keeps its colour under
// the mouse.
const char *kSwatchStyle =
    "QPushButton{min-width:16px;min-height:16px;max-width:16px;max-height:16px;border-radius:2px;border:none; "
    "background:%1;}QPushButton:checked{border:2px solid rgba(120,120,120,220);}QPushButton:hover{background:%1;}";

// Rainbow face of the custom colour button until a colour has been picked; it has no placeholder
// to fill.
const char *kCustomButtonStyle =
    "QPushButton{min-width:16px;min-height:16px;max-width:16px;max-height:16px;border-radius:2px;border:1px solid "
    "rgba(180,180,180,200);background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #FF0000, stop:0.16 #FFFF00, "
    "stop:0.33 #00FF00, stop:0.5 #00FFFF, stop:0.67 #0000FF, stop:0.84 #FF00FF, stop:1 "
    "#FF0000);}QPushButton:hover{border:2px solid rgba(100,100,100,220);}";

// Replaces the rainbow once a custom colour is chosen; %1 is that colour and the border matches
// that of a checked swatch.
const char *kCustomButtonPickedStyle =
    "QPushButton{min-width:16px;min-height:16px;max-width:16px;max-height:16px;border-radius:2px;border:2px solid "
    "rgba(120,120,120,220);background:%1;}QPushButton:hover{border:2px solid rgba(100,100,100,220);}";

// %1 is the accent for the checked border and %2 a light tint of it. The hover rule comes last and
// so decides the background of a checked button under the mouse.
const char *kStyleButtonStyle =
    "QPushButton { border: 1px solid #ccc; border-radius: 3px; background: #f5f5f5; }QPushButton:checked { border: "
    "2px solid %1; background: %2; }QPushButton:hover { background: #eee; }";

// Asks the theme at the time of the call. The constructor writes the result into style sheets
// once, whereas paintEvent asks again at every paint.
QColor themeColor(QColor (ThemeManager::*getter)() const)
{
    return (ThemeManager::instance()->*getter)();
}

QPixmap blankIcon()
{
    // The size must match the icon size in makeStyleButton, or the picture would be scaled. A new
    // pixmap has undefined contents, hence the fill.
    QPixmap pm(24, 16);
    pm.fill(Qt::transparent);
    return pm;
}

const QColor kIconGrey(80, 80, 80);
const QColor kDotGrey(150, 150, 150);

} // namespace

namespace StylePopoverIcons {

QPixmap mosaicBrush()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kIconGrey, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(4, 11), QPointF(20, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(kDotGrey);
    for (const QPointF &c : {QPointF(6, 11), QPointF(12, 8), QPointF(18, 6)})
        p.drawEllipse(c, 2, 2);
    return pm;
}

QPixmap mosaicRectangle()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kIconGrey, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 18, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(kDotGrey);
    // Five columns by three rows, 3 pixels apart, stand for the pixelated area inside the dashed
    // frame.
    for (int x : {5, 8, 11, 14, 17})
        for (int y : {5, 8, 11})
            p.drawRect(QRectF(x, y, 1, 1));
    return pm;
}

QPixmap arrowClassic()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kIconGrey, 2));
    p.drawLine(QPointF(2, 8), QPointF(16, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGrey);
    p.drawPolygon(QPolygonF({QPointF(22, 8), QPointF(14, 4), QPointF(14, 12)}));
    return pm;
}

QPixmap arrowTapered()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGrey);
    // The vertices run in the order of buildTaperedArrowPolygon: tail, neck, barb, tip, barb,
    // neck. Here (2, 8), (8, 5) and (14, 2) lie on one line, so the small picture shows a plain
    // kite without a step at the head.
    p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 5), QPointF(14, 2), QPointF(22, 8), QPointF(14, 14),
                             QPointF(8, 11)}));
    return pm;
}

QPixmap numberCircled()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kIconGrey, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 8), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(8);
    p.setFont(f);
    p.drawText(QRectF(6, 2, 12, 12), Qt::AlignCenter, QStringLiteral("1"));
    return pm;
}

QPixmap numberPlain()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kIconGrey);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 24, 16), Qt::AlignCenter, QStringLiteral("1"));
    return pm;
}

// Paints a grey of the given strength over a checkerboard, so that the squares show through more
// the lower the percentage is. It has to be between 0 and 100, since it is converted to an alpha
// value.
QPixmap opacity(int percent)
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int y = 2; y <= 13; y += 3) {
        for (int x = 4; x <= 19; x += 3) {
            // Neighbouring squares differ by 3 in x or y, so the quotient changes by one and the
            // shades alternate: (4, 2) gives 2, light, and (7, 2) gives 3, dark.
            const bool dark = ((x + y) / 3) % 2 == 1;
            p.setBrush(dark ? QColor(180, 180, 180) : QColor(220, 220, 220));
            // The last column starts at x = 19 and would reach past the frame; it is cut to one
            // pixel.
            p.drawRect(QRect(x, y, 3, 3).intersected(QRect(4, 2, 16, 12)));
        }
    }
    QColor fill = kIconGrey;
    // 100, 50 and 25 percent give alpha 255, 127 and 63.
    fill.setAlpha(percent * 255 / 100);
    p.setBrush(fill);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawRect(QRect(4, 2, 16, 12));
    return pm;
}

} // namespace StylePopoverIcons

// A preset's button id is its index plus one, so changing the order here changes the ids. Red has
// to stay first: the constructor checks button 1 and the click handler falls back to red for it.
// The tooltips are only marked for translation here and translated when the buttons are made.
const QVector<StylePopover::Preset> &StylePopover::presetColors()
{
    static const QVector<Preset> presets = {
        {QColor(255, 0, 0), QT_TR_NOOP("红")},         {QColor(245, 158, 11), QT_TR_NOOP("橙")},
        {QColor(255, 255, 0), QT_TR_NOOP("黄")},       {QColor(16, 185, 129), QT_TR_NOOP("绿")},
        {QColor(59, 130, 246), QT_TR_NOOP("蓝")},      {QColor(216, 70, 239), QT_TR_NOOP("品红")},
        {QColor(251, 113, 133), QT_TR_NOOP("浅粉")},   {QColor(33, 33, 33), QT_TR_NOOP("深灰")},
    };
    return presets;
}

// Returns the button id of the preset closest to the colour, so some swatch is found for any
// colour. An exact match ends the search early; otherwise the straight distance in red, green and
// blue decides and alpha is ignored. (250, 150, 20) is about 13 away from (245, 158, 11) and gives
// id 2.
int StylePopover::nearestPresetId(const QColor &color)
{
    const QVector<Preset> &presets = presetColors();
    for (int i = 0; i < presets.size(); ++i) {
        if (presets[i].color == color)
            return i + 1;
    }
    double best = 1e10;
    int bestId = 1;
    for (int i = 0; i < presets.size(); ++i) {
        const double dr = color.red() - presets[i].color.red();
        const double dg = color.green() - presets[i].color.green();
        const double db = color.blue() - presets[i].color.blue();
        const double d = std::sqrt(dr * dr + dg * dg + db * db);
        // Strictly less, so of two equally distant presets the earlier one wins.
        if (d < best) {
            best = d;
            bestId = i + 1;
        }
    }
    return bestId;
}

// Maps any thickness to one of three buttons: up to 2 is the first, 3 to 6 the second, 7 and more
// the third. The values sent on a click, 2, 4 and 7, map back to the same buttons.
int StylePopover::thicknessButtonId(int thickness)
{
    if (thickness <= 2)
        return 1;
    if (thickness >= 7)
        return 3;
    return 2;
}

StylePopover::StylePopover(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    SeeThroughWindow::keepRounded(this, 6);
    // Shown beside its toolbar's button, which the toolbar's owner places.
    ScreenLayoutWatcher::placesItself(this);
    setMouseTracking(true);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(8, 6, 8, 6);
    main->setSpacing(6);
    // Buttons 16 high plus the margins of 6 above and below.
    setFixedHeight(28);

    const QColor accent = themeColor(&ThemeManager::primaryColor);
    const QColor text = themeColor(&ThemeManager::textColor);
    const QColor secondary = themeColor(&ThemeManager::textSecondaryColor);
    const QString styleButtonSheet = QString::fromLatin1(kStyleButtonStyle).arg(accent.name(), accent.lighter(180).name());

    // Thickness.
    QHBoxLayout *row = nullptr;
    // makeRow stores the new row's layout in row, which is reused for one section after another;
    // the buttons must be added before the next call.
    m_thicknessWrap = makeRow(row, 3, true);
    m_thicknessGroup = new QButtonGroup(this);
    m_thicknessGroup->setExclusive(true);
    const int dots[3] = {6, 10, 14};
    const char *thicknessTips[3] = {QT_TR_NOOP("细"), QT_TR_NOOP("中"), QT_TR_NOOP("粗")};
    for (int i = 0; i < 3; ++i) {
        const int d = dots[i];
        auto *b = new QPushButton(m_thicknessWrap);
        b->setCheckable(true);
        b->setFixedSize(d, d);
        b->setToolTip(tr(thicknessTips[i]));
        // The first arg call fills %1 to %3 and the second %4. Half the diameter as radius turns
        // the square button into a round dot.
        b->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:none;border-radius:%4px;}"
                                        "QPushButton:checked{background:%2;}QPushButton:hover{background:%3;}")
                             .arg(secondary.name(), text.name(), accent.name())
                             .arg(d / 2));
        m_thicknessGroup->addButton(b, i + 1);
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    m_thicknessGroup->button(2)->setChecked(true);
    main->addWidget(m_thicknessWrap);

    // Mosaic mode.
    m_mosaicWrap = makeRow(row, 4, false);
    m_mosaicGroup = new QButtonGroup(this);
    // The ids are the enum values, so a clicked id can be sent on as the mode unchanged. The arrow
    // and number groups below work the same way.
    m_mosaicGroup->addButton(makeStyleButton(StylePopoverIcons::mosaicBrush(), tr("马赛克：刷子")),
                             int(MosaicMode::Brush));
    m_mosaicGroup->addButton(makeStyleButton(StylePopoverIcons::mosaicRectangle(), tr("马赛克：矩形区域")),
                             int(MosaicMode::Rectangle));
    for (QAbstractButton *b : m_mosaicGroup->buttons()) {
        // makeStyleButton creates the button as a child of the popover; it belongs in the wrap, so
        // that hiding the wrap hides it too.
        b->setParent(m_mosaicWrap);
        b->setStyleSheet(styleButtonSheet);
        row->addWidget(b);
    }
    m_mosaicGroup->button(int(MosaicMode::Brush))->setChecked(true);
    main->addWidget(m_mosaicWrap);

    // Colours.
    m_colorWrap = makeRow(row, 4, false);
    m_colorGroup = new QButtonGroup(this);
    m_colorGroup->setExclusive(true);
    const QVector<Preset> &presets = presetColors();
    for (int i = 0; i < presets.size(); ++i) {
        auto *b = new QPushButton(m_colorWrap);
        b->setCheckable(true);
        b->setFixedSize(16, 16);
        b->setToolTip(tr(presets[i].tooltip));
        b->setStyleSheet(QString::fromLatin1(kSwatchStyle).arg(presets[i].color.name()));
        m_colorGroup->addButton(b, i + 1);
        row->addWidget(b);
    }
    m_colorGroup->button(1)->setChecked(true);
    // Not part of the group: a click opens the dialog and leaves the checked swatch alone until a
    // colour is accepted.
    m_customColorButton = new QPushButton(m_colorWrap);
    m_customColorButton->setFixedSize(16, 16);
    m_customColorButton->setToolTip(tr("自定义颜色..."));
    m_customColorButton->setStyleSheet(QString::fromLatin1(kCustomButtonStyle));
    row->addWidget(m_customColorButton);
    connect(m_customColorButton, &QPushButton::clicked, this, &StylePopover::openColorPicker);
    main->addWidget(m_colorWrap);

    // Arrow style.
    m_arrowWrap = makeRow(row, 4, false);
    m_arrowGroup = new QButtonGroup(this);
    m_arrowGroup->addButton(makeStyleButton(StylePopoverIcons::arrowClassic(), tr("经典箭头")),
                            int(ArrowStyle::Classic));
    m_arrowGroup->addButton(makeStyleButton(StylePopoverIcons::arrowTapered(), tr("锥形箭头")),
                            int(ArrowStyle::Tapered));
    for (QAbstractButton *b : m_arrowGroup->buttons()) {
        b->setParent(m_arrowWrap);
        b->setStyleSheet(styleButtonSheet);
        row->addWidget(b);
    }
    m_arrowGroup->button(int(ArrowStyle::Tapered))->setChecked(true);
    main->addWidget(m_arrowWrap);

    // Number style.
    m_numberStyleWrap = makeRow(row, 4, false);
    m_numberGroup = new QButtonGroup(this);
    m_numberGroup->addButton(makeStyleButton(StylePopoverIcons::numberCircled(), tr("带圆圈")),
                             int(NumberStyle::Circled));
    m_numberGroup->addButton(makeStyleButton(StylePopoverIcons::numberPlain(), tr("不带圆圈")),
                             int(NumberStyle::Plain));
    for (QAbstractButton *b : m_numberGroup->buttons()) {
        b->setParent(m_numberStyleWrap);
        b->setStyleSheet(styleButtonSheet);
        row->addWidget(b);
    }
    m_numberGroup->button(int(NumberStyle::Circled))->setChecked(true);
    main->addWidget(m_numberStyleWrap);

    // Opacity.
    m_opacityWrap = makeRow(row, 3, true);
    m_opacityGroup = new QButtonGroup(this);
    const int opacities[3] = {100, 50, 25};
    const char *opacityTips[3] = {QT_TR_NOOP("不透明"), QT_TR_NOOP("半透明"), QT_TR_NOOP("较透明")};
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = makeStyleButton(StylePopoverIcons::opacity(opacities[i]), tr(opacityTips[i]));
        b->setParent(m_opacityWrap);
        b->setStyleSheet(styleButtonSheet);
        // The id is the percentage itself, so opacitySelected carries 100, 50 or 25.
        m_opacityGroup->addButton(b, opacities[i]);
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    m_opacityGroup->button(100)->setChecked(true);
    main->addWidget(m_opacityWrap);

    // Thickness and colours start visible; these rows wait for their setShow call.
    m_mosaicWrap->hide();
    m_arrowWrap->hide();
    m_numberStyleWrap->hide();
    m_opacityWrap->hide();

    // Every button here shows only a swatch, a dot or a picture: it is named by its tooltip.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAccessibleName(b->toolTip());

    // idClicked comes from the user's clicks and not from setChecked, so setCurrentStyle does not
    // echo its value back to the owner.
    connect(m_colorGroup, &QButtonGroup::idClicked, this, [this](int id) {
        const QVector<Preset> &p = presetColors();
        // Ids 2 to 8 pick their preset; id 1 gets the red written here, which equals the first
        // preset.
        m_currentColor = (id >= 2 && id <= p.size()) ? p[id - 1].color : QColor(255, 0, 0);
        emit colorSelected(m_currentColor);
    });
    connect(m_thicknessGroup, &QButtonGroup::idClicked, this, [this](int id) {
        emit thicknessSelected(id == 1 ? 2 : id == 3 ? 7 : 4);
    });
    connect(m_arrowGroup, &QButtonGroup::idClicked, this, &StylePopover::arrowStyleSelected);
    connect(m_mosaicGroup, &QButtonGroup::idClicked, this, &StylePopover::mosaicModeSelected);
    connect(m_numberGroup, &QButtonGroup::idClicked, this, &StylePopover::numberStyleSelected);
    connect(m_opacityGroup, &QButtonGroup::idClicked, this, &StylePopover::opacitySelected);
}

StylePopover::~StylePopover() = default;

// Creates an empty row widget and hands its layout back through the reference, replacing whatever
// the caller's pointer held. The layout belongs to the returned widget.
QWidget *StylePopover::makeRow(QHBoxLayout *&layout, int spacing, bool centred)
{
    auto *wrap = new QWidget(this);
    layout = new QHBoxLayout(wrap);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    if (centred)
        layout->setAlignment(Qt::AlignVCenter);
    return wrap;
}

// The button comes without a style sheet or a group; the constructor adds both and moves it to its
// row.
QPushButton *StylePopover::makeStyleButton(const QPixmap &icon, const QString &tooltip)
{
    auto *b = new QPushButton(this);
    b->setCheckable(true);
    b->setFixedSize(24, 16);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(24, 16));
    b->setToolTip(tooltip);
    return b;
}

// Marks the nearest swatch but remembers the exact colour, which is what the colour dialog opens
// with. No signal of the popover is sent.
void StylePopover::setCurrentStyle(const QColor &color, int thickness)
{
    if (QAbstractButton *b = m_colorGroup->button(nearestPresetId(color)))
        b->setChecked(true);
    m_currentColor = color;
    if (QAbstractButton *b = m_thicknessGroup->button(thicknessButtonId(thickness)))
        b->setChecked(true);
}

// An id without a button leaves the selection as it was: an opacity of 75, for example, changes
// nothing.
static void checkId(QButtonGroup *group, int id)
{
    if (QAbstractButton *b = group->button(id))
        b->setChecked(true);
}

void StylePopover::setCurrentArrowStyle(int style) { checkId(m_arrowGroup, style); }
void StylePopover::setCurrentMosaicMode(int mode) { checkId(m_mosaicGroup, mode); }
void StylePopover::setCurrentNumberStyle(int style) { checkId(m_numberGroup, style); }
void StylePopover::setCurrentOpacity(int opacity) { checkId(m_opacityGroup, opacity); }

void StylePopover::setShowArrowStyleSelector(bool show) { m_arrowWrap->setVisible(show); }
void StylePopover::setShowMosaicModeSelector(bool show) { m_mosaicWrap->setVisible(show); }
void StylePopover::setShowOpacitySelector(bool show) { m_opacityWrap->setVisible(show); }

void StylePopover::setShowNumberStyleSelector(bool show)
{
    if (!m_numberStyleWrap) {
        qDebug() << "[StylePopover] setShowNumberStyleSelector: m_numberStyleWrap is NULL!";
        return;
    }
    m_numberStyleWrap->setVisible(show);
    // isVisible also depends on the popover, so the log shows false for a row switched on while
    // the popover is still hidden.
    qDebug() << "[StylePopover] setShowNumberStyleSelector:" << show << "wrap visible:" << m_numberStyleWrap->isVisible()
             << "wrap size:" << m_numberStyleWrap->size() << "widget sizeHint:" << sizeHint()
             << "widget size:" << size();
}

void StylePopover::setAnchorX(int x)
{
    m_anchorX = x;
    update();
}

void StylePopover::setShowAbove(bool above) { m_showAbove = above; }

// Opens the dialog without blocking, so the result arrives later through the signal. No pointer to
// it is kept because it deletes itself when closed, and cancelling it leaves the colour unchanged.
void StylePopover::openColorPicker()
{
    auto *dialog = new QColorDialog(m_currentColor, this);
    dialog->setOption(QColorDialog::ShowAlphaChannel, true);
    dialog->setWindowTitle(tr("选择颜色"));
    dialog->setModal(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor &c) {
        if (c.isValid())
            applyCustomColor(c);
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// Makes a picked colour current, clears the swatches and shows the colour on the custom button.
void StylePopover::applyCustomColor(const QColor &color)
{
    m_currentColor = color;
    // An exclusive group refuses to uncheck its checked button, so the rule is lifted for a
    // moment. It has to be set again before the next click, or several swatches could be checked
    // together.
    m_colorGroup->setExclusive(false);
    if (QAbstractButton *checked = m_colorGroup->checkedButton())
        checked->setChecked(false);
    m_colorGroup->setExclusive(true);
    // name() leaves out alpha, so the button shows the colour opaque, while the signal passes it
    // on with its alpha.
    m_customColorButton->setStyleSheet(QString::fromLatin1(kCustomButtonPickedStyle).arg(color.name()));
    emit colorSelected(color);
    qDebug() << "[ColorPicker] User selected custom color (non-modal):" << color.name(QColor::HexArgb);
}

void StylePopover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor surface = themeColor(&ThemeManager::surfaceColor);
    surface.setAlpha(250);
    const QColor border = themeColor(&ThemeManager::borderColor);
    p.setPen(QPen(border, 1));
    p.setBrush(surface);
    // The half-pixel inset puts the one-pixel border on whole pixels inside the widget. The radius
    // of 6 equals the one given to keepRounded in the constructor, and the two should change
    // together.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
