// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which screen scale factors can show the game window.
#include <gtest/gtest.h>

#include <limits>

#include "ui/desktop/ScreenScale.h"

namespace {

TEST(ScreenScale, ARatioThatCannotShowTheWindowIsRefusedWithItsReason) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double Ratio;
        QSize Screen;  // at that ratio, as Qt makes it
        const char* Reason;
    } cases[] = {
        {0, {800, 600}, "not a finite positive number"},
        {-1, {-1920, -1200}, "not a finite positive number"},
        {std::numeric_limits<double>::quiet_NaN(), {800, 600}, "not a finite positive number"},
        {Inf, {0, 0}, "not a finite positive number"},
        {1e-5, {800, 600}, "too small"},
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

}  // namespace
