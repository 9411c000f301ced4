/*
 * Turns a fatal signal into a written report, keeping to calls and buffers that still work when
 * the heap or the stack is damaged. installCrashHandler does the environment, time zone and
 * unwinder work in advance and leaves the results in static storage, where crashSignalHandler
 * finds them. The handler builds its text with Writer, sends it out through writeAll and raises
 * the signal again, so that the process still dies of it. The log descriptor is changed by other
 * code after installation, through setCrashLogDescriptor, and is therefore atomic. Code added to
 * the handler's path must not allocate, lock or use stdio.
 */
#include "app/CrashHandler.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kPathMax = 4096;

char g_dumpBase[kPathMax];    // local data folder + "/Skarbo", or empty
char g_dumpFolder[kPathMax];  // g_dumpBase + "/crashes", or "."
// Seconds east of UTC. Kept here because localtime_r is not async-signal-safe and so cannot be
// called from the handler.
long g_utcOffset = 0;
std::atomic<int> g_logFd{-1};
// Set by the first crash and never cleared, so a process writes at most one report.
std::atomic<bool> g_handling{false};
// Lets the handler run after a stack overflow, when the normal stack has no room left. It has to
// hold the handler's path, line and copy buffers, about 4 KiB each, besides what the unwinder
// uses.
alignas(16) char g_altStack[256 * 1024];

// Appends to a fixed buffer; never allocates, always keeps a terminating NUL.
class Writer
{
public:
    Writer(char *out, std::size_t size)
        : m_out(out)
        , m_size(size)
    {
        if (m_size > 0)
            m_out[0] = '\0';
    }
    Writer &text(const char *s)
    {
        while (s && *s)
            put(*s++);
        return *this;
    }
    Writer &dec(std::uint64_t value, int width = 0) { return number(value, 10, width, false); }
    Writer &signedDec(std::int64_t value)
    {
        if (value < 0) {
            put('-');
            // Negating the smallest 64-bit value would overflow, so one is added before the
            // negation and one after it: -6 becomes -5, then 5, then 6.
            return dec(std::uint64_t(-(value + 1)) + 1);
        }
        return dec(std::uint64_t(value));
    }
    Writer &hex(std::uint64_t value, int width = 0, bool upper = false) { return number(value, 16, width, upper); }
    std::size_t length() const { return m_len; }

private:
    Writer &number(std::uint64_t value, unsigned base, int width, bool upper)
    {
        const char *alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
        // A 64-bit value has at most 20 decimal or 16 hexadecimal digits, so 24 places are enough.
        char digits[24];
        int n = 0;
        // Digits come out lowest first and the last loop reverses them. The body runs at least
        // once, so 0 still gives a digit. The width only pads: 7 at width 2 becomes 07, while 123
        // at width 2 stays 123.
        do {
            digits[n++] = alphabet[value % base];
            value /= base;
        } while (value != 0);
        for (int i = n; i < width; ++i)
            put('0');
        while (n > 0)
            put(digits[--n]);
        return *this;
    }
    void put(char c)
    {
        // One place stays reserved for the NUL: a buffer of 8 takes 7 characters and drops the
        // rest, and a buffer of size 0 is not touched.
        if (m_len + 1 < m_size) {
            m_out[m_len++] = c;
            m_out[m_len] = '\0';
        }
    }
    char *m_out;
    std::size_t m_size;
    std::size_t m_len = 0;
};

Writer &timeStamp(Writer &w, const CrashTime &t)
{
    return w.dec(std::uint64_t(t.year), 4).text("-").dec(std::uint64_t(t.month), 2).text("-").dec(std::uint64_t(t.day), 2)
        .text(" ").dec(std::uint64_t(t.hour), 2).text(":").dec(std::uint64_t(t.minute), 2).text(":")
        .dec(std::uint64_t(t.second), 2).text(".").dec(std::uint64_t(t.millisecond), 3);
}

void writeAll(int fd, const char *data, std::size_t len)
{
    // Continues after a short write or an interruption. Any other failure gives up silently, since
    // the handler has no one to report it to.
    while (len > 0) {
        const ssize_t n = ::write(fd, data, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        len -= std::size_t(n);
    }
}

void writeText(int fd, const char *s)
{
    writeAll(fd, s, std::strlen(s));
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Only a fault raised by the processor has an address; a signal sent by a process
// (kill, raise, abort) carries the sender in the same place.
std::uintptr_t faultAddress(int sig, const siginfo_t *info)
{
    if (!info || info->si_code <= 0 || sig == SIGABRT)
        return 0;
    return std::uintptr_t(info->si_addr);
}

void copyFile(const char *from, int to)
{
    const int fd = ::open(from, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char buffer[4096];
    // Reads up to end of file instead of asking for the size, because files under /proc report a
    // length of 0.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        writeAll(to, buffer, std::size_t(n));
    }
    ::close(fd);
}

void writeReport(int fd, int sig, const siginfo_t *info, const CrashTime &t)
{
    char line[512];
    Writer w(line, sizeof line);
    w.text("Skarbo crash report\nVersion: " SKARBO_VERSION "\nTime: ");
    timeStamp(w, t).text("\nProcess: ").dec(std::uint64_t(::getpid())).text("\nSignal: ").dec(std::uint64_t(sig))
        .text(" (").text(signalName(sig)).text("), code ").signedDec(info ? info->si_code : 0)
        .text("\nFault address: 0x").hex(faultAddress(sig, info)).text("\n\nBacktrace:\n");
    // Written out before the backtrace starts: unwinding a damaged stack can fault again, and the
    // signal and address are then already in the file.
    writeAll(fd, line, w.length());
    void *frames[128];
    const int count = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, count, fd);
    writeText(fd, "\nMemory map:\n");
    copyFile("/proc/self/maps", fd);
}

void crashSignalHandler(int sig, siginfo_t *info, void *)
{
    // A second fault while reporting (or a crash on another thread meanwhile) ends at once.
    if (g_handling.exchange(true)) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        // The signal is blocked while its own handler runs, so the raised one stays pending and
        // takes its default action on return.
        return;
    }
    const int savedErrno = errno;

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const CrashTime t = crashTimeFromEpoch(now.tv_sec, int(now.tv_nsec / 1000000), g_utcOffset);

    // mkdir creates one level at a time, hence two calls. An existing folder only makes them fail,
    // so the results are not checked. With an empty base the report goes to the current folder,
    // which needs no creating.
    if (g_dumpBase[0] != '\0') {
        ::mkdir(g_dumpBase, 0700);
        ::mkdir(g_dumpFolder, 0700);
    }
    // The folder is at most 4095 characters and the file name adds 33, so the path is not
    // truncated here.
    char path[kPathMax + 64];
    formatCrashFilePath(path, sizeof path, g_dumpFolder, t);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeReport(fd, sig, info, t);
        ::close(fd);
    }

    const std::uintptr_t address = faultAddress(sig, info);
    char line[kPathMax + 256];
    std::size_t len = formatCrashConsoleLine(line, sizeof line, std::uint32_t(sig), address);
    writeAll(STDERR_FILENO, line, len);
    writeText(STDERR_FILENO, path);
    writeText(STDERR_FILENO, "\n");

    const int logFd = g_logFd.load();
    if (logFd >= 0) {
        len = formatCrashLogLine(line, sizeof line, t, std::uint32_t(sig), address, path);
        writeAll(logFd, line, len);
        ::fdatasync(logFd);
    }

    errno = savedErrno;
    // The handler was reset on entry: the signal, delivered again on return, ends the process
    // as it would have without us (core dump included).
    ::raise(sig);
}

} // namespace

CrashTime crashTimeFromEpoch(std::int64_t seconds, int milliseconds, long utcOffsetSeconds)
{
    std::int64_t local = seconds + utcOffsetSeconds;
    std::int64_t days = local / 86400;
    std::int64_t rest = local % 86400;
    // Division truncates toward zero, so times before day 0 need a step back: second 0 with an
    // offset of -3600 gives rest -3600 and day 0, corrected to 82800 and day -1, which is 23:00 on
    // the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from a day count (proleptic Gregorian calendar).
    days += 719468;
    // The calendar repeats every 146097 days (400 years). Subtracting 146096 first makes the
    // division round down for negative counts too.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year within the era. Epoch day 0
    // is 719468 after the shift: era 4, day 135080 of the era, year 369, day 306 of that year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years are counted from March here, which puts the leap day last. Day 306 gives month index
    // 10, so month 1 and day 1; January and February belong to the next calendar year, hence 1969
    // + 1 = 1970.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return CrashTime{year, month, day, int(rest / 3600), int(rest % 3600 / 60), int(rest % 60), milliseconds};
}

std::size_t formatCrashFilePath(char *out, std::size_t size, const char *folder, const CrashTime &t)
{
    Writer w(out, size);
    w.text(folder).text("/Skarbo_crash_").dec(std::uint64_t(t.year), 4).dec(std::uint64_t(t.month), 2)
        .dec(std::uint64_t(t.day), 2).text("_").dec(std::uint64_t(t.hour), 2).dec(std::uint64_t(t.minute), 2)
        .dec(std::uint64_t(t.second), 2).text(".dmp");
    return w.length();
}

std::size_t formatCrashLogLine(char *out, std::size_t size, const CrashTime &t, std::uint32_t code,
                               std::uintptr_t address, const char *dumpPath)
{
    Writer w(out, size);
    w.text("[");
    // The code is the signal number padded to eight digits: SIGSEGV, 11 on Linux, is logged as
    // 0x0000000b, and the console line shows the same value in capitals.
    timeStamp(w, t).text("] [FATAL] Unhandled exception 0x").hex(code, 8).text(" at ").hex(address).text(". Dump: ")
        .text(dumpPath).text("\n");
    return w.length();
}

std::size_t formatCrashConsoleLine(char *out, std::size_t size, std::uint32_t code, std::uintptr_t address)
{
    Writer w(out, size);
    w.text("[CRASH] Unhandled exception 0x").hex(code, 8, true).text(" at address 0x").hex(address)
        .text(". Dump saved to: ");
    return w.length();
}

void setCrashLogDescriptor(int fd)
{
    // The descriptor stays owned by the caller, who must set -1 before closing it; otherwise a
    // crash could write to a number the system has since given to another file.
    g_logFd.store(fd);
}

void installCrashHandler()
{
    // Local data folder as XDG names it; the current folder when there is none.
    const char *data = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // Creating the Writer empties the buffer, and it stays empty when neither variable holds an
    // absolute path. The test below relies on that.
    Writer base(g_dumpBase, sizeof g_dumpBase);
    if (data && data[0] == '/')
        base.text(data).text("/Skarbo");
    else if (home && home[0] == '/')
        base.text(home).text("/.local/share/Skarbo");
    Writer folder(g_dumpFolder, sizeof g_dumpFolder);
    if (g_dumpBase[0] != '\0')
        folder.text(g_dumpBase).text("/crashes");
    else
        folder.text(".");

    ::tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local))
        g_utcOffset = local.tm_gmtoff;

    // The first backtrace loads the unwinder; do it now, not inside the handler.
    void *frame[1];
    ::backtrace(frame, 1);

    // Registered before the handlers, so that SA_ONSTACK has a stack to switch to from the first
    // signal on.
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = crashSignalHandler;
    // SA_RESETHAND restores the default action on entry. Without it the raise at the end of the
    // handler would only enter the handler again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    // No other signal is held back during the handler, so a different fatal signal raised while
    // reporting reaches the g_handling check.
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        ::sigaction(sig, &action, nullptr);
}
