// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "game/Events.h"

namespace {

using testing_support::TGameTest;

// Each event as one short word with its values, so a sequence reads as a line of text.
std::string Describe(const game::TGameEvent& event) {
    std::ostringstream out;
    std::visit(game::TOverloaded{
                   [&](const game::TNewGame&) { out << "new"; },
                   [&](const game::TNamesChanged&) { out << "names"; },
                   [&](const game::TCueAimed&) { out << "aim"; },
                   [&](const game::TForceSet& e) { out << "force" << e.Force; },
                   [&](const game::TShotStruck& e) {
                       out << "struck" << int{e.Player} << "/" << e.Force
                           << (e.ByComputer ? "c" : "");
                   },
                   [&](const game::TBallPotted& e) {
                       out << "pot" << e.Ball << "/" << int{e.Player} << "/" << int{e.Count};
                   },
                   [&](const game::TCueBallLost& e) { out << "lost" << int{e.Player}; },
                   [&](const game::TGameOver& e) {
                       out << (e.Draw ? std::string("draw") : "won" + std::to_string(e.Winner));
                   },
                   [&](const game::TShotEnded& e) {
                       out << "end" << int{e.Shooter} << (e.TurnKept ? "kept" : "passed")
                           << int{e.NextPlayer};
                   },
               },
               event);
    return out.str();
}

class TRecorder : public game::IGameListener {
public:
    void OnGameEvent(const game::TGameEvent& event) override {
        if (!Line.empty()) Line += ' ';
        Line += Describe(event);
    }
    std::string Line;
};

class EventsTest : public TGameTest {
protected:
    void SetUp() override {
        Game.AddListener(Recorder);
        Start();
        ClearTable();
    }
    TRecorder Recorder;
};

TEST_F(EventsTest, AShotReportsWhatHappensInItsOrder) {
    struct Case {
        const char* what;
        int objectBalls;      // dropping into the bottom-right pocket in the first tick
        bool cueBall;         // dropping into the top-left pocket in the first tick
        bool lastBall;        // whether a ball is left on the table after them
        std::uint8_t score1;  // player 2's count before the shot
        const char* events;
    };
    for (const Case c : {
             Case{"a miss passes the turn", 0, false, true, 0, "struck0/2 end0passed1"},
             {"a pot keeps it", 1, false, true, 0, "struck0/2 pot2/0/1 end0kept0"},
             {"two pots", 2, false, true, 0, "struck0/2 pot2/0/1 pot3/0/2 end0kept0"},
             {"a lost cue ball passes it", 0, true, true, 0, "struck0/2 lost0 end0passed1"},
             {"a pot and a lost cue ball", 1, true, true, 0,
              "struck0/2 lost0 pot2/0/1 end0passed1"},
             {"the last ball wins", 1, false, false, 0, "struck0/2 pot2/0/1 won0 end0kept0"},
             {"a draw", 1, false, false, 1, "struck0/2 pot2/0/1 draw end0kept0"},
             {"a loss to a higher count", 0, false, false, 1, "struck0/2 won1 end0passed1"},
         }) {
        Game.NewGame();
        ClearTable();
        S().Score = {0, c.score1};
        Recorder.Line.clear();

        S().Force = 2;
        Game.Command(game::TCommand::Strike);
        Ball(1).SetSpeed(c.cueBall ? 1 : 0, 0);
        if (c.cueBall) Ball(1).SetPos({30, 30});
        for (int k = 0; k < c.objectBalls; ++k) {
            Ball(2 + k).SetPos({770, 490});
            Ball(2 + k).SetSpeed(1, 0);
        }
        if (c.lastBall) Ball(11).SetPos({400, 260});
        RollToEnd();
        EXPECT_EQ(Recorder.Line, c.events) << c.what;
    }
}

TEST_F(EventsTest, TheCueReportsItsDirectionOnlyWhenItTurns) {
    Recorder.Line.clear();
    Game.Command(game::TCommand::TurnLeft);
    Game.Command(game::TCommand::TurnAround);
    Game.Command(game::TCommand::None);  // not a key of the game: nothing
    Game.AimAt({215, 100});              // straight above the cue ball: laid back along +x
    Game.AimAt({400, 260});              // along +x again: no change
    EXPECT_EQ(Recorder.Line, "aim aim aim");
    EXPECT_DOUBLE_EQ(S().Cue.DirX(), 1);

    // The computer's two steps before its strike: laid back, then turned at its target.
    S().VsComputer = true;
    Ball(11).SetPos({400, 100});
    Game.Command(game::TCommand::TurnRight);
    Recorder.Line.clear();
    S().AiStep = 1;
    S().ShotForce = 2;
    Game.ComputerStep();
    Game.ComputerStep();
    Game.ComputerStep();
    EXPECT_EQ(Recorder.Line.substr(0, 16), "aim aim struck0/");
    EXPECT_EQ(Recorder.Line.back(), 'c');
}

TEST_F(EventsTest, ANewGameAndNamesAreReportedAndARemovedListenerHearsNothing) {
    Recorder.Line.clear();
    Game.SetNames({"Anna", "Boris"});
    Game.NewGame();
    EXPECT_EQ(Recorder.Line, "names new");
    EXPECT_EQ(S().Names[0], "Anna");  // kept over the new game

    Game.RemoveListener(Recorder);
    Game.NewGame();
    Game.Command(game::TCommand::TurnLeft);
    EXPECT_EQ(Recorder.Line, "names new");
}

}  // namespace
