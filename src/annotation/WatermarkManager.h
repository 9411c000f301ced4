#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

enum class WatermarkPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Tiled = 4 };

struct WatermarkConfig
{
    bool enabled = false;
    QString text = QStringLiteral("Skarbo");
    int fontSize = 24; // pixels
    QColor color = QColor(128, 128, 128, 128);
    WatermarkPosition position = WatermarkPosition::BottomRight;
    int margin = 20;
    int tileSpacing = 150;
    bool showDateTime = false;
    QString dateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
};

// The process-wide watermark settings ("screenshot/watermark/*") and the painter of the watermark.
class WatermarkManager : public QObject
{
    Q_OBJECT
public:
    static WatermarkManager *instance();

    WatermarkConfig config() const { return m_config; }
    void setConfig(const WatermarkConfig &config);
    void loadConfig();
    bool saveConfig();

    // A copy of the image with the watermark burnt in (an unchanged copy when it is off).
    QPixmap applyWatermark(const QPixmap &image) const;
    // Draws the watermark into (0, 0, logicalSize) of the painter's coordinates.
    void drawWatermark(QPainter *painter, const QSize &logicalSize) const;

    static WatermarkPosition positionFromString(const QString &word);
    static QString positionToString(WatermarkPosition position);
    // The font every layout uses.
    QFont watermarkFont() const;

signals:
    void configChanged();

private:
    WatermarkManager();
    bool isActive() const { return m_config.enabled && !m_config.text.isEmpty(); }
    QString dateLine() const;
    void drawCornerWatermark(QPainter *painter, const QSize &size) const;
    void drawTiledWatermark(QPainter *painter, const QSize &size) const;

    WatermarkConfig m_config;
};
