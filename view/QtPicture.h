// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "PictureStore.h"
#include "PictureVariants.h"
#include "game/Ports.h"

namespace view {

// A picture read from a bitmap file, kept as a QImage ready to be placed. A transparent
// picture has every pixel of its bottom-left pixel's colour cleared; it is a ball's, held to
// the store's limit for a transparent picture. Pictures of the same file share their pixels.
class TQtPicture final : public game::IPicture {
public:
    explicit TQtPicture(TPictureStore& store = TPictureStore::Shared()) : Store(store) {}

    int Width() const override { return Image.width(); }
    int Height() const override { return Image.height(); }
    void SetTransparent(bool transparent) override;
    void LoadFromFile(const std::string& fileName) override;

    const QImage& Picture() const { return Image; }
    // The picture as placed now, with its finer copies for screens of more pixels. A surface
    // keeps what it was given, so a picture read anew later does not change a frame drawn.
    std::shared_ptr<const TPictureVariants> Variants() const;

private:
    void Build();

    TPictureStore& Store;
    std::shared_ptr<const TDecodedPicture> Decoded;  // as read
    QImage Image;                                    // as placed
    bool Transparent = false;
    std::string FileName;
    mutable std::shared_ptr<const TPictureVariants> Placed;  // of Image, made when first asked
};

// The picture as this window kind made it. A picture of another kind (the headless window's,
// say) is refused with std::invalid_argument naming both kinds, rather than read as this one.
const TQtPicture& QtPictureOf(const game::IPicture& picture);

}  // namespace view
