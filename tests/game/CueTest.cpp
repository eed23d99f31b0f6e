// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

// Checks how the cue's seven points are laid, turned, pulled back and painted. Points 0 to 4 are
// the closed outline that gets drawn, and points 5 and 6 mark the axis; a turn moves both, a shift
// moves the outline alone. Poses are compared before and after a call, and the window's counters
// show whether that call repainted the table.
class CueTest : public TGameTest {
protected:
    void SetUp() override { Start(); }
    game::TCue& Cue() { return S().Cue; }
    void ExpectPointsNear(const game::TCuePoints& a, const game::TCuePoints& b, double tolerance) {
        for (int k = 0; k < 7; ++k) {
            EXPECT_NEAR(a[k].X, b[k].X, tolerance) << "point " << k;
            EXPECT_NEAR(a[k].Y, b[k].Y, tolerance) << "point " << k;
        }
    }
};

TEST_F(CueTest, ResetLaysTheCueBehindTheCueBallPointingRight) {
    const int covers = Window.Table.Covers;
    Rules.CueReset();
    const game::TCuePoints expected{
        {{-65, 255}, {-65, 265}, {195, 261}, {195, 259}, {-65, 255}, {-65, 260}, {195, 260}}};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Cue().Points[k].X, expected[k].X) << k;
        EXPECT_EQ(Cue().Points[k].Y, expected[k].Y) << k;
        EXPECT_EQ(S().CueRest[k].X, expected[k].X);
    }
    EXPECT_EQ(Cue().DirX(), 1);
    EXPECT_EQ(Cue().DirY(), 0);
    EXPECT_EQ(Window.Table.Covers, covers);  // nothing painted
}

TEST_F(CueTest, RotateTurnsAboutTheCueBallAndRepaints) {
    S().ShotForce = 9;
    const game::TCuePoints before = Cue().Points;
    const int covers = Window.Table.Covers;
    Rules.CueRotate(0);
    ExpectPointsNear(Cue().Points, before, 1e-12);
    EXPECT_EQ(S().PrevForce, 9);
    EXPECT_EQ(Window.Table.Covers, covers + 1);
    EXPECT_EQ(Window.Table.Polygons, 1);

    // Two turns by 3.141592 come back close to, not onto, the first pose.
    Rules.CueRotate(3.141592);
    EXPECT_NEAR(Cue().DirX(), -1, 1e-12);
    // Half a turn mirrors the axis end about the cue ball's centre at x 215: 2 * 215 - 195 = 235.
    EXPECT_NEAR(Cue().Points[6].X, 235, 1e-4);
    Rules.CueRotate(3.141592);
    // Each turn falls about 6.5e-7 radians short of pi, so over the 280 pixels to the far end two
    // of them leave about 4e-4: within the tolerance, yet not zero.
    ExpectPointsNear(Cue().Points, before, 1e-3);
    EXPECT_NE(Cue().Points[0].Y, before[0].Y);
    ExpectPointsNear(S().CueRest, Cue().Points, 0);
}

TEST_F(CueTest, ShiftsAddUpAndLeaveTheAxisAlone) {
    const game::TCuePoints start = Cue().Points;
    Rules.CueRotate(0.7);
    const game::TCuePoints turned = Cue().Points;
    Rules.CueShift(12);
    Rules.CueShift(5);
    EXPECT_NEAR(Cue().Points[2].X, turned[2].X - 17 * Cue().DirX(), 1e-12);
    EXPECT_EQ(Cue().Points[5].X, turned[5].X);
    EXPECT_EQ(Cue().Points[6].Y, turned[6].Y);
    Rules.CueShift(-17);
    ExpectPointsNear(Cue().Points, turned, 1e-12);

    // A turn after shifts keeps the pull-back and gives the same direction as without them.
    Rules.CueShift(10);
    Rules.CueRotate(-0.7);
    EXPECT_NEAR(Cue().DirX(), 1, 1e-12);
    // The pull-back turns with the cue, so once it points along +x again all 10 pixels lie in x.
    EXPECT_NEAR(Cue().Points[2].X, start[2].X - 10, 1e-9);

    // Even a shift by zero covers and draws once.
    const int covers = Window.Table.Covers;
    const game::TCuePoints before = Cue().Points;
    Rules.CueShift(0);
    ExpectPointsNear(Cue().Points, before, 0);
    EXPECT_EQ(Window.Table.Covers, covers + 1);
    EXPECT_EQ(Window.Table.Polygons, 1);
}

TEST_F(CueTest, DrawRoundsHalvesToEvenAndPaintsInTheCuesColour) {
    for (int k = 0; k < 5; ++k) Cue().Points[k] = {2.5 + k, 3.5 + k};
    Cue().Points[5] = {1e6, 1e6};  // never painted
    Rules.CueDraw();
    const std::vector<game::TPoint>& p = Window.Table.LastPolygon;
    ASSERT_EQ(p.size(), 5u);
    // 2.5 goes down to 2, while 3.5 and 4.5 both go to 4; rounding halves away from zero would
    // give 3 and 5 instead.
    EXPECT_EQ(p[0].X, 2);
    EXPECT_EQ(p[0].Y, 4);
    EXPECT_EQ(p[1].X, 4);
    EXPECT_EQ(p[1].Y, 4);
    EXPECT_EQ(Window.Table.PenColor, game::clMaroon);
    EXPECT_EQ(Window.Table.BrushColor, game::clMaroon);
}

}  // namespace
