// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPicture.h"

#include "picture/BitmapFile.h"

namespace view {

void TQtPicture::SetTransparent(bool transparent) {
    Transparent = transparent;
    Build();
}

void TQtPicture::LoadFromFile(const std::string& fileName) {
    Opaque = QImage();
    Image = QImage();
    FileName = fileName;
    const picture::TBitmap bitmap = picture::ReadBitmapFile(fileName);
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width; ++x)
            line[x] = 0xff000000u | bitmap.Pixels[static_cast<std::size_t>(y) * bitmap.Width + x];
    }
    Opaque = image;
    Build();
}

void TQtPicture::Build() {
    if (Opaque.isNull() || !Transparent) {
        Image = Opaque;
        return;
    }
    Image = Opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = Opaque.pixel(0, Opaque.height() - 1);
    for (int y = 0; y < Image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
}

std::shared_ptr<const TPictureVariants> TQtPicture::Variants() const {
    if (Image.isNull()) return nullptr;
    if (!Placed || Placed->Placed().cacheKey() != Image.cacheKey()) {
        std::optional<QRgb> key;
        if (Transparent) key = Opaque.pixel(0, Opaque.height() - 1);
        Placed = std::make_shared<const TPictureVariants>(Image, FileName, key);
    }
    return Placed;
}

}  // namespace view
