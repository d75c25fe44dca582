// Start-up time and peak memory of a program as a pupil starts it, measured from outside:
// the program is started with no arguments, the X server is watched until its window is
// viewable, then until the program first draws into it, then until what it draws holds the
// ink of its text (the welcome sentence: the first dark pixel); its peak resident memory is
// read once it has had time to paint, and it is ended. The program and the baseline take
// turns, round after round.
//   startup ROUNDS PROGRAM BASELINE
#include "stats.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the first paint after the window shows, whose memory counts too.
constexpr std::chrono::milliseconds settle{500};
constexpr std::chrono::seconds patience{20};

struct Start {
    double viewableMs;
    double drawnMs;
    double inkMs;
    double peakMiB;
};

// A channel below this on all three is the ink of a text, never a face, frame or shadow.
constexpr unsigned long darkest = 0x50;

// Whether a rectangle of a window holds a dark pixel (a 24-bit true-colour screen).
bool holdsInk(Display* display, Window window, const XRectangle& area)
{
    XImage* image = XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool ink = false;
    for (int y = 0; y < area.height && !ink; ++y) {
        for (int x = 0; x < area.width && !ink; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            ink = (pixel >> 16 & 0xff) < darkest && (pixel >> 8 & 0xff) < darkest && (pixel & 0xff) < darkest;
        }
    }
    XDestroyImage(image);
    return ink;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "startup: %s\n", why.c_str());
    std::exit(1);
}

// The process that owns a window, as its toolkit declares it; 0 when it says nothing.
pid_t windowPid(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success
        && data) {
        if (format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// The high-water mark of the resident set, from /proc/PID/status.
double peakMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    fail("no VmHWM for process " + std::to_string(pid));
}

double millisecondsSince(Clock::time_point started)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// Watches the top-level windows that appear: when one of this process's is mapped (root is
// mapped, so it is then viewable), when the process first draws into it and when a drawing
// first holds ink. Every new window is watched for drawing from its creation, so that no
// early paint is missed; Qt gives its windows no background, so the server itself draws
// nothing into them. Each drawn rectangle is reported and read back for its ink; the time
// is the moment it was reported.
class Watcher {
public:
    explicit Watcher(Display* display)
        : m_display(display)
    {
        int error = 0;
        if (!XDamageQueryExtension(display, &m_damageEvent, &error))
            fail("the X server has no DAMAGE extension");
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }

    Start measure(const char* program)
    {
        XSync(m_display, True);
        const Clock::time_point started = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0)
            fail("cannot start " + std::string(program));
        Start start{};
        Window shown = None;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        while (start.inkMs == 0) {
            if (Clock::now() - started > patience)
                fail(std::string(program) + " showed and drew no window within " + std::to_string(patience.count()) + " s");
            while (start.inkMs == 0 && XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == CreateNotify) {
                    // The server drops the record with its window.
                    XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportRawRectangles);
                } else if (event.type == MapNotify && shown == None && windowPid(m_display, event.xmap.window) == pid) {
                    shown = event.xmap.window;
                    start.viewableMs = millisecondsSince(started);
                } else if (event.type == m_damageEvent + XDamageNotify
                           && reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == shown && shown != None) {
                    const double now = millisecondsSince(started);
                    if (start.drawnMs == 0)
                        start.drawnMs = now;
                    if (holdsInk(m_display, shown, reinterpret_cast<XDamageNotifyEvent*>(&event)->area))
                        start.inkMs = now;
                }
            }
            poll(&connection, 1, 5);
        }
        std::this_thread::sleep_for(settle);
        start.peakMiB = peakMiB(pid);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return start;
    }

private:
    Display* m_display;
    int m_damageEvent = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        fail("usage: startup ROUNDS PROGRAM BASELINE");
    const int rounds = std::atoi(argv[1]);
    const char* program = argv[2];
    const char* baseline = argv[3];
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("no X display");
    Watcher watcher(display);

    // One start of each first, so that both find the libraries and fonts in the page cache.
    watcher.measure(program);
    watcher.measure(baseline);

    std::vector<Start> programStarts, baselineStarts;
    for (int round = 0; round < rounds; ++round) {
        // Who goes first alternates too, so that neither always follows the other.
        const bool programFirst = round % 2 == 0;
        const Start first = watcher.measure(programFirst ? program : baseline);
        const Start second = watcher.measure(programFirst ? baseline : program);
        programStarts.push_back(programFirst ? first : second);
        baselineStarts.push_back(programFirst ? second : first);
    }
    XCloseDisplay(display);

    std::printf("Start of virgolande against a one-label Qt program, peak memory read %lld ms after the window shows:\n",
                static_cast<long long>(settle.count()));
    const auto report = [&](const char* what, double Start::*field, const char* unit, double target) {
        std::vector<double> p, b;
        for (const Start& s : programStarts)
            p.push_back(s.*field);
        for (const Start& s : baselineStarts)
            b.push_back(s.*field);
        printFigures(std::string("  ") + what + ", virgolande", p, unit);
        printFigures(std::string("  ") + what + ", baseline", b, unit);
        printRatio(std::string("  ") + what + ", ratio", p, b, target);
    };
    report("start to viewable window", &Start::viewableMs, "ms", 1.15);
    report("start to first drawing", &Start::drawnMs, "ms", 1.15);
    report("start to welcome text's ink", &Start::inkMs, "ms", 1.15);
    report("peak RSS", &Start::peakMiB, "MiB", 1.10);
    return 0;
}
