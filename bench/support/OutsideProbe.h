#pragma once

// The benchmarks that stand for the user: a private X server, the real program started in a
// private profile, and what the screen shows read back over the benchmark's own X connection.
// This is the one place outside the program that talks to the X server directly.

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <X11/Xlib.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Outside {

double nowMs(); // CLOCK_MONOTONIC
double median(std::vector<double> values);
double percentile(std::vector<double> values, double p);
double worst(const std::vector<double> &values);
double best(const std::vector<double> &values);
QString loadAverage(); // the three figures of /proc/loadavg

// Sleeps, never spins: a probe must not take CPU time from the program it measures.
void pauseMs(double ms);

// Waits up to `timeoutMs` for `done`, asking every millisecond; returns the time it held
// (nowMs) or -1.
double waitFor(double timeoutMs, const std::function<bool()> &done);

// A private Xvfb that keeps the root's colour when clients leave (-noreset), with a mid-tone
// root (dimming and painting show in every channel). The display number is BENCH_DISPLAY when
// set (the folders of a shared machine hand out ranges), else the first free one from 140.
class PrivateServer
{
public:
    static constexpr unsigned long kRootColour = 0x4a78b0;

    PrivateServer() = default;
    ~PrivateServer();
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    bool start(int width, int height, QString *error);
    void stop();
    Display *display() const { return m_display; }
    Window root() const;
    QString name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    QProcess m_xvfb;
    Display *m_display = nullptr;
    QString m_name;
    int m_width = 0;
    int m_height = 0;
};

// The program in a private profile (HOME, XDG folders and TMPDIR in a temporary folder), its
// output in program.log there.
class ProgramRun
{
public:
    ProgramRun(const QString &program, const QString &displayName);
    ~ProgramRun();

    // Returns the time just before the process was started (nowMs), or -1.
    double start(const QStringList &arguments);
    // The session bus that the programs started from now on see: by default none (never the
    // user's, nor through it the user's keyring).
    static void setSessionBus(const QByteArray &address);
    bool running() const { return m_process.state() == QProcess::Running; }
    void stop();
    QString logPath() const;
    QString profilePath() const { return m_profile.path(); }
    void keepProfile() { m_profile.setAutoRemove(false); }
    qint64 pid() const { return m_process.processId(); }

private:
    QString m_program;
    QString m_displayName;
    QTemporaryDir m_profile;
    QProcess m_process;
};

struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
    bool near(const Rgb &o, int tolerance) const;
    static Rgb fromPixel(unsigned long pixel) { return {int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255)}; }
};

// Root pixels at the given points, all requested in one round trip. A point off the screen
// reads as black.
std::vector<Rgb> sampleRoot(Display *display, const std::vector<QPoint> &points);

// A grid of points inside `rect` (cols x rows, inset from its edges).
std::vector<QPoint> gridIn(const QRect &rect, int cols, int rows, int inset);

// Windows created, configured and mapped as children of the root, from its substructure
// events. Reparented windows leave the table.
class MapWatch
{
public:
    struct Mapped
    {
        Window window = 0;
        QRect geometry;
        bool overrideRedirect = false;
        double at = 0; // nowMs when the event was read
    };

    explicit MapWatch(Display *display);
    // Reads every pending event; returns the maps among them. Events that are not about the
    // root's children go to `other` when given.
    std::vector<Mapped> drain(const std::function<void(const XEvent &)> &other = {});
    int maps() const { return m_maps; }
    QRect geometry(Window window) const;

private:
    struct Known
    {
        QRect geometry;
        bool overrideRedirect = false;
    };
    Display *m_display;
    std::map<Window, Known> m_windows;
    int m_maps = 0;
};

// True once another client holds the plain grab of `key` on the root.
bool keyIsGrabbed(Display *display, KeyCode key);
// A key pressed and released at once (the server's auto-repeat never fires), flushed.
void tapKey(Display *display, KeyCode key);
void clickAt(Display *display, const QPoint &at, unsigned button);

} // namespace Outside
