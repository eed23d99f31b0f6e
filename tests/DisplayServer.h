// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests of the real program need a display server (Xvfb, weston). Where it is not
// installed, as in a distribution's build chroot, they are skipped with the reason; the test
// command sets BILLIARDS_REQUIRE_DISPLAY_TESTS=1, so that there they fail instead and can
// never be skipped unnoticed.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace display_tests {

inline bool Required() {
    const char* required = std::getenv("BILLIARDS_REQUIRE_DISPLAY_TESTS");
    return required && std::string_view(required) == "1";
}

// Whether PATH holds the program, as execvp would find it.
inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        if (folder.empty()) folder = ".";
        if (access((std::string(folder) + "/" + program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

// The one line said when the server is missing.
inline std::string Missing(const std::string& server) {
    return server + " is not installed" +
           (Required() ? ", and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 requires this test"
                       : ": skipped (BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes this a failure)");
}

}  // namespace display_tests
