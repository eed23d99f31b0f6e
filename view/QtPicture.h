// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <string>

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

private:
    void Build();

    QImage Opaque;  // as read
    QImage Image;   // as placed
    bool Transparent = false;
};

}  // namespace view
