// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "Types.h"

// Where things lie on and around the table, each written once: the core, the windows, the
// headless window, the trace tool and the picture painter all take them from here.
namespace game {

// The table picture's size, in the pixels every position of the game is measured in.
inline constexpr int TableWidth = 800;
inline constexpr int TableHeight = 520;

inline constexpr int PocketRadius = 30;

// Pocket centres: top-left, bottom-left, top middle, bottom middle, top-right, bottom-right.
inline constexpr std::array<TPoint, 6> Pockets{
    {{30, 30}, {30, 490}, {400, 20}, {400, 500}, {770, 30}, {770, 490}}};

// One cushion segment as laid out: start point and span to the end point.
struct TCushionRow {
    int X, Y, DX, DY;
};

// The lines where ball centres turn back: the six straight cushions, then the two jaws of
// each pocket. The order matters: the tick reflects against them in this order.
inline constexpr auto CushionRows = std::to_array<TCushionRow>({
    {90, 60, 275, 0},     // top, left of the middle pocket
    {435, 60, 275, 0},    // top, right of the middle pocket
    {90, 460, 275, 0},    // bottom, left of the middle pocket
    {435, 460, 275, 0},   // bottom, right of the middle pocket
    {60, 90, 0, 340},     // left
    {740, 90, 0, 340},    // right
    {90, 60, -50, -40},   // top-left pocket, top jaw
    {60, 90, -45, -50},   // top-left pocket, left jaw
    {710, 60, 50, -40},   // top-right pocket, top jaw
    {740, 90, 45, -50},   // top-right pocket, right jaw
    {60, 430, -45, 50},   // bottom-left pocket, left jaw
    {90, 460, -50, 40},   // bottom-left pocket, bottom jaw
    {710, 460, 50, 40},   // bottom-right pocket, bottom jaw
    {740, 430, 45, 50},   // bottom-right pocket, right jaw
    {365, 60, 25, -30},   // top middle pocket, left jaw
    {435, 60, -25, -30},  // top middle pocket, right jaw
    {365, 460, 25, 30},   // bottom middle pocket, left jaw
    {435, 460, -25, 30},  // bottom middle pocket, right jaw
});

// The scoreboard strip of each player, and the slot each potted ball takes on it.
inline constexpr int StripWidth = 337;
inline constexpr int StripHeight = 30;
inline constexpr int StripSlot = 30;

// Potted object balls are parked at rest off the picture, at 1000 + 30 n on each axis, n being
// each player's count before the pot: every parked ball has a spot of its own.
inline constexpr int ParkStart = 1000;
inline constexpr int ParkStep = 30;

// The cue ball's spot and picture, at the start and whenever it comes back after a pot.
inline constexpr TPointD CueSpot{215, 260};
inline constexpr const char* CueBallFile = "b1.bmp";

// The ball pictures' width and height as the picture painter draws them, and the radius of
// the disk in them. The game takes a ball's radius from the cue ball's picture (half its
// width), so a picture of another size still plays; the table picture draws the cushions'
// rubber one such radius outside the cushion lines.
inline constexpr int BallPictureSize = 25;
inline constexpr int BallPictureRadius = BallPictureSize / 2;

// The force track bar's range, in pixels per tick of the cue ball.
inline constexpr int MinForce = 2;
inline constexpr int MaxForce = 25;

// One arrow-key turn of the cue (about two degrees), and the half turn, this value rather
// than a more exact pi.
inline constexpr double TurnStep = 0.0349066;
inline constexpr double HalfTurn = 3.141592;

// A ball is on the table while its centre lies strictly inside the picture. Everything else
// (parked, thrown out, or not a number) is off it.
constexpr bool OnTable(double x, double y) {
    return x > 0 && x < TableWidth && y > 0 && y < TableHeight;
}

// The straight cushion lines, as the cushion rows lay them out.
inline constexpr int CushionTop = CushionRows[0].Y;
inline constexpr int CushionBottom = CushionRows[2].Y;
inline constexpr int CushionLeft = CushionRows[4].X;
inline constexpr int CushionRight = CushionRows[5].X;

// Balls whose centre lies in this rectangle (bounds included) are not tested against the
// cushions in a tick. It lies 90 pixels inside the left and top cushion lines and 40 inside
// the right and bottom ones, so a ball up to 40 pixels a tick (the cue gives at most
// MaxForce) cannot cross a cushion from there. A faster ball, possible only with a restitution above 1,
// may pass a cushion unseen; off the picture the rules then stop it.
struct TFreeZone {
    int Left, Top, Right, Bottom;
};
inline constexpr TFreeZone FreeZone{CushionLeft + 90, CushionTop + 90, CushionRight - 40,
                                    CushionBottom - 40};
static_assert(FreeZone.Left == 150 && FreeZone.Top == 150 && FreeZone.Right == 700 &&
              FreeZone.Bottom == 420);

}  // namespace game
