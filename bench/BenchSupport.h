// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace bench {

// The game reads its pictures from the working directory.
inline void EnterPicturesFolder() {
    static const bool entered = [] {
        std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
        return true;
    }();
    (void)entered;
}

}  // namespace bench
