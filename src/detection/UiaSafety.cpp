/*
 * Decides whether a window's program may be asked for its UI elements, and remembers which
 * programs failed when asked. A check runs through window existence, elevation, loaded modules,
 * the two fixed lists and finally the failure history, and stops at the first reason to skip.
 * Failures flow in through the recording functions and are read back by later checks, both under
 * one read-write lock. The public wrappers look up process and class themselves, while the free
 * functions take them from a caller that already has them.
 */
#include "detection/WindowDetector.h"

#include "detection/UiaSafetyChecks.h"
#include "platform/AccessibleElements.h"
#include "platform/ProcessFacts.h"
#include "platform/WindowTree.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include <atomic>

namespace {

// Failures are kept per lower-cased process name, so all windows and instances of one program
// share a record.
struct UIAFailureRecord
{
    qint32 failureCount = 0;
    qint64 lastFailureMs = 0;
};

QReadWriteLock s_uiaFailureLock;
QHash<QString, UIAFailureRecord> s_uiaFailures;
// -1 until first needed; several threads may compute it at once and store the same value.
std::atomic<int> s_selfElevated{-1};

// With a last failure at 1000000, a program with two failures is skipped up to 1299999 and asked
// again from 1300000.
constexpr qint64 kFailureWindowMs = 300000;

bool selfElevated(ProcessFacts &facts)
{
    int self = s_selfElevated.load();
    if (self < 0) {
        self = facts.selfElevated() ? 1 : 0;
        s_selfElevated.store(self);
    }
    return self == 1;
}

} // namespace

// Process names and window classes whose programs hang or crash when asked for their
// elements. Compared case-insensitively, whole string.
const QStringList WindowDetectorLists::s_uiaProcessBlacklist{
    "TeklaStructures", "iexplore", "dwm", "csrss", "lsass", "vmware", "vmplayer", "RdrCEF", "AcroRd32"};
const QStringList WindowDetectorLists::s_uiaWindowClassBlacklist{"Internet Explorer_Server", "Shell Embedding",
                                                                 "IEFrame"};

// Returns true when the window must not be asked. The time comes in as a parameter, so that it is
// measured on the same clock as the times stored by uiaRecordFailure.
bool uiaSafetySkip(quint64 window, qint64 pid, const QString &className, qint64 nowMs)
{
    if (window == 0 || !WindowTree::instance()->exists(window))
        return true;
    // X11 has no test for a hung window: a window is never judged hung.
    const std::shared_ptr<ProcessFacts> facts = ProcessFacts::instance();
    // A process id of 0 means the owner is unknown. The elevation and module tests are then passed
    // over, but the class test below still applies.
    if (pid != 0) {
        // An elevated target is a reason to skip only while this process is not elevated itself.
        // Our own state is looked up only once an elevated target turns up.
        if (facts->isElevated(pid) && !selfElevated(*facts)) {
            qDebug() << "[UIA-Safety] Target process is elevated, forcing WindowOnly";
            return true;
        }
        const QStringList modules = facts->loadedModules(pid);
        if (modules.contains(QStringLiteral("mshtml.dll"), Qt::CaseInsensitive)) {
            qDebug() << "[UIA-Safety] Target process has mshtml.dll loaded, forcing WindowOnly";
            return true;
        }
    }
    const QString name = facts->processName(pid);
    if (!name.isEmpty() && WindowDetectorLists::s_uiaProcessBlacklist.contains(name, Qt::CaseInsensitive)) {
        qDebug() << "[UIA-Safety] Process" << name << "is in static blacklist";
        return true;
    }
    if (WindowDetectorLists::s_uiaWindowClassBlacklist.contains(className, Qt::CaseInsensitive)) {
        qDebug() << "[UIA-Safety] Window class" << className << "is in static blacklist";
        return true;
    }
    // Without a name there is no key to look up, which matches uiaRecordFailure storing nothing
    // for such a process.
    if (!name.isEmpty()) {
        QReadLocker lock(&s_uiaFailureLock);
        const auto it = s_uiaFailures.constFind(name.toLower());
        if (it != s_uiaFailures.constEnd() && it->failureCount >= 2 && nowMs - it->lastFailureMs < kFailureWindowMs) {
            qDebug() << "[UIA-Safety] Process" << name << "has" << it->failureCount
                     << "recent UIA failures, forcing WindowOnly";
            return true;
        }
    }
    return false;
}

// Counts a failure against the process name. A process id of 0 or an unreadable name leaves the
// table untouched.
void uiaRecordFailure(qint64 pid, qint64 nowMs)
{
    const QString name = pid ? ProcessFacts::instance()->processName(pid) : QString();
    if (name.isEmpty())
        return;
    int count = 0;
    {
        // The inner block releases the lock before the warning is written. Indexing the hash
        // creates a zeroed record for a new name, so its first failure counts as 1, which is still
        // below the limit of two.
        QWriteLocker lock(&s_uiaFailureLock);
        UIAFailureRecord &record = s_uiaFailures[name.toLower()];
        count = ++record.failureCount;
        record.lastFailureMs = nowMs;
    }
    qWarning() << "[UIA-Safety] Recorded UIA failure for" << name << "total failures:" << count;
}

// For window 0 nothing is looked up, and uiaSafetySkip answers true on its first test.
bool WindowDetector::shouldSkipUIAutomation(quint64 window)
{
    const std::shared_ptr<WindowTree> tree = WindowTree::instance();
    return uiaSafetySkip(window, window ? tree->processId(window) : 0, window ? tree->text(window).className : QString(),
                         detectionNow());
}

void WindowDetector::recordUiaFailure(quint64 window)
{
    if (window == 0)
        return;
    uiaRecordFailure(WindowTree::instance()->processId(window), detectionNow());
}

// Also forgets the cached elevation of this process, so that the next check that needs it asks
// ProcessFacts again.
void WindowDetector::clearUiaFailuresForTesting()
{
    QWriteLocker lock(&s_uiaFailureLock);
    s_uiaFailures.clear();
    s_selfElevated.store(-1);
}

QString WindowDetector::controlTypeName(int controlType)
{
    switch (controlType) {
    case ControlTypeId::Button:
        return QStringLiteral("Button");
    case ControlTypeId::ComboBox:
        return QStringLiteral("ComboBox");
    case ControlTypeId::Edit:
        return QStringLiteral("Edit");
    case ControlTypeId::List:
        return QStringLiteral("List");
    case ControlTypeId::Menu:
        return QStringLiteral("Menu");
    case ControlTypeId::MenuItem:
        return QStringLiteral("MenuItem");
    case ControlTypeId::StatusBar:
        return QStringLiteral("StatusBar");
    case ControlTypeId::Tab:
        return QStringLiteral("Tab");
    case ControlTypeId::Text:
        return QStringLiteral("Text");
    case ControlTypeId::ToolBar:
        return QStringLiteral("ToolBar");
    case ControlTypeId::Tree:
        return QStringLiteral("Tree");
    case ControlTypeId::Window:
        return QStringLiteral("Window");
    case ControlTypeId::Pane:
        return QStringLiteral("Pane");
    // An id without a case of its own keeps its number in the text: 7 would give "Type7".
    default:
        return QStringLiteral("Type%1").arg(controlType);
    }
}
