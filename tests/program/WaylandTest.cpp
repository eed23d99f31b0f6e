// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a real Wayland compositor, a headless weston, judged by the compositor's own
// screenshots. The headless compositor has no seat to type on, so the Space shot is the main
// window's key event sent in this process, as the widget tests send it; what it shows is read
// from outside again.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "DisplayServer.h"
#include "ui/Program.h"
#include "ui/desktop/Fonts.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// A headless weston with the desktop shell, drawing with pixman so that there is something to
// photograph, on a socket of its own; its screenshooter is open to any client (--debug). Its
// output is 1280 x 800, or there is none (`outputs` false). It ends with this process, however
// that ends.
class TCompositor {
public:
    explicit TCompositor(bool outputs = true) {
        Weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList options = {"--backend=headless-backend.so",
                               "--use-pixman",
                               "--debug",
                               "--no-config",
                               "--socket=" + Socket,
                               "--log=" + RuntimeDir.filePath("log")};
        options << (outputs ? QStringList{"--width=1280", "--height=800"}
                            : QStringList{"--no-outputs"});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir.path());
        Weston.setProcessEnvironment(environment);
        Weston.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        Weston.start("weston", options);
        Ready =
            Weston.waitForStarted(5000) &&
            QTest::qWaitFor([this] { return QFile::exists(RuntimeDir.filePath(Socket)); }, 10000);
    }
    ~TCompositor() {
        Weston.terminate();
        if (!Weston.waitForFinished(5000)) Weston.kill();
    }
    bool Ready = false;

    // The environment of a client of this compositor, Qt's Wayland platform and no X.
    QProcessEnvironment ClientEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir.path());
        environment.insert("WAYLAND_DISPLAY", Socket);
        environment.insert("QT_QPA_PLATFORM", "wayland");
        environment.remove("DISPLAY");  // no X to fall back on
        return environment;
    }

    // Left running for the rest of this process, its folder removed: its client cannot see
    // it go.
    void Abandon() { RuntimeDir.remove(); }

    // The whole output as the compositor shows it, or a null image.
    QImage Screenshot() const {
        QTemporaryDir folder;
        QProcess shooter;
        shooter.setWorkingDirectory(folder.path());
        shooter.start("weston-screenshooter", {});
        if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
        const QStringList files = QDir(folder.path()).entryList({"*.png"});
        return files.size() == 1 ? QImage(folder.filePath(files[0])) : QImage();
    }

private:
    QTemporaryDir RuntimeDir;
    const QString Socket = "billiards-test";
    QProcess Weston;
};

TCompositor* Compositor = nullptr;

bool Cloth(QRgb p) {
    return qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p);
}

// The bounding box of the table's green cloth on the screen.
QRect ClothArea(const QImage& shot) {
    QRect area;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (Cloth(shot.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

int ClothPixels(const QImage& shot) {
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) count += Cloth(shot.pixel(x, y));
    return count;
}

int ChangedPixels(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Most of the 800 × 520 table is cloth.
constexpr int TableCloth = 250000;

TEST(WaylandTest, TheProgramOpensItsWindowNativelyWithItsDesktopId) {
    QProcess game;
    game.setWorkingDirectory(BILLIARDS_PICTURES_DIR);
    QProcessEnvironment environment = Compositor->ClientEnvironment();
    environment.insert("WAYLAND_DEBUG", "client");
    game.setProcessEnvironment(environment);
    game.start(BILLIARDS_PROGRAM, {});
    ASSERT_TRUE(game.waitForStarted(5000));

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return game.state() != QProcess::Running ||
                   ClothPixels(Compositor->Screenshot()) > TableCloth;
        },
        20000));
    EXPECT_EQ(game.state(), QProcess::Running);
    game.terminate();
    game.waitForFinished(5000);
    // The desktop finds the running game's entry and icon by its app id.
    EXPECT_TRUE(game.readAllStandardError().contains("set_app_id(\"" BILLIARDS_APP_ID "\")"));
}

TEST(WaylandTest, ASpaceShotChangesWhatTheWindowShows) {
    const auto program = std::make_unique<ui::TProgram>();
    ui::Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::Form1));

    QImage before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ClothPixels(before = Compositor->Screenshot()) > TableCloth; }, 20000))
        << "the table never appeared on the compositor's output";
    const QRect table = ClothArea(before);

    QTest::keyClick(ui::Form1, Qt::Key_Space);
    // At force 2 the cue ball rolls for about half a second; the frame changes within it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage after = Compositor->Screenshot();
            return !after.isNull() && ChangedPixels(before, after, table) > 100;
        },
        10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return !ui::Form1->findChild<QTimer*>("Timer1")->isActive(); },
                                20000));
}

// The program started on `compositor` with `settings` (NAME=VALUE) until it ends: its status and
// what it wrote to standard error. A sanitized build's leak check unwinds as in a user's run, with
// the fast unwinder, whatever the test's own options.
std::pair<int, QString> Started(const TCompositor& compositor, const QStringList& settings) {
    QProcess game;
    game.setWorkingDirectory(BILLIARDS_PICTURES_DIR);
    QProcessEnvironment environment = compositor.ClientEnvironment();
    if (environment.contains("LSAN_OPTIONS"))
        environment.insert("LSAN_OPTIONS",
                           environment.value("LSAN_OPTIONS") + ":fast_unwind_on_malloc=1");
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    game.setProcessEnvironment(environment);
    game.start(BILLIARDS_PROGRAM, {});
    if (!game.waitForFinished(20000)) {
        game.kill();
        game.waitForFinished(5000);
        return {-1, "did not end"};
    }
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromLocal8Bit(game.readAllStandardError())};
}

// A start that cannot show the window ends with status 1 and one line that says why, and
// nothing after it: a ratio too small to measure refused before the screen's geometry (whose
// sizes overflow at it) is asked, one too large for the window's buffer.
TEST(WaylandTest, AStartThatCannotShowTheWindowIsRefusedInOneLine) {
    const struct {
        const char* setting;
        const char* reason;
    } cases[] = {
        {"QT_SCALE_FACTOR=1e-10", "scale factor 1e-10 is too small"},
        {"QT_SCALE_FACTOR=1e-20", "scale factor 1e-20 is too small"},
        {"QT_SCALE_FACTOR=1e-100", "scale factor 1e-100 is too small"},
        {"QT_SCALE_FACTOR=1e-300", "scale factor 1e-300 is too small"},
        {"QT_SCREEN_SCALE_FACTORS=1e-300", "scale factor 1e-300 is too small"},
        {"QT_SCALE_FACTOR=18.9", "more than 16384 on a side"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const auto [status, text] = Started(*Compositor, {c.setting});
        EXPECT_EQ(status, 1) << text.toStdString();
        EXPECT_TRUE(text.startsWith("billiards: cannot open the game window: "))
            << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        // One line: no second of ours, no sanitizer's report (only its note of what it let
        // pass).
        EXPECT_EQ(text.count("billiards:"), 1) << text.toStdString();
        EXPECT_FALSE(text.contains("Sanitizer:") || text.contains("runtime error"))
            << text.toStdString();
    }
}

// A compositor without outputs: Qt stands in a screen of no size, and the refusal says that
// there is no screen, not that a ratio of 1 is too large for it.
TEST(WaylandTest, ACompositorWithoutAScreenIsRefusedSayingSo) {
    const TCompositor none(false);
    ASSERT_TRUE(none.Ready);
    const auto [status, text] = Started(none, {});
    EXPECT_EQ(status, 1) << text.toStdString();
    // After Qt's own note of the screen it stands in.
    EXPECT_TRUE(text.contains("billiards: cannot open the game window: there is no screen"))
        << text.toStdString();
    EXPECT_EQ(text.count("billiards:"), 1) << text.toStdString();
    EXPECT_FALSE(text.contains("Sanitizer:") || text.contains("runtime error"))
        << text.toStdString();
}

}  // namespace

// CTest counts this status as a skip.
constexpr int Skipped = 77;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Without weston there is nothing to test on, unless the test is required; with it, a
    // compositor that does not start is a failure.
    if (!display_tests::OnPath("weston")) {
        std::fprintf(stderr, "%s\n", display_tests::Missing("weston").c_str());
        return display_tests::Required() ? 1 : Skipped;
    }
    TCompositor compositor;
    if (!compositor.Ready) {
        std::fputs("the headless weston did not start\n", stderr);
        return 1;
    }
    Compositor = &compositor;
    const QProcessEnvironment client = compositor.ClientEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        qputenv(name, client.value(name).toLocal8Bit());
    qunsetenv("DISPLAY");
    QApplication application(argc, argv);
    ui::MapFonts();
    QDir::setCurrent(BILLIARDS_PICTURES_DIR);
    const int status = RUN_ALL_TESTS();
    // Qt 6.4's Wayland client, torn down, hangs now and then: its event thread, told to stop
    // just after the main thread has prepared a read for it, leaves that read pending, and its
    // frame thread then waits for it for ever. So the application is left standing, and so is
    // the compositor, which would otherwise be seen to go and end the process with status 1
    // ("The Wayland connection broke"). The tests have destroyed the program's windows.
    compositor.Abandon();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
