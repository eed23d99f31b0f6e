// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

namespace view {

// Reads a PNG file of at most `maxPixels` pixels as an opaque image or, with a key, with every
// pixel of that colour cleared, like a bitmap read by the store. The file is read as the
// bitmaps are (a regular file only, of bounded size), and a larger picture is refused from
// its header before any pixel is allocated; only the chunks its pixels come from reach the
// decoder. Null when it is missing, broken or too large.
QImage ReadPngFile(const std::string& fileName, std::int64_t maxPixels, std::optional<QRgb> key);

}  // namespace view
