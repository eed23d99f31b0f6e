// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"

namespace picture {

inline std::uint32_t PaletteEntry(const std::vector<std::uint32_t>& palette, std::uint32_t index) {
    if (index >= palette.size()) RefuseBitmap();
    return palette[index];
}

}  // namespace picture
