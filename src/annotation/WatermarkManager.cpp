/*
 * Keeps one set of watermark settings for the process and paints the watermark from it, either in
 * a corner or tiled across the picture. Settings come in from the JSON configuration or from
 * setConfig, live in m_config, and go back to the configuration when saveConfig is called. Both
 * public drawing methods stop early when the watermark is off or its text is empty, then choose
 * the corner or the tiled layout. Out-of-range numbers are stored as given and limited only while
 * drawing.
 */
#include "annotation/WatermarkManager.h"

#include "config/JsonConfigManager.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const QString kPrefix = QStringLiteral("screenshot/watermark/");
// Loading and saving both build their names here, so key("margin") gives
// "screenshot/watermark/margin" in either direction.
QString key(const char *name) { return kPrefix + QLatin1String(name); }
} // namespace

WatermarkManager::WatermarkManager()
{
    // The first call of instance() therefore already returns the stored settings.
    loadConfig();
}

WatermarkManager *WatermarkManager::instance()
{
    static WatermarkManager manager;
    return &manager;
}

void WatermarkManager::setConfig(const WatermarkConfig &config)
{
    // Takes effect in memory only: saveConfig must follow for the values to outlast the process.
    m_config = config;
    emit configChanged();
}

WatermarkPosition WatermarkManager::positionFromString(const QString &word)
{
    if (word == QLatin1String("topLeft"))
        return WatermarkPosition::TopLeft;
    if (word == QLatin1String("topRight"))
        return WatermarkPosition::TopRight;
    if (word == QLatin1String("bottomLeft"))
        return WatermarkPosition::BottomLeft;
    if (word == QLatin1String("tiled"))
        return WatermarkPosition::Tiled;
    // An unknown word, including one in different letter case, falls back to the bottom right
    // corner.
    return WatermarkPosition::BottomRight;
}

QString WatermarkManager::positionToString(WatermarkPosition position)
{
    switch (position) {
    case WatermarkPosition::TopLeft:
        return QStringLiteral("topLeft");
    case WatermarkPosition::TopRight:
        return QStringLiteral("topRight");
    case WatermarkPosition::BottomLeft:
        return QStringLiteral("bottomLeft");
    case WatermarkPosition::Tiled:
        return QStringLiteral("tiled");
    default:
        return QStringLiteral("bottomRight");
    }
}

// Fills a fresh struct and assigns it at the end, replacing unsaved changes in m_config. A missing
// key takes its default. configChanged is not emitted here.
void WatermarkManager::loadConfig()
{
    JsonConfigManager *cfg = JsonConfigManager::instance();
    const WatermarkConfig d;
    WatermarkConfig c;
    c.enabled = cfg->value(key("enabled"), d.enabled).toBool();
    c.text = cfg->value(key("text"), d.text).toString();
    c.fontSize = cfg->value(key("fontSize"), d.fontSize).toInt();
    const QColor color(cfg->value(key("color"), QStringLiteral("#80808080")).toString());
    // A colour string that Qt cannot parse gives an invalid QColor, which is replaced by the
    // default.
    c.color = color.isValid() ? color : d.color;
    c.position = positionFromString(cfg->value(key("position"), QStringLiteral("bottomRight")).toString());
    c.margin = cfg->value(key("margin"), d.margin).toInt();
    c.tileSpacing = cfg->value(key("tileSpacing"), d.tileSpacing).toInt();
    c.showDateTime = cfg->value(key("showDateTime"), d.showDateTime).toBool();
    c.dateTimeFormat = cfg->value(key("dateTimeFormat"), d.dateTimeFormat).toString();
    m_config = c;
}

bool WatermarkManager::saveConfig()
{
    JsonConfigManager *cfg = JsonConfigManager::instance();
    cfg->setValue(key("enabled"), m_config.enabled);
    cfg->setValue(key("text"), m_config.text);
    cfg->setValue(key("fontSize"), m_config.fontSize);
    // HexArgb keeps the alpha channel; the plain name() would drop it and the watermark would come
    // back opaque.
    cfg->setValue(key("color"), m_config.color.name(QColor::HexArgb));
    cfg->setValue(key("position"), positionToString(m_config.position));
    cfg->setValue(key("margin"), m_config.margin);
    cfg->setValue(key("tileSpacing"), m_config.tileSpacing);
    cfg->setValue(key("showDateTime"), m_config.showDateTime);
    cfg->setValue(key("dateTimeFormat"), m_config.dateTimeFormat);
    return cfg->save();
}

QFont WatermarkManager::watermarkFont() const
{
    QFont f;
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    // QFont accepts only pixel sizes above zero, hence the lower limit of 1.
    f.setPixelSize(std::max(1, m_config.fontSize));
    f.setWeight(QFont::Bold);
    return f;
}

QString WatermarkManager::dateLine() const
{
    // The empty string tells both layouts that there is no date. Otherwise the time is that of the
    // drawing, read anew on each call.
    if (!m_config.showDateTime)
        return QString();
    return QDateTime::currentDateTime().toString(m_config.dateTimeFormat);
}

QPixmap WatermarkManager::applyWatermark(const QPixmap &image) const
{
    if (!isActive() || image.isNull())
        return image;
    QPixmap copy = image.copy();
    copy.setDevicePixelRatio(image.devicePixelRatio());
    QPainter p(&copy);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double ratio = image.devicePixelRatio();
    // The painter works in logical units on a pixmap with a device pixel ratio: 3000 pixels at
    // ratio 1.5 are laid out as 2000.
    const QSize logical(int(image.width() / ratio), int(image.height() / ratio));
    if (m_config.position == WatermarkPosition::Tiled)
        drawTiledWatermark(&p, logical);
    else
        drawCornerWatermark(&p, logical);
    p.end();
    return copy;
}

void WatermarkManager::drawWatermark(QPainter *painter, const QSize &logicalSize) const
{
    if (!painter || !isActive())
        return;
    // The caller's painter gets its font, pen and render hints back at the restore below.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (m_config.position == WatermarkPosition::Tiled)
        drawTiledWatermark(painter, logicalSize);
    else
        drawCornerWatermark(painter, logicalSize);
    painter->restore();
}

void WatermarkManager::drawCornerWatermark(QPainter *painter, const QSize &size) const
{
    const QFont font = watermarkFont();
    const QFontMetrics fm(font);
    painter->setFont(font);
    painter->setPen(m_config.color);

    const QString date = dateLine();
    const int ascent = fm.ascent();
    const int lineHeight = fm.height();
    const int b = fm.horizontalAdvance(m_config.text);
    const int c = date.isEmpty() ? 0 : fm.horizontalAdvance(date);
    const int w = date.isEmpty() ? b : std::max(b, c);
    // Two lines with a gap of 2 between them; the date's baseline below uses the same offset.
    const int t = date.isEmpty() ? lineHeight : 2 * lineHeight + 2;
    const int m = std::max(m_config.margin, 10);
    const int W = size.width();
    const int H = size.height();

    int x = m;
    int y = m;
    bool rightAligned = false;
    switch (m_config.position) {
    case WatermarkPosition::TopLeft:
        break;
    case WatermarkPosition::TopRight:
        x = W - m - w;
        rightAligned = true;
        break;
    case WatermarkPosition::BottomLeft:
        y = H - m - t;
        break;
    default:
        x = W - m - w;
        y = H - m - t;
        rightAligned = true;
        break;
    }
    // The lower limit is applied last, so a block larger than the picture starts at 0 and loses
    // its end, not its beginning.
    y = std::max(0, std::min(y, H - t));
    x = std::max(0, std::min(x, W - w));

    // On the right side each line ends at x + w. With a text 100 wide and a date 180 wide, w is
    // 180 and the text starts 80 further right.
    painter->drawText(QPoint(rightAligned ? x + w - b : x, y + ascent), m_config.text);
    if (!date.isEmpty())
        painter->drawText(QPoint(rightAligned ? x + w - c : x, y + ascent + lineHeight + 2), date);
}

void WatermarkManager::drawTiledWatermark(QPainter *painter, const QSize &size) const
{
    const QFont font = watermarkFont();
    const QFontMetrics fm(font);
    painter->setFont(font);
    painter->setPen(m_config.color);

    const QString date = dateLine();
    const QString s = date.isEmpty() ? m_config.text : m_config.text + QStringLiteral("  ") + date;
    const int advance = fm.horizontalAdvance(s);
    // A hand-edited spacing of 0 or below would stack thousands of copies on each other and
    // stall the painter: a step is never shorter than the text it steps over.
    const int rowStep = std::max(fm.height() + 1, m_config.tileSpacing);
    // Here the spacing is the gap after the text, while rowStep counts from baseline to baseline.
    // An advance of 200 with spacing 150 steps by 350; with spacing -500 it steps by 201.
    const int columnStep = std::max(advance + 1, advance + m_config.tileSpacing);

    painter->save();
    painter->rotate(-45.0);
    // The diagonal bounds the turned picture. For 300 x 400 it is 500, and in the rotated
    // coordinates the picture spans about -283 to 212 in x and 0 to 495 in y, inside the range of
    // both loops.
    const int d = int(std::sqrt(double(size.width()) * size.width() + double(size.height()) * size.height()));
    for (int y = -d; y < d; y += rowStep) {
        for (int x = -d; x < 2 * d; x += columnStep)
            painter->drawText(QPoint(x, y), s);
    }
    painter->restore();
}
