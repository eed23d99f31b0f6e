// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a bitmap: decoded in memory, and read back as the game reads its ball and
// table pictures from files, each within its own limit, two balls of one file sharing their
// pixels, and all pictures held at once within a bound. Either the one clear refusal or a
// picture within the limits, the same picture both ways; anything else stops the fuzzer.
#include <unistd.h>

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "game/Ports.h"
#include "picture/BitmapFile.h"
#include "view/PictureStore.h"
#include "view/QtPicture.h"

namespace {

const std::string Refusal = "Bitmap image is not valid";

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "bitmap_fuzzer: %s\n", what);
    std::abort();
}

// A scratch folder of this process, left on the heap so that it outlives every destructor
// that might still run at exit.
const std::filesystem::path& Folder() {
    static const auto* folder = [] {
        auto* path =
            new std::filesystem::path(std::filesystem::temp_directory_path() /
                                      ("billiards-bitmap-fuzzer-" + std::to_string(getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return path;
    }();
    return *folder;
}

std::string Write(const char* name, std::span<const std::uint8_t> bytes) {
    const std::string path = (Folder() / name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot create the scratch file");
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    Require(std::fclose(file) == 0 && written == bytes.size(), "cannot write the scratch file");
    return path;
}

std::optional<picture::TBitmap> Decode(std::span<const std::uint8_t> bytes,
                                       std::int64_t maxPixels) {
    try {
        return picture::DecodeBitmap(bytes, maxPixels);
    } catch (const picture::TBitmapError& error) {
        Require(error.what() == Refusal, "unexpected decoding error");
    }
    return std::nullopt;
}

std::int64_t Pixels(const std::optional<picture::TBitmap>& bitmap) {
    return bitmap ? std::int64_t{bitmap->Width} * bitmap->Height : 0;
}

void CheckBitmap(const picture::TBitmap& bitmap) {
    Require(bitmap.Width >= 1 && bitmap.Width <= picture::MaxBitmapSide, "width out of range");
    Require(bitmap.Height >= 1 && bitmap.Height <= picture::MaxBitmapSide, "height out of range");
    const std::int64_t pixels = std::int64_t{bitmap.Width} * bitmap.Height;
    Require(pixels <= picture::MaxBitmapPixels, "too many pixels");
    Require(bitmap.Pixels.size() == static_cast<std::size_t>(pixels), "pixel count is not w*h");
    for (const std::uint32_t pixel : bitmap.Pixels)
        Require((pixel & 0xff000000u) == 0, "pixel is not 0x00RRGGBB");
}

// The picture as the game loads it, compared pixel by pixel with the decoding in memory.
void CheckPicture(view::TQtPicture& picture, const std::string& path, bool transparent,
                  const std::optional<picture::TBitmap>& decoded) {
    picture.SetTransparent(transparent);
    try {
        picture.LoadFromFile(path);
    } catch (const game::TPictureError& error) {
        Require(!decoded, "the file was refused, the same bytes in memory were not");
        Require(error.what() == Refusal, "unexpected picture error");
        Require(picture.Width() == 0 && picture.Height() == 0, "a refused picture is not empty");
        return;
    }
    Require(decoded.has_value(), "the file was taken, the same bytes in memory were not");
    const picture::TBitmap& bitmap = *decoded;
    Require(picture.Width() == bitmap.Width && picture.Height() == bitmap.Height,
            "picture size differs from the bitmap");
    const QImage& image = picture.Picture();
    Require(image.width() == bitmap.Width && image.height() == bitmap.Height,
            "image size differs from the bitmap");
    const std::uint32_t key = bitmap.At(0, bitmap.Height - 1);
    for (int y = 0; y < bitmap.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < bitmap.Width; ++x) {
            const std::uint32_t pixel =
                bitmap.Pixels[static_cast<std::size_t>(y) * bitmap.Width + x];
            const QRgb expected = transparent && pixel == key ? 0u : 0xff000000u | pixel;
            Require(line[x] == expected, "picture pixel differs from the bitmap");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<picture::TBitmap> decoded = Decode(bytes, picture::MaxBitmapPixels);
    if (decoded) CheckBitmap(*decoded);
    // A ball's picture: the same bitmap when it is small enough, else refused.
    const std::optional<picture::TBitmap> sprite = Decode(bytes, picture::MaxSpritePixels);
    Require(sprite.has_value() == (decoded && Pixels(decoded) <= picture::MaxSpritePixels),
            "a ball's limit refused a small picture or took a large one");
    if (sprite) Require(*sprite == *decoded, "a ball's picture differs from the table's");

    const std::string ball = Write("b5.bmp", bytes);
    view::TQtPicture ball5, ball10;
    CheckPicture(ball5, ball, true, sprite);
    CheckPicture(ball10, ball, true, sprite);
    Require(ball5.Picture().constBits() == ball10.Picture().constBits(),
            "two balls of one file hold two buffers");
    view::TQtPicture table;
    CheckPicture(table, Write("table.bmp", bytes), false, decoded);

    // Small limits, so that what is held at once is reached: the table's picture is held
    // while a ball's is read.
    view::TPictureStore store({.Opaque = 4096, .Transparent = 1024, .Held = 4096});
    view::TQtPicture small(store), smallBall(store);
    const auto within = [&](std::int64_t limit) {
        return decoded && Pixels(decoded) <= limit ? decoded : std::nullopt;
    };
    CheckPicture(small, ball, false, within(4096));
    CheckPicture(smallBall, ball, true,
                 within(std::min<std::int64_t>(1024, 4096 - small.Width() * small.Height())));
    return 0;
}
