/*
 * Draws SVG icons in a single colour and keeps the results. icon() reads the file,
 * recolorSvgText() rewrites fills and strokes in its text, and QSvgRenderer paints that onto a
 * pixmap. The cache is keyed by path alone and holds one colour at a time, so asking for another
 * colour empties it.
 */
#include "ui/theme/SvgIconRecolor.h"

#include "ui/theme/ThemeManager.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace SvgIconRecolor {

QString recolorSvgText(const QString &svgText, const QString &c)
{
    // Neither fill pattern matches fill="none", so shapes marked that way stay hollow.
    static const QRegularExpression hexFill(QStringLiteral("fill=\"#[0-9A-Fa-f]{3,6}\""));
    static const QRegularExpression namedFill(QStringLiteral("fill=\"(black|white|gray|grey|red|blue|green|currentColor)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression emptyFill(QStringLiteral("\\s*fill=\"\\s*\""));
    static const QRegularExpression pathWithoutFill(QStringLiteral("<path(?![^>]*fill=)([^>]*)>"));
    static const QRegularExpression styleFill(QStringLiteral("fill:\\s*#[0-9A-Fa-f]{3,6}"));
    static const QRegularExpression hexStroke(QStringLiteral("stroke=\"#[0-9A-Fa-f]{3,6}\""));
    static const QRegularExpression namedStroke(QStringLiteral("stroke=\"(black|white|gray|grey|currentColor)\""),
                                                QRegularExpression::CaseInsensitiveOption);

    QString text = svgText;
    text.replace(hexFill, QStringLiteral("fill=\"%1\"").arg(c));
    text.replace(namedFill, QStringLiteral("fill=\"%1\"").arg(c));
    // Must run before the next replacement, which skips a path containing "fill=". With #336699,
    // <path fill="" d="M0 0"/> first loses the attribute, then becomes <path fill="#336699" d="M0
    // 0"/>.
    text.replace(emptyFill, QString());
    // An empty fill="" cannot survive the removal above, so no separate pass is needed for it.
    text.replace(pathWithoutFill, QStringLiteral("<path fill=\"%1\"\\1>").arg(c));
    text.replace(styleFill, QStringLiteral("fill:%1").arg(c));
    text.replace(hexStroke, QStringLiteral("stroke=\"%1\"").arg(c));
    text.replace(namedStroke, QStringLiteral("stroke=\"%1\"").arg(c));
    return text;
}

} // namespace SvgIconRecolor

RecoloredIconCache::RecoloredIconCache(const QString &logTag)
    : m_logTag(logTag)
{
}

QIcon RecoloredIconCache::themedIcon(const QString &svgPath)
{
    // The colour is read on each call, so icons fetched before a theme change must be fetched
    // again.
    return icon(svgPath, ThemeManager::instance()->iconColor());
}

QIcon RecoloredIconCache::icon(const QString &svgPath, const QColor &color)
{
    // HexRgb drops alpha: colours differing only in opacity share cached icons.
    const QString c = color.name(QColor::HexRgb);
    if (c != m_cacheColor) {
        m_cache.clear();
        m_cacheColor = c;
    }
    const auto cached = m_cache.constFind(svgPath);
    if (cached != m_cache.constEnd())
        return cached.value();

    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << m_logTag << "Failed to open SVG file:" << svgPath;
        // The fallback keeps the file's own colours and is not cached, so the next call tries
        // again.
        return QIcon(svgPath);
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    QSvgRenderer renderer(SvgIconRecolor::recolorSvgText(text, c).toUtf8());
    if (!renderer.isValid()) {
        qWarning().noquote() << m_logTag << "Invalid SVG content for:" << svgPath;
        return QIcon(svgPath);
    }
    QPixmap pixmap(40, 40);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is used for the icon.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QIcon result(pixmap);
    m_cache.insert(svgPath, result);
    ++m_renderCount;
    return result;
}
