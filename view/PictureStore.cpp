// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureStore.h"

#include <algorithm>
#include <new>
#include <utility>

namespace view {

namespace {

// Tells files apart by content, so a file changed between two reads is decoded anew.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // The byte goes in by exclusive or before the multiplication, which wraps modulo 2^64 as
    // unsigned arithmetic may; no bytes at all give the starting value.
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
    return hash;
}

// QImage hands back the pointer given as its cleanup argument, which is the vector itself and not
// its pixel data.
void ReleasePixels(void* pixels) {
    delete static_cast<std::vector<std::uint32_t>*>(pixels);
}

TDecodedPicture Wrap(picture::TBitmap bitmap, bool transparent) {
    // Rows lie top first, so the last row's first pixel is the bottom-left one: index 8 in a
    // picture 4 wide and 3 high. It must be read before the bitmap is moved away below.
    const QRgb key =
        0xff000000u | bitmap.Pixels[static_cast<std::size_t>(bitmap.Height - 1) * bitmap.Width];
    return {ToImage(std::move(bitmap), transparent ? std::optional(key) : std::nullopt),
            transparent, key};
}

}  // namespace

QImage ToImage(picture::TBitmap bitmap, std::optional<QRgb> key) {
    auto pixels = std::make_unique<std::vector<std::uint32_t>>(std::move(bitmap.Pixels));
    for (std::uint32_t& pixel : *pixels) {
        // Alpha is set before the comparison, because the key is opaque and would otherwise miss
        // pixels whose top byte differs.
        pixel |= 0xff000000u;
        if (key && pixel == *key) pixel = 0;
    }
    // Read-only data: whoever would paint on the shared buffer gets a copy of their own.
    const QImage image(reinterpret_cast<const uchar*>(pixels->data()), bitmap.Width, bitmap.Height,
                       qsizetype{bitmap.Width} * 4,
                       key ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32,
                       ReleasePixels, pixels.get());
    // A null image has not taken the buffer over, so the unique_ptr still frees it.
    if (image.isNull()) picture::RefuseBitmap();
    pixels.release();  // the image frees it with its last copy
    return image;
}

TPictureStore& TPictureStore::Shared() {
    static TPictureStore store;
    return store;
}

std::shared_ptr<const TDecodedPicture> TPictureStore::Load(const std::string& fileName,
                                                           bool transparent) {
    std::vector<std::uint8_t> bytes =
        picture::ReadBitmapBytes(fileName, transparent ? Limits.Transparent : Limits.Opaque);
    const std::uint64_t hash = Fnv1a(bytes);
    const std::size_t size = bytes.size();
    // Counting also drops expired entries. With 100 allowed and 70 held, a new picture may have 30
    // pixels, even if its own limit is 80; one already held needs no room.
    const std::int64_t room = Limits.Held - HeldPixels();
    // The kind must match too, since a transparent picture has lost its key pixels.
    for (const TEntry& entry : Entries)
        if (entry.Hash == hash && entry.Size == size && entry.Transparent == transparent)
            if (auto held = entry.Picture.lock()) return held;
    try {
        picture::TBitmap bitmap = picture::DecodeBitmap(
            bytes, std::min(transparent ? Limits.Transparent : Limits.Opaque, room));
        bytes = {};  // the file's bytes go before the image is made
        const std::int64_t pixels = std::int64_t{bitmap.Width} * bitmap.Height;
        auto decoded =
            std::make_shared<const TDecodedPicture>(Wrap(std::move(bitmap), transparent));
        // The entry holds only a weak pointer, so the store itself keeps no picture alive.
        Entries.push_back({hash, size, transparent, pixels, decoded});
        return decoded;
    } catch (const std::bad_alloc&) {
        picture::RefuseBitmap();
    }
}

std::int64_t TPictureStore::HeldPixels() {
    // Expired entries must go first, or their pixels would still count against the limit.
    std::erase_if(Entries, [](const TEntry& entry) { return entry.Picture.expired(); });
    std::int64_t held = 0;
    for (const TEntry& entry : Entries) held += entry.Pixels;
    return held;
}

}  // namespace view
