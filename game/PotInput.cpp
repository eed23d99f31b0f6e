// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "Aim.h"
#include "Game.h"
#include "Physics.h"
#include "Pots.h"

namespace game {

// Steps the aim through the open pots and tells which ball the cue points at. Each call works the
// list out afresh, so the place in it is found again by ball and pocket, not by a kept index. Both
// methods go by the remembered aim only while the cue's direction equals AimedDir exactly.
void TGame::AimAtPot(int step) {
    const TStep frame(*this, "AimAtPot");
    if (!frame) return;
    if (State.Phase != phAiming || !Laid) return;
    const std::vector<TPot> pots = OpenPots(State);
    if (pots.empty()) {
        Report(TPotOffered{});
        return;
    }
    const int count = static_cast<int>(pots.size());
    // While the cue still points where this key left it, the next pot follows that one.
    const TPointD dir = State.Cue.Dir;
    const bool unturned = AimedPocket >= 0 && dir.X == AimedDir.X && dir.Y == AimedDir.Y;
    const auto last = std::find_if(pots.begin(), pots.end(), [&](const TPot& pot) {
        return pot.Ball == AimedBall && pot.Pocket == AimedPocket;
    });
    int index = step > 0 ? 0 : count - 1;
    // Adding count - 1 steps back without a negative remainder: with 5 pots, back from index 0
    // gives (0 + 4) % 5 = 4.
    if (unturned && last != pots.end())
        index = (static_cast<int>(last - pots.begin()) + (step > 0 ? 1 : count - 1)) % count;
    const TPot& pot = pots[index];

    SetForce(pot.Force);
    CueReset();
    CueRotate(pot.Angle);
    CueShift(State.ShotForce);
    AimedBall = pot.Ball;
    AimedPocket = pot.Pocket;
    AimedDir = State.Cue.Dir;
    ReportAim(dir, pot.Ball);
    Report(TPotOffered{pot.Ball, pot.Pocket, pot.Cut, pot.Force, index, count});
}

void TGame::TellWhere() {
    const TStep frame(*this, "TellWhere");
    if (!frame) return;
    const TPointD dir = State.Cue.Dir;
    // An aimed ball that has left the table no longer counts, even if the direction still matches.
    const bool unturned = AimedBall != 0 && dir.X == AimedDir.X && dir.Y == AimedDir.Y &&
                          OnTable(State.Ball(AimedBall));
    Report(TWhereAsked{unturned ? AimedBall : LookAlongCue(State).Ball});
}

}  // namespace game
