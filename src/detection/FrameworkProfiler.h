#pragma once

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// The UI framework a window is made with, guessed from its class, process and title.
enum class FrameworkType : int {
    Unknown = 0,
    WPF = 1,
    Electron = 2,
    WPS = 3,
    Win32 = 4,
    Qt = 5,
    WinForms = 6,
    UWP = 7,
    Chromium = 8,
    Office = 9,
    Explorer = 10
};

// How deep and how wide the element searches go for one framework.
struct DetectionStrategy
{
    qint32 maxVisitElements = 300;
    qint32 maxDepth = 4;
    qint32 smallAreaThreshold = 6000;
    qint32 minElementSize = 8;
    bool enableTreeCache = false;
    qint64 cacheTtlMs = 30000;
    bool fastMode = false;

    bool operator==(const DetectionStrategy &o) const
    {
        return maxVisitElements == o.maxVisitElements && maxDepth == o.maxDepth &&
               smallAreaThreshold == o.smallAreaThreshold && minElementSize == o.minElementSize &&
               enableTreeCache == o.enableTreeCache && cacheTtlMs == o.cacheTtlMs && fastMode == o.fastMode;
    }
};

struct FrameworkProfile
{
    QStringList classPatterns;
    QStringList processPatterns;
    QStringList titlePatterns;
    DetectionStrategy strategy;
};

struct FrameworkCacheEntry
{
    FrameworkType type = FrameworkType::Unknown;
    qint64 lastUsedMs = 0;
    QString className; // X11 reuses window ids: a different class means another window
};

// Identifies the framework of windows, with a bounded per-window cache. Any thread.
class FrameworkProfiler
{
public:
    FrameworkProfiler();
    static FrameworkProfiler &instance();

    // The framework of a top-level window; Unknown for a vanished window or one with no
    // class, process name or title.
    FrameworkType identify(quint64 window);
    DetectionStrategy getStrategy(FrameworkType type) const;
    static QString frameworkName(FrameworkType type);

    // The scoring of one window's texts, without the cache; `confidence` gets the best score.
    FrameworkType classify(const QString &className, const QString &processName, const QString &title,
                           int *confidence = nullptr) const;

    int cacheSize() const;
    void setClockForTesting(std::function<qint64()> clock);

private:
    qint64 now() const;

    QMap<FrameworkType, FrameworkProfile> m_profiles;
    QMap<quint64, FrameworkCacheEntry> m_cache;
    mutable QMutex m_mutex;
    std::function<qint64()> m_clock;
};
