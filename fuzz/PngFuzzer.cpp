// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a finer copy's PNG file, read as the view reads one: either nothing or a
// picture of the size its header gives, within the pixels allowed, the same with a key but for
// the key's pixels cleared, and Qt's allocation limit left as it was; anything else stops the
// fuzzer. The seeds are the files the PNG tests read (BILLIARDS_PNG_SEEDS).
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "view/PngFile.h"

namespace {

// Small enough that a picture of them decodes fast under the sanitizers.
constexpr std::int64_t MaxPixels = 512 * 512;
constexpr int Limit = 7;  // another reader's allocation limit, in MiB

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "png_fuzzer: %s\n", what);
    std::abort();
}

// A scratch file of this process, its name left on the heap so that it outlives every
// destructor that might still run at exit.
const std::string& File() {
    static const auto* file = [] {
        auto* path = new std::string((std::filesystem::temp_directory_path() /
                                      ("billiards-png-fuzzer-" + std::to_string(getpid()) + ".png"))
                                         .string());
        std::atexit([] { std::remove(File().c_str()); });
        return path;
    }();
    return *file;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

QImage Read(std::optional<QRgb> key) {
    const QImage image = view::ReadPngFile(File(), MaxPixels, key);
    Require(QImageReader::allocationLimit() == Limit, "the allocation limit was not put back");
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(File().c_str(), "wb");
    Require(file != nullptr, "cannot create the scratch file");
    const std::size_t written = std::fwrite(data, 1, size, file);
    Require(std::fclose(file) == 0 && written == size, "cannot write the scratch file");
    QImageReader::setAllocationLimit(Limit);

    const QImage plain = Read(std::nullopt);
    if (plain.isNull()) return 0;
    Require(size >= 24, "a picture without a header");
    Require(plain.width() == static_cast<std::int64_t>(BigEndian32(data + 16)) &&
                plain.height() == static_cast<std::int64_t>(BigEndian32(data + 20)),
            "the picture's size is not its header's");
    Require(std::int64_t{plain.width()} * plain.height() <= MaxPixels, "too many pixels");
    Require(plain.format() == QImage::Format_RGB32, "an opaque picture is not RGB32");

    const QRgb key = plain.pixel(0, plain.height() - 1);
    const QImage keyed = Read(key);
    Require(keyed.size() == plain.size(), "the picture with a key has another size");
    Require(keyed.format() == QImage::Format_ARGB32_Premultiplied,
            "a picture with a key is not premultiplied");
    for (int y = 0; y < plain.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(keyed.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            Require(to[x] == (from[x] == key ? 0u : from[x]), "a pixel differs but for the key");
    }
    return 0;
}
