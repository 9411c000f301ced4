/*
 * Guesses which UI framework made a window by comparing its class name, process name and title
 * with a table of text patterns, and hands out the search limits stored with each framework. The
 * constructor fills the table and nothing here changes it afterwards, so scoring and strategy
 * lookup read it without a lock. identify() reads the texts of a live window, answers from the
 * per-window cache while the class still matches, and otherwise scores the window and stores the
 * result. The mutex guards the cache and the replaceable clock, and is not held while the window
 * is queried.
 */
#include "detection/FrameworkProfiler.h"

#include "platform/ProcessFacts.h"
#include "platform/WindowTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

FrameworkProfile profile(QStringList classes, QStringList processes, QStringList titles, DetectionStrategy s)
{
    FrameworkProfile p;
    p.classPatterns = std::move(classes);
    p.processPatterns = std::move(processes);
    p.titlePatterns = std::move(titles);
    p.strategy = s;
    return p;
}

// A pattern may sit anywhere in the text, in any letter case: "Edit" also matches a class named
// "RichEdit20W". An empty list matches nothing.
bool anyIn(const QStringList &patterns, const QString &text)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QString &p) { return text.indexOf(p, 0, Qt::CaseInsensitive) >= 0; });
}

// A trim starts at 101 entries and leaves 51, so the next one is due only after 50 more new
// windows. Dropping one entry at a time would mean a sort for each new window.
constexpr int kCacheLimit = 100;
constexpr int kEvictBatch = 50;

} // namespace

FrameworkProfiler::FrameworkProfiler()
{
    using T = FrameworkType;
    // The strategy braces are positional, in the field order of DetectionStrategy. Here: 300
    // elements visited, depth 4, small-area threshold 2500, minimum size 10, tree cache on for
    // 15000 ms, fast mode off. A field inserted in the middle of the struct would shift the values
    // of every profile.
    m_profiles.insert(T::WPF, profile({"HwndWrapper", "HwndSource", "Wpf"},
                                      {"SourceTree", "Blend", "VisualStudio", "JetBrains"},
                                      {"SourceTree", "Visual Studio"}, {300, 4, 2500, 10, true, 15000, false}));
    // Shares both class patterns with Chromium, so process or title has to separate the two. With
    // neither, both score 40 and Electron wins as the lower enum value.
    m_profiles.insert(T::Electron,
                      profile({"Chrome_WidgetWin", "Chrome_RenderWidgetHostHWND"},
                              {"Code", "slack", "discord", "spotify", "notion", "Cursor", "obsidian", "figma_agent"},
                              {"Visual Studio Code", "Slack", "Discord", "Cursor"}, {600, 4, 5000, 6, true, 6000, true}));
    // "OpusApp" is an Office class pattern too: with process "WINWORD" this profile gets 40 and
    // Office 40 + 35 = 75.
    m_profiles.insert(T::WPS, profile({"KWPP_FRAME_WINDOW_CLASS", "ET_FRAME_WINDOW_CLASS", "OpusApp", "WPS"},
                                      {"wps", "et", "wpp", "wpspdf"}, {"WPS", QCoreApplication::translate("FrameworkProfiler", "金山文档"), "Kingsoft"},
                                      {800, 8, 5000, 10, false, 10000, false}));
    m_profiles.insert(T::Win32, profile({"Button", "Edit", "Static", "ListBox", "ComboBox", "SysListView32",
                                         "SysTreeView32", "#32770"},
                                        {"notepad", "explorer", "mspaint", "calc"}, {},
                                        {300, 4, 8000, 5, false, 15000, false}));
    m_profiles.insert(T::Qt, profile({"Qt5QWindowIcon", "Qt6QWindowIcon", "QWidget", "QMainWindow", "Qt5", "Qt6"},
                                     {"designer", "assistant", "linguist", "qtcreator", "telegram", "obs64", "obs32"},
                                     {}, {400, 5, 4000, 10, true, 10000, true}));
    // With class patterns alone the score is 0 or 40, just enough to be accepted.
    m_profiles.insert(T::WinForms, profile({"WindowsForms10", "WindowsForms20", "WindowsForms40"}, {}, {},
                                           {450, 5, 6000, 8, false, 15000, false}));
    m_profiles.insert(T::UWP, profile({"ApplicationFrameWindow", "Windows.UI.Core.CoreWindow", "XAML"},
                                      {"ApplicationFrameHost", "WWAHost", "SystemSettings", "Calculator"}, {},
                                      {350, 5, 4500, 10, false, 20000, false}));
    m_profiles.insert(T::Chromium,
                      profile({"Chrome_WidgetWin", "Chrome_RenderWidgetHostHWND", "MozillaWindowClass"},
                              {"chrome", "msedge", "brave", "opera", "vivaldi", "firefox"},
                              {"Google Chrome", "Microsoft Edge", "Brave", "Opera", "Vivaldi", "Firefox"},
                              {400, 4, 5000, 6, true, 8000, true}));
    m_profiles.insert(T::Office, profile({"OpusApp", "XLMAIN", "PP", "rctrl_renwnd32", "MsoCommandBar"},
                                         {"WINWORD", "EXCEL", "POWERPNT", "OUTLOOK", "MSACCESS"},
                                         {"Microsoft Word", "Microsoft Excel", "Microsoft PowerPoint",
                                          "Microsoft Outlook"},
                                         {1000, 8, 6000, 8, false, 10000, false}));
    // Overlaps with Win32 in two list and tree classes and in the process name. For
    // "SysListView32" in "explorer" both reach 75 and Win32 wins the tie; a title such as
    // "Downloads" lifts this profile to 100.
    m_profiles.insert(T::Explorer,
                      profile({"CabinetWClass", "ExplorerWClass", "SHELLDLL_DefView", "DirectUIHWND", "SysListView32",
                               "SysTreeView32"},
                              {"explorer"},
                              {QCoreApplication::translate("FrameworkProfiler", "文件资源管理器"), "File Explorer", QCoreApplication::translate("FrameworkProfiler", "此电脑"), "This PC", QCoreApplication::translate("FrameworkProfiler", "桌面"),
                               "Desktop", QCoreApplication::translate("FrameworkProfiler", "文档"), "Documents", QCoreApplication::translate("FrameworkProfiler", "下载"), "Downloads"},
                              {600, 6, 2000, 12, true, 5000, false}));
    qDebug() << "[FrameworkProfiler] Initialized" << m_profiles.size() << "framework profiles";
}

// Built on the first call, which is also when the translated title patterns are looked up; a
// translator installed later does not change them.
FrameworkProfiler &FrameworkProfiler::instance()
{
    static FrameworkProfiler profiler;
    return profiler;
}

QString FrameworkProfiler::frameworkName(FrameworkType type)
{
    static const char *const names[] = {"Unknown", "WPF",      "Electron", "WPS",    "Win32",   "Qt",
                                        "WinForms", "UWP",     "Chromium", "Office", "Explorer"};
    // The names stand in enum order, and a value outside 1 to 10 falls back to "Unknown" instead
    // of indexing past the array.
    const int i = int(type);
    return QString::fromLatin1(i >= 1 && i <= 10 ? names[i] : names[0]);
}

DetectionStrategy FrameworkProfiler::getStrategy(FrameworkType type) const
{
    const auto it = m_profiles.constFind(type);
    // Unknown has no profile and gets the default limits, with the tree cache off.
    return it != m_profiles.constEnd() ? it->strategy : DetectionStrategy();
}

FrameworkType FrameworkProfiler::classify(const QString &className, const QString &processName, const QString &title,
                                          int *confidence) const
{
    FrameworkType best = FrameworkType::Unknown;
    int bestScore = 0;
    // The map iterates in ascending enum order and only a strictly higher score replaces the best,
    // so a tie goes to the lower enum value.
    for (auto it = m_profiles.cbegin(); it != m_profiles.cend(); ++it) {
        int score = 0;
        if (anyIn(it->classPatterns, className))
            score += 40;
        if (anyIn(it->processPatterns, processName))
            score += 35;
        if (anyIn(it->titlePatterns, title))
            score += 25;
        score = std::min(score, 100);
        if (score > bestScore) {
            bestScore = score;
            best = it.key();
        }
    }
    // Set before the fallbacks below, so an answer that comes from them is reported with a score
    // under 40.
    if (confidence)
        *confidence = bestScore;
    // A class match is enough by itself (40), process (35) or title (25) alone is not, and process
    // plus title is (60).
    if (bestScore >= 40)
        return best;
    if (className.startsWith(QLatin1String("Qt5")) || className.startsWith(QLatin1String("Qt6")))
        return FrameworkType::Qt;
    if (className.contains(QLatin1String("Chrome")))
        return FrameworkType::Electron;
    // Catches class names with a version the profile doesn't list, such as "WindowsForms12".
    if (className.contains(QLatin1String("WindowsForms")))
        return FrameworkType::WinForms;
    if (className == QLatin1String("HwndWrapper"))
        return FrameworkType::WPF;
    static const QStringList explorerClasses{"CabinetWClass", "ExplorerWClass", "SHELLDLL_DefView", "DirectUIHWND"};
    if (explorerClasses.contains(className) || processName.compare(QLatin1String("explorer"), Qt::CaseInsensitive) == 0)
        return FrameworkType::Explorer;
    return FrameworkType::Win32;
}

FrameworkType FrameworkProfiler::identify(quint64 window)
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    if (window == 0 || !tree->exists(window))
        return FrameworkType::Unknown;
    const WindowText text = tree->text(window);
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_cache.find(window);
        // Only the class is compared: a changed title keeps the cached type. A hit renews the time
        // stamp, which protects the entry from the next trim.
        if (it != m_cache.end() && it->className == text.className) {
            it->lastUsedMs = now();
            return it->type;
        }
    }

    // The lock is released for the process lookup and scoring, so two threads may work on the same
    // window at once; the later insert simply replaces the earlier.
    const QString process = ProcessFacts::instance()->processName(tree->processId(window));
    FrameworkType type = FrameworkType::Unknown;
    int confidence = 0;
    // classify() ends in Win32 when nothing fits and never returns Unknown, so a window without
    // any text must be kept away from it.
    if (!text.className.isEmpty() || !process.isEmpty() || !text.title.isEmpty())
        type = classify(text.className, process, text.title, &confidence);

    bool evicted = false;
    {
        QMutexLocker lock(&m_mutex);
        m_cache.insert(window, FrameworkCacheEntry{type, now(), text.className});
        if (type != FrameworkType::Unknown && m_cache.size() > kCacheLimit) {
            std::vector<std::pair<qint64, quint64>> byAge;
            byAge.reserve(m_cache.size());
            for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
                byAge.emplace_back(it->lastUsedMs, it.key());
            // Oldest use first. Equal stamps stay in window id order, because the map was read in
            // that order.
            std::stable_sort(byAge.begin(), byAge.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            for (int i = 0; i < kEvictBatch && i < int(byAge.size()); ++i)
                m_cache.remove(byAge[i].second);
            evicted = true;
        }
    }
    if (evicted)
        qDebug() << "[FrameworkProfiler] LRU cache cleaned, removed 50 oldest entries";
    if (type != FrameworkType::Unknown)
        qDebug() << "[FrameworkProfiler] Identified" << frameworkName(type) << "for" << process << "(" << text.className
                 << ")"
                 << "confidence:" << confidence << "% [CACHED]";
    return type;
}

int FrameworkProfiler::cacheSize() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_cache.size());
}

void FrameworkProfiler::setClockForTesting(std::function<qint64()> clock)
{
    // now() reads the clock under this same mutex. An empty function brings the system time back.
    QMutexLocker lock(&m_mutex);
    m_clock = std::move(clock);
}

qint64 FrameworkProfiler::now() const
{
    // Called with m_mutex held.
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}
