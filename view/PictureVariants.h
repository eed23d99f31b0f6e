// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "picture/PictureSet.h"

namespace view {

// A picture as the game placed it, and how it looks on a screen with `ratio` device pixels to
// a table pixel. Finer copies painted for such screens lie beside the picture's file, compressed
// ("table@2x.png" beside "table.bmp"); the best one is used, scaled smoothly where the ratio
// lies between them, and the picture itself scaled smoothly where there is none.
class TPictureVariants {
public:
    static constexpr auto Factors = picture::PictureFactors;

    // placed: the picture as read, its key colour cleared when it is transparent.
    TPictureVariants(QImage placed, std::string fileName, std::optional<QRgb> key);
    // The same, shared by every picture that holds these pixels from this file while any of them
    // is in use: the eleven balls of a game have six sets of copies, not eleven.
    static std::shared_ptr<const TPictureVariants> Of(const QImage& placed,
                                                      const std::string& fileName,
                                                      std::optional<QRgb> key);

    const QImage& Placed() const { return Base; }
    // The picture in device pixels, round(width * ratio) by round(height * ratio); of a picture
    // larger than the table, its top-left part of the table's size.
    const QImage& ForRatio(double ratio) const;
    // The copy made for the ratio last asked for.
    const QImage& Current() const { return Cached; }

private:
    QImage Build(double ratio) const;
    // The finer copy painted at that factor, or nothing when it is missing, unreadable or
    // not exactly factor times the picture's size.
    QImage Variant(int factor) const;

    QImage Base;
    std::string FileName;
    std::optional<QRgb> Key;  // cleared in every copy, as in the picture itself
    mutable double CachedRatio = 1;
    mutable QImage Cached;
};

// The name of the finer copy of a picture file: "dir/b1.bmp" and 2 give "dir/b1@2x.png".
std::string VariantFileName(const std::string& fileName, int factor);

}  // namespace view
