// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool's edges: the clock's limit, text that is not UTF-8, numbers beyond the finite,
// and settings far outside any sensible range.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "RunTrace.h"
#include "game/GameState.h"
#include "tools/trace/Json.h"

namespace {

using testing_support::RunTrace;

std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An independent check of UTF-8, by the table of well-formed byte sequences.
bool ValidUtf8(const std::string& text) {
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char b = at(i);
        std::size_t n;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b <= 0x7F) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + n >= text.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char c = at(i + k);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
        }
        i += n + 1;
    }
    return true;
}

TEST(TraceClockTest, AWaitPastTheClockLimitIsAnErrorAndMovesNothing) {
    const auto lines = Lines(RunTrace("key space\nwait 9223372036854775807\nwait -1\nwait 25\n"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "{\"event\":\"error\",\"message\":\"wait past the clock's limit: "
              "9223372036854775807\"}");
    EXPECT_EQ(lines[1], "{\"event\":\"error\",\"message\":\"bad command: wait -1\"}");
    // The refused wait left the clock at 0: the first tick falls due at 25.
    EXPECT_EQ(lines[2].rfind("{\"event\":\"tick\",\"t\":25,", 0), 0u) << lines[2];

    // A fresh session: up to the limit, and one past it.
    const std::string limit = std::to_string(headless::TTimerDriver::ClockLimit);
    const auto atLimit = Lines(RunTrace("wait " + limit + "\nwait 1\nwait 0\nkey space\nrun\n"));
    ASSERT_EQ(atLimit.size(), 2u);
    EXPECT_EQ(atLimit[0], "{\"event\":\"error\",\"message\":\"wait past the clock's limit: 1\"}");
    // A shot struck at the limit cannot roll: no tick may fall due past it.
    EXPECT_EQ(atLimit[1], "{\"event\":\"limit\"}");
}

TEST(TraceJsonTest, TextThatIsNotUtf8HasEachBadByteReplaced) {
    const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        std::string text, json;
    };
    for (const Case& c : std::vector<Case>{
             {"Анна 😀 \"x\"\\", "\"Анна 😀 \\\"x\\\"\\\\\""},
             {"\xFF\xFE", "\"" + bad + bad + "\""},
             {"ab\xC3", "\"ab" + bad + "\""},                            // cut short at the end
             {"\xC3(", "\"" + bad + "(\""},                              // cut short before ASCII
             {"\xC0\xAF", "\"" + bad + bad + "\""},                      // overlong '/'
             {"\xE0\x80\xAF", "\"" + bad + bad + bad + "\""},            // overlong, three bytes
             {"\xED\xA0\x80", "\"" + bad + bad + bad + "\""},            // a surrogate
             {"\xF4\x90\x80\x80", "\"" + bad + bad + bad + bad + "\""},  // past U+10FFFF
             {std::string("a\0b\x1F", 4), "\"a\\u0000b\\u001f\""},
         }) {
        const std::string json = trace::JsonString(c.text);
        EXPECT_EQ(json, c.json);
        EXPECT_TRUE(ValidUtf8(json)) << c.json;
    }

    // Through the tool: a name, and a bad command echoed in its error.
    const std::string out = RunTrace("name 1 \xFF\xC3\nfly \xE0\x80\nstate\n");
    EXPECT_TRUE(ValidUtf8(out)) << out;
    EXPECT_NE(out.find("\"message\":\"bad command: fly " + bad + bad + "\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("\"names\":[\"" + bad + bad + "\","), std::string::npos) << out;
}

TEST(TraceJsonTest, EveryPrintedNumberReadsBackToTheSameBits) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double value : {0.0, -0.0, 0.1, 239.32, 5e-324, -2.2250738585072014e-308,
                               1.7976931348623157e308, inf, -inf}) {
        double back = 0;
        ASSERT_TRUE(trace::ReadNumber(trace::JsonNumber(value), back)) << value;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value))
            << trace::JsonNumber(value);
    }
    double back = 0;
    ASSERT_TRUE(trace::ReadNumber(trace::JsonNumber(std::nan("")), back));
    EXPECT_TRUE(std::isnan(back));
    // Beyond the range of a double, as any reading of decimals saturates it.
    for (const auto& [text, value] : {std::pair{"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0.0}}) {
        ASSERT_TRUE(trace::ReadNumber(text, back)) << text;
        EXPECT_EQ(back, value) << text;
    }
    for (const char* text : {"", "1e", "0x1p3", "1,5", " 1", "nul"})
        EXPECT_FALSE(trace::ReadNumber(text, back)) << text;

    // The tool takes back what it printed.
    const auto lines = Lines(RunTrace("restitution 1e999\nfriction null\nstate\n"));
    ASSERT_EQ(lines.size(), 1u) << lines[0];
    EXPECT_NE(lines[0].find("\"friction\":null,\"restitution\":1e999,"), std::string::npos)
        << lines[0];
}

// Every number a line prints is finite, but for the winner's place when there is none.
bool AllFinite(const std::string& line) {
    std::string rest = line;
    for (std::size_t at; (at = rest.find("\"winner\":null")) != std::string::npos;)
        rest.erase(at, 13);
    return rest.find("null") == std::string::npos && rest.find("e999") == std::string::npos;
}

TEST(TraceSettingsTest, ExtremeRestitutionOrFrictionLeavesEveryValueFiniteAndTheShotEnds) {
    // Each shot breaks the rack at full force; the second is played by the next player.
    for (const char* setting : {"restitution 1e308", "restitution -1e308", "restitution 1e154",
                                "friction -1e308", "friction 1e308"}) {
        const std::string script =
            std::string(setting) + "\nforce 25\nkey space\nrun\nkey space\nrun\nstate\n";
        const auto lines = Lines(RunTrace(script));
        int ends = 0;
        for (const std::string& line : lines) {
            EXPECT_TRUE(AllFinite(line)) << setting << ": " << line;
            EXPECT_NE(line, "{\"event\":\"limit\"}") << setting;
            if (line.starts_with("{\"event\":\"end\"")) ++ends;
            if (!AllFinite(line)) break;
        }
        ASSERT_FALSE(lines.empty());
        const std::string& state = lines.back();
        EXPECT_NE(state.find("\"timer1\":false"), std::string::npos) << setting << ": " << state;
        // Both shots end, unless the first emptied the table.
        EXPECT_TRUE(ends == 2 || state.find("\"phase\":\"gameover\"") != std::string::npos)
            << setting << ": " << ends << " ends";
    }
}

TEST(TraceEndTest, AGameThatEndsLevelIsAnsweredAsADraw) {
    // Every object ball off the table: the shot that ends next ends the game, at 0 : 0 a draw.
    std::string script;
    for (int i = 2; i <= game::BallCount; ++i)
        script += "ball " + std::to_string(i) + " 0 260 0 0\n";
    const auto ends = [](const std::string& out) {
        std::vector<std::string> found;
        for (const std::string& line : Lines(out))
            if (line.rfind("{\"event\":\"end\"", 0) == 0) found.push_back(line);
        return found;
    };
    const auto draw = ends(RunTrace(script + "key space\nrun\n"));
    ASSERT_EQ(draw.size(), 1u);
    EXPECT_NE(draw[0].find("\"phase\":\"gameover\""), std::string::npos) << draw[0];
    EXPECT_NE(draw[0].find("\"winner\":{\"draw\":true}}"), std::string::npos) << draw[0];
}

}  // namespace
