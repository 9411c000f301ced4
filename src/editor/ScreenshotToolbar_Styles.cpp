/*
 * Keeps the drawing style of the current tool in step with three places: the members, the stored
 * configuration and the popover. Choosing a tool copies its remembered colour, thickness and
 * opacity into the current values and opens the popover beside the button. A choice made there
 * comes back by signal to a slot, which updates the members, writes the configuration and emits a
 * change signal. Colour, thickness and opacity are stored per tool and also as a "last" value. The
 * rest handles stacking: bar and popover follow the window they serve, through a transient parent
 * and a window flag.
 */
#include "editor/ScreenshotToolbar.h"

#include "config/JsonConfigManager.h"
#include "annotation/StylePopover.h"
#include "platform/WindowTransience.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

// The current tool, its style, the per-tool style memory and the style popover.

namespace {

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Builds the per-tool key: tool 3 with "color" gives "screenshot/tool_3_color". Changing the
// pattern orphans styles already stored.
QString toolKey(int toolId, const char *field)
{
    return QStringLiteral("screenshot/tool_%1_%2").arg(toolId).arg(QLatin1String(field));
}

// Only three steps are accepted. A stored 75, or text that toInt() turns into 0, comes back as
// 100.
int validOpacity(int value)
{
    return (value == 100 || value == 50 || value == 25) ? value : 100;
}

int zeroOrOne(int value, int fallback)
{
    return (value == 0 || value == 1) ? value : fallback;
}

constexpr int kArrowTool = 3;
constexpr int kMosaicTool = 6;
constexpr int kNumberTool = 8;

} // namespace

// Thickness has to be read before the arrow thickness, which uses it as its default: with 5 stored
// and no arrow entry, arrows start at 5 too.
void ScreenshotToolbar::readStyleMemory()
{
    m_currentColor = QColor(config()->value(QStringLiteral("screenshot/lastTextColor"), QStringLiteral("#FF0000")).toString());
    m_lastThickness = config()->value(QStringLiteral("screenshot/lastThickness"), 3).toInt();
    m_currentThickness = m_lastThickness;
    m_arrowThickness = config()->value(QStringLiteral("screenshot/lastArrowThickness"), m_lastThickness).toInt();
    m_arrowStyle = zeroOrOne(config()->value(QStringLiteral("screenshot/lastArrowStyle"), 1).toInt(), 1);
    m_mosaicMode = zeroOrOne(config()->value(QStringLiteral("screenshot/lastMosaicMode"), 0).toInt(), 0);
    m_numberStyle = zeroOrOne(config()->value(QStringLiteral("screenshot/lastNumberStyle"), 0).toInt(), 0);
    m_opacity = validOpacity(config()->value(QStringLiteral("screenshot/lastOpacity"), 100).toInt());
}

// Gives ids 1 to 9 an entry even when nothing is stored, so a later lookup of these ids finds a
// style. For another id the lookups leave the current values as they are.
void ScreenshotToolbar::loadToolStyles()
{
    for (int id = 1; id <= 9; ++id) {
        ToolStyle style;
        style.color = QColor(config()->value(toolKey(id, "color"), QStringLiteral("#FF0000")).toString());
        style.thickness = config()->value(toolKey(id, "thickness"), 3).toInt();
        style.opacity = validOpacity(config()->value(toolKey(id, "opacity"), 100).toInt());
        m_toolStyles.insert(id, style);
    }
}

// The remembered style is copied first because the popover is filled from the current members. The
// signal goes out last, when the members already describe the new tool.
void ScreenshotToolbar::onToolButtonClicked(int id)
{
    m_currentTool = id;
    const auto style = m_toolStyles.constFind(id);
    if (style != m_toolStyles.constEnd()) {
        m_currentColor = style->color;
        m_currentThickness = style->thickness;
        m_opacity = style->opacity;
    }
    showStylePopover(toolButton(id));
    emit toolChanged(id);
}

// The count restarts only if the number tool was already current. This must therefore see
// m_currentTool as it was before the click: were it already set to 8, the first click would reset
// the count as well.
void ScreenshotToolbar::onNumberToolBtnClicked()
{
    if (m_currentTool == kNumberTool) {
        s_numberCounter = 0;
        updateNumberToolTooltip();
    }
    emit numberToolClicked();
}

void ScreenshotToolbar::advanceNumberCounter()
{
    ++s_numberCounter;
    updateNumberToolTooltip();
}

void ScreenshotToolbar::updateNumberToolTooltip()
{
    // The counter holds the last number used, so the tooltip shows one more: after a reset to 0 it
    // announces 1.
    if (m_numberBtn)
        m_numberBtn->setToolTip(tr("序号标注 [下一个: %1] (再次点击重置)").arg(s_numberCounter + 1));
}

void ScreenshotToolbar::onColorSelected(QColor color)
{
    m_currentColor = color;
    // HexRgb writes "#RRGGBB", so an alpha part of the colour is not stored.
    const QString name = color.name(QColor::HexRgb);
    // With no tool chosen (id 0 or below) only the last colour is remembered.
    if (m_currentTool > 0) {
        config()->setValue(toolKey(m_currentTool, "color"), name);
        m_toolStyles[m_currentTool].color = color;
    }
    config()->setValue(QStringLiteral("screenshot/lastTextColor"), name);
    emit colorChanged(color);
}

// Arrows keep a last thickness of their own, so a thick arrow does not change the value shared by
// the other tools. The choice depends on m_currentTool, which has to be up to date before the
// call.
void ScreenshotToolbar::storeLastThickness(int thickness)
{
    if (m_currentTool == kArrowTool) {
        m_arrowThickness = thickness;
        config()->setValue(QStringLiteral("screenshot/lastArrowThickness"), thickness);
    } else {
        m_lastThickness = thickness;
        config()->setValue(QStringLiteral("screenshot/lastThickness"), thickness);
    }
}

void ScreenshotToolbar::storeToolThickness(int toolId, int thickness)
{
    if (toolId <= 0)
        return;
    config()->setValue(toolKey(toolId, "thickness"), thickness);
    m_toolStyles[toolId].thickness = thickness;
}

void ScreenshotToolbar::onThicknessSelected(int thickness)
{
    m_currentThickness = thickness;
    storeToolThickness(m_currentTool, thickness);
    storeLastThickness(thickness);
    emit thicknessChanged(thickness);
}

void ScreenshotToolbar::onOpacitySelected(int opacity)
{
    m_opacity = opacity;
    if (m_currentTool > 0) {
        config()->setValue(toolKey(m_currentTool, "opacity"), opacity);
        m_toolStyles[m_currentTool].opacity = opacity;
    }
    config()->setValue(QStringLiteral("screenshot/lastOpacity"), opacity);
    emit opacityChanged(opacity);
}

// The arrow style has a single stored value and no per-tool copy, because the popover offers it
// for the arrow tool alone. The number style and mosaic mode work the same way.
void ScreenshotToolbar::onArrowStyleSelected(int style)
{
    m_arrowStyle = style;
    config()->setValue(QStringLiteral("screenshot/lastArrowStyle"), style);
    emit arrowStyleChanged(style);
}

void ScreenshotToolbar::onNumberStyleSelected(int style)
{
    m_numberStyle = style;
    config()->setValue(QStringLiteral("screenshot/lastNumberStyle"), style);
    emit numberStyleChanged(style);
}

void ScreenshotToolbar::onMosaicModeSelected(int mode)
{
    // Repeating the present mode neither writes the configuration nor emits the signal, so
    // listeners hear of real changes only.
    if ((mode != 0 && mode != 1) || mode == m_mosaicMode)
        return;
    m_mosaicMode = mode;
    config()->setValue(QStringLiteral("screenshot/lastMosaicMode"), mode);
    emit mosaicModeChanged(mode);
}

// Selects a tool from code: unlike a click, it opens no popover and emits no toolChanged. An id
// without a button counts as no tool and clears the checked button.
void ScreenshotToolbar::setCurrentTool(int toolId)
{
    m_currentTool = toolId;
    if (QPushButton *button = toolButton(toolId)) {
        button->setChecked(true);
    } else if (m_toolGroup && m_toolGroup->checkedButton()) {
        // No tool: no tool button may stay checked (an exclusive group keeps one otherwise).
        m_toolGroup->setExclusive(false);
        m_toolGroup->checkedButton()->setChecked(false);
        // Exclusivity has to come back, or later clicks would leave several tool buttons checked.
        m_toolGroup->setExclusive(true);
    }
    const auto style = m_toolStyles.constFind(toolId);
    if (style != m_toolStyles.constEnd()) {
        m_currentColor = style->color;
        m_currentThickness = style->thickness;
        m_opacity = style->opacity;
    }
    if (m_stylePopover) {
        m_stylePopover->setCurrentStyle(m_currentColor, m_currentThickness);
        if (toolId == kArrowTool)
            m_stylePopover->setCurrentArrowStyle(m_arrowStyle);
    }
}

// Changes the current colour and the popover only; the per-tool and stored colours stay as they
// were, and no signal is emitted.
void ScreenshotToolbar::setCurrentColor(const QColor &color)
{
    m_currentColor = color;
    if (m_stylePopover)
        m_stylePopover->setCurrentStyle(m_currentColor, m_currentThickness);
}

// Remembers the value as a choice in the popover would, but emits no thicknessChanged.
void ScreenshotToolbar::setCurrentThickness(int thickness)
{
    m_currentThickness = thickness;
    storeLastThickness(thickness);
    storeToolThickness(m_currentTool, thickness);
    if (m_stylePopover)
        m_stylePopover->setCurrentStyle(m_currentColor, thickness);
}

// For a tool that is not current, only its own memory changes, and the popover keeps showing the
// current thickness. The "last" thickness is left alone in both cases.
void ScreenshotToolbar::setToolThickness(int toolId, int thickness)
{
    if (toolId == m_currentTool)
        m_currentThickness = thickness;
    storeToolThickness(toolId, thickness);
    if (m_stylePopover)
        m_stylePopover->setCurrentStyle(m_currentColor, m_currentThickness);
}

void ScreenshotToolbar::showStylePopoverForCurrentTool()
{
    QPushButton *button = m_toolGroup ? qobject_cast<QPushButton *>(m_toolGroup->checkedButton()) : nullptr;
    if (!button)
        button = toolButton(m_currentTool);
    if (button)
        showStylePopover(button);
}

void ScreenshotToolbar::hideStylePopover()
{
    if (m_stylePopover)
        m_stylePopover->hide();
}

// Creates the popover on first use, then fills, measures and places it on each call. The order
// matters: the visible selectors decide the width, and the width decides the position.
void ScreenshotToolbar::showStylePopover(QPushButton *button)
{
    if (!button)
        return;
    if (!m_stylePopover) {
        m_stylePopover = new StylePopover(nullptr);
        m_stylePopover->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_stylePopover->setWindowFlag(Qt::BypassWindowManagerHint, m_overFullScreenOverlay);
        // Showing the popover must not take keyboard focus from the window being worked in.
        m_stylePopover->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(m_stylePopover, &StylePopover::colorSelected, this, &ScreenshotToolbar::onColorSelected);
        connect(m_stylePopover, &StylePopover::thicknessSelected, this, &ScreenshotToolbar::onThicknessSelected);
        connect(m_stylePopover, &StylePopover::arrowStyleSelected, this, &ScreenshotToolbar::onArrowStyleSelected);
        connect(m_stylePopover, &StylePopover::mosaicModeSelected, this, &ScreenshotToolbar::onMosaicModeSelected);
        connect(m_stylePopover, &StylePopover::numberStyleSelected, this, &ScreenshotToolbar::onNumberStyleSelected);
        connect(m_stylePopover, &StylePopover::opacitySelected, this, &ScreenshotToolbar::onOpacitySelected);
    }
    StylePopover *popover = m_stylePopover;
    popover->setCurrentStyle(m_currentColor, m_currentThickness);
    // Above the bar, and with it above the window the bar serves.
    popover->winId();
    // windowHandle() is null until the native window exists, hence the winId() call first.
    popover->windowHandle()->setTransientParent(windowHandle());

    const bool arrow = m_currentTool == kArrowTool;
    const bool mosaic = m_currentTool == kMosaicTool;
    const bool number = m_currentTool == kNumberTool;
    const bool opacity = (m_currentTool >= 1 && m_currentTool <= 5) || m_currentTool == 9;
    if (arrow)
        popover->setCurrentArrowStyle(m_arrowStyle);
    if (mosaic)
        popover->setCurrentMosaicMode(m_mosaicMode);
    if (number)
        popover->setCurrentNumberStyle(m_numberStyle);
    if (opacity)
        popover->setCurrentOpacity(m_opacity);
    // Each selector is switched on or off for every tool, so one left from the previous tool
    // disappears before the width is measured.
    popover->setShowArrowStyleSelector(arrow);
    popover->setShowMosaicModeSelector(mosaic);
    popover->setShowNumberStyleSelector(number);
    popover->setShowOpacitySelector(opacity);

    constexpr int kPopoverHeight = 28;
    // Drops the cached layout size, so that sizeHint() counts the selectors shown now.
    if (popover->layout())
        popover->layout()->invalidate();
    const int w = popover->sizeHint().width();
    popover->setMinimumSize(w, kPopoverHeight);
    popover->setMaximumSize(w, kPopoverHeight);
    popover->resize(w, kPopoverHeight);
    if (popover->layout())
        popover->layout()->activate();

    const QPoint p = button->mapToGlobal(QPoint(0, 0));
    const int bw = button->width();
    const int bh = button->height();
    QScreen *screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect a = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);

    // Centres the popover on the button, then keeps it 5 pixels inside the screen. A 40 wide
    // button at 10 and a 200 wide popover give 10 + 20 - 100 = -70, which becomes 5 on a screen
    // starting at 0.
    int x = p.x() + bw / 2 - w / 2;
    if (x < a.left())
        x = a.left() + 5;
    if (x + w > a.right())
        x = a.right() - 5 - w;

    int y = 0;
    bool above = false;
    // The lowest bit of m_placement prefers the side above the button, otherwise below; lack of
    // room flips it. The 33 is the popover height of 28 plus a gap of 5.
    if (m_placement & 1) {
        y = p.y() - 33;
        above = true;
        if (y < a.top()) {
            y = p.y() + bh + 5;
            above = false;
        }
    } else {
        y = p.y() + bh + 5;
        if (y + kPopoverHeight > a.bottom()) {
            y = p.y() - 33;
            above = true;
        }
    }
    popover->setShowAbove(above);
    // The button's centre in popover coordinates, taken after the clamping: in the example above,
    // 30 - 5 = 25 instead of the middle at 100.
    popover->setAnchorX(p.x() + bw / 2 - x);
    popover->move(x, y);
    popover->show();
    popover->raise();
}

// Ties the bar to a window, or releases it when given null. winId() forces the bar's native window
// into being, so that its handle can be used.
void ScreenshotToolbar::stayAbove(QWidget *window)
{
    QWindow *owner = window ? window->windowHandle() : nullptr;
    winId();
    QWindow *handle = windowHandle();
    if (handle->transientParent() == owner)
        return;
    // Written when the bar is shown next; a bar on the screen is told at once.
    handle->setTransientParent(owner);
    // Only one parent is awaited at a time, so the filter on an earlier one goes first.
    if (m_awaitedParent)
        m_awaitedParent->removeEventFilter(this);
    m_awaitedParent = nullptr;
    // A window manager links the bar to its parent only once it manages the parent itself,
    // which it does by the time the parent is on the screen.
    if (owner && !owner->isExposed()) {
        m_awaitedParent = owner;
        owner->installEventFilter(this);
        return;
    }
    announceParent();
}

void ScreenshotToolbar::announceParent()
{
    if (isVisible())
        WindowTransience::setTransientFor(windowHandle(), 0);
    if (m_stylePopover && m_stylePopover->isVisible())
        WindowTransience::setTransientFor(m_stylePopover->windowHandle(), 0);
}

bool ScreenshotToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // An expose event also arrives when a window gets covered or hidden, so the state is checked
    // as well. The filter then removes itself: the parent is announced once per wait.
    if (watched == m_awaitedParent && event->type() == QEvent::Expose && m_awaitedParent->isExposed()) {
        m_awaitedParent->removeEventFilter(this);
        m_awaitedParent = nullptr;
        announceParent();
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenshotToolbar::setOverFullScreenOverlay(bool on)
{
    if (m_overFullScreenOverlay == on)
        return;
    m_overFullScreenOverlay = on;
    // Qt hides a visible widget when its window flags change, so visibility is noted beforehand
    // and both windows are shown again afterwards.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::BypassWindowManagerHint, on);
    if (m_stylePopover) {
        const bool popoverVisible = m_stylePopover->isVisible();
        m_stylePopover->setWindowFlag(Qt::BypassWindowManagerHint, on);
        if (popoverVisible)
            m_stylePopover->show();
    }
    if (wasVisible)
        show();
}
