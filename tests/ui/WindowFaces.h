// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests that measure the windows' texts need the faces the windows were laid out for
// (fonts-liberation2, fonts-comfortaa): in another face every caption has another size. Where
// one is missing, as in a build chroot with fewer fonts, they are skipped with the reason, as
// the tests that need a display server are, and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes that a
// failure.
#pragma once

#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

#include "../DisplayServer.h"
#include "ui/desktop/Fonts.h"

namespace window_faces {

// The first face the windows ask for that fontconfig does not give, or "".
inline std::string Missing() {
    const struct {
        QFont font;
        const char* face;
    } wanted[] = {{ui::MakeFont(ui::SansSerif, 11), "Liberation Sans"},
                  {ui::MakeFont(ui::TimesNewRoman, 11), "Liberation Serif"},
                  {ui::MakeFont(ui::TempusSans, 11), "Comfortaa"}};
    for (const auto& [font, face] : wanted)
        if (QFontInfo(font).family() != face) return face;
    return "";
}

}  // namespace window_faces

#define SKIP_WITHOUT_WINDOW_FACES()                                                    \
    do {                                                                               \
        const std::string missingFace = window_faces::Missing();                       \
        if (!missingFace.empty()) {                                                    \
            const std::string why = display_tests::Missing("The face " + missingFace); \
            if (display_tests::Required()) FAIL() << why;                              \
            GTEST_SKIP() << why;                                                       \
        }                                                                              \
    } while (false)
