// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Rounding.h"
#include "Types.h"

namespace game {

// A picture file that cannot be opened or is not a valid bitmap. Its text is the one the
// error box shows.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A raster picture read from a bitmap file. A picture whose reading failed is empty
// (0 x 0) and is placed as nothing.
class IPicture {
public:
    virtual ~IPicture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // A transparent picture leaves out every pixel of its bottom-left pixel's colour.
    virtual void SetTransparent(bool transparent) = 0;
    // Throws TPictureError; on failure the picture is left empty.
    virtual void LoadFromFile(const std::string& fileName) = 0;
};

// A drawing surface: the table or a scoreboard strip.
class ICanvas {
public:
    virtual ~ICanvas() = default;
    // Places a picture unscaled with its top-left corner at (x, y).
    virtual void Draw(int x, int y, const IPicture& picture) = 0;
    // The same for a corner between pixels: at the nearest pixel, unless the surface has finer
    // pixels than the table and can place the picture closer.
    virtual void DrawAt(double x, double y, const IPicture& picture) {
        Draw(RoundHalfEven(x), RoundHalfEven(y), picture);
    }
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    // Outline in the pen colour, filled with the brush colour; closed in any case.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // The same with corners between pixels: each at the nearest pixel, unless the surface has
    // finer pixels than the table.
    virtual void PolygonAt(std::span<const TPointD> points) {
        std::vector<TPoint> pixels;
        for (const TPointD& p : points) pixels.push_back({RoundHalfEven(p.X), RoundHalfEven(p.Y)});
        Polygon(pixels);
    }
    // From (x1, y1) to (x2, y2), the right and bottom edges excluded.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
};

enum class TTimerId { Timer1, Timer2 };

// What the game's drawing side needs: new pictures and the surfaces they go on. The desktop
// window implements it with the toolkit's pictures, the headless window with its own.
class ISurfaces {
public:
    virtual ~ISurfaces() = default;

    virtual std::unique_ptr<IPicture> NewPicture() = 0;
    virtual ICanvas& TableCanvas() = 0;
    // base1 for player 0, base2 for player 1.
    virtual ICanvas& StripCanvas(int player) = 0;
};

// What only the main window can do for the rules: its timers, the force control's enabled
// state and its closing. Everything the window shows of the game it learns from the game's
// events. The desktop window implements it; tests fake it.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;

    // Switching on a timer that is already on changes nothing.
    virtual void SetTimerEnabled(TTimerId timer, bool enabled) = 0;

    virtual void SetForceEnabled(bool enabled) = 0;

    // Closes the main window, which ends the program.
    virtual void Close() = 0;
};

}  // namespace game
