// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureVariants.h"

#include <cstdint>
#include <vector>

#include "PngFile.h"
#include "game/Layout.h"
#include "picture/PictureSet.h"

namespace view {

std::string VariantFileName(const std::string& fileName, int factor) {
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    const std::size_t stem = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                 ? fileName.size()
                                 : dot;
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    return fileName.substr(0, base) +
           picture::PictureCopyName(fileName.substr(base, stem - base), factor);
}

std::shared_ptr<const TPictureVariants> TPictureVariants::Of(const QImage& placed,
                                                             const std::string& fileName,
                                                             std::optional<QRgb> key) {
    struct TEntry {
        qint64 CacheKey;  // of the pixels
        std::string FileName;
        std::optional<QRgb> Key;
        std::weak_ptr<const TPictureVariants> Variants;
    };
    static std::vector<TEntry> entries;
    std::erase_if(entries, [](const TEntry& e) { return e.Variants.expired(); });
    for (const TEntry& e : entries)
        if (e.CacheKey == placed.cacheKey() && e.FileName == fileName && e.Key == key)
            if (auto held = e.Variants.lock()) return held;
    auto made = std::make_shared<const TPictureVariants>(placed, fileName, key);
    entries.push_back({placed.cacheKey(), fileName, key, made});
    return made;
}

TPictureVariants::TPictureVariants(QImage placed, std::string fileName, std::optional<QRgb> key)
    : Base(std::move(placed)), FileName(std::move(fileName)), Key(key), Cached(Base) {}

const QImage& TPictureVariants::ForRatio(double ratio) const {
    if (ratio != CachedRatio) {
        Cached = Build(ratio);
        CachedRatio = ratio;
    }
    return Cached;
}

QImage TPictureVariants::Build(double ratio) const {
    if (ratio == 1 || Base.isNull()) return Base;
    // Finer copies are painted for pictures no larger than the table. A larger one is broken
    // or hostile: only its top-left part of the table's size is scaled, so that it costs no
    // copy of many times its own pixels.
    const QSize shown = Base.size().boundedTo(QSize(game::TableWidth, game::TableHeight));
    QImage best = Base;
    if (shown != Base.size()) {
        best = Base.copy(QRect(QPoint(0, 0), shown));
    } else {
        // The copy with the fewest pixels that still has enough, else the finest there is.
        int bestFactor = 1;
        for (const int factor : Factors) {
            if (bestFactor >= ratio) break;
            if (QImage variant = Variant(factor); !variant.isNull()) {
                best = std::move(variant);
                bestFactor = factor;
            }
        }
    }
    const QSize size(qRound(shown.width() * ratio), qRound(shown.height() * ratio));
    if (best.size() == size || size.isEmpty()) return best;
    return best.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TPictureVariants::Variant(int factor) const {
    if (FileName.empty()) return {};
    // A copy of any other size is passed over anyway: refuse a larger one before decoding it.
    const std::int64_t pixels =
        static_cast<std::int64_t>(Base.width()) * Base.height() * factor * factor;
    // A missing or broken copy only costs sharpness.
    QImage image = ReadPngFile(VariantFileName(FileName, factor), pixels, Key);
    if (image.size() != Base.size() * factor) return {};
    return image;
}

}  // namespace view
