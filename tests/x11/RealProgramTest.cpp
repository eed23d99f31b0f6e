// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program in a real X server: started from the pictures' folder, driven with real key
// events, and judged by the pixels of a screenshot.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DisplayServer.h"
#include "x11/Recording.h"

// Last: Xlib's macros would clash with the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// settings: NAME=VALUE, put into the program's environment.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::string& folder, const std::string& display,
            const std::vector<std::string>& settings = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        // The signals' usual actions, whatever the tests' runner ignores.
        for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        for (const std::string& setting : settings) putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// The digits written to fd before its newline or its end, or "" if none come in time.
std::string ReadLine(int fd, std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    char c;
    while (std::chrono::steady_clock::now() < end) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 50) <= 0) continue;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        if (c >= '0' && c <= '9') line += c;
    }
    return line;
}

std::size_t Count(const std::string& in, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + 1))
        ++count;
    return count;
}

bool Exited(pid_t pid, int& status) {
    return waitpid(pid, &status, WNOHANG) == pid;
}

void Stop(pid_t pid) {
    int status;
    if (pid <= 0 || Exited(pid, status)) return;
    kill(pid, SIGTERM);
    if (!WaitFor([&] { return Exited(pid, status); }, 3s)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// A screenshot of the screen's table area, read pixel by pixel.
class TScreenshot {
public:
    TScreenshot(Display* display, int x, int y, int width, int height)
        : Image(XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes,
                          ZPixmap)) {}
    ~TScreenshot() {
        if (Image) XDestroyImage(Image);
    }
    bool Valid() const { return Image != nullptr; }
    // 0xRRGGBB
    unsigned long At(int x, int y) const { return XGetPixel(Image, x, y) & 0xffffff; }
    void Save(const std::string& file) const {
        FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) return;
        std::fprintf(out, "P6\n%d %d\n255\n", Image->width, Image->height);
        for (int y = 0; y < Image->height; ++y)
            for (int x = 0; x < Image->width; ++x) {
                const unsigned long p = At(x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                              static_cast<unsigned char>(p >> 8),
                                              static_cast<unsigned char>(p)};
                std::fwrite(rgb, 1, 3, out);
            }
        std::fclose(out);
    }

private:
    XImage* Image;
};

bool Green(unsigned long p) {
    const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return g > r + 30 && g > b;
}
bool White(unsigned long p) {
    return ((p >> 16) & 0xff) > 170 && ((p >> 8) & 0xff) > 170 && (p & 0xff) > 170;
}

// The main window: the top-level window as wide as the game's client area.
// At force 2 the cue ball rests 24 pixels right of its spot after half a second.
bool RolledFromItsSpot(const TScreenshot& table) {
    return Green(table.At(212, 256)) && White(table.At(236, 256));
}

Window FindGameWindow(Display* display, int width = 909) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned k = 0; k < count; ++k) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[k], &a) && a.map_state == IsViewable &&
            a.width == width)
            found = children[k];
    }
    if (children) XFree(children);
    return found;
}

void PressKey(Display* display, KeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 20);
    XFlush(display);
}

class RealProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_tests::OnPath("Xvfb")) {
            if (display_tests::Required()) FAIL() << display_tests::Missing("Xvfb");
            GTEST_SKIP() << display_tests::Missing("Xvfb");
        }
        // Xvfb picks a free display and writes its number down the pipe, so tests that run at
        // once never share a server.
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        Server = Spawn("Xvfb",
                       {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0", ScreenSize,
                        "-nolisten", "tcp"},
                       "", "");
        close(pipeFds[1]);
        const std::string number = ReadLine(pipeFds[0], 20s);
        close(pipeFds[0]);
        ASSERT_GT(Server, 0);
        ASSERT_FALSE(number.empty()) << "Xvfb named no display (is Xvfb installed?)";
        DisplayName = ":" + number;
        ASSERT_TRUE(WaitFor([&] { return (Connection = XOpenDisplay(DisplayName.c_str())); }, 10s))
            << "no X server at " << DisplayName;
    }
    void TearDown() override {
        Stop(Game);
        if (Connection) XCloseDisplay(Connection);
        Stop(Server);
        std::remove(ErrorFile.c_str());
    }

    // Starts the program with those settings, its standard error going to ErrorFile.
    void StartLogged(const std::vector<std::string>& settings) {
        Game = Spawn("sh", {"-c", "exec \"$0\" 2>\"$1\"", BILLIARDS_PROGRAM, ErrorFile},
                     BILLIARDS_PICTURES_DIR, DisplayName, settings);
    }
    std::string Logged() const {
        std::string text;
        if (FILE* f = std::fopen(ErrorFile.c_str(), "r")) {
            for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
            std::fclose(f);
        }
        return text;
    }

    // Escape on the main window ends the program, and it ends well.
    void QuitWithEscape() {
        PressKey(Connection, XK_Escape);
        int status = 0;
        EXPECT_TRUE(WaitFor([&] { return Exited(Game, status); }, 5s));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        Game = 0;
    }

    std::string ScreenSize = "1280x800x24";
    const std::string ErrorFile = "/tmp/billiards-stderr-" + std::to_string(getpid());
    std::string DisplayName;
    pid_t Server = 0;
    pid_t Game = 0;
    Display* Connection = nullptr;
};

// The game's window on the screen: where its client area starts, below the menu bar.
struct TGameWindow {
    Window Id = 0;
    int Left = 0, Top = 0;  // of the window, the menu bar included
    int MenuBar = 0;        // the menu bar's height
};

TGameWindow PlaceOf(Display* display, Window window, int clientHeight = 638) {
    XWindowAttributes a;
    XGetWindowAttributes(display, window, &a);
    TGameWindow place{window};
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.Left,
                          &place.Top, &child);
    place.MenuBar = a.height - clientHeight;
    return place;
}

int Differing(const TScreenshot& a, const TScreenshot& b, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) count += a.At(x, y) != b.At(x, y);
    return count;
}

void ClickAt(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 20);
    XTestFakeButtonEvent(display, 1, False, 20);
    XFlush(display);
}

// The pixels of the menu bar's first title that carry the selection's colour.
int HighlightedPixels(Display* display, const TGameWindow& w) {
    const TScreenshot bar(display, w.Left, w.Top, 120, w.MenuBar);
    int count = 0;
    for (int y = 0; y < w.MenuBar; ++y)
        for (int x = 0; x < 120; ++x) {
            const unsigned long p = bar.At(x, y);
            const int r = (p >> 16) & 0xff, b = p & 0xff;
            count += b > 140 && b > r + 80;
        }
    return count;
}

TEST_F(RealProgramTest, TheTableIsDrawnAndSpaceSendsTheCueBallRolling) {
    Game = Spawn(BILLIARDS_PROGRAM, {}, BILLIARDS_PICTURES_DIR, DisplayName);
    Window window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = FindGameWindow(Connection)) != 0; }, 20s));

    const TGameWindow w = PlaceOf(Connection, window);
    EXPECT_GE(w.MenuBar, 10) << "the client area is 909 x 638 below the menu bar";
    const int tableX = w.Left + 8, tableY = w.Top + w.MenuBar + 8;
    const auto shot = [&] { return TScreenshot(Connection, tableX, tableY, 800, 520); };

    // The first frame: the cloth, the cue ball on its spot, ball 2, the maroon cue.
    ASSERT_TRUE(WaitFor([&] { return Green(shot().At(400, 150)); }, 10s));
    {
        const TScreenshot before = shot();
        before.Save("real-program-start.ppm");
        EXPECT_TRUE(White(before.At(212, 256))) << std::hex << before.At(212, 256);
        EXPECT_FALSE(Green(before.At(500, 260)));
        EXPECT_EQ(before.At(100, 260), 0x800000u);
    }

    XSetInputFocus(Connection, window, RevertToParent, CurrentTime);
    XSync(Connection, False);
    std::this_thread::sleep_for(200ms);
    PressKey(Connection, XK_space);

    EXPECT_TRUE(WaitFor([&] { return RolledFromItsSpot(shot()); }, 5s));
    shot().Save("real-program-after-space.ppm");

    QuitWithEscape();
}

TEST_F(RealProgramTest, ATapOnAltShowsTheMenusKeyboardModeAndAClickOnTheTableLeavesIt) {
    Game = Spawn(BILLIARDS_PROGRAM, {}, BILLIARDS_PICTURES_DIR, DisplayName);
    Window window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = FindGameWindow(Connection)) != 0; }, 20s));
    const TGameWindow w = PlaceOf(Connection, window);
    ASSERT_GE(w.MenuBar, 10);
    const int tableX = w.Left + 8, tableY = w.Top + w.MenuBar + 8;
    const auto shot = [&] { return TScreenshot(Connection, tableX, tableY, 800, 520); };
    ASSERT_TRUE(WaitFor([&] { return Green(shot().At(400, 150)); }, 10s));
    XSetInputFocus(Connection, window, RevertToParent, CurrentTime);
    XSync(Connection, False);
    std::this_thread::sleep_for(200ms);
    const auto highlighted = [&] { return HighlightedPixels(Connection, w) > 30; };
    const auto plain = [&] { return HighlightedPixels(Connection, w) == 0; };
    ASSERT_TRUE(plain());

    // Alt, then Escape: the first title lights up and goes out; Escape closed nothing.
    PressKey(Connection, XK_Alt_L);
    ASSERT_TRUE(WaitFor(highlighted, 3s));
    TScreenshot(Connection, w.Left, w.Top, 909, w.MenuBar + 40).Save("real-program-alt.ppm");
    PressKey(Connection, XK_Escape);
    EXPECT_TRUE(WaitFor(plain, 3s));
    int status = 0;
    std::this_thread::sleep_for(300ms);
    ASSERT_FALSE(Exited(Game, status));

    // Alt twice: in and out again.
    PressKey(Connection, XK_Alt_L);
    EXPECT_TRUE(WaitFor(highlighted, 3s));
    PressKey(Connection, XK_Alt_L);
    EXPECT_TRUE(WaitFor(plain, 3s));

    // Alt, then a press on the table right of the cue ball: the mode ends and Space strikes.
    PressKey(Connection, XK_Alt_L);
    EXPECT_TRUE(WaitFor(highlighted, 3s));
    ClickAt(Connection, tableX + 400, tableY + 260);
    EXPECT_TRUE(WaitFor(plain, 3s));
    std::this_thread::sleep_for(200ms);
    PressKey(Connection, XK_space);
    EXPECT_TRUE(WaitFor([&] { return RolledFromItsSpot(shot()); }, 5s));

    QuitWithEscape();
}

// A ratio at which the window's own buffer would pass what Qt can paint (it crashed from about
// 31) is refused in one line that names what set it, an X resource too; so is one too small to
// measure, before the screen's geometry (whose sizes overflow at it) is asked.
TEST_F(RealProgramTest, ARatioTooLargeForTheWindowsBufferIsRefusedNamingWhatSetIt) {
    const struct {
        const char* setting;  // a variable, or the X resource Xft.dpi
        const char* named;
    } cases[] = {
        {"QT_SCALE_FACTOR=31", "(QT_SCALE_FACTOR=\"31\")"},
        {"QT_SCALE_FACTOR=200", "(QT_SCALE_FACTOR=\"200\")"},
        {"QT_SCREEN_SCALE_FACTORS=35", "(QT_SCREEN_SCALE_FACTORS=\"35\")"},
        {"QT_FONT_DPI=3000", "(QT_FONT_DPI=\"3000\")"},
        {"QT_FONT_DPI=1000000", "(QT_FONT_DPI=\"1000000\")"},
        {"QT_SCALE_FACTOR=-0", "scale factor -0 is not"},
        {"QT_SCALE_FACTOR=1e-10", "scale factor 1e-10 is too small"},
        {"QT_SCALE_FACTOR=1e-300", "scale factor 1e-300 is too small"},
        {"QT_SCREEN_SCALE_FACTORS=1e-300", "(QT_SCREEN_SCALE_FACTORS=\"1e-300\")"},
        {"Xft.dpi:\t3360\n", "Xft.dpi)"},  // as xrdb -merge writes it
    };
    const Atom resources = XInternAtom(Connection, "RESOURCE_MANAGER", False);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const std::string setting = c.setting;
        const bool resource = setting.starts_with("Xft.");
        if (resource)
            XChangeProperty(Connection, DefaultRootWindow(Connection), resources, XA_STRING, 8,
                            PropModeReplace,
                            reinterpret_cast<const unsigned char*>(setting.c_str()),
                            static_cast<int>(setting.size()));
        else
            XDeleteProperty(Connection, DefaultRootWindow(Connection), resources);
        XSync(Connection, False);
        StartLogged(resource ? std::vector<std::string>{} : std::vector<std::string>{setting});
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return Exited(Game, status); }, 20s));
        Game = 0;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        const std::string text = Logged();
        // One line (a sanitized build's leak check may add its summary after it).
        const std::string line = text.substr(0, text.find('\n'));
        EXPECT_TRUE(line.starts_with("billiards: cannot open the game window: ")) << text;
        EXPECT_NE(line.find(c.named), std::string::npos) << text;
        EXPECT_EQ(text.find("billiards:", 1), std::string::npos) << text;
    }
}

// What Qt said while the window system opened is held back, to be passed on once it is open;
// a death meanwhile (a fatal warning's abort, a crash, a sanitizer's report) shows it still,
// and what is held past the limit is said to be left out.
TEST_F(RealProgramTest, WhatWasHeldAtStartReachesStandardErrorWhenTheProgramDiesThere) {
    const std::string warning = "Unknown scale factor rounding policy: bogus";
    const std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    const std::vector<std::string> held = {
        "QT_SCALE_FACTOR_ROUNDING_POLICY=bogus", "LD_PRELOAD=" BILLIARDS_CONNECT_SHIM,
        // The preloaded library comes before the sanitizer's in a sanitized build.
        "ASAN_OPTIONS=" + sanitizer + ":verify_asan_link_order=0"};
    const struct {
        const char* setting;
        bool signalled;  // else aborted
    } deaths[] = {{"QT_FATAL_WARNINGS=1", false}, {"BILLIARDS_TEST_CONNECT=crash", true}};
    for (const auto& death : deaths) {
        SCOPED_TRACE(death.setting);
        std::vector<std::string> settings = held;
        settings.push_back(death.setting);
        StartLogged(settings);
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return Exited(Game, status); }, 20s));
        Game = 0;
        // A sanitizer reports the fault and ends with status 1.
        const bool died =
            WIFSIGNALED(status) && WTERMSIG(status) == (death.signalled ? SIGSEGV : SIGABRT);
        EXPECT_TRUE(died || (death.signalled && !sanitizer.empty() && WIFEXITED(status) &&
                             WEXITSTATUS(status) == 1))
            << "status " << status;
        EXPECT_EQ(Count(Logged(), warning), 1u) << Logged();
    }

    StartLogged({"LD_PRELOAD=" BILLIARDS_CONNECT_SHIM, "BILLIARDS_TEST_CONNECT=flood",
                 "ASAN_OPTIONS=" + sanitizer + ":verify_asan_link_order=0"});
    const std::string note = "more bytes written to standard error while the window system opened";
    EXPECT_TRUE(WaitFor([&] { return Logged().find(note) != std::string::npos; }, 20s)) << Logged();
    const std::string text = Logged();
    EXPECT_GE(std::count(text.begin(), text.end(), 'x'), 1023 * 1024);
}

// Each way of dying while the window system opens shows what was held, once, ahead of the
// report of the fault as it was: its own address, a stack overflow, the signal that ended it.
TEST_F(RealProgramTest, ADeathAtStartShowsWhatWasHeldOnceAndTheFaultAsItWas) {
    const std::string warning = "Unknown scale factor rounding policy: bogus";
    const std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    const auto start = [&](const std::string& mode) {
        StartLogged({"QT_SCALE_FACTOR_ROUNDING_POLICY=bogus", "LD_PRELOAD=" BILLIARDS_CONNECT_SHIM,
                     "ASAN_OPTIONS=" + sanitizer + ":verify_asan_link_order=0",
                     "BILLIARDS_TEST_CONNECT=" + mode});
    };
    const struct {
        const char* mode;
        const char* report;     // what follows what was held
        const char* sanitized;  // a sanitizer's report instead, ending with status 1
    } faults[] = {
        // A crash reporter installed before the program, as a desktop's is: it is handed the
        // fault's own address, not the process id that raise() would leave in its place.
        {"fault report", "billiards-test: signal 11, code 001, address 0x0000000000001234", ""},
        {"fault", "", "SEGV on unknown address 0x000000001234"},
        {"overflow", "", "stack-overflow"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.mode);
        start(f.mode);
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return Exited(Game, status); }, 30s));
        Game = 0;
        const bool sanitized = !sanitizer.empty() && *f.sanitized;
        if (sanitized)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;
        const std::string text = Logged();
        const std::string report = sanitized ? f.sanitized : f.report;
        EXPECT_EQ(Count(text, warning), 1u) << text;
        if (!report.empty()) {
            EXPECT_NE(text.find(report), std::string::npos) << text;
            EXPECT_GT(text.find(report), text.find(warning)) << text;
        }
    }

    // Told to stop while it holds: what was held is shown, then the signal ends the program.
    // The hold is seen from outside: standard error is the file of memory, the line in it.
    const auto held = [this] {
        const std::string file = "/proc/" + std::to_string(Game) + "/fd/2";
        char target[PATH_MAX] = {};
        struct stat info;
        return readlink(file.c_str(), target, sizeof target - 1) > 0 &&
               std::string(target).find("billiards-held-stderr") != std::string::npos &&
               stat(file.c_str(), &info) == 0 && info.st_size > 0;
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        start("wait");
        ASSERT_TRUE(WaitFor(held, 20s));
        kill(Game, signal);
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return Exited(Game, status); }, 10s));
        Game = 0;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        const std::string text = Logged();
        EXPECT_EQ(Count(text, warning), 1u) << text;
        EXPECT_EQ(Count(text, "billiards-test: waiting\n"), 1u) << text;
    }
}

// Where a device pixel's edge falls inside a table pixel, what a shot repainted piece by piece is
// what the whole table repainted shows: no line of a ball left behind on the cloth.
class LargeScreenTest : public RealProgramTest {
protected:
    LargeScreenTest() { ScreenSize = "2400x1600x24"; }  // the window whole at 1.75
};

TEST_F(LargeScreenTest, AtFractionalScalesAShotLeavesNothingBehindOnTheScreen) {
    for (const double scale : {1.25, 1.75}) {
        SCOPED_TRACE(scale);
        const auto device = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
        Game = Spawn(BILLIARDS_PROGRAM, {}, BILLIARDS_PICTURES_DIR, DisplayName,
                     {"QT_SCALE_FACTOR=" + std::to_string(scale)});
        Window window = 0;
        ASSERT_TRUE(
            WaitFor([&] { return (window = FindGameWindow(Connection, device(909))) != 0; }, 20s));
        const TGameWindow w = PlaceOf(Connection, window, device(638));
        const int tableX = w.Left + device(8), tableY = w.Top + w.MenuBar + device(8);
        const int width = device(800), height = device(520);
        const auto shot = [&] { return TScreenshot(Connection, tableX, tableY, width, height); };
        ASSERT_TRUE(WaitFor([&] { return Green(shot().At(device(400), device(150))); }, 10s));

        const TScreenshot start = shot();
        XSetInputFocus(Connection, window, RevertToParent, CurrentTime);
        XSync(Connection, False);
        std::this_thread::sleep_for(200ms);
        // Aimed straight down from the cue ball's spot, so that its bottom rows move on.
        ClickAt(Connection, tableX + device(212), tableY + device(460));
        std::this_thread::sleep_for(200ms);
        PressKey(Connection, XK_space);
        // Rolled, and at rest: the table the same over half a second.
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(WaitFor(
            [&] {
                const TScreenshot before = shot();
                std::this_thread::sleep_for(500ms);
                return Differing(before, shot(), width, height) == 0;
            },
            20s));
        const TScreenshot pieces = shot();
        ASSERT_GT(Differing(start, pieces, width, height), 1000);
        // The whole window exposed: it is shown again whole from what the game painted.
        XClearArea(Connection, window, 0, 0, 0, 0, True);
        XSync(Connection, False);
        std::this_thread::sleep_for(500ms);
        const TScreenshot whole = shot();
        EXPECT_EQ(Differing(pieces, whole, width, height), 0);
        QuitWithEscape();
    }
}

// With a window manager, as players have it: the four other windows are the main window's, so
// that it never hides them, and a whole game can be played from the keyboard.
class WindowManagerTest : public RealProgramTest {
protected:
    void SetUp() override {
        RealProgramTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (!display_tests::OnPath("openbox")) {
            if (display_tests::Required()) FAIL() << display_tests::Missing("openbox");
            GTEST_SKIP() << display_tests::Missing("openbox");
        }
        Manager = Spawn("openbox", {"--sm-disable", "--config-file", "/dev/null"}, "", DisplayName);
        ASSERT_GT(Manager, 0);
        const Atom check = XInternAtom(Connection, "_NET_SUPPORTING_WM_CHECK", False);
        ASSERT_TRUE(WaitFor([&] { return Property(DefaultRootWindow(Connection), check) != 0; },
                            10s))
            << "openbox did not start";
    }
    void TearDown() override {
        Stop(Game);
        Game = 0;
        Stop(Manager);
        RealProgramTest::TearDown();
    }

    // The first item of a window's property of 32-bit items, or 0.
    unsigned long Property(Window window, Atom name) {
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        unsigned long value = 0;
        if (XGetWindowProperty(Connection, window, name, 0, 1, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data && count > 0 && format == 32)
            value = *reinterpret_cast<unsigned long*>(data);
        if (data) XFree(data);
        return value;
    }
    std::string Title(Window window) {
        const Atom name = XInternAtom(Connection, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(Connection, "UTF8_STRING", False);
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(Connection, window, name, 0, 256, False, utf8, &type, &format,
                               &count, &after, &data) == Success &&
            data)
            title.assign(reinterpret_cast<char*>(data), count);
        if (data) XFree(data);
        return title;
    }
    std::vector<Window> Children(Window window) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        std::vector<Window> list;
        if (XQueryTree(Connection, window, &root, &parent, &children, &count))
            list.assign(children, children + count);
        if (children) XFree(children);
        return list;
    }
    // The shown window of the game with that title, wherever the window manager put it.
    Window Client(const std::string& title, Window from = 0) {
        if (!from) from = DefaultRootWindow(Connection);
        for (const Window child : Children(from)) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(Connection, child, &a) || a.map_state != IsViewable)
                continue;
            if (Title(child) == title) return child;
            if (const Window found = Client(title, child)) return found;
        }
        return 0;
    }
    Window WaitForClient(const std::string& title) {
        Window window = 0;
        WaitFor([&] { return (window = Client(title)) != 0; }, 10s);
        return window;
    }
    // The window manager's frame round a client: the root's child that holds it.
    Window Frame(Window client) {
        Window window = client;
        for (;;) {
            Window root, parent, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(Connection, window, &root, &parent, &children, &count)) return 0;
            if (children) XFree(children);
            if (parent == root) return window;
            window = parent;
        }
    }
    // Whether a is stacked above b on the screen.
    bool StackedAbove(Window a, Window b) {
        const std::vector<Window> order = Children(DefaultRootWindow(Connection));  // bottom first
        const auto at = [&](Window w) { return std::find(order.begin(), order.end(), w); };
        return at(Frame(a)) != order.end() && at(Frame(b)) != order.end() &&
               at(Frame(a)) > at(Frame(b));
    }
    Window TransientFor(Window window) {
        Window owner = 0;
        return XGetTransientForHint(Connection, window, &owner) ? owner : 0;
    }
    bool Focused(Window window) {
        Window focus;
        int revert;
        XGetInputFocus(Connection, &focus, &revert);
        return focus == window;
    }
    // Keys one after another, as a player types them.
    void Type(std::initializer_list<KeySym> keys) {
        for (const KeySym key : keys) {
            PressKey(Connection, key);
            std::this_thread::sleep_for(150ms);
        }
    }
    void WithControl(KeySym key) {
        const KeyCode control = XKeysymToKeycode(Connection, XK_Control_L);
        XTestFakeKeyEvent(Connection, control, True, 0);
        PressKey(Connection, key);
        XTestFakeKeyEvent(Connection, control, False, 20);
        XFlush(Connection);
        std::this_thread::sleep_for(150ms);
    }

    // Whether a window's frame lies where the window put it on the screen.
    bool At(Window client, int left, int top) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(Connection, Frame(client), &a)) return false;
        if (a.x != left || a.y != top)
            std::fprintf(stderr, "at %d, %d instead of %d, %d\n", a.x, a.y, left, top);
        return a.x == left && a.y == top;
    }

    // The game started, its table drawn and the keys on its main window.
    void StartGame() {
        Game = Spawn(BILLIARDS_PROGRAM, {}, BILLIARDS_PICTURES_DIR, DisplayName);
        Main = WaitForClient("Бильярд");
        ASSERT_NE(Main, 0u);
        const TGameWindow w = PlaceOf(Connection, Main);
        TableX = w.Left + 8;
        TableY = w.Top + w.MenuBar + 8;
        ASSERT_TRUE(WaitFor([&] { return Green(Table().At(400, 150)); }, 10s));
        ASSERT_TRUE(WaitFor([&] { return Focused(Main); }, 5s));
    }
    TScreenshot Table() { return TScreenshot(Connection, TableX, TableY, 800, 520); }
    // The cue laid behind the cue ball on its spot, pointing right: the end of a shot.
    bool CueAtRest() { return Table().At(100, 260) == 0x800000u; }

    pid_t Manager = 0;
    Window Main = 0;
    int TableX = 0, TableY = 0;
};

TEST_F(WindowManagerTest, AWholeShotWithKeysAloneGoesFurtherThanForce2) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // Tab gives the force bar the keys, End sets 25, Enter hands the keys back to aiming, Up
    // turns the cue a little, Space strikes.
    Type({XK_Tab, XK_End, XK_Return, XK_Up, XK_space});
    // The shot's end, as the game's own trace of these keys has it: the cue ball at rest near
    // (528, 260), 313 pixels from its spot, where force 2 leaves it 24 pixels on.
    EXPECT_TRUE(WaitFor([&] { return !CueAtRest(); }, 3s));
    EXPECT_TRUE(WaitFor([&] {
        const TScreenshot table = Table();
        return White(table.At(528, 258)) && Green(table.At(212, 256)) && !Green(table.At(528, 258));
    }, 15s));
    Table().Save("real-program-keys-alone.ppm");
    QuitWithEscape();
}

// F10, Down, Return open the parameters; Escape held for a second closes them, and its
// repeat, which then reaches the main window, is no new press: the game goes on.
TEST_F(WindowManagerTest, AnEscapeHeldOnADialogClosesTheDialogAlone) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    Type({XK_F10, XK_Down, XK_Return});
    const Window dialog = WaitForClient("Параметры игры");
    ASSERT_NE(dialog, 0u);
    ASSERT_TRUE(WaitFor([&] { return Focused(dialog); }, 5s));
    const KeyCode escape = XKeysymToKeycode(Connection, XK_Escape);
    XTestFakeKeyEvent(Connection, escape, True, 0);
    XFlush(Connection);
    std::this_thread::sleep_for(1s);
    XTestFakeKeyEvent(Connection, escape, False, 0);
    XFlush(Connection);
    EXPECT_TRUE(WaitFor([&] { return Client("Параметры игры") == 0; }, 5s));
    std::this_thread::sleep_for(300ms);
    int status = 0;
    ASSERT_FALSE(Exited(Game, status)) << "status " << status;
    ASSERT_TRUE(WaitFor([&] { return Focused(Main); }, 5s));
    QuitWithEscape();
}

TEST_F(WindowManagerTest, TheOtherWindowsAreTheMainWindowsAndTheWinnerStaysInFront) {
    ASSERT_NO_FATAL_FAILURE(StartGame());

    // The friction set to -1 from the keyboard: the menu, the dialog's keys, its button.
    Type({XK_Alt_L, XK_Down, XK_Return});
    const Window parameters = WaitForClient("Параметры игры");
    ASSERT_NE(parameters, 0u);
    EXPECT_EQ(TransientFor(parameters), Main);
    EXPECT_TRUE(At(parameters, 407, 292));  // owned, it keeps its own place
    ASSERT_TRUE(WaitFor([&] { return Focused(parameters); }, 5s));
    WithControl(XK_a);
    Type({XK_minus, XK_1, XK_Tab, XK_space});
    ASSERT_TRUE(WaitFor([&] { return Client("Параметры игры") == 0; }, 5s));
    ASSERT_TRUE(WaitFor([&] { return Focused(Main); }, 5s));

    // Three shots clear the table at that friction, player 2 potting three: the break by
    // keys, then two aimed with the mouse.
    Type({XK_Tab, XK_End, XK_Return, XK_space});
    ASSERT_TRUE(WaitFor([&] { return !CueAtRest(); }, 3s));
    ASSERT_TRUE(WaitFor([&] { return CueAtRest(); }, 30s));
    for (const auto& [x, y] : {std::pair{575, 170}, std::pair{515, 290}}) {
        ClickAt(Connection, TableX + x, TableY + y);
        std::this_thread::sleep_for(200ms);
        Type({XK_space});
        if (x == 575) {
            ASSERT_TRUE(WaitFor([&] { return CueAtRest(); }, 30s));
        }
    }
    const Window winner = WaitForClient("Поздравления");
    ASSERT_NE(winner, 0u);
    EXPECT_EQ(TransientFor(winner), Main);
    EXPECT_TRUE(At(winner, 322, 180));
    EXPECT_TRUE(StackedAbove(winner, Main));

    // A click on the table raises the main window, and the winner window stays above it.
    ClickAt(Connection, TableX + 100, TableY + 450);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(WaitFor([&] { return Focused(Main); }, 5s));
    EXPECT_TRUE(StackedAbove(winner, Main));
    TScreenshot(Connection, 0, 0, 1280, 800).Save("real-program-winner-after-click.ppm");

    // A new game from the menu ("Заново", the third item): the winner window stays above.
    Type({XK_Alt_L, XK_Down, XK_Down, XK_Down, XK_Return});
    ASSERT_TRUE(WaitFor([&] { return !Green(Table().At(500, 260)); }, 5s));  // ball 2 is back
    EXPECT_NE(Client("Поздравления"), 0u);
    EXPECT_TRUE(StackedAbove(winner, Main));

    // The player settings and the About window, from the menu by keys: each owned, in its
    // place, with the keys; Escape closes each.
    struct TOwned {
        std::initializer_list<KeySym> keys;
        const char* title;
        int left, top;
    };
    for (const TOwned& w : {TOwned{{XK_Alt_L, XK_Down, XK_Down, XK_Return}, "Настройки игроков",
                                   275, 155},
                            TOwned{{XK_Alt_L, XK_Right, XK_Return}, "О программе", 86, 124}}) {
        SCOPED_TRACE(w.title);
        ASSERT_TRUE(WaitFor([&] { return Focused(Main); }, 5s));
        Type(w.keys);
        const Window owned = WaitForClient(w.title);
        ASSERT_NE(owned, 0u);
        EXPECT_EQ(TransientFor(owned), Main);
        EXPECT_TRUE(At(owned, w.left, w.top));
        ASSERT_TRUE(WaitFor([&] { return Focused(owned); }, 5s));
        Type({XK_Escape});
        EXPECT_TRUE(WaitFor([&] { return Client(w.title) == 0; }, 5s));
    }

    // Through all that the winner window stayed, above the table, until its OK.
    EXPECT_NE(Client("Поздравления"), 0u);
    EXPECT_TRUE(StackedAbove(winner, Main));
    int status = 0;
    EXPECT_FALSE(Exited(Game, status));
}

// The table's sounds as the real program plays them through OpenAL Soft, recorded by the
// library's wave writer in real time: the program writes down each sound it starts, with the
// event's time and the device's clock of mixed samples, and the recording must hold each where
// and when it says, as loud as its impact.
class SoundTest : public RealProgramTest {
protected:
    void SetUp() override {
        RealProgramTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        std::FILE* conf = std::fopen(Conf.c_str(), "w");
        ASSERT_TRUE(conf);
        // Undithered: the library's dither would write a silence as noise of one step.
        std::fprintf(conf,
                     "drivers = wave\nchannels = stereo\nsample-type = int16\n"
                     "frequency = 44100\ndither = false\n[wave]\nfile = %s\n",
                     Wave.c_str());
        std::fclose(conf);
    }
    void TearDown() override {
        RealProgramTest::TearDown();
        if (!HasFailure())
            for (const std::string& f : {Conf, Wave, Log}) std::remove(f.c_str());
    }

    // The program's window with the keys, or 0.
    Window Start() {
        StartLogged({"ALSOFT_CONF=" + Conf, "BILLIARDS_SOUND_LOG=" + Log});
        Window window = 0;
        if (!WaitFor([&] { return (window = FindGameWindow(Connection)) != 0; }, 20s)) return 0;
        const TGameWindow w = PlaceOf(Connection, window);
        WaitFor(
            [&] {
                return Green(
                    TScreenshot(Connection, w.Left + 408, w.Top + w.MenuBar + 158, 1, 1).At(0, 0));
            },
            10s);
        XSetInputFocus(Connection, window, RevertToParent, CurrentTime);
        XSync(Connection, False);
        std::this_thread::sleep_for(300ms);
        return window;
    }
    void Type(std::initializer_list<KeySym> keys) {
        for (const KeySym key : keys) {
            PressKey(Connection, key);
            std::this_thread::sleep_for(150ms);
        }
    }
    // The force bar by Tab, its largest force, and Space from it: the break at force 25; then
    // the cue straight at a ball by Page Down, at force 25 and at force 8, each shot with its
    // time to stop; and the program closed, the recording complete.
    void Break() {
        Type({XK_Tab, XK_End, XK_space});
        std::this_thread::sleep_for(6s);
        Type({XK_Next, XK_Tab, XK_End, XK_space});
        std::this_thread::sleep_for(6s);
        Type({XK_Next, XK_Next, XK_Tab, XK_Home, XK_Down, XK_Down, XK_Down, XK_space});
        std::this_thread::sleep_for(5s);
        QuitWithEscape();
    }

    const std::string Base = "/tmp/billiards-sound-" + std::to_string(getpid());
    const std::string Conf = Base + ".conf", Wave = Base + ".wav", Log = Base + ".log";
};

// Where a sound recorded from its start at frame From, for the first 20 ms, on the left and
// the right.
struct TLevel {
    double Left = 0, Right = 0;
    double Balance() const {
        const double l = std::sqrt(Left), r = std::sqrt(Right);
        return l + r > 0 ? (r - l) / (r + l) : 0;
    }
};
TLevel LevelAt(const recording::TWave& wave, std::size_t from) {
    TLevel level;
    const std::size_t to = std::min(wave.Frames(), from + wave.Rate / 50);
    for (std::size_t f = from; f < to; ++f) {
        level.Left += double(wave.At(f, 0)) * wave.At(f, 0);
        level.Right += double(wave.At(f, 1)) * wave.At(f, 1);
    }
    return level;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) ma += a[k] / n, mb += b[k] / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        ab += (a[k] - ma) * (b[k] - mb);
        aa += (a[k] - ma) * (a[k] - ma);
        bb += (b[k] - mb) * (b[k] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

TEST_F(SoundTest, ABreakIsHeardWhenWhereAndAsHardAsItsBallsMeet) {
    ASSERT_NE(Start(), 0u);
    Break();
    const recording::TLog log = recording::ReadLog(Log);
    const recording::TWave wave = recording::ReadWave(Wave);
    ASSERT_TRUE(log.Opened) << Logged();
    ASSERT_EQ(wave.Channels, 2);
    ASSERT_EQ(wave.Rate, log.Rate);
    ASSERT_GT(log.Refresh, 0);
    const double rate = wave.Rate;
    const double period = rate / log.Refresh;  // frames the mixer makes at a time
    ASSERT_GE(log.Played.size(), 15u);
    EXPECT_EQ(log.Played[0].Sound, 0) << "the strike first";
    EXPECT_FLOAT_EQ(log.Played[0].Impact, 25);

    // The sounds heard alone: nothing still sounding when they start, nothing else starting in
    // their first 20 ms. Their length as made, at their pitch.
    const double lengths[] = {0.05, 0.045, 0.12, 0.42};
    const auto startOf = [&](const recording::TPlayed& p) { return p.Clock * rate / 1e9; };
    struct TAlone {
        recording::TPlayed Played;
        double Onset = 0;      // frames
        double LatencyMs = 0;  // from the event to the end of the period it starts in
        double Direction = 0;  // the sine of its angle from straight ahead
        TLevel Level;
    };
    std::vector<TAlone> alone;
    for (std::size_t i = 0; i < log.Played.size(); ++i) {
        const recording::TPlayed& p = log.Played[i];
        ASSERT_GE(p.Clock, 0);
        const double at = startOf(p);
        bool clear = true;
        for (std::size_t j = 0; j < log.Played.size(); ++j) {
            if (j == i) continue;
            const double other = startOf(log.Played[j]);
            const double end = other + lengths[log.Played[j].Sound] / log.Played[j].Pitch * rate;
            if ((other <= at && end > at - period) || (other > at && other < at + 0.02 * rate))
                clear = false;
        }
        if (!clear) continue;
        // Its first sample: the first above a tenth of what its gain should give, in the
        // periods around the one it was started in.
        const double threshold = std::max(100.0, 0.1 * p.Gain * 29490 * 0.5);
        const auto from = static_cast<std::size_t>(std::max(0.0, at - period));
        const auto to = std::min(wave.Frames(), static_cast<std::size_t>(at + 2 * period));
        std::size_t onset = to;
        for (std::size_t f = from; f < to && onset == to; ++f)
            if (std::abs(wave.At(f, 0)) > threshold || std::abs(wave.At(f, 1)) > threshold)
                onset = f;
        ASSERT_LT(onset, to) << "sound " << i << " missing from the recording";
        TAlone a{p, double(onset), 0, 0, {}};
        a.LatencyMs = (p.Started - p.Asked) / 1e6 + (onset - at + period) / rate * 1000;
        // The head 0.6 half-widths over the table's middle.
        a.Direction =
            p.Pan / std::sqrt(p.Pan * p.Pan + 0.6 * 0.6 + 0.65 * 0.65 * p.Depth * p.Depth);
        a.Level = LevelAt(wave, onset);
        alone.push_back(a);
    }
    ASSERT_GE(alone.size(), 8u);

    // The table, for the record.
    const char* names[] = {"strike", "balls", "cushion", "pocket"};
    std::printf("%-8s %9s %9s %7s %7s %8s %8s %7s %8s\n", "sound", "event ms", "onset ms", "lat ms",
                "pan", "dir", "balance", "impact", "level dB");
    const long long zero = log.Played[0].Asked;
    for (const TAlone& a : alone)
        std::printf(
            "%-8s %9.1f %9.1f %7.1f %7.3f %8.3f %8.3f %7.2f %8.1f\n", names[a.Played.Sound],
            (a.Played.Asked - zero) / 1e6, (a.Played.Asked - zero) / 1e6 + a.LatencyMs, a.LatencyMs,
            a.Played.Pan, a.Direction, a.Level.Balance(), a.Played.Impact,
            10 * std::log10((a.Level.Left + a.Level.Right) / (rate / 50) / (32768.0 * 32768)));

    // When: within a tick and 50 ms of the event, never before it was started.
    for (const TAlone& a : alone) {
        EXPECT_LE(a.LatencyMs, 25 + 50);
        EXPECT_GE(a.Onset, startOf(a.Played) - period);
    }
    // Where: to the side of its x, and the further to that side the further it lies.
    std::vector<double> directions, balances;
    for (const TAlone& a : alone) {
        if (std::abs(a.Direction) > 0.35) {
            EXPECT_EQ(a.Level.Balance() > 0, a.Direction > 0)
                << "pan " << a.Played.Pan << " balance " << a.Level.Balance();
        }
        directions.push_back(a.Direction);
        balances.push_back(a.Level.Balance());
    }
    EXPECT_GT(Correlation(directions, balances), 0.8);
    // How hard: of two sounds of a kind, the one of an impact half as fast again is louder.
    int pairs = 0;
    for (const TAlone& a : alone)
        for (const TAlone& b : alone)
            if (a.Played.Sound == b.Played.Sound && a.Played.Impact > 1.5 * b.Played.Impact) {
                ++pairs;
                EXPECT_GT(a.Level.Left + a.Level.Right, b.Level.Left + b.Level.Right)
                    << names[a.Played.Sound] << " at " << a.Played.Impact << " and "
                    << b.Played.Impact;
            }
    EXPECT_GE(pairs, 3);
}

// "Звук" in the game menu switched off: the same break, and nothing played or recorded.
TEST_F(SoundTest, SwitchedOffTheBreakIsNotHeard) {
    ASSERT_NE(Start(), 0u);
    // F10 opens the game menu with no item chosen: the first Down chooses the first item.
    Type({XK_F10, XK_Down, XK_Down, XK_Down, XK_Down, XK_Return});  // the fourth, "Звук"
    std::this_thread::sleep_for(300ms);
    Break();
    const recording::TLog log = recording::ReadLog(Log);
    ASSERT_TRUE(log.Opened) << Logged();
    EXPECT_TRUE(log.Played.empty());
    const recording::TWave wave = recording::ReadWave(Wave);
    for (const std::int16_t s : wave.Samples) ASSERT_EQ(s, 0);
}

// No device, no server, a server that is not there: the game starts as it does, at once,
// silent, with one line of standard error.
TEST_F(RealProgramTest, WithoutAudioTheGameStartsSilentlyWithOneLine) {
    const std::vector<std::vector<std::string>> setups = {
        {"ALSOFT_DRIVERS=none"},
        {"ALSOFT_DRIVERS=pulse", "PULSE_SERVER=unix:/nonexistent/billiards"},
        {"ALSOFT_DRIVERS=alsa"},  // where there is no sound card
    };
    // Under the leak checker, its list of the suppressions it used is no line of the game's (a
    // leak it reports still is).
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string quietLsan =
        std::string("LSAN_OPTIONS=") + (lsan ? lsan : "") + ":print_suppressions=0";
    for (auto setup : setups) {
        SCOPED_TRACE(setup[0]);
        setup.push_back(quietLsan);
        std::remove(ErrorFile.c_str());
        StartLogged(setup);
        Window window = 0;
        ASSERT_TRUE(WaitFor([&] { return (window = FindGameWindow(Connection)) != 0; }, 20s));
        const TGameWindow w = PlaceOf(Connection, window);
        EXPECT_TRUE(WaitFor(
            [&] {
                return Green(
                    TScreenshot(Connection, w.Left + 408, w.Top + w.MenuBar + 158, 1, 1).At(0, 0));
            },
            10s));
        XSetInputFocus(Connection, window, RevertToParent, CurrentTime);
        XSync(Connection, False);
        std::this_thread::sleep_for(300ms);
        PressKey(Connection, XK_space);  // a shot, silent
        std::this_thread::sleep_for(1s);
        QuitWithEscape();
        const std::string said = Logged();
        EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("no sound"), std::string::npos) << said;
    }
}

}  // namespace
