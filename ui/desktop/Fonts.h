// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace ui {

// The windows name faces that Linux does not have; these map them to close free faces
// (Liberation Sans and Serif, Comfortaa for the decorative one).
void MapFonts();

enum TFontStyle { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// A font by family and character height in pixels.
QFont MakeFont(const char* family, int pixelHeight, int styles = fsNone);

inline constexpr const char* SansSerif = "MS Sans Serif";
inline constexpr const char* TimesNewRoman = "Times New Roman";
inline constexpr const char* TempusSans = "Tempus Sans ITC";

}  // namespace ui
