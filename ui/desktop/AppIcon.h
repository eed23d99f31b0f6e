// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace ui {

// The program's icon: a cue ball and a red ball on green cloth inside a wooden rail. Up to
// 32 pixels (the window icon's size) it is drawn in at most 16 flat colours so that it stays
// crisp; larger it is drawn with smooth edges. Returned as ARGB32, size × size pixels,
// transparent at the rounded corners.
QImage AppIconImage(int size);

}  // namespace ui
