// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Json.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace trace {

// Writes numbers and strings as JSON text and reads the numbers back. JSON has no NaN or infinity,
// so JsonNumber writes null and 1e999 for them, and ReadNumber must keep turning exactly those
// back. JsonString walks its input one UTF-8 sequence at a time, with Utf8Length deciding what is
// copied and what is replaced, so the result is valid UTF-8 whatever bytes come in.
std::string JsonNumber(double value) {
    if (std::isnan(value)) return "null";
    if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
    char buffer[64];
    // Gives the shortest text that reads back as the same double, at most 24 characters, so the
    // buffer cannot run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ReadNumber(std::string_view text, double& value) {
    if (text == "null") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Trailing characters fail here, though value may already be changed: 1.5x leaves 1.5 in it.
    // Empty text passes this test and is refused by the error code below.
    if (result.ptr != end) return false;
    if (result.ec == std::errc()) return true;
    if (result.ec != std::errc::result_out_of_range) return false;
    // Beyond the range: the C locale's reading saturates it, as 1e999 to infinity.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    // strtod_l needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    value = strtod_l(copy.c_str(), nullptr, c);
    return true;
}

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
    // Reads without a bounds check, so text must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, below the 0x800 least for three bytes, and ED A0 80 decodes to the
    // surrogate 0xD800; both give 0.
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8Length(text.substr(at));
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
            // Skipping one byte only lets reading resume at the next valid character: E2 82 41
            // becomes two replacement characters and then A.
            ++at;
            continue;
        }
        if (length > 1) {
            out += text.substr(at, length);
            at += length;
            continue;
        }
        const char c = text[at++];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace trace
