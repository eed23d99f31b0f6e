// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeadlessWindow.h"
#include "view/ImageCanvas.h"

namespace headless {

// The main window without a window system, but with the game's real pictures and its table
// painted as the desktop paints it, at a given ratio of device pixels to table pixels.
class TPaintingWindow : public THeadlessWindow {
public:
    explicit TPaintingWindow(double ratio = 1);

    game::ICanvas& TableCanvas() override { return Painted; }

    view::TImageCanvas Painted;
};

}  // namespace headless
