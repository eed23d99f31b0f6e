// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"

namespace picture {

// The one error every decoding step gives for a file that is not a usable bitmap.
[[noreturn]] inline void RefuseBitmap() {
    throw TBitmapError("Bitmap image is not valid");
}

inline std::uint32_t PaletteEntry(const std::vector<std::uint32_t>& palette, std::uint32_t index) {
    if (index >= palette.size()) RefuseBitmap();
    return palette[index];
}

}  // namespace picture
