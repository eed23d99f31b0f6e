// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "Types.h"

namespace game {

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
inline constexpr std::array<TCushionRow, 18> CushionRows{{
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
}};

}  // namespace game
