// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPicture.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "ImageCanvas.h"

namespace view {

namespace {

// The other kind of a decoded picture, for a transparency changed after loading; empty when
// the memory for it cannot be had.
QImage Reformed(const TDecodedPicture& decoded, bool transparent) {
    const QImage& from = decoded.Image;
    QImage image = from.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (transparent && line[x] == decoded.Key) line[x] = 0;
            if (!transparent && qAlpha(source[x]) == 0) line[x] = decoded.Key;
        }
    }
    return image;
}

// A type's name as the source writes it, for an error a developer reads.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

const TQtPicture& QtPictureOf(const game::IPicture& picture) {
    // The class is final, so its exact type is the only one that is a TQtPicture.
    if (typeid(picture) != typeid(TQtPicture))
        throw std::invalid_argument("A picture of kind " + TypeName(typeid(picture)) +
                                    " cannot be drawn by the window, which takes only its own " +
                                    TypeName(typeid(TQtPicture)));
    return static_cast<const TQtPicture&>(picture);
}

void TQtPicture::SetTransparent(bool transparent) {
    Transparent = transparent;
    Build();
}

void TQtPicture::LoadFromFile(const std::string& fileName) {
    Decoded.reset();
    Image = QImage();
    FileName = fileName;
    TImageCanvas::LetGoOfPictures();
    try {
        Decoded = Store.Load(fileName, Transparent);
    } catch (const picture::TBitmapError& error) {
        throw game::TPictureError(error.what());
    }
    Build();
}

void TQtPicture::Build() {
    if (!Decoded)
        Image = QImage();
    else if (Decoded->Transparent == Transparent)
        Image = Decoded->Image;
    else
        Image = Reformed(*Decoded, Transparent);
}

std::shared_ptr<const TPictureVariants> TQtPicture::Variants() const {
    if (Image.isNull()) return nullptr;
    if (!Placed || Placed->Placed().cacheKey() != Image.cacheKey()) {
        std::optional<QRgb> key;
        if (Transparent) key = Decoded->Key;
        Placed = TPictureVariants::Of(Image, FileName, key);
    }
    return Placed;
}

}  // namespace view
