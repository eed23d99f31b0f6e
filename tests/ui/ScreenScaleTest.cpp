// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which screen scale factors can show the game window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "ui/desktop/ScreenRoom.h"
#include "ui/desktop/ScreenScale.h"
#include "ui/windows/UPool1.h"

namespace {

TEST(ScreenScale, ARatioThatCannotShowTheWindowIsRefusedWithItsReason) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double Ratio;
        QSize Screen;  // at that ratio, as Qt makes it
        const char* Reason;
    } cases[] = {
        {0, {800, 600}, "not a finite positive number"},
        {-1, {-1920, -1200}, "scale factor -1 is not a finite positive number"},
        {-0.0, {800, 600}, "scale factor -0 is not a finite positive number"},
        {std::numeric_limits<double>::quiet_NaN(), {800, 600}, "not a finite positive number"},
        {Inf, {0, 0}, "not a finite positive number"},
        {1e-5, {800, 600}, "too small"},
        {std::nextafter(1.0 / 520, 0.0), {800, 600}, "too small"},
        {1.0 / 520, {800, 600}, nullptr},  // the table's 520 rows fill one device pixel
        {1e9, {0, 0}, "larger than the screen"},
        {0.5, {3840, 2400}, nullptr},  // shown at one to one
        {1, {1920, 1200}, nullptr},
        {1.25, {1536, 960}, nullptr},
        {100, {19, 12}, nullptr},
    };
    for (const auto& c : cases) {
        const QString problem = ui::ScaleProblem(c.Ratio, c.Screen);
        if (c.Reason)
            EXPECT_TRUE(problem.contains(c.Reason)) << c.Ratio << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.isEmpty()) << c.Ratio << ": " << problem.toStdString();
    }
}

// A desktop without a screen gets Qt's stand-in, of no size in pixels or millimetres; a real
// screen keeps its millimetres at any ratio.
TEST(ScreenScale, OnlyAScreenOfNoSizeInEitherMeasureIsNoScreen) {
    EXPECT_FALSE(ui::ScreenProblem({0, 0}, {0, 0}).isEmpty());
    EXPECT_TRUE(ui::ScreenProblem({0, 0}, {339, 271}).isEmpty());
    EXPECT_TRUE(ui::ScreenProblem({1280, 800}, {0, 0}).isEmpty());
}

// Below one to one the window system is opened anew at the factor that brings the ratio to one,
// whether QT_SCALE_FACTOR or another setting made it; at one or more it is left as it is.
TEST(ScreenScale, BelowOneToOneTheGameIsReopenedAtOneToOne) {
    const struct {
        double Ratio, Set;
        std::optional<double> Factor;
    } cases[] = {
        {0.5, 0.5, 1},   // QT_SCALE_FACTOR=0.5
        {0.5, 1, 2},     // QT_SCREEN_SCALE_FACTORS=0.5
        {0.25, 0.5, 2},  // both
        {1, 1, std::nullopt}, {1.25, 1.25, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ratio << " set " << c.Set);
        EXPECT_EQ(ui::FactorForOneToOne(c.Ratio, c.Set), c.Factor);
    }
}

// The main window shown at the largest ratio at which it fits the screen's room, never above
// the desktop's and never below one to one; every control on the screen at that ratio.
TEST(ScreenScale, TheWindowIsShownAtTheLargestRatioAtWhichItFits) {
    const QSize window = ui::TForm1::FullSize;
    const QSize frame{10, 32};
    const struct {
        double Ratio;
        QSize Available;  // device pixels
        double Chosen;
        bool Fits;
    } cases[] = {
        {1, {1920, 1080}, 1, true},
        {2, {3840, 2160}, 2, true},
        {1.25, {1366, 768}, 736.0 / 662, true},   // bounded by the height
        {1.5, {1280, 1024}, 1270.0 / 909, true},  // bounded by the width
        {1.25, {1366, 680}, 1, false},            // a panel takes the rest: one to one at least
        {1, {800, 600}, 1, false},                // too small even so: one to one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Ratio << " on " << c.Available.width() << "x" << c.Available.height());
        const double chosen = ui::RatioToFit(c.Ratio, window, frame, c.Available);
        EXPECT_DOUBLE_EQ(chosen, c.Chosen);
        const bool fits = chosen * window.width() + frame.width() <= c.Available.width() + 1e-9 &&
                          chosen * window.height() + frame.height() <= c.Available.height() + 1e-9;
        EXPECT_EQ(fits, c.Fits);
    }
}

// The window system is opened anew only where the window and a frame do not fit at the
// screen's ratio, at the factor that brings the ratio down to the largest at which they fit.
TEST(ScreenScale, TheWindowSystemIsReopenedOnlyWhereTheWindowDoesNotFit) {
    const QSize window = ui::TForm1::FullSize;
    const struct {
        double Ratio, Set;
        QSize Available;  // device pixels
        std::optional<double> Factor;
    } cases[] = {
        {2, 2, {3840, 2160}, std::nullopt},
        {1, 1, {1920, 1080}, std::nullopt},
        {1, 1, {800, 600}, std::nullopt},              // too small even so: left at one to one
        {2, 2, {1920, 1080}, 2 * (1048.0 / 662) / 2},  // bounded by the height, less a title bar
        {1.5, 1, {1280, 1024}, 1 * (1270.0 / 909) / 1.5},  // by the width, less the borders
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ratio << " set " << c.Set << " on "
                                        << c.Available.width() << "x" << c.Available.height());
        const std::optional<double> factor = ui::FactorToFit(c.Ratio, c.Set, window, c.Available);
        ASSERT_EQ(factor.has_value(), c.Factor.has_value());
        if (factor) {
            EXPECT_DOUBLE_EQ(*factor, *c.Factor);
        }
    }
}

TEST(ScreenScale, AWindowIsRefusedWhereItsBufferPassesTheBoundOnASide) {
    const QSize window(909, 656);
    const struct {
        double Ratio;
        bool Refused;
    } cases[] = {{1, false}, {10, false}, {18, false}, {19, true}, {31, true}, {1e9, true}};
    for (const auto& c : cases)
        EXPECT_EQ(!ui::BufferProblem(c.Ratio, window).isEmpty(), c.Refused) << c.Ratio;
    // A tall narrow window is bounded by its height alone.
    EXPECT_TRUE(ui::BufferProblem(2, {100, ui::MaxBufferSide / 2}).isEmpty());
    EXPECT_FALSE(ui::BufferProblem(2, {100, ui::MaxBufferSide / 2 + 1}).isEmpty());
    // A wide one by its width, the bound itself taken.
    EXPECT_TRUE(ui::BufferProblem(1, {ui::MaxBufferSide, 100}).isEmpty());
    EXPECT_FALSE(ui::BufferProblem(1, {ui::MaxBufferSide + 1, 100}).isEmpty());
}

// A window not shown yet has not taken the size its layout asks: its buffer is judged at that.
TEST(ScreenScale, AWindowsBufferIsJudgedAtTheSizeItsLayoutAsks) {
    class TTall : public QWidget {
    public:
        QSize sizeHint() const override { return {100, ui::MaxBufferSide + 1}; }
    };
    const QWidget plain;
    const TTall tall;
    ASSERT_LT(tall.height(), ui::MaxBufferSide);
    EXPECT_TRUE(ui::FitWindowBuffers({&plain}));
    EXPECT_FALSE(ui::FitWindowBuffers({&plain, &tall}));
}

}  // namespace
