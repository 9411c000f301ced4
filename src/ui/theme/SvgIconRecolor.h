#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>

// Monochrome SVG icons drawn in the theme's icon colour: the colours inside the SVG text
// are rewritten to one colour before the icon is rendered, so one file serves both themes.
namespace SvgIconRecolor {

// Rewrites hexadecimal and the usual named fill/stroke colours, empty fills, style-declaration
// fills and paths without a fill to `colorName` ("#rrggbb"). "none", rgb() notations and
// other colours stay as they are.
QString recolorSvgText(const QString &svgText, const QString &colorName);

} // namespace SvgIconRecolor

// A cache of recoloured icons, one per SVG path, rendered at 40 x 40 px. The cache is
// dropped as soon as it is asked for a different colour. Failed loads are not cached.
class RecoloredIconCache
{
public:
    // `logTag` starts the warning lines, e.g. "[ScreenshotToolbar]".
    explicit RecoloredIconCache(const QString &logTag);

    // The icon of `svgPath` in `color`; falls back to QIcon(svgPath) when the file cannot
    // be read or does not render.
    QIcon icon(const QString &svgPath, const QColor &color);
    // The same in the current theme's icon colour.
    QIcon themedIcon(const QString &svgPath);

    // How many icons were rendered so far (a cache miss that succeeded).
    int renderCount() const { return m_renderCount; }
    int size() const { return m_cache.size(); }

private:
    QString m_logTag;
    QHash<QString, QIcon> m_cache;
    QString m_cacheColor;
    int m_renderCount = 0;
};
