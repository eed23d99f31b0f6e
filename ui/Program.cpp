// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include <QEvent>
#include <functional>

#include "ui/Texts.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/accessibility/Narrator.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/widgets/ErrorBox.h"

namespace ui {

namespace {
// Calls back once a widget has painted for the first time, after the paint, from the event
// loop.
class TFirstPaintWatch : public QObject {
public:
    TFirstPaintWatch(QWidget* widget, std::function<void()> painted)
        : QObject(widget), Painted(std::move(painted)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, Painted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> Painted;
};
}  // namespace

// The other four windows are owned by the main window, so they stay in front of it; they are
// destroyed before it, so it never deletes them itself.
TProgram::TProgram() {
    InstallAccessibleRoles();  // before the windows, whose building a screen reader may see
    Speaker = std::make_unique<sound::TPlayer>();
    MainWindow = std::make_unique<TForm1>();
    Form1 = MainWindow.get();
    Game = std::make_unique<game::TGame>(*Form1);
    AttachListeners();
    Form1->Play(*Game);
    Parameters = std::make_unique<TForm2>(Form1);
    Form2 = Parameters.get();
    Players = std::make_unique<TForm3>(Form1);
    Form3 = Players.get();
    About = std::make_unique<TForm4>(Form1);
    Form4 = About.get();
    Winner = std::make_unique<TForm5>(Form1);
    Form5 = Winner.get();
    Connect();
    MakeAccessible(*Form1, {Form2, Form3, Form4}, *Form5);
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5})
        KeepOnScreen(window);
    // The device opened once the table's first frame is up: opened while the windows were
    // made, even on the player's own thread, it held the first frame up (6 % in the median).
    new TFirstPaintWatch(Form1->Table(), [speaker = Speaker.get()] { speaker->Begin(); });
}

void TProgram::AttachListeners() {
    const game::TGameState& state = Game->GameState();
    Game->AddListener(*Form1);  // the labels, the force's value, the winner
    Description = &Listen<TGameDescription>(
        TGameWidgets{Form1->Table(), Form1->Strip(0), Form1->Strip(1)}, state);
    Narrator = &Listen<TNarrator>(state, *Form1->centralWidget());
    TableSound = &Listen<sound::TTableSound>(*Speaker, state);
}

// The one place the windows meet: each says what it wants or what was confirmed, and the
// program hands it to the window it is for.
void TProgram::Connect() {
    TForm1* main = MainWindow.get();
    TForm2* parameters = Parameters.get();
    TForm3* players = Players.get();
    TForm5* winner = Winner.get();
    TGameDescription* description = Description;
    TNarrator* narrator = Narrator;
    QObject::connect(main, &TForm1::DescriptionWanted, main,
                     [description] { description->Refresh(); });
    // The table's name tells the keys are back: the aim is what is new.
    QObject::connect(main, &TForm1::KeysBackAtTable, main, [narrator] { narrator->TellAim(); });
    QObject::connect(main, &TForm1::AimAsked, main, [narrator] { narrator->TellAim(); });
    QObject::connect(main, &TForm1::MenuClosedByEscape, main,
                     [narrator] { narrator->Add(texts::MenuClosed); });
    QObject::connect(main, &TForm1::KeyPressed, main,
                     [narrator](game::TCommand command) { narrator->TellKey(command); });
    QObject::connect(main, &TForm1::SoundSwitched, main, [narrator, sound = TableSound](bool on) {
        sound->SetEnabled(on);
        narrator->Add(on ? texts::SoundOn : texts::SoundOff);
    });
    QObject::connect(main, &TForm1::ParametersWanted, parameters,
                     [parameters] { ShowWindow(parameters); });
    QObject::connect(main, &TForm1::PlayersWanted, players, [players] { ShowWindow(players); });
    QObject::connect(main, &TForm1::AboutWanted, About.get(),
                     [about = About.get()] { ShowWindow(about); });
    QObject::connect(main, &TForm1::WinnerFound, winner, [winner](const QString& name) {
        winner->Announce(name);
        ShowWindow(winner);
    });
    QObject::connect(main, &TForm1::DrawFound, winner, [winner] {
        winner->AnnounceDraw();
        ShowWindow(winner);
    });
    // A refused text stops the settings there, with the dialog still open; no error crosses
    // the connection.
    QObject::connect(parameters, &TForm2::Confirmed, main,
                     [main, parameters](const QString& friction, const QString& restitution) {
                         Guard([&] {
                             main->Change_coef_f(friction, restitution);
                             parameters->hide();
                         });
                     });
    QObject::connect(players, &TForm3::Confirmed, main,
                     [main](const QString& name1, const QString& name2, bool vsComputer) {
                         Guard([&] {
                             main->Change_names(name1, name2);
                             if (vsComputer)
                                 main->ChangeGameC();
                             else
                                 main->ChangeGameT();
                         });
                     });
}

TProgram::~TProgram() {
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

}  // namespace ui
