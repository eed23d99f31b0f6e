// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool's edges: the clock's limit, the events one wait delivers, lines too long, text
// that is not UTF-8, numbers beyond the finite, and settings far outside any sensible range.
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
#include "tools/trace/TraceSession.h"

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

// The clock of each tick answered, and -1 for each `limit`, in order; other answers left out.
std::vector<std::int64_t> TicksAndLimits(const std::string& out) {
    const std::string tick = "{\"event\":\"tick\",\"t\":";
    std::vector<std::int64_t> found;
    for (const std::string& line : Lines(out)) {
        if (line == "{\"event\":\"limit\"}") found.push_back(-1);
        if (line.starts_with(tick)) found.push_back(std::stoll(line.substr(tick.size())));
    }
    return found;
}

TEST(TraceClockTest, AWaitDeliversNoMoreEventsThanTheLimitAndResumesWhereItStopped) {
    // A limit of 10 events for the test; the break rolls far longer than 21 ticks.
    constexpr std::int64_t limit = 10;
    const auto ticks = [](std::int64_t first, std::int64_t count) {
        std::vector<std::int64_t> t;
        for (std::int64_t k = 0; k < count; ++k) t.push_back(25 * (first + k));
        return t;
    };
    const auto concat = [](std::vector<std::vector<std::int64_t>> parts) {
        std::vector<std::int64_t> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Stopped by the limit, the clock stays at the tenth tick: nothing falls due in `wait 0`,
    // the next tick in `wait 25`; `run` answers its limit the same way.
    EXPECT_EQ(TicksAndLimits(RunTrace("force 25\nkey space\nwait 4611686018427387903\nwait 0\n"
                                      "wait 25\nrun\n",
                                      BILLIARDS_PICTURES_DIR, limit)),
              concat({ticks(1, 10), {-1}, ticks(11, 1), ticks(12, 10), {-1}}));
    // Exactly the limit, and nothing more due: the wait is whole and the clock at its end.
    EXPECT_EQ(TicksAndLimits(RunTrace("force 25\nkey space\nwait 260\nwait 14\nwait 1\n",
                                      BILLIARDS_PICTURES_DIR, limit)),
              concat({ticks(1, 10), ticks(11, 1)}));
}

TEST(TraceLineTest, ALineOverTheLimitIsRefusedWithItsBeginningAndTheNextLineRuns) {
    constexpr std::size_t max = trace::MaxLineBytes;
    const std::string name = "name 1 " + std::string(max - 7, 'A');
    const auto lines = Lines(RunTrace(name + "\nstate\n"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"names\":[\"" + name.substr(7) + "\","), std::string::npos);

    const std::string cyrillic = "name 1 " + [] {
        std::string text;
        for (int k = 0; k < 40; ++k) text += "Я";
        return text;
    }();
    struct Case {
        std::string line, beginning;
    };
    for (const Case& c : std::vector<Case>{
             {name + "A", name.substr(0, 64)},
             {std::string(3 * max, 'x'), std::string(64, 'x')},
             {cyrillic + std::string(max, 'x'), cyrillic.substr(0, 63)},  // not cut inside a Я
         }) {
        for (const std::string& after : {std::string("\nstate\n"), std::string()}) {
            const auto out = Lines(RunTrace(c.line + after));
            ASSERT_EQ(out.size(), after.empty() ? 1u : 2u);
            EXPECT_EQ(out[0], "{\"event\":\"error\",\"message\":\"line longer than " +
                                  std::to_string(max) + " bytes: " + c.beginning + "…\"}");
            if (!after.empty()) {
                EXPECT_TRUE(out[1].starts_with("{\"event\":\"state\""));
            }
        }
    }

    // Reading a long line holds no more than the longest line taken, grown by doubling.
    std::istringstream in(std::string(4 * max, 'x') + "\nstate");
    std::string line;
    EXPECT_EQ(trace::ReadLine(in, line), trace::TLineRead::TooLong);
    EXPECT_LE(line.capacity(), 2 * max);
    EXPECT_EQ(trace::ReadLine(in, line), trace::TLineRead::Read);
    EXPECT_EQ(line, "state");
    EXPECT_EQ(trace::ReadLine(in, line), trace::TLineRead::End);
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

TEST(TraceKeyTest, HomeAndItsCodeChooseAPotThatTheStrikeDrops) {
    // Ball 2 on the diagonal before the top-left pocket, the cue ball behind it.
    for (const char* key : {"home", "36", "end", "35"}) {
        SCOPED_TRACE(key);
        const auto lines =
            Lines(RunTrace(std::string("ball 1 250 250 0 0\nball 2 150 150 0 0\nkey ") + key +
                           "\nkey return\nkey 13\nkey space\nrun\n"));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("\"score\":[1,0]"), std::string::npos) << lines.back();
    }
}

}  // namespace
