// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "Fixture.h"
#include "game/Pots.h"
#include "game/Random.h"

namespace {

using game::OnTable;
using testing_support::TGameTest;

// The last pot offer and where-question the game reported.
class TOffers : public game::IGameListener {
public:
    void OnGameEvent(const game::TGameEvent& event) override {
        if (const auto* offer = std::get_if<game::TPotOffered>(&event)) Offer = *offer;
        if (const auto* where = std::get_if<game::TWhereAsked>(&event)) Where = *where;
        if (const auto* aim = std::get_if<game::TCueAimed>(&event)) Aimed = *aim;
        if (const auto* force = std::get_if<game::TForceSet>(&event)) Force = *force;
    }
    std::optional<game::TPotOffered> Offer;
    std::optional<game::TWhereAsked> Where;
    std::optional<game::TCueAimed> Aimed;
    std::optional<game::TForceSet> Force;
};

class PotsTest : public TGameTest {
protected:
    void SetUp() override {
        Game.AddListener(Offers);
        Start();
        ClearTable();
    }

    double Distance(int a, int b) {
        const double dx = Ball(b).X() - Ball(a).X(), dy = Ball(b).Y() - Ball(a).Y();
        return std::sqrt(dx * dx + dy * dy);
    }

    // A layout drawn at random: the cue ball and one to ten object balls on the cloth, apart
    // from each other and out of the pockets.
    void RandomLayout(game::TRandom& rng) {
        ClearTable();
        const int objects = 1 + static_cast<int>(rng.Random(10));
        for (int i = 1; i <= 1 + objects; ++i) {
            for (bool apart = false; !apart;) {
                const double x = game::CushionLeft + 1 + rng.Random(67800) / 100.0;
                const double y = game::CushionTop + 1 + rng.Random(39800) / 100.0;
                Ball(i).Place({x, y});
                apart = !game::InPocket({static_cast<int>(x), static_cast<int>(y)});
                for (int j = 1; j < i && apart; ++j)
                    apart = Distance(i, j) > 2 * S().BallRadius + 1;
            }
        }
    }

    std::vector<game::TPot> Pots() { return game::OpenPots(S()); }
    bool Offered(int ball, int pocket) {
        for (const game::TPot& pot : Pots())
            if (pot.Ball == ball && pot.Pocket == pocket) return true;
        return false;
    }

    TOffers Offers;
};

// The pot key's promise, over a thousand random layouts: each open pot, chosen with the key
// (Home or End pressed as often as it takes to reach it) and struck at the force it set, pots its
// ball. Only a third ball that the cue ball knocks into the way, after the contact, spoils one.
TEST_F(PotsTest, OfferedPotsPotAtTheOfferedForceOverRandomLayouts) {
    game::TRandom rng;
    int layouts = 0, open = 0, offered = 0, potted = 0, firstPotted = 0;
    const game::TGameState start = S();
    for (; layouts < 1000; ++layouts) {
        S() = start;
        RandomLayout(rng);
        const game::TGameState layout = S();
        const std::vector<game::TPot> pots = Pots();
        open += !pots.empty();
        for (std::size_t k = 0; k < pots.size(); ++k) {
            S() = layout;
            // Turned by hand: Home starts from the easiest, End from the hardest.
            Game.TurnCue(game::TurnStep);
            const bool back = k >= pots.size() - k;
            for (std::size_t press = 0; press < (back ? pots.size() - k : k + 1); ++press)
                Game.Command(back ? game::TCommand::PreviousPot : game::TCommand::NextPot);
            ASSERT_TRUE(Offers.Offer);
            ASSERT_EQ(Offers.Offer->Index, static_cast<int>(k));
            ASSERT_EQ(Offers.Offer->Count, static_cast<int>(pots.size()));
            ASSERT_EQ(Offers.Offer->Ball, pots[k].Ball);
            ASSERT_EQ(S().Force, pots[k].Force);
            Game.Command(game::TCommand::Strike);
            RollToEnd();
            ++offered;
            const bool in = !OnTable(Ball(pots[k].Ball));
            potted += in;
            if (k == 0) firstPotted += in;
        }
    }
    std::printf(
        "%d layouts, %d with an open pot; %d pots offered, %d potted (%.2f %%); the "
        "easiest potted in %d\n",
        layouts, open, offered, potted, 100.0 * potted / offered, firstPotted);
    // The level reached: any change of the physics or the aim shows here.
    EXPECT_EQ(open, 940);
    EXPECT_EQ(offered, 3063);
    EXPECT_GE(potted, 3040);  // 99.2 %
    EXPECT_EQ(firstPotted, open);
}

TEST_F(PotsTest, APotIsOpenWithClearWaysACutBelowARightAngleAndNoCushionOnTheWay) {
    struct TPlace {
        int ball;
        double x, y;
    };
    struct TCase {
        const char* what;
        std::vector<TPlace> balls;  // ball 2 into the top-left pocket, the cue ball behind
        bool open;
    };
    // Ball 2 on the diagonal to the top-left pocket; the radius is 12, so a ball whose centre
    // lies closer than 24 to a way is in it.
    const std::vector<TPlace> straight{{1, 250, 250}, {2, 150, 150}};
    const auto with = [&](TPlace p) {
        std::vector<TPlace> balls = straight;
        balls.push_back(p);
        return balls;
    };
    for (const TCase& c : std::vector<TCase>{
             {"straight", straight, true},
             {"a ball before the pocket", with({3, 100, 100}), false},
             {"a ball just clear of the ball's way", with({3, 118, 82}), true},
             {"a ball just in it", with({3, 116, 84}), false},
             {"a ball on the cue ball's way", with({3, 200, 200}), false},
             {"a ball just clear of it", with({3, 218, 182}), true},
             {"a ball behind the cue ball", with({3, 300, 300}), true},
             {"the cue ball past the ball", {{1, 100, 200}, {2, 150, 150}}, false},
             {"a cushion before the pocket", {{1, 300, 100}, {2, 200, 70}}, false},
         }) {
        SCOPED_TRACE(c.what);
        ClearTable();
        for (const TPlace& p : c.balls) Ball(p.ball).Place({p.x, p.y});
        EXPECT_EQ(Offered(2, 0), c.open);
    }
    // A friction no strike of the cue carries the ball through.
    ClearTable();
    for (const TPlace& p : straight) Ball(p.ball).Place({p.x, p.y});
    S().Friction = 2;
    EXPECT_FALSE(Offered(2, 0));
    S().Friction = 0.08;

    // Full on, the cut is nought; the easiest pot comes first, a thinner cut after it.
    ClearTable();
    for (const TPlace& p : straight) Ball(p.ball).Place({p.x, p.y});
    Ball(3).Place({600, 200});
    const std::vector<game::TPot> pots = Pots();
    ASSERT_GE(pots.size(), 2u);
    EXPECT_EQ(pots[0].Ball, 2);
    EXPECT_EQ(pots[0].Pocket, 0);
    EXPECT_LT(pots[0].Cut, 0.5);
    for (std::size_t k = 1; k < pots.size(); ++k)
        EXPECT_LE(std::round(pots[k - 1].Cut), std::round(pots[k].Cut));
}

TEST_F(PotsTest, HomeAndEndStepThroughThePotsSettingTheCueAndTheForce) {
    Ball(1).Place({250, 250});
    Ball(2).Place({150, 150});
    Ball(3).Place({600, 200});
    const std::vector<game::TPot> pots = Pots();
    const int count = static_cast<int>(pots.size());
    ASSERT_GE(count, 3);
    struct TStep {
        game::TCommand key;
        int index;
    };
    for (const TStep& step : std::vector<TStep>{{game::TCommand::NextPot, 0},
                                                {game::TCommand::NextPot, 1},
                                                {game::TCommand::PreviousPot, 0},
                                                {game::TCommand::PreviousPot, count - 1},
                                                {game::TCommand::NextPot, 0}}) {
        SCOPED_TRACE(step.index);
        Game.Command(step.key);
        const game::TPot& pot = pots[step.index];
        ASSERT_TRUE(Offers.Offer);
        EXPECT_EQ(Offers.Offer->Index, step.index);
        EXPECT_EQ(Offers.Offer->Count, count);
        EXPECT_EQ(Offers.Offer->Ball, pot.Ball);
        EXPECT_EQ(Offers.Offer->Pocket, pot.Pocket);
        EXPECT_EQ(Offers.Offer->Force, pot.Force);
        // The force set as the bar sets it, the cue laid along the pot's line, drawn back by it.
        EXPECT_EQ(S().Force, pot.Force);
        EXPECT_EQ(S().ShotForce, pot.Force);
        EXPECT_EQ(Window.ForceText, std::to_string(pot.Force));
        EXPECT_NEAR(S().Cue.Dir.X, std::cos(pot.Angle), 1e-9);
        EXPECT_NEAR(S().Cue.Dir.Y, std::sin(pot.Angle), 1e-9);
        const game::TPointD& tip = S().Cue.Points[6];
        EXPECT_NEAR(std::hypot(tip.X - Ball(1).X(), tip.Y - Ball(1).Y()), 20, 1e-9);
        ASSERT_TRUE(Offers.Force);
        EXPECT_EQ(Offers.Force->Force, pot.Force);
        // Where now tells the ball the key chose.
        Game.Command(game::TCommand::Where);
        ASSERT_TRUE(Offers.Where);
        EXPECT_EQ(Offers.Where->Ball, pot.Ball);
    }
    ASSERT_TRUE(Offers.Aimed);
    EXPECT_EQ(Offers.Aimed->Ball, pots[0].Ball);

    // Turned by hand, the key starts again from the easiest, and Where tells the ball the
    // cue points at.
    Game.Command(game::TCommand::NextPot);
    Game.Command(game::TCommand::TurnRight);
    Game.Command(game::TCommand::Where);
    EXPECT_EQ(Offers.Where->Ball, game::LookAlongCue(S()).Ball);
    Game.Command(game::TCommand::NextPot);
    EXPECT_EQ(Offers.Offer->Index, 0);

    // Nothing while the balls roll; with no pot open, said so and nothing set.
    Offers.Offer.reset();
    S().Phase = game::phRolling;
    Game.Command(game::TCommand::NextPot);
    EXPECT_FALSE(Offers.Offer);
    S().Phase = game::phAiming;
    S().Friction = 2;
    const game::TCue cue = S().Cue;
    const int force = S().Force;
    Game.Command(game::TCommand::PreviousPot);
    ASSERT_TRUE(Offers.Offer);
    EXPECT_EQ(Offers.Offer->Count, 0);
    EXPECT_EQ(S().Force, force);
    EXPECT_EQ(S().Cue.Dir.X, cue.Dir.X);
    EXPECT_EQ(S().Cue.Dir.Y, cue.Dir.Y);
}

}  // namespace
