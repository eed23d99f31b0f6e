// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "Layout.h"

namespace game {

// A straight cushion segment: the line on which a ball's centre turns back.
struct TCushion {
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    std::int32_t SpanX = 0;
    std::int32_t SpanY = 0;

    TCushion() = default;
    explicit TCushion(const TCushionRow& row)
        : StartX(row.X), StartY(row.Y), SpanX(row.DX), SpanY(row.DY) {}
    std::int32_t X() const { return StartX; }
    std::int32_t Y() const { return StartY; }
    std::int32_t DX() const { return SpanX; }
    std::int32_t DY() const { return SpanY; }
};

}  // namespace game
