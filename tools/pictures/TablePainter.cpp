// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TablePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Layout.h"

namespace art {

namespace {

// Cushion lines hold ball centres; the rubber itself starts one ball radius further out.
constexpr double BallRadius = game::BallPictureRadius;
constexpr double CushionDepth = 7;
constexpr double CornerPocketRadius = 23;
constexpr double MiddlePocketRadius = 20;
constexpr double HeadStringX = game::CueSpot.X;
constexpr game::TPointD Spots[] = {game::CueSpot, {500, 260}};

constexpr TRgb ClothGreen{22, 116, 62};
constexpr TRgb CushionGreen{12, 74, 39};
constexpr TRgb CushionLight{78, 168, 108};
constexpr TRgb ChalkWhite{226, 236, 222};
constexpr TRgb Pearl{240, 234, 216};
constexpr TRgb PearlRim{120, 96, 64};
constexpr TRgb LinerLeather{46, 32, 24};
constexpr TRgb PocketLip{26, 23, 21};
constexpr TRgb PocketDepth{4, 4, 4};

}  // namespace

TTablePainter::TTablePainter(int scale) : Scale(scale), Rail(game::TableWidth, game::TableHeight) {
    // The cloth edges are the straight cushion lines moved out by a ball radius.
    double left = game::TableWidth, right = 0, top = game::TableHeight, bottom = 0;
    for (const auto& row : game::CushionRows) {
        if (row.DX == 0) {
            left = std::min<double>(left, row.X);
            right = std::max<double>(right, row.X);
        } else if (row.DY == 0) {
            top = std::min<double>(top, row.Y);
            bottom = std::max<double>(bottom, row.Y);
        }
    }
    left -= BallRadius;
    right += BallRadius;
    top -= BallRadius;
    bottom += BallRadius;
    // Sights sit mid-rail at eighths of the long sides and quarters of the short ones.
    const double railX = (left - CushionDepth) / 2;
    const double railY = (top - CushionDepth) / 2;
    for (int k = 1; k < 8; ++k) {
        if (k == 4) continue;  // the middle pocket is there
        const double x = left + (right - left) * k / 8;
        Sights.push_back({x, railY});
        Sights.push_back({x, game::TableHeight - 1 - railY});
        SightAlongX.insert(SightAlongX.end(), 2, true);
    }
    for (int k = 1; k < 4; ++k) {
        const double y = top + (bottom - top) * k / 4;
        Sights.push_back({railX, y});
        Sights.push_back({game::TableWidth - 1 - railX, y});
        SightAlongX.insert(SightAlongX.end(), 2, false);
    }
}

double TTablePainter::Coverage(double signedDistance) const {
    return Clamp01(0.5 - signedDistance * Scale);
}

TRgb TTablePainter::Cloth(double x, double y, double edge) const {
    // Lit from above the middle of the table, falling off toward the rails.
    const double nx = (x - game::TableWidth / 2.0) / (game::TableWidth / 2.0);
    const double ny = (y - game::TableHeight / 2.0) / (game::TableHeight / 2.0);
    double light = 1.10 - 0.18 * (nx * nx + ny * ny);
    light += 0.035 * (Felt.At(x * 0.8, y * 0.8) - 0.5);
    light += 0.05 * (Felt.Fractal(x * 0.025 + 40, y * 0.025, 3) - 0.5);
    // The cushion nose shades the cloth just in front of it.
    light *= 1.0 - 0.15 * std::exp(std::min(edge, 0.0) / 2.5);
    TRgb color = ClothGreen * light;

    color = Mix(color, ChalkWhite, 0.10 * Clamp01(1.0 - std::abs(x - HeadStringX)));
    for (const auto& spot : Spots) {
        const double d = std::hypot(x - spot.X, y - spot.Y);
        color = Mix(color, ChalkWhite, 0.75 * Coverage(d - 2.5));
    }
    return color;
}

TRgb TTablePainter::Cushion(double x, double y, double depth) const {
    const double t = std::clamp(depth, 0.0, CushionDepth);
    // The rubber rolls away from the light toward the rail; its nose catches a thin highlight.
    TRgb color = CushionGreen * (1.0 - 0.30 * t / CushionDepth);
    color = color * (1.0 + 0.04 * (Felt.At(x * 0.8, y * 0.8) - 0.5));
    const double nose = std::exp(-std::pow((t - 1.0) / 0.9, 2.0));
    return Mix(color, CushionLight, 0.45 * nose);
}

double TTablePainter::CushionEdge(double x, double y) const {
    // Ball centres stop on the cushion lines, so the rubber starts a ball radius further out.
    const double rail = BallRadius + CushionDepth;
    const double d = Outline.CushionDistance(x, y, rail);
    return Outline.Contains(x, y) ? -d - BallRadius : d - BallRadius;
}

TRgb TTablePainter::Surface(double x, double y) const {
    const double edge = CushionEdge(x, y);
    const double cloth = Coverage(edge);
    const double rail = Coverage(CushionDepth - edge);
    TRgb color = Cushion(x, y, edge);
    if (cloth > 0) color = Mix(color, Cloth(x, y, edge), cloth);
    if (rail > 0) color = Mix(color, Rail.At(x, y, edge - CushionDepth), rail);
    return color;
}

TRgb TTablePainter::WithDiamonds(TRgb color, double x, double y) const {
    constexpr double HalfLength = 5.5;
    constexpr double HalfWidth = 3.0;
    constexpr int Samples = 4;
    for (std::size_t i = 0; i < Sights.size(); ++i) {
        const double dx = x - Sights[i].X;
        const double dy = y - Sights[i].Y;
        if (std::abs(dx) > HalfLength + 1 || std::abs(dy) > HalfLength + 1) continue;
        TRgb sum{};
        for (int sy = 0; sy < Samples; ++sy) {
            for (int sx = 0; sx < Samples; ++sx) {
                const double u = dx + ((sx + 0.5) / Samples - 0.5) / Scale;
                const double v = dy + ((sy + 0.5) / Samples - 0.5) / Scale;
                const double along = SightAlongX[i] ? u : v;
                const double across = SightAlongX[i] ? v : u;
                const double q = std::abs(along) / HalfLength + std::abs(across) / HalfWidth;
                // Inlaid pearl, lit from the top left, set in a thin dark rim.
                const TRgb pearl = Pearl * (1.0 - 0.08 * (u + v) / HalfLength);
                sum = sum + (q > 1.0 ? color : q > 0.75 ? PearlRim : pearl);
            }
        }
        color = sum * (1.0 / (Samples * Samples));
    }
    return color;
}

TRgb TTablePainter::WithPockets(TRgb color, double x, double y) const {
    constexpr double LinerWidth = 3;
    constexpr double ShadowWidth = 5;
    for (const auto& pocket : game::Pockets) {
        const bool middle = pocket.X == game::TableWidth / 2;
        const double radius = middle ? MiddlePocketRadius : CornerPocketRadius;
        const double dx = x - pocket.X;
        const double dy = y - pocket.Y;
        const double d = std::hypot(dx, dy);
        const double liner = radius + LinerWidth;
        if (d > liner + ShadowWidth) continue;
        const double shadow = Clamp01((liner + ShadowWidth - d) / ShadowWidth);
        color = color * (1.0 - 0.5 * shadow * shadow);
        // The leather liner catches the light on its far side, away from the lamp at top left.
        const double facing = d > 0 ? (dx + dy) / (d * std::sqrt(2.0)) : 0;
        color = Mix(color, LinerLeather * (1.0 + 0.35 * facing), Coverage(d - liner));
        const TRgb hole = Mix(PocketLip, PocketDepth, SmoothStep(0.0, 7.0, radius - d));
        color = Mix(color, hole, Coverage(d - radius));
    }
    return color;
}

picture::TBitmap TTablePainter::Paint() const {
    picture::TBitmap bitmap;
    bitmap.Width = game::TableWidth * Scale;
    bitmap.Height = game::TableHeight * Scale;
    bitmap.Pixels.reserve(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (int py = 0; py < bitmap.Height; ++py) {
        for (int px = 0; px < bitmap.Width; ++px) {
            // The centre of the pixel, in the game's pixels, whose centres are whole numbers.
            const double x = (px + 0.5) / Scale - 0.5;
            const double y = (py + 0.5) / Scale - 0.5;
            TRgb color = Surface(x, y);
            color = WithDiamonds(color, x, y);
            color = WithPockets(color, x, y);
            bitmap.Pixels.push_back(ToPixel(color));
        }
    }
    return bitmap;
}

}  // namespace art
