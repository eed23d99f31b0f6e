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
