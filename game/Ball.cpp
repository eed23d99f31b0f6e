// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ball.h"

#include <algorithm>
#include <cmath>

#include "Layout.h"

namespace game {

namespace {
double Bounded(double v) {
    return std::isnan(v) ? 0 : std::clamp(v, -MaxVelocity, MaxVelocity);
}
}  // namespace

void TBall::Init(IMainWindow& window, const std::string& SpriteFile, TPointD spot) {
    SetPos(spot);
    SetSpeed(0, 0);
    Sprite = window.NewPicture();
    Sprite->SetTransparent(true);
    Sprite->LoadFromFile(SpriteFile);
}

void TBall::SetSpeed(double VX, double VY) {
    VelX = Bounded(VX);
    VelY = Bounded(VY);
}

void TBall::Pot(IMainWindow& window, const std::array<std::uint8_t, 2>& Score,
                std::uint8_t CurrentPlayer) {
    SetSpeed(0, 0);
    SetPos({static_cast<double>(ParkStart + ParkStep * Score[0]),
            static_cast<double>(ParkStart + ParkStep * Score[1])});
    if (CurrentPlayer > 1 || !Sprite) return;
    window.StripCanvas(CurrentPlayer).Draw(StripSlot * Score[CurrentPlayer], 0, *Sprite);
}

void TBall::Draw(ICanvas& canvas, int BallRadius) const {
    if (!Sprite) return;
    canvas.DrawAt(PosX - BallRadius, PosY - BallRadius, *Sprite);
}

}  // namespace game
