// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace game {

// Sine, cosine and arctangent built from +, -, *, / alone, so that they give the same bits on
// every machine: a system maths library may pick a different code path for each processor.
// Within a couple of units in the last place of the true value.
double Sin(double x);
double Cos(double x);
double ArcTan(double x);

}  // namespace game
