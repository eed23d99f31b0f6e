// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon at the desktop's sizes: flat colours up to the window icon's 32 pixels,
// smooth edges above, transparent corners at every size.
#include <gtest/gtest.h>

#include <set>

#include "ui/desktop/AppIcon.h"

namespace {

TEST(AppIconTest, FlatUpToThirtyTwoPixelsSmoothAbove) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = ui::AppIconImage(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(icon.pixel(size / 2, size / 2) | 0xff000000, icon.pixel(size / 2, size / 2));

        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) colours.insert(icon.pixel(x, y));
        if (size <= 32)
            EXPECT_LE(colours.size(), 16u);
        else
            EXPECT_GT(colours.size(), 40u);  // blended edges between the flat colours
    }
}

}  // namespace
