// Times what a user waits for, on a real X display: it starts a program, plays the steps given on its command
// line (keys, clicks, waits) and prints each timed step's milliseconds, from the key press or click (or the start
// of the program) to the first drawing of the window that it brought on screen, or to a window's drawing again. A
// window counts as drawn when the server reports damage to it after it was mapped: the program's own pixels have
// reached the screen.
//   ui_stopwatch STEP... -- PROGRAM [ARGUMENT...]
// Steps, run in order:
//   started NAME   waits for the program's first window to be drawn; prints NAME and the time since the start
//   key COMBO      presses and releases a key with its modifiers: "alt+c", "ctrl+o", "Escape", "Return", "a"
//   type TEXT      types the text, one key a character
//   shown NAME     waits for a window mapped after the last key press to be drawn; prints NAME and the time
//                  since that press
//   window NAME    as shown, for a window the window manager would manage: not a menu, a tool tip or a
//                  completion list, which the server maps over the others unmanaged
//   hidden         waits until the window last shown is unmapped again
//   idle           waits until the program has used no processor time for a while
//   ready NAME     waits as idle does; prints NAME and the time from the last key press to the end of the
//                  program's work
//   click X Y      clicks at X, Y of the program's first window
//   clickshown X Y clicks at X, Y of the window last shown
//   redrawn WINDOW NAME
//                  waits for the program's first window ("first"), the window last shown ("shown") or the window
//                  an earlier "shown" step waited for (its name) to be drawn again after the last key press or
//                  click; prints NAME and the time since that press or click
//   memory NAME    prints NAME and the program's resident memory in KiB
// A step that waits more than two minutes fails the run with exit code 1. The program is ended at the end.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto waitLimit = std::chrono::minutes(2);

// The program started, ended with the run even when the run fails.
pid_t program = 0;

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "ui_stopwatch: %s\n", what.c_str());
    if (program > 0)
        kill(program, SIGKILL);
    std::exit(1);
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Windows come and go while they are looked at; the errors that causes are expected.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

struct WindowTimes
{
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> drawn;   // the first damage after the last map
    std::optional<Clock::time_point> damaged; // the first damage since the last key press or click
    bool isMapped = false;
    bool unmanaged = false; // a menu, a tool tip or a completion list
};

class Stopwatch
{
public:
    explicit Stopwatch(Display* display) : m_display(display), m_root(DefaultRootWindow(display))
    {
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
            fail("the X server has no DAMAGE extension");
        if (!XTestQueryExtension(m_display, &error, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        XSetErrorHandler(ignoreErrors);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XSync(m_display, False);
    }

    void start(char** argv)
    {
        m_started = Clock::now();
        if (posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv, environ) != 0)
            fail(std::string("cannot start ") + argv[0]);
        program = m_pid;
    }

    void stop()
    {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }

    void started(const std::string& name)
    {
        const Window first = awaitDrawn(m_started);
        m_first = first;
        report(name, millisecondsBetween(m_started, *m_windows[first].drawn));
    }

    void shown(const std::string& name, bool managedOnly = false)
    {
        m_lastShown = awaitDrawn(m_pressed, managedOnly);
        m_shownAs[name] = m_lastShown;
        report(name, millisecondsBetween(m_pressed, *m_windows[m_lastShown].drawn));
    }

    void hidden()
    {
        awaitUntil([this] { return !m_windows[m_lastShown].isMapped; }, "the window to be hidden");
    }

    void key(const std::string& combo)
    {
        std::vector<std::string> names;
        std::stringstream parts(combo);
        for (std::string part; std::getline(parts, part, '+');)
            names.push_back(part);
        std::vector<unsigned> modifiers;
        for (std::size_t i = 0; i + 1 < names.size(); ++i)
            modifiers.push_back(modifierCode(names[i]));
        const KeySym symbol = XStringToKeysym(names.back().c_str());
        if (symbol == NoSymbol)
            fail("no such key: " + names.back());
        press(modifiers, symbol);
    }

    void type(const std::string& text)
    {
        for (const char c : text)
            press({}, static_cast<KeySym>(static_cast<unsigned char>(c)));
    }

    void click(int x, int y) { clickIn(m_first, x, y); }
    void clickShown(int x, int y) { clickIn(m_lastShown, x, y); }

    void redrawn(const std::string& which, const std::string& name)
    {
        Window window = m_lastShown;
        if (which == "first")
            window = m_first;
        else if (which != "shown" && m_shownAs.count(which) == 0)
            fail("no such window: " + which);
        else if (which != "shown")
            window = m_shownAs[which];
        awaitUntil([&] { return m_windows[window].damaged.has_value(); }, "the window to be drawn again");
        report(name, millisecondsBetween(m_pressed, *m_windows[window].damaged));
    }

    // The program's main thread is idle when its processor time has grown by less than a millisecond in 250 ms:
    // what a key press started has run to its end, and a blinking text cursor does not count. Gives the moment
    // it was last seen working.
    Clock::time_point idle()
    {
        constexpr auto span = std::chrono::milliseconds(250);
        const auto deadline = Clock::now() + waitLimit;
        long long before = processorTime();
        auto since = Clock::now();
        while (Clock::now() < deadline) {
            pump(std::chrono::milliseconds(2));
            const long long now = processorTime();
            if (now - before > 1'000'000) {
                before = now;
                since = Clock::now();
            } else if (Clock::now() - since >= span) {
                return since;
            }
        }
        fail("the program did not become idle");
    }

    void ready(const std::string& name) { report(name, millisecondsBetween(m_pressed, idle())); }

    void memory(const std::string& name)
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0) {
                report(name, std::strtod(line.c_str() + 6, nullptr));
                return;
            }
        }
        fail("no resident memory for the program");
    }

private:
    unsigned modifierCode(const std::string& name) const
    {
        if (name == "alt")
            return XKeysymToKeycode(m_display, XK_Alt_L);
        if (name == "ctrl")
            return XKeysymToKeycode(m_display, XK_Control_L);
        if (name == "shift")
            return XKeysymToKeycode(m_display, XK_Shift_L);
        fail("no such modifier: " + name);
    }

    // Moves the pointer onto the point of the window and clicks there. The press of the button is the moment
    // the user starts waiting.
    void clickIn(Window window, int x, int y)
    {
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootX, rootY, CurrentTime);
        settle();
        m_pressed = Clock::now();
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

    // Lets the server handle what was sent and takes in every event it reported, so that none that came before
    // the user starts waiting is taken for one that came after.
    void settle()
    {
        XSync(m_display, False);
        pump(std::chrono::milliseconds(0));
        for (auto& [window, times] : m_windows)
            times.damaged.reset();
    }

    // Presses the modifiers, then the key, and lets them go in reverse order. The press of the key itself is
    // the moment the user starts waiting.
    void press(std::vector<unsigned> modifiers, KeySym symbol)
    {
        const unsigned code = XKeysymToKeycode(m_display, symbol);
        if (code == 0)
            fail("no key gives the symbol " + std::to_string(symbol));
        if (XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(code), 0, 0) != symbol)
            modifiers.push_back(XKeysymToKeycode(m_display, XK_Shift_L));
        for (const unsigned m : modifiers)
            XTestFakeKeyEvent(m_display, m, True, CurrentTime);
        settle();
        m_pressed = Clock::now();
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
            XTestFakeKeyEvent(m_display, *m, False, CurrentTime);
        XFlush(m_display);
    }

    // The first window mapped at or after the moment, once it has been drawn; only a managed one if asked.
    Window awaitDrawn(Clock::time_point after, bool managedOnly = false)
    {
        Window found = 0;
        awaitUntil(
            [&] {
                for (const auto& [window, times] : m_windows) {
                    if (managedOnly && times.unmanaged)
                        continue;
                    if (times.isMapped && times.mapped && *times.mapped >= after && times.drawn) {
                        found = window;
                        return true;
                    }
                }
                return false;
            },
            "a window to be drawn");
        return found;
    }

    template <typename Condition> void awaitUntil(Condition condition, const char* what)
    {
        const auto deadline = Clock::now() + waitLimit;
        while (!condition()) {
            if (Clock::now() > deadline)
                fail(std::string("timed out waiting for ") + what);
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                fail(std::string("the program ended while waiting for ") + what);
            pump(std::chrono::milliseconds(50));
        }
    }

    // Handles every event that arrives within the time, noting when windows are mapped, unmapped and drawn.
    void pump(std::chrono::milliseconds timeout)
    {
        if (XPending(m_display) == 0) {
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(timeout.count()));
        }
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            const auto now = Clock::now();
            if (event.type == CreateNotify && event.xcreatewindow.parent == m_root) {
                // Watched from its creation, so no drawing after a later map can be missed.
                XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (event.type == MapNotify && event.xmap.event == m_root) {
                WindowTimes& times = m_windows[event.xmap.window];
                times.mapped = now;
                times.drawn.reset();
                times.isMapped = true;
                times.unmanaged = event.xmap.override_redirect;
            } else if (event.type == UnmapNotify && event.xunmap.event == m_root) {
                m_windows[event.xunmap.window].isMapped = false;
            } else if (event.type == m_damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const auto window = m_windows.find(damage.drawable);
                if (window != m_windows.end() && window->second.isMapped) {
                    if (!window->second.drawn)
                        window->second.drawn = now;
                    if (!window->second.damaged)
                        window->second.damaged = now;
                }
            }
        }
    }

    // Nanoseconds the program's main thread has run.
    long long processorTime() const
    {
        std::ifstream schedstat("/proc/" + std::to_string(m_pid) + "/schedstat");
        long long ns = 0;
        schedstat >> ns;
        return ns;
    }

    static void report(const std::string& name, double value)
    {
        std::printf("%s %.3f\n", name.c_str(), value);
        std::fflush(stdout);
    }

    Display* m_display;
    Window m_root;
    int m_damageEvent = 0;
    pid_t m_pid = 0;
    Clock::time_point m_started;
    Clock::time_point m_pressed;
    Window m_first = 0;
    Window m_lastShown = 0;
    std::map<Window, WindowTimes> m_windows;
    std::map<std::string, Window> m_shownAs; // each window shown by the name of the step that waited for it
};

} // namespace

int main(int argc, char** argv)
{
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (separator + 1 >= argc)
        fail("usage: ui_stopwatch STEP... -- PROGRAM [ARGUMENT...]");
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    Stopwatch stopwatch(display);
    stopwatch.start(argv + separator + 1);

    const auto argument = [&](int& i) {
        if (++i >= separator)
            fail(std::string("step ") + argv[i - 1] + " needs an argument");
        return std::string(argv[i]);
    };
    for (int i = 1; i < separator; ++i) {
        const std::string step = argv[i];
        if (step == "started") {
            stopwatch.started(argument(i));
        } else if (step == "key") {
            stopwatch.key(argument(i));
        } else if (step == "type") {
            stopwatch.type(argument(i));
        } else if (step == "shown") {
            stopwatch.shown(argument(i));
        } else if (step == "window") {
            stopwatch.shown(argument(i), true);
        } else if (step == "hidden") {
            stopwatch.hidden();
        } else if (step == "idle") {
            stopwatch.idle();
        } else if (step == "ready") {
            stopwatch.ready(argument(i));
        } else if (step == "click") {
            const int x = std::stoi(argument(i));
            stopwatch.click(x, std::stoi(argument(i)));
        } else if (step == "clickshown") {
            const int x = std::stoi(argument(i));
            stopwatch.clickShown(x, std::stoi(argument(i)));
        } else if (step == "redrawn") {
            const std::string which = argument(i);
            stopwatch.redrawn(which, argument(i));
        } else if (step == "memory") {
            stopwatch.memory(argument(i));
        } else {
            fail("no such step: " + step);
        }
    }
    stopwatch.stop();
    XCloseDisplay(display);
    return 0;
}
