// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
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
                   [&](const game::TGameReset&) { out << "reset"; },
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
                   [&](const game::TPotOffered& e) {
                       out << "potoffer" << e.Ball << "/" << e.Pocket << "/" << e.Force << "/"
                           << e.Index << "of" << e.Count;
                   },
                   [&](const game::TWhereAsked& e) { out << "where" << e.Ball; },
                   [&](const game::TBallsCollided& e) { out << "hit" << e.Mover << "-" << e.Other; },
                   [&](const game::TCushionHit& e) { out << "cushion" << e.Ball; },
                   [&](const game::TBallDropped& e) { out << "drop" << e.Ball; },
               },
               event);
    return out.str();
}

bool IsContact(const game::TGameEvent& event) {
    return std::holds_alternative<game::TBallsCollided>(event) ||
           std::holds_alternative<game::TCushionHit>(event) ||
           std::holds_alternative<game::TBallDropped>(event);
}

// The rules' events as a line; the balls' contacts, many in a shot, only when asked for, and
// then kept whole as well. Also checks that each report of the cue carries its direction as
// the state has it then.
class TRecorder : public game::IGameListener {
public:
    explicit TRecorder(const game::TGameState& state) : State(state) {}
    void OnGameEvent(const game::TGameEvent& event) override {
        if (IsContact(event)) {
            if (!WithContacts) return;
            Contacts.push_back(event);
        }
        Line += (Line.empty() ? "" : " ") + Describe(event);
        if (const auto* aim = std::get_if<game::TCueAimed>(&event))
            if (aim->DirX != State.Cue.Dir.X || aim->DirY != State.Cue.Dir.Y) Line += "(wrong)";
    }
    std::string Line;
    bool WithContacts = false;
    std::vector<game::TGameEvent> Contacts;

private:
    const game::TGameState& State;
};

class EventsTest : public TGameTest {
protected:
    void SetUp() override {
        Game.AddListener(Recorder);
        Start();
        ClearTable();
    }
    TRecorder Recorder{Game.GameState()};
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

// A ball runs at a resting one, both on to the right cushion, the second into the bottom-right
// pocket: each contact once, in its tick, with the speed it met at and where.
TEST_F(EventsTest, ContactsAreReportedOnceWithTheirSpeedAndPlace) {
    Recorder.WithContacts = true;
    S().Friction = 0;
    const double r = S().BallRadius;
    Ball(1).SetPos({3000, 3200});  // out of the way
    Ball(2).SetPos({500, 300});
    Ball(2).SetSpeed(6, 0);
    Ball(3).SetPos({500 + 2 * r + 3, 300});
    Ball(4).SetPos({765, 485});
    Ball(4).SetSpeed(1, 1);
    Recorder.Line.clear();
    Game.Tick();
    Game.Tick();  // 3 pixels apart, then 3 into each other: met
    EXPECT_EQ(Recorder.Line, "drop4 pot4/0/1 hit2-3");
    const auto& met = std::get<game::TBallsCollided>(Recorder.Contacts.at(1));
    EXPECT_DOUBLE_EQ(met.Speed, 6);
    EXPECT_DOUBLE_EQ(met.Y, 300);
    EXPECT_DOUBLE_EQ(met.X, (Ball(2).X() - Ball(2).VX() + Ball(3).X() - Ball(3).VX()) / 2);
    EXPECT_DOUBLE_EQ(Ball(3).VX(), 6 * (1 + S().Restitution) / 2);  // the physics as before

    Recorder.Line.clear();
    for (int t = 0; t < 200 && Recorder.Line.find("cushion3") == std::string::npos; ++t)
        Game.Tick();
    const auto& hit = std::get<game::TCushionHit>(Recorder.Contacts.back());
    EXPECT_EQ(hit.Ball, 3);
    EXPECT_DOUBLE_EQ(hit.Speed, 6 * (1 + S().Restitution) / 2);
    EXPECT_GT(hit.X, game::FreeZone.Right);
    EXPECT_LT(Ball(3).VX(), 0);
    EXPECT_EQ(Recorder.Line.find("hit"), std::string::npos) << Recorder.Line;
    const auto& drop = std::get<game::TBallDropped>(Recorder.Contacts.at(0));
    EXPECT_DOUBLE_EQ(drop.Speed, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(drop.X, 765);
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

    // Page Down and Page Up aim at a ball; the end of a shot lays a turned cue back along +x.
    Ball(7).SetPos({400, 400});
    Recorder.Line.clear();
    Game.Command(game::TCommand::NextBall);
    EXPECT_EQ(Recorder.Line, "aim");
    Game.Command(game::TCommand::TurnRight);
    Game.Command(game::TCommand::PreviousBall);
    EXPECT_EQ(Recorder.Line, "aim aim aim");
    Recorder.Line.clear();
    S().Force = 2;
    Game.Command(game::TCommand::Strike);
    RollToEnd();
    EXPECT_EQ(Recorder.Line, "struck0/2 aim end0passed1");
    EXPECT_DOUBLE_EQ(S().Cue.DirX(), 1);
    Game.NewGame();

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
    EXPECT_EQ(Recorder.Line, "names reset new");
    EXPECT_EQ(S().Names[0], "Anna");  // kept over the new game

    Game.RemoveListener(Recorder);
    Game.NewGame();
    Game.Command(game::TCommand::TurnLeft);
    EXPECT_EQ(Recorder.Line, "names reset new");
}

}  // namespace
