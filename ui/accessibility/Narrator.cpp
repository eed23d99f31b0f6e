// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Narrator.h"

#include <QEvent>
#include <QTimer>
#include <cmath>

#include "Accessibility.h"
#include "game/Pots.h"
#include "ui/Texts.h"

namespace ui {

namespace {
constexpr int SettleTime = 500;  // ms
// The objects the news takes in turn: a screen reader behind with its events still finds each
// piece with its own words.
constexpr qsizetype KeptNews = 8;
}  // namespace

QString DegreesText(double degrees) {
    // To a tenth, the fine turn's step being about a fifth of a degree; 359.96 reads as 0.
    double tenths = std::round(degrees * 10);
    if (tenths >= 3600) tenths = 0;
    QString text = QString::number(tenths / 10, 'f', 1);
    if (text.endsWith(".0")) text.chop(2);
    return text.replace('.', ',');
}

QString AimText(const game::TAimView& view) {
    if (view.Ball != 0)
        return QString(texts::AimAtBall).arg(QString::number(view.Ball), DegreesText(view.Degrees));
    const char* side = texts::CushionRight;
    switch (view.Cushion) {
        case game::csTop:
            side = texts::CushionTop;
            break;
        case game::csBottom:
            side = texts::CushionBottom;
            break;
        case game::csLeft:
            side = texts::CushionLeft;
            break;
        case game::csRight:
            break;
    }
    return QString(texts::AimAtCushion).arg(side, DegreesText(view.Degrees));
}

QString PickedAimText(const game::TGameState& state, int picked) {
    const game::TAimView view = game::LookAlongCue(state);
    if (picked == 0 || picked == view.Ball ||
        !game::OnTable(state.Ball(picked).X(), state.Ball(picked).Y()))
        return AimText(view);
    if (view.Ball == 0) return AimText({picked, view.Cushion, view.Degrees});
    return QString(texts::AimAtBallBehind)
        .arg(QString::number(picked), DegreesText(view.Degrees), QString::number(view.Ball));
}

QString PotText(const game::TPotOffered& offer) {
    if (offer.Count == 0) return texts::NoPotOpen;
    return QString(texts::PotOffered)
        .arg(QString::number(offer.Ball), texts::PocketTo[offer.Pocket],
             QString::number(std::lround(offer.Cut)), QString::number(offer.Force),
             QString::number(offer.Index + 1), QString::number(offer.Count));
}

namespace {

// Russian counts: 1, 21 шар; 2-4, 22-24 шара; the rest шаров; in the prepositional two forms.
QString Widths(int n, bool in) {
    const int last = n % 10, tens = n % 100 / 10;
    const int form = last == 1 && tens != 1 ? 0 : (last >= 2 && last <= 4 && tens != 1 ? 1 : 2);
    const char* pattern = in ? texts::InBallWidths[form == 0 ? 0 : 1] : texts::BallWidths[form];
    return QString(pattern).arg(n);
}

QString PlaceText(const QString& who, const game::TPlace& place) {
    QString near;
    if (place.NearPocket) {
        const char* pocket = texts::PocketOf[place.Pocket];
        near = place.Balls == 0 ? QString(texts::NearPocket).arg(pocket)
                                : QString(texts::FromPocket).arg(Widths(place.Balls, true), pocket);
    } else {
        const char* cushion = texts::CushionOf[place.Cushion];
        near = place.Balls == 0
                   ? QString(texts::NearCushion).arg(cushion)
                   : QString(texts::FromCushion).arg(Widths(place.Balls, true), cushion);
    }
    return QString(texts::PlaceOf).arg(who, texts::Thirds[static_cast<int>(place.Third)], near);
}

}  // namespace

QString WhereText(const game::TGameState& state, int ball) {
    QString text = PlaceText(texts::CueBallName, game::PlaceOf(state, 1));
    if (ball == 0) return text;
    text += ' ' + PlaceText(QString(texts::ObjectBallName).arg(ball), game::PlaceOf(state, ball));
    return text + ' ' +
           QString(texts::BallsApart).arg(Widths(game::BallsBetween(state, 1, ball), false));
}

TNotice::TNotice(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();  // never shown: its news shows beside it
    window()->installEventFilter(this);
}

void TNotice::Say(const QString& text) {
    setAccessibleName(text);
    Waiting = !Ready;
    if (!Waiting) Show();
}

TNews::TNews(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TNotice::Show() {
    // The next of a few objects in turn, so that no two pieces of news in a row share one, and
    // the same words twice are read twice too.
    if (Ring.size() < KeptNews) Ring << new TNews(parentWidget());
    TNews* news = Ring[Next];
    Next = (Next + 1) % KeptNews;
    news->hide();
    news->setAccessibleName(accessibleName());
    news->show();
}

bool TNotice::eventFilter(QObject*, QEvent* event) {
    // A moment after the window is first active and the table has the keys, which a screen
    // reader tells first: said with them, one would cut the other off.
    if (event->type() == QEvent::WindowActivate && !Ready && !Settling) {
        Settling = true;
        QTimer::singleShot(SettleTime, this, [this] {
            Ready = true;
            if (Waiting) Show();
            Waiting = false;
        });
    }
    return false;
}

TNarrator::TNarrator(const game::TGameState& state, QWidget& window)
    : State(state), Notice(new TNotice(&window)) {}

QString TNarrator::Name(int player) const {
    return SpokenName(State.Names[player]);
}

QString TNarrator::Score() const {
    // One pass over the pattern, so a "%1" in a name stays as typed.
    return QString(texts::ScoreOf)
        .arg(Name(0), QString::number(State.Score[0]), Name(1), QString::number(State.Score[1]));
}

bool TNarrator::ComputerToMove() const {
    return State.VsComputer && State.CurrentPlayer == 1;
}

void TNarrator::Add(const QString& sentence) {
    Pending << sentence;
    Schedule();
}

void TNarrator::Schedule() {
    if (Scheduled) return;
    Scheduled = true;
    // After the step: the events of one arrive within it, before the window's loop goes on.
    QMetaObject::invokeMethod(
        Notice,
        [this] {
            Scheduled = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void TNarrator::OnGameEvent(const game::TGameEvent& event) {
    std::visit(
        game::TOverloaded{
            [&](const game::TNewGame&) {
                Picked = 0;
                Add(texts::NewGame);
                TellSituation();
                TellAim();
            },
            [&](const game::TGameReset&) {},  // told when the game is laid out
            [&](const game::TNamesChanged&) {},
            [&](const game::TForceSet&) {},  // the force bar says its own value
            [&](const game::TCueAimed& e) {
                Picked = e.Ball;
                AimPending = true;
                Schedule();
            },
            [&](const game::TPotOffered& e) {
                AimPending = false;  // the offer says where the cue points
                Add(PotText(e));
            },
            [&](const game::TWhereAsked& e) { Add(WhereText(State, e.Ball)); },
            [&](const game::TShotStruck& e) {
                AimPending = false;
                Picked = 0;
                Add(QString(texts::ShotBy).arg(Name(e.Player), QString::number(e.Force)));
            },
            [&](const game::TBallPotted& e) {
                Add(QString(texts::BallPotted).arg(QString::number(e.Ball)) + " " + Score());
            },
            [&](const game::TCueBallLost&) { Add(texts::CueBallLost); },
            [&](const game::TGameOver& e) {
                Add((e.Draw ? QString(texts::GameDrawn)
                            : QString(texts::GameWonBy).arg(Name(e.Winner))) +
                    " " + Score());
            },
            [&](const game::TShotEnded& e) {
                if (State.Phase == game::phGameOver) return;  // the end is told already
                Add(QString(e.TurnKept ? texts::TurnKept : texts::TurnOf).arg(Name(e.NextPlayer)) +
                    " " + Score());
            },
            // The table's sounds tell these; words for each would drown the news.
            [&](const game::TBallsCollided&) {},
            [&](const game::TCushionHit&) {},
            [&](const game::TBallDropped&) {},
        },
        event);
}

void TNarrator::TellAim() {
    AimPending = true;
    Schedule();
}

void TNarrator::TellSituation() {
    if (State.Phase == game::phGameOver) {
        Add(texts::GameOverHint);
        return;
    }
    Add(QString(texts::TurnOf).arg(Name(State.CurrentPlayer)) + " " + Score());
    Add(texts::HowToPlay);
}

void TNarrator::Flush() {
    // The computer's aiming is its own business: its shot is told when it strikes.
    if (AimPending && State.Phase == game::phAiming && !ComputerToMove())
        Add(PickedAimText(State, Picked));
    AimPending = false;
    if (Pending.isEmpty()) return;
    const QString said = Pending.join(' ');
    Pending.clear();
    Notice->Say(said);
}

}  // namespace ui
