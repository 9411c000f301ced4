/*
 * Runs a program under test on its own Xvfb server and observes it from a separate X connection.
 * PrivateServer brings up the server and opens the connection that the free functions and MapWatch
 * take as their Display. ProgramRun starts the program against that display by name, so the server
 * has to be up first. Input goes in through XTEST, and results come back as root pixels,
 * substructure events and grab attempts. The times handed out come from nowMs, so a program's
 * start, a mapped window and the end of a wait can be subtracted from each other.
 */
#include "OutsideProbe.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <X11/Xlib-xcb.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Outside {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's order stays. An even count averages the two middle values:
// {1, 2, 4, 10} gives (2 + 4) / 2 = 3. Empty input gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Takes the nearest existing value instead of interpolating; p is a fraction. With 10 values
    // and p = 0.9, 0.9 * 9 + 0.5 = 8.6 is cut to index 8, the ninth smallest.
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double best(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

QString loadAverage()
{
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3)
        return QStringLiteral("unknown");
    return QStringLiteral("%1 %2 %3").arg(load[0], 0, 'f', 2).arg(load[1], 0, 'f', 2).arg(load[2], 0, 'f', 2);
}

void pauseMs(double ms)
{
    const long ns = long(ms * 1e6);
    // timespec wants the nanoseconds below one second, so 1500 ms becomes 1 s and 500000000 ns.
    const timespec pause{ns / 1000000000L, ns % 1000000000L};
    nanosleep(&pause, nullptr);
}

double waitFor(double timeoutMs, const std::function<bool()> &done)
{
    const double t0 = nowMs();
    // The limit is tested before each call of done, so a timeout of 0 returns -1 without asking at
    // all.
    while (nowMs() - t0 < timeoutMs) {
        if (done())
            return nowMs();
        pauseMs(1);
    }
    return -1;
}

namespace {

// An X server leaves both a lock file and a socket for its number; either one marks the number as
// taken.
bool displayFree(int n)
{
    return !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
}

int chooseDisplayNumber()
{
    if (qEnvironmentVariableIsSet("BENCH_DISPLAY")) {
        // The previous server on this number may still be going away.
        const int n = qEnvironmentVariableIntValue("BENCH_DISPLAY");
        // Waits up to 100 * 50 ms = 5 s. A number still taken after that gives -1, with no
        // fallback to the search below.
        for (int i = 0; i < 100 && !displayFree(n); ++i)
            QThread::msleep(50);
        return displayFree(n) ? n : -1;
    }
    for (int n = 140; n < 400; ++n) {
        if (displayFree(n))
            return n;
    }
    return -1;
}

// Replaces Xlib's default handler, which ends the process on any protocol error. Xlib ignores the
// returned value.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

PrivateServer::~PrivateServer()
{
    stop();
}

bool PrivateServer::start(int width, int height, QString *error)
{
    const int number = chooseDisplayNumber();
    if (number < 0) {
        *error = QStringLiteral("no free X display number (BENCH_DISPLAY=%1)").arg(qEnvironmentVariable("BENCH_DISPLAY"));
        return false;
    }
    m_name = QStringLiteral(":%1").arg(number);
    m_width = width;
    m_height = height;
    m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_xvfb.start(QStringLiteral("Xvfb"), {m_name, QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("%1x%2x24").arg(width).arg(height), QStringLiteral("-noreset"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // XOpenDisplay fails until the server accepts connections, so it is retried for about 5 s, or
    // until Xvfb has exited.
    for (int i = 0; i < 100 && !m_display && m_xvfb.state() != QProcess::NotRunning; ++i) {
        QThread::msleep(50);
        m_display = XOpenDisplay(m_name.toLocal8Bit().constData());
    }
    if (!m_display) {
        *error = QStringLiteral("Xvfb did not start on %1").arg(m_name);
        return false;
    }
    // A window that went away between two requests must not end the benchmark.
    XSetErrorHandler(ignoreErrors);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // tapKey and clickAt depend on this extension.
    if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        *error = QStringLiteral("no XTEST on the server");
        return false;
    }
    // Setting the background paints nothing by itself; the clear does. The sync makes sure the
    // server has handled both before start returns.
    XSetWindowBackground(m_display, root(), kRootColour);
    XClearWindow(m_display, root());
    XSync(m_display, False);
    return true;
}

// Closes the connection before ending the server, because Xlib treats a connection lost during use
// as fatal. A second call finds nothing left to do, so the destructor can follow an explicit stop.
void PrivateServer::stop()
{
    if (m_display) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(2000);
        }
    }
}

Window PrivateServer::root() const
{
    return m_display ? DefaultRootWindow(m_display) : 0;
}

namespace {
// Shared by all ProgramRun objects and read in start, so a change does not reach programs already
// running.
QByteArray s_sessionBus;
}

void ProgramRun::setSessionBus(const QByteArray &address)
{
    s_sessionBus = address;
}

ProgramRun::ProgramRun(const QString &program, const QString &displayName)
    : m_program(program)
    , m_displayName(displayName)
{
}

ProgramRun::~ProgramRun()
{
    stop();
}

double ProgramRun::start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_displayName);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), m_profile.path());
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), m_profile.path() + QLatin1Char('/') + QString::fromLatin1(name));
    QDir(m_profile.path()).mkpath(QStringLiteral("tmp"));
    env.insert(QStringLiteral("TMPDIR"), m_profile.path() + QStringLiteral("/tmp"));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    // With no bus set, the address names a socket in the profile that nothing here creates. Merely
    // removing the variable would let D-Bus libraries look for the user's bus by other means.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               s_sessionBus.isEmpty() ? QStringLiteral("unix:path=") + m_profile.path() + QStringLiteral("/no-session-bus")
                                      : QString::fromLocal8Bit(s_sessionBus));
    m_process.setProcessEnvironment(env);
    m_process.setStandardOutputFile(logPath());
    m_process.setStandardErrorFile(logPath());
    // Taken before the launch, so that creating the process counts towards the measured start
    // time.
    const double started = nowMs();
    m_process.start(m_program, arguments);
    if (!m_process.waitForStarted(5000))
        return -1;
    return started;
}

void ProgramRun::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(2000);
}

QString ProgramRun::logPath() const
{
    return m_profile.path() + QStringLiteral("/program.log");
}

// The tolerance applies to each channel on its own and is inclusive: with 8, 100 matches 108 but
// not 109.
bool Rgb::near(const Rgb &o, int tolerance) const
{
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
}

std::vector<Rgb> sampleRoot(Display *display, const std::vector<QPoint> &points)
{
    xcb_connection_t *conn = XGetXCBConnection(display);
    const xcb_window_t root = xcb_window_t(DefaultRootWindow(display));
    XFlush(display);
    std::vector<xcb_get_image_cookie_t> cookies;
    cookies.reserve(points.size());
    // Only sends the requests; the replies are collected in the second loop, so many points cost
    // about as much waiting as one.
    for (const QPoint &p : points)
        cookies.push_back(xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(p.x()), int16_t(p.y()), 1, 1, ~0u));
    std::vector<Rgb> colours;
    colours.reserve(cookies.size());
    for (xcb_get_image_cookie_t c : cookies) {
        xcb_generic_error_t *error = nullptr;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(conn, c, &error);
        Rgb rgb;
        // A failed request has no reply and leaves rgb black, but is still appended, so colours[i]
        // always belongs to points[i].
        if (reply && xcb_get_image_data_length(reply) >= 3) {
            const uint8_t *d = xcb_get_image_data(reply);
            // The bytes arrive as blue, green, red: kRootColour 0x4a78b0 comes as b0, 78, 4a and
            // is stored as r = 74, g = 120, b = 176.
            rgb = {d[2], d[1], d[0]};
        }
        free(reply);
        free(error);
        colours.push_back(rgb);
    }
    return colours;
}

std::vector<QPoint> gridIn(const QRect &rect, int cols, int rows, int inset)
{
    std::vector<QPoint> points;
    const QRect inner = rect.adjusted(inset, inset, -inset, -inset);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The points run from edge to edge, row by row. A 100 wide rect at 0 with inset 10 has
            // left 10 and width 80, so 3 columns give 10, 50 and 90; the last is then capped to
            // right(), 89. A single column sits in the middle.
            const int x = inner.left() + (cols > 1 ? inner.width() * c / (cols - 1) : inner.width() / 2);
            const int y = inner.top() + (rows > 1 ? inner.height() * r / (rows - 1) : inner.height() / 2);
            points.emplace_back(std::min(x, inner.right()), std::min(y, inner.bottom()));
        }
    }
    return points;
}

MapWatch::MapWatch(Display *display)
    : m_display(display)
{
    // Windows that exist before this selection never enter the table. The sync puts it into force
    // before the constructor returns, so a program started afterwards is seen from its first
    // window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

std::vector<MapWatch::Mapped> MapWatch::drain(const std::function<void(const XEvent &)> &other)
{
    std::vector<Mapped> mapped;
    const Window root = DefaultRootWindow(m_display);
    while (XPending(m_display) > 0) {
        XEvent e;
        XNextEvent(m_display, &e);
        const double t = nowMs();
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            m_windows[e.xcreatewindow.window] = {QRect(e.xcreatewindow.x, e.xcreatewindow.y, e.xcreatewindow.width,
                                                       e.xcreatewindow.height),
                                                 e.xcreatewindow.override_redirect != 0};
        } else if (e.type == ConfigureNotify && e.xconfigure.event == root) {
            auto it = m_windows.find(e.xconfigure.window);
            if (it != m_windows.end())
                it->second.geometry = QRect(e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height);
        } else if (e.type == DestroyNotify && e.xdestroywindow.event == root) {
            m_windows.erase(e.xdestroywindow.window);
        } else if (e.type == ReparentNotify && e.xreparent.event == root) {
            // A window moved under another parent, as window managers do with frames, is no longer
            // a child of the root.
            if (e.xreparent.parent != root)
                m_windows.erase(e.xreparent.window);
            if (other)
                other(e);
        } else if (e.type == MapNotify && e.xmap.event == root) {
            // Counts maps of windows missing from the table too, so maps() can exceed the number
            // of entries drain has returned.
            ++m_maps;
            const auto it = m_windows.find(e.xmap.window);
            if (it != m_windows.end())
                mapped.push_back({e.xmap.window, it->second.geometry, it->second.overrideRedirect, t});
        } else if (other) {
            // Unmaps of the root's children also end up here, since no branch above takes them.
            other(e);
        }
    }
    return mapped;
}

// Answers from the events drained so far, without asking the server; an unknown or destroyed
// window gives a null QRect.
QRect MapWatch::geometry(Window window) const
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? QRect() : it->second.geometry;
}

namespace {

bool s_accessDenied = false;
int onGrabError(Display *, XErrorEvent *e)
{
    if (e->error_code == BadAccess)
        s_accessDenied = true;
    return 0;
}

} // namespace

// Finds out by trying to take the grab: the server refuses with BadAccess if another client holds
// the same key and modifiers.
bool keyIsGrabbed(Display *display, KeyCode key)
{
    s_accessDenied = false;
    XErrorHandler old = XSetErrorHandler(onGrabError);
    XGrabKey(display, key, 0, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
    // Errors arrive asynchronously, so the flag means something only after this round trip.
    XSync(display, False);
    const bool taken = s_accessDenied;
    // A grab that succeeded must be given back, or this connection would keep the key from the
    // program under test.
    if (!taken)
        XUngrabKey(display, key, 0, DefaultRootWindow(display));
    // Lets late errors reach onGrabError before the previous handler returns.
    XSync(display, False);
    XSetErrorHandler(old);
    return taken;
}

void tapKey(Display *display, KeyCode key)
{
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);
}

void clickAt(Display *display, const QPoint &at, unsigned button)
{
    // Moves the pointer first, because a button event carries no position of its own; -1 means the
    // screen the pointer is on. The flush only sends the events, so the click may not have been
    // handled on return.
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XTestFakeButtonEvent(display, button, True, 0);
    XTestFakeButtonEvent(display, button, False, 0);
    XFlush(display);
}

} // namespace Outside
