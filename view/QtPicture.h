// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "PictureVariants.h"
#include "game/Ports.h"

namespace view {

// A picture read from a bitmap file, kept as a QImage ready to be placed. A transparent
// picture has every pixel of its bottom-left pixel's colour cleared.
class TQtPicture final : public game::IPicture {
public:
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

    QImage Opaque;  // as read
    QImage Image;   // as placed
    bool Transparent = false;
    std::string FileName;
    mutable std::shared_ptr<const TPictureVariants> Placed;  // of Image, made when first asked
};

}  // namespace view
