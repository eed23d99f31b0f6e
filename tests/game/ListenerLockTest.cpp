// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A listener that calls back into the game while it is told an event: a debug build stops at
// once and says why; a release build refuses the call and does no harm. Built both ways.
#include <functional>
#include <string>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

// Calls back into the game on the first event of a kind.
class TMeddler : public game::IGameListener {
public:
    void OnGameEvent(const game::TGameEvent& event) override {
        if (Done || !std::holds_alternative<game::TShotStruck>(event)) return;
        Done = true;
        Meddle();
    }
    std::function<void()> Meddle;
    bool Done = false;
};

class ListenerLockTest : public TGameTest {
protected:
    void SetUp() override {
        Start();
        ClearTable();
        Game.AddListener(Meddler);
    }
    TMeddler Meddler;
};

#ifdef NDEBUG

TEST_F(ListenerLockTest, AReleaseBuildIgnoresTheCallAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(game::TGame&)> call;
    };
    for (const Case& c : {
             Case{"a second strike", [](game::TGame& g) { g.Command(game::TCommand::Strike); }},
             Case{"a turn of the cue", [](game::TGame& g) { g.TurnCue(1); }},
             Case{"a new game", [](game::TGame& g) { g.NewGame(); }},
             Case{"a tick", [](game::TGame& g) { g.Tick(); }},
             Case{"a friction", [](game::TGame& g) { g.SetFriction(5); }},
         }) {
        Game.NewGame();
        ClearTable();
        Meddler.Done = false;
        Meddler.Meddle = [&] { c.call(Game); };
        Strike(10);
        EXPECT_EQ(S().Phase, game::phRolling) << c.what;
        EXPECT_EQ(Ball(1).VX(), 10) << c.what;  // the one strike, untouched
        EXPECT_EQ(S().Friction, game::DefaultFriction) << c.what;
        EXPECT_EQ(S().Cue.DirX(), 1) << c.what;
        RollToEnd();
        EXPECT_EQ(S().CurrentPlayer, 1) << c.what;
    }
}

// A listener that removes itself, or another, while it is told is not told again, and the
// others hear every event once.
TEST_F(ListenerLockTest, AListenerRemovedWhileTheGameReportsIsToldNoMore) {
    struct TCounter : game::IGameListener {
        void OnGameEvent(const game::TGameEvent&) override { ++Heard; }
        int Heard = 0;
    } before, after;
    Game.RemoveListener(Meddler);
    Game.AddListener(before);
    Game.AddListener(Meddler);
    Game.AddListener(after);
    Meddler.Meddle = [&] {
        Game.RemoveListener(Meddler);
        Game.RemoveListener(after);
    };
    Strike(2);
    RollToEnd();
    EXPECT_EQ(before.Heard, 3);  // the strike, the cue laid back, the end of the shot
    EXPECT_EQ(after.Heard, 0);
    Game.NewGame();
    EXPECT_EQ(before.Heard, 5);
}

#else

TEST_F(ListenerLockTest, ADebugBuildStopsAtOnceAndSaysWhy) {
    Meddler.Meddle = [this] { Game.Command(game::TCommand::Strike); };
    EXPECT_DEATH(Strike(10), "game: Command called by a listener while the game reports an event");
    Meddler.Meddle = [this] { Game.SetNames({"A", "B"}); };
    EXPECT_DEATH(Strike(10), "game: SetNames called by a listener");
}

#endif

}  // namespace
