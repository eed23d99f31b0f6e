// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "tools/trace/TraceSession.h"

namespace testing_support {

// Runs a script in a folder, as the tool runs from its working directory.
inline std::string RunTrace(const std::string& script,
                            const std::filesystem::path& folder = BILLIARDS_PICTURES_DIR,
                            std::int64_t eventLimit = trace::EventLimit) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::ostringstream out;
    {
        trace::TTraceSession session(out, eventLimit);
        session.Start();
        std::istringstream in(script);
        while (session.ExecuteNext(in)) {
        }
    }
    std::filesystem::current_path(here);
    return out.str();
}

}  // namespace testing_support
