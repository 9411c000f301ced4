#pragma once

#include <cstddef>
#include <cstdint>

// Crash reports: handlers for the fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT),
// run on an alternate stack, that write a report (signal, fault address, backtrace, memory
// map) to "<local data>/Skarbo/crashes/Skarbo_crash_<date>_<time>.dmp", announce it on
// standard error and in the open log file, and then let the signal end the process as usual.
// Everything the handler does is async-signal-safe; folders and the time zone are looked up
// when the handler is installed.

// Installs the handlers; called first thing in main, before any other object exists.
void installCrashHandler();

// The log file the handler writes its FATAL line to; -1 when no log is open.
void setCrashLogDescriptor(int fd);

// The broken-down local time the handler uses (time zone offset fixed when installed).
struct CrashTime
{
    int year, month, day, hour, minute, second, millisecond;
};
CrashTime crashTimeFromEpoch(std::int64_t seconds, int milliseconds, long utcOffsetSeconds);

// Formatting into caller buffers without allocation; each returns the length written
// (always NUL-terminated, truncated to the buffer).
std::size_t formatCrashFilePath(char *out, std::size_t size, const char *folder, const CrashTime &t);
std::size_t formatCrashLogLine(char *out, std::size_t size, const CrashTime &t, std::uint32_t code,
                               std::uintptr_t address, const char *dumpPath);
std::size_t formatCrashConsoleLine(char *out, std::size_t size, std::uint32_t code, std::uintptr_t address);
