// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace trace {

// A double written so that it reads back to the same bits; JSON has no infinity or NaN, so
// those are written as 1e999, -1e999 and null.
std::string JsonNumber(double value);
// Reads a number as the commands take it: whatever JsonNumber writes, back to the same bits,
// and any decimal number, one beyond the range of a double becoming infinity or zero.
bool ReadNumber(std::string_view text, double& value);
// Text that is not valid UTF-8 has each bad byte replaced by U+FFFD, so that every answer is
// valid UTF-8.
std::string JsonString(std::string_view text);

}  // namespace trace
