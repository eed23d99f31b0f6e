// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace game {

// A point or vector of the table, in pixels of the table picture.
struct TPointD {
    double X = 0;
    double Y = 0;
};

// A whole pixel of a drawing surface.
struct TPoint {
    int X = 0;
    int Y = 0;
};

// A colour in the form 0x00BBGGRR; values with the top bit set name a system colour.
using TColor = std::int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008u);

enum class TGamePhase : std::uint8_t { phAiming = 0, phRolling = 1, phGameOver = 2 };
using enum TGamePhase;

}  // namespace game
