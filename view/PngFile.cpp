// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <exception>
#include <vector>

#include "picture/BitmapFile.h"

namespace view {

QImage ReadPngFile(const std::string& fileName, std::int64_t maxPixels, std::optional<QRgb> key) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = picture::ReadPictureFile(fileName);
    } catch (const std::exception&) {
        return {};
    }
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, "png");
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || std::int64_t{size.width()} * size.height() > maxPixels) return {};
    // Qt's own bound, for a file whose header lies about its size: four bytes a pixel.
    constexpr std::int64_t MiB = 1024 * 1024;
    reader.setAllocationLimit(static_cast<int>((maxPixels * 4 + MiB - 1) / MiB) + 1);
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
