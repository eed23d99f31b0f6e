// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintingWindow.h"

#include "view/QtPicture.h"

namespace headless {

TPaintingWindow::TPaintingWindow(double ratio)
    : Painted(game::TableWidth, game::TableHeight, ratio) {
    PictureFactory = [] { return std::make_unique<view::TQtPicture>(); };
}

}  // namespace headless
