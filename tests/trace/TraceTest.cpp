// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../game/WholeGamePlayer.h"
#include "RunTrace.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunTrace;

// Replays command scripts through a trace session and checks what it prints. Scripts run through
// RunTrace, Golden condenses the output, and the result is compared with a stored text; the tool
// tests look for single lines in the raw output instead. The whole-game script is itself produced
// by one test and replayed by the golden suite, so a new script has to be written before its
// golden file. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Golden form of a trace: every line as it is, except runs of tick lines, which are summed up
// by their count and a 64-bit FNV-1a hash of their bytes. Every bit still counts; the files
// stay readable.
std::string Golden(const std::string& output) {
    std::istringstream in(output);
    std::ostringstream golden;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    int ticks = 0;
    // Ends a run of ticks: writes its summary, then puts hash and count back to their start
    // values, so equal runs give equal hashes wherever they stand. With no ticks pending it writes
    // nothing, so it can be called before any other line.
    const auto flush = [&] {
        if (ticks == 0) return;
        char line[80];
        std::snprintf(line, sizeof line, "# %d ticks, fnv1a %016llx\n", ticks,
                      static_cast<unsigned long long>(hash));
        golden << line;
        hash = 0xcbf29ce484222325ULL;
        ticks = 0;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("{\"event\":\"tick\"")) {
            // getline has dropped the newline; it is put back so that the hash covers the whole
            // line.
            for (const char c : line + "\n")
                hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
            ++ticks;
            continue;
        }
        // The summary goes out before the line that ended the run, which keeps the golden text in
        // the order of the trace.
        flush();
        golden << line << "\n";
    }
    // A trace may end in ticks, with no later line to bring their summary out.
    flush();
    return golden.str();
}

// The parameter is the base name two files share: "pot" stands for the script pot.trace and the
// expected text pot.golden.
class GoldenTraceTest : public ::testing::TestWithParam<std::string> {};

// Whole shots pinned bit for bit. BILLIARDS_UPDATE_GOLDEN=1 writes the files anew.
TEST_P(GoldenTraceTest, ReproducesTheGoldenTrace) {
    const fs::path dir = fs::path(BILLIARDS_GOLDEN_DIR);
    const std::string golden = Golden(RunTrace(ReadFile(dir / (GetParam() + ".trace"))));
    const fs::path expected = dir / (GetParam() + ".golden");
    if (std::getenv("BILLIARDS_UPDATE_GOLDEN")) {
        std::ofstream(expected, std::ios::binary) << golden;
        // Skipping leaves the test here, so a run that rewrites the files is not reported as a
        // pass.
        GTEST_SKIP() << "written " << expected;
    }
    EXPECT_EQ(golden, ReadFile(expected));
}

// The whole-game script is the test player's game against the computer: player 1 aims, the
// computer answers in each "run", from the break to the winner window. BILLIARDS_UPDATE_GOLDEN=1
// writes it anew; its answers are pinned above.
TEST(WholeGameScriptTest, IsThePlayersGameAgainstTheComputer) {
    const fs::path here = fs::current_path();
    fs::current_path(BILLIARDS_PICTURES_DIR);
    std::ostringstream answers;
    std::string script = "# Player 1 against the computer, from the break to the winner window.\n";
    {
        trace::TTraceSession session(answers);
        session.Start();
        // Recording and playing are one step, so the script holds exactly the commands the session
        // was given, in their order.
        const auto command = [&](const std::string& line) {
            script += line + "\n";
            session.Execute(line);
        };
        for (const char* line :
             {"name 1 Anna", "name 2 Computer", "computer on", "force 25", "key space", "run"})
            command(line);
        // Each aim is worked out from the state the last run left. The bound stops a game that
        // does not finish: shots 0 to 500, at most 501 after the break.
        for (int shot = 0; session.GameState().Phase != game::phGameOver && shot <= 500; ++shot) {
            const auto aim = testing_support::PlayerShot(session.GameState(), shot);
            command("press " + std::to_string(aim.X) + " " + std::to_string(aim.Y));
            command("force " + std::to_string(aim.Force));
            command("key space");
            command("run");
        }
        // Written but not executed here; it makes a replay of the script end by asking for the
        // final state.
        script += "state\n";
    }
    // The folder is put back before the golden path is used, so a relative path resolves from
    // where the program started.
    fs::current_path(here);
    const fs::path file = fs::path(BILLIARDS_GOLDEN_DIR) / "whole-game.trace";
    if (std::getenv("BILLIARDS_UPDATE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << script;
        GTEST_SKIP() << "written " << file;
    }
    EXPECT_EQ(script, ReadFile(file));
}

INSTANTIATE_TEST_SUITE_P(Shots, GoldenTraceTest,
                         ::testing::Values("lone-ball", "break", "pot", "cue-ball-pot",
                                           "computer-turn", "whole-game"));

// Reads the first number of the first ball. The key "balls":[[ is 10 characters long, hence the
// offset, and strtod stops where the number ends. The line must hold the key.
double FirstBallX(const std::string& stateLine) {
    const auto at = stateLine.find("\"balls\":[[");
    return std::strtod(stateLine.c_str() + at + 10, nullptr);
}

TEST(TraceToolTest, ALoneBallRestsAt239_32AndTheTwentiethTickEndsTheShot) {
    const std::string out = RunTrace(ReadFile(fs::path(BILLIARDS_GOLDEN_DIR) / "lone-ball.trace"));
    EXPECT_NE(out.find("{\"event\":\"end\",\"t\":500,\"phase\":\"aiming\""), std::string::npos)
        << out;
    // Twenty ticks reaching t 500 are 25 apart, so one tick too many would carry t 525.
    EXPECT_EQ(out.find("\"t\":525"), std::string::npos);
    const std::string state = out.substr(out.rfind("{\"event\":\"state\""));
    EXPECT_NEAR(FirstBallX(state), 239.32, 1e-9);
}

TEST(TraceToolTest, AnswersEveryCommandAsItsProtocolSays) {
    const std::string out = RunTrace(
        "# a comment\n\nforce 40\nforce 25\nstate\nfly away\nname 1 <b>\"Anna\"</b>\nball 12 0 0 0 "
        "0\n"
        "computer on\nwait 1000\nstate\nkey escape\nstate\n");
    // The comment, the empty line and the two force commands print nothing, so the first line is
    // already the answer to "state".
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    EXPECT_NE(line.find("\"shotForce\":25"), std::string::npos) << line;  // 40 is kept to 25
    EXPECT_NE(line.find("\"forcePosition\":25"), std::string::npos);
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"event\":\"error\",\"message\":\"bad command: fly away\"}");
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"event\":\"error\",\"message\":\"bad command: ball 12 0 0 0 0\"}");
    std::getline(lines, line);  // no timer runs: waiting delivers nothing
    EXPECT_NE(line.find("\"names\":[\"<b>\\\"Anna\\\"</b>\",\"Player 2\"]"), std::string::npos)
        << line;
    EXPECT_NE(line.find("\"vsComputer\":true"), std::string::npos);
    std::getline(lines, line);
    // The script has one more "state" after the escape key, which must stay unanswered.
    EXPECT_EQ(line, "{\"event\":\"exit\"}");
    EXPECT_FALSE(std::getline(lines, line));  // nothing after the end
}

TEST(TraceToolTest, APictureThatCannotBeReadIsAnErrorAndTheHalfLaidTableTakesNoShot) {
    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("billiards-trace-missing-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(BILLIARDS_PICTURES_DIR))
        fs::copy_file(entry.path(), folder / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    fs::remove(folder / "b3.bmp");
    const std::string out = RunTrace("key space\nrun\nstate\n", folder);
    const std::string expected = "{\"event\":\"error\",\"message\":\"Cannot open file \\\"" +
                                 (folder / "b3.bmp").string() +
                                 "\\\". No such file or directory\"}";
    EXPECT_EQ(out.substr(0, out.find('\n')), expected);
    EXPECT_EQ(out.find("{\"event\":\"tick\""), std::string::npos) << out;

    fs::remove_all(folder);
}

}  // namespace

namespace {

// The `end` and `ai` answers of a script, in order, each as "kind@t" (an end with its player).
std::string Turns(const std::string& out) {
    std::string turns;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const bool end = line.starts_with("{\"event\":\"end\"");
        if (!end && !line.starts_with("{\"event\":\"ai\"")) continue;
        const auto t = line.find("\"t\":") + 4;
        turns += (turns.empty() ? "" : " ") + std::string(end ? "end" : "ai") + "@" +
                 line.substr(t, line.find(',', t) - t);
        if (end) turns += "/" + line.substr(line.find("\"player\":") + 9, 1);
    }
    return turns;
}

}  // namespace

// A person's strike in the computer's turn is that turn's shot: the computer's steps end there,
// so it neither strikes the rolling ball again nor plays the next player's turn.
TEST(TraceToolTest, AStrikeInTheComputersTurnEndsItsSteps) {
    struct Case {
        const char* what;
        const char* script;
        const char* turns;
    };
    for (const Case& c : {
             Case{"a second strike in the computer's turn",
                  "computer on\nforce 25\nkey space\nwait 3600\nkey space\nrun\n",
                  "end@3500/1 end@7875/0"},
             Case{"the computer taking a person's shot",
                  "friction 1\ncomputer on\nforce 25\nkey space\nwait 650\nforce 2\nkey space\n"
                  "wait 1300\n",
                  "end@600/1 end@725/0"},
         }) {
        EXPECT_EQ(Turns(testing_support::RunTrace(c.script)), c.turns) << c.what;
    }
    // Untouched, the computer's turn runs its three steps and strikes once.
    EXPECT_EQ(Turns(testing_support::RunTrace("friction 1\ncomputer on\nforce 25\nkey space\n"
                                              "wait 1200\n")),
              "end@600/1 ai@800 ai@1000 ai@1200");
}
