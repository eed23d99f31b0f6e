// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Narrator.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QShortcut>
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
constexpr int LostHold = 150;  // ms, six steps of the balls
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
    // Shown, for its news to show; a status bar shows nothing of its own to a screen reader.
    window()->installEventFilter(this);
}

void TNotice::Say(const QString& text) {
    Words = text;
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
    if (Ring.size() < KeptNews) Ring << new TNews(this);
    TNews* news = Ring[Next];
    Next = (Next + 1) % KeptNews;
    news->hide();
    news->setAccessibleName(Words);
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
    : State(state), Notice(new TNotice(&window)) {
    // F1 says the keys of the control that has them, wherever in the window.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window.window());
    QObject::connect(help, &QShortcut::activated, Notice, [this] { TellKeys(); });
    // The force bar's keys are told the first time in a game it has them.
    QObject::connect(qApp, &QApplication::focusChanged, Notice, [this](QWidget*, QWidget* now) {
        if (qobject_cast<QAbstractSlider*>(now) && now->window() == Notice->window() &&
            !ForceKeysTold)
            TellKeys();
    });
    Situation();
}

QString TNarrator::Name(int player) const {
    return SpokenName(State.Names[player]);
}

QString TNarrator::Score(const char* pattern, const QString& first) const {
    // One pass over the pattern, so a "%1" in a name stays as typed.
    const QString one = QString::number(State.Score[0]), two = QString::number(State.Score[1]);
    return first.isNull() ? QString(pattern).arg(one, two) : QString(pattern).arg(first, one, two);
}

bool TNarrator::ComputerToMove() const {
    return ComputerTurn && State.CurrentPlayer == 1;
}

void TNarrator::Situation() {
    // Set only when it changes: each change is one event for the screen reader.
    const QString situation = TableDescription(State, Name(0), Name(1));
    if (Notice->accessibleName() != situation) Notice->setAccessibleName(situation);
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

void TNarrator::TellTurn(bool kept) {
    // The computer's turn is told by its strike, 600 ms on; the score waits for a person's.
    if (ComputerToMove()) return;
    Add(QString(kept ? texts::NewsTurnKept : texts::NewsTurnOf).arg(Name(State.CurrentPlayer)));
    if (State.Score != ScoreSaid) Add(Score(texts::NewsScore));
    ScoreSaid = State.Score;
}

void TNarrator::OnGameEvent(const game::TGameEvent& event) {
    std::visit(
        game::TOverloaded{
            [&](const game::TNewGame&) {
                ComputerTurn = false;
                RollingTold = false;
                ForceKeysTold = false;
                LostHeld = false;
                Picked = 0;
                ScoreSaid = State.Score;
                // The window opening tells a new game well enough; each one after it is told.
                if (!FirstGame) Add(texts::NewGame);
                TellTurn(false);
                if (FirstGame) Add(texts::HelpKey);
                FirstGame = false;
                TellAim();
            },
            [&](const game::TGameReset&) {},                  // told when the game is laid out
            [&](const game::TNamesChanged&) { Schedule(); },  // the players' dialog confirmed
            [&](const game::TForceSet&) {},                   // the force bar says its own value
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
            [&](const game::TShotStruck&) {
                AimPending = false;
                RollingTold = false;
                Picked = 0;
                // A person's own strike is the key's; the computer's is news.
                if (ComputerToMove())
                    Add(ComputerKept ? texts::NewsShotAgain : texts::NewsShotComputer);
            },
            [&](const game::TBallPotted& e) {
                Add(QString(texts::NewsPotted).arg(QString::number(e.Ball)));
            },
            [&](const game::TCueBallLost&) {
                // Held a moment: lost in the shot that ends the game, it changes nothing, and
                // the winner comes first.
                LostHeld = true;
                QTimer::singleShot(LostHold, Notice, [this] { TellLost(); });
            },
            [&](const game::TGameOver& e) {
                LostHeld = false;
                if (e.Draw)
                    Add(Score(texts::NewsDrawn));
                else if (State.VsComputer && e.Winner == 1)
                    Add(Score(texts::NewsWonByComputer));
                else
                    Add(Score(texts::NewsWonBy, Name(e.Winner)));
                ScoreSaid = State.Score;
                Add(texts::HowToRestart);
            },
            [&](const game::TShotEnded& e) {
                if (State.Phase == game::phGameOver) return;  // the end is told already
                TellLost();
                ComputerKept = ComputerTurn && e.TurnKept;
                // The computer plays each turn of player 2's that starts while it is on.
                ComputerTurn = State.VsComputer && e.NextPlayer == 1;
                TellTurn(e.TurnKept);
            },
            // The table's sounds tell these; words for each would drown the news.
            [&](const game::TBallsCollided&) {},
            [&](const game::TCushionHit&) {},
            [&](const game::TBallDropped&) {},
        },
        event);
    if (ChangesSituation(event)) Situation();
}

void TNarrator::TellLost() {
    if (!LostHeld) return;
    LostHeld = false;
    Add(texts::CueBallLost);
}

void TNarrator::TellAim() {
    AimPending = true;
    Schedule();
}

void TNarrator::TellKey(game::TCommand command) {
    if (command == game::TCommand::None || command == game::TCommand::Quit ||
        State.Phase == game::phAiming)
        return;
    if (State.Phase == game::phRolling && !RollingTold) {
        RollingTold = true;
        Add(texts::StillRolling);
    } else if (State.Phase == game::phGameOver) {
        Add(texts::HowToRestart);
    }
}

void TNarrator::TellKeys() {
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QAbstractSlider*>(focus)) {
        ForceKeysTold = true;
        Add(QString(texts::ForceKeys) + ".");
    } else {
        Add(texts::HowToPlay);
    }
}

void TNarrator::TellOpponent() {
    if (State.VsComputer == VsComputer) return;
    VsComputer = State.VsComputer;
    if (!VsComputer) {
        Add(texts::ComputerOff);
        return;
    }
    // Player 2's own turn stays a person's: the computer plays from the next.
    const bool ownTurn = State.CurrentPlayer == 1 && State.Phase != game::phGameOver;
    Add(QString(ownTurn ? texts::ComputerFromNextTurn : texts::ComputerIs).arg(Name(1)));
}

void TNarrator::Flush() {
    TellOpponent();
    // The computer's aiming is its own business: its shot is told when it strikes.
    if (AimPending && State.Phase == game::phAiming && !ComputerToMove())
        Add(PickedAimText(State, Picked));
    AimPending = false;
    Scheduled = false;
    if (Pending.isEmpty()) return;
    const QString said = Pending.join(' ');
    Pending.clear();
    Notice->Say(said);
}

}  // namespace ui
