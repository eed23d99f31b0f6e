// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <vector>

#include "picture/BitmapFile.h"

namespace view {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// A PNG file cut down to what makes its picture, and the bit depth of its samples.
struct TPictureChunks {
    std::vector<std::uint8_t> Bytes;
    int BitDepth = 0;
};

// The chunks of a PNG file that its pixels come from (header, palette, transparency, data and
// end), in their order and with their checksums. The decoder parses and keeps every other chunk
// it is given, a compressed text of gigabytes too, and trusts a chunk's length before it has
// the bytes: so the rest is dropped here, and a chunk longer than what follows of the file, or
// one the picture would need and no decoder knows, makes the file broken. Nothing for a file
// that is not a PNG file.
std::optional<TPictureChunks> PictureChunks(const std::vector<std::uint8_t>& file) {
    static constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P',  'N',  'G',
                                                              '\r', '\n', 0x1a, '\n'};
    static constexpr const char* Kept[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    constexpr std::size_t Frame = 12;  // length, type and checksum
    if (file.size() < Signature.size() ||
        std::memcmp(file.data(), Signature.data(), Signature.size()) != 0)
        return std::nullopt;
    TPictureChunks picture;
    picture.Bytes.assign(file.begin(), file.begin() + Signature.size());
    std::size_t at = Signature.size();
    while (at < file.size()) {
        if (file.size() - at < Frame) return std::nullopt;
        const std::size_t length = BigEndian32(&file[at]);
        if (length > file.size() - at - Frame) return std::nullopt;
        const char* type = reinterpret_cast<const char*>(&file[at + 4]);
        const bool first = at == Signature.size();
        if (first != (std::memcmp(type, "IHDR", 4) == 0)) return std::nullopt;
        if (first) {
            if (length != 13) return std::nullopt;
            picture.BitDepth = file[at + 8 + 8];
        }
        const bool kept = std::any_of(std::begin(Kept), std::end(Kept), [type](const char* name) {
            return std::memcmp(type, name, 4) == 0;
        });
        // A lower-case first letter marks a chunk the picture can be shown without.
        const bool ancillary = (file[at + 4] & 0x20) != 0;
        if (!kept && !ancillary) return std::nullopt;
        if (kept)
            picture.Bytes.insert(picture.Bytes.end(), file.begin() + at,
                                 file.begin() + at + Frame + length);
        at += Frame + length;
        if (std::memcmp(type, "IEND", 4) == 0) break;
    }
    return picture;
}

}  // namespace

QImage ReadPngFile(const std::string& fileName, std::int64_t maxPixels, std::optional<QRgb> key) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = picture::ReadPictureFile(fileName);
    } catch (const std::exception&) {
        return {};
    }
    const std::optional<TPictureChunks> picture = PictureChunks(bytes);
    if (!picture) return {};
    bytes.clear();
    bytes.shrink_to_fit();
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(picture->Bytes.data()),
                                static_cast<qsizetype>(picture->Bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, "png");
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || std::int64_t{size.width()} * size.height() > maxPixels) return {};
    // Qt's own bound, for a file whose header lies about its size, in the bytes a pixel takes
    // as Qt decodes it: sixteen-bit samples to eight bytes, the rest to at most four.
    constexpr std::int64_t MiB = 1024 * 1024;
    const std::int64_t pixelBytes = picture->BitDepth == 16 ? 8 : 4;
    reader.setAllocationLimit(static_cast<int>((maxPixels * pixelBytes + MiB - 1) / MiB) + 1);
    QImage image = reader.read();
    if (image.isNull() || image.size() != size) return {};
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || !key) return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == *key) line[x] = 0;
    }
    // Cleared pixels are 0 and the rest opaque: premultiplied as they stand.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace view
