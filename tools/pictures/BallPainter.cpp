// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BallPainter.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double Centre = (TBallPainter::Size - 1) / 2.0;
constexpr int Samples = 8;

struct TVector {
    double X, Y, Z;
};

TVector Normalized(TVector v) {
    const double length = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    return {v.X / length, v.Y / length, v.Z / length};
}

double Dot(TVector a, TVector b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

const TVector Light = Normalized({-0.45, -0.55, 0.70});
const TVector HalfWay = Normalized({Light.X, Light.Y, Light.Z + 1.0});
constexpr TRgb White{255, 255, 255};
constexpr TRgb ClothBounce{40, 140, 80};

}  // namespace

TRgb TBallPainter::Shade(double dx, double dy) const {
    const double nx = dx / Radius;
    const double ny = dy / Radius;
    const TVector normal{nx, ny, std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny))};
    const double diffuse = std::max(0.0, Dot(normal, Light));
    TRgb color = Color * (0.30 + 0.72 * diffuse);
    // A faint green glow from the cloth under the ball, and the lamp's highlight on top.
    color = color + ClothBounce * (0.12 * std::pow(std::max(0.0, ny), 3.0));
    const double shine = std::pow(std::max(0.0, Dot(normal, HalfWay)), 60.0);
    return Mix(color, White, 0.85 * shine);
}

picture::TBitmap TBallPainter::Paint() const {
    // Edges fade to a dark outline, never to the key: the key is cut out exactly.
    const TRgb outline = Color * 0.22;
    const int size = Size * Scale;
    picture::TBitmap bitmap;
    bitmap.Width = size;
    bitmap.Height = size;
    bitmap.Pixels.assign(static_cast<std::size_t>(size) * size, KeyColor);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // The centre of the pixel, in the game's pixels, whose centres are whole numbers.
            const double x = (px + 0.5) / Scale - 0.5;
            const double y = (py + 0.5) / Scale - 0.5;
            TRgb sum{};
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double dx = x - Centre + ((sx + 0.5) / Samples - 0.5) / Scale;
                    const double dy = y - Centre + ((sy + 0.5) / Samples - 0.5) / Scale;
                    if (dx * dx + dy * dy > Radius * Radius) {
                        sum = sum + outline;
                    } else {
                        sum = sum + Shade(dx, dy);
                        ++inside;
                    }
                }
            }
            if (inside == 0) continue;
            std::uint32_t pixel = ToPixel(sum * (1.0 / (Samples * Samples)));
            if (pixel == KeyColor) pixel ^= 0x010000;  // keep the ball solid where it is key-like
            bitmap.Pixels[static_cast<std::size_t>(py) * size + px] = pixel;
        }
    }
    return bitmap;
}

}  // namespace art
