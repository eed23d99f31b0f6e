// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace trace {

// A double written so that it reads back to the same bits; JSON has no infinity or NaN, so
// those are written as 1e999, -1e999 and null.
std::string JsonNumber(double value);
std::string JsonString(std::string_view text);

}  // namespace trace
