// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QStringList>

namespace ui {

// Qt keeps these substitutes for the whole process and tries them in list order when the named
// family is missing, so the closest face comes first.
void MapFonts() {
    QFont::insertSubstitutions(SansSerif, QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions(TimesNewRoman,
                               QStringList{"Liberation Serif", "Tinos", "DejaVu Serif"});
    QFont::insertSubstitutions(TempusSans, QStringList{"Comfortaa", "DejaVu Sans"});
}

QFont MakeFont(const char* family, int pixelHeight, int styles) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    // The styles are bits that combine: fsBold | fsItalic is 3, which turns on both, while 3 &
    // fsUnderline is 0.
    font.setBold(styles & fsBold);
    font.setItalic(styles & fsItalic);
    font.setUnderline(styles & fsUnderline);
    return font;
}

}  // namespace ui
