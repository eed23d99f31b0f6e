// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UPool1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "game/Layout.h"
#include "ui/Texts.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/desktop/AppIcon.h"
#include "ui/desktop/Fonts.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/FitToText.h"
#include "ui/widgets/FloatText.h"
#include "view/QtPicture.h"

namespace ui {

TForm1* Form1 = nullptr;

namespace {

// The one place a key of the window becomes a command of the game.
game::TCommand CommandOfKey(int qtKey, Qt::KeyboardModifiers modifiers = {}) {
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (qtKey) {
        case Qt::Key_Escape:
            return game::TCommand::Quit;
        case Qt::Key_Space:
            return game::TCommand::Strike;
        case Qt::Key_Left:
            return shift ? game::TCommand::FineLeft : game::TCommand::TurnLeft;
        case Qt::Key_Right:
            return shift ? game::TCommand::FineRight : game::TCommand::TurnRight;
        case Qt::Key_Up:
        case Qt::Key_Down:
            return game::TCommand::TurnAround;
        case Qt::Key_PageDown:
            return game::TCommand::NextBall;
        case Qt::Key_PageUp:
            return game::TCommand::PreviousBall;
        // Keys of every layout that a screen reader leaves to the program.
        case Qt::Key_Home:
            return game::TCommand::NextPot;
        case Qt::Key_End:
            return game::TCommand::PreviousPot;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return game::TCommand::Where;
        default:
            return game::TCommand::None;
    }
}

// The program's icon: a cue ball on the cloth, in a few flat colours.
QIcon MakeIcon() {
    return QIcon(QPixmap::fromImage(AppIconImage(32)));
}

template <typename TLabel = TStaticLabel>
TLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font,
                  const QColor& color, bool wordWrap) {
    auto* label = new TLabel(text, geometry, font, parent);
    label->setWordWrap(wordWrap);
    label->SetTextColor(color);
    return label;
}

// A name label is as wide as the window made it at the least, and widens up to the scoreboard
// strip; a longer name is shortened on its one line.
constexpr int NameMinWidth = 67, NameMaxWidth = 130;
void SetName(TNameLabel* label, const QString& name) {
    label->SetName(name);
    label->setFixedWidth(std::clamp(label->fontMetrics().horizontalAdvance(MeasuredStart(name)) + 2,
                                    NameMinWidth, NameMaxWidth));
}

}  // namespace

void ShowWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

TForm1::TForm1() : QMainWindow(nullptr) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(texts::ProgramName);
    setWindowIcon(MakeIcon());
    setFont(MakeFont(SansSerif, 11));
    BuildControls();
    BuildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(246, 62);
    table->setFocus();  // the keys aim from the start, and a screen reader hears the table
}

TForm1::~TForm1() = default;

void TForm1::Play(game::TGame& game) {
    Game = &game;
    Guard([this] { FormCreate(); });
}

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    const QColor red(255, 0, 0);
    const QColor windowText = view::ToQColor(game::clWindowText);

    table = new view::TImageView(game::TableWidth, game::TableHeight, client);
    table->setObjectName("table");
    table->move(8, 8);
    connect(table, &view::TImageView::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                Guard([&] { tableMouseDown(button, shift, x, y); });
            });
    connect(table, &view::TImageView::Clicked, this, [this] { tableClick(); });
    // The table holds the focus while the keys aim, so that what it says is read out.
    table->setFocusPolicy(Qt::StrongFocus);
    table->installEventFilter(this);
    table->setToolTip(texts::TableKeys);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(game::Timer1Interval);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { Guard([this] { Timer1Timer(); }); });

    base1 = new view::TImageView(game::StripWidth, game::StripHeight, client);
    base1->setObjectName("base1");
    base1->move(144, 552);
    base2 = new view::TImageView(game::StripWidth, game::StripHeight, client);
    base2->setObjectName("base2");
    base2->move(144, 600);

    P1 = MakeLabel<TNameLabel>(client, "", {8, 552, NameMinWidth, 24}, MakeFont(SansSerif, 19), red,
                               false);
    P2 = MakeLabel<TNameLabel>(client, "", {8, 600, NameMinWidth, 24}, MakeFont(SansSerif, 19),
                               windowText, false);
    P1->setObjectName("P1");
    P2->setObjectName("P2");
    SetName(P1, texts::Player1Label);
    SetName(P2, texts::Player2Label);

    Force = new TForceBar(client);
    Force->setObjectName("Force");
    Force->setGeometry(832, 152, 41, 329);
    Force->setRange(game::MinForce, game::MaxForce);
    Force->setValue(game::MinForce);
    Force->setTickPosition(QSlider::TicksBothSides);
    Force->setTickInterval(1);
    Force->setSingleStep(1);
    Force->setPageStep(2);
    Force->setCursor(Qt::PointingHandCursor);
    Force->setFocusPolicy(Qt::StrongFocus);
    Force->setToolTip(texts::ForceKeys);
    Force->installEventFilter(this);
    connect(Force, &QSlider::valueChanged, this, [this] { Guard([this] { ForceChange(); }); });
    connect(Force, &TForceBar::KeyDown, this, [this](int key) { ForceKeyDown(key); });
    connect(Force, &TForceBar::PressedWhileOff, this, [this] { FormClick(); });

    Label6 = MakeLabel(client, texts::ForceHeading, {824, 96, 60, 40},
                       MakeFont(SansSerif, 16, fsBold | fsItalic), red, true);
    Label6->setObjectName("Label6");
    Label6->setBuddy(Force);
    Force->setAccessibleName(Label6->text());
    Force->setAccessibleDescription(
        QString(texts::ForceRange).arg(game::MinForce).arg(game::MaxForce));
    Msg_F = MakeLabel(client, "", {832, 488, 41, 33}, MakeFont(SansSerif, 16, fsBold), red, false);
    Msg_F->setObjectName("Msg_F");

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(game::Timer2Interval);
    connect(Timer2, &QTimer::timeout, this, [this] { Guard([this] { Timer2Timer(); }); });
    FitCaptions(client);
}

void TForm1::BuildMenu() {
    MainMenu1 = new TMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);
    connect(MainMenu1, &TMenuBar::MenuClosedByEscape, this, &TForm1::MenuClosedByEscape);
    N1 = MainMenu1->addMenu(texts::MenuGame);
    N2 = N1->addAction(texts::MenuParameters, this, [this] { N2Click(); });
    N3 = N1->addAction(texts::MenuPlayers, this, [this] { N3Click(); });
    N4 = N1->addAction(texts::MenuRestart, this, [this] { Guard([this] { N4Click(); }); });
    N7 = N1->addAction(texts::MenuSound, this, [this] { N7Click(); });
    N7->setCheckable(true);
    N7->setChecked(true);
    N5 = N1->addAction(texts::MenuExit, this, [this] { N5Click(); });
    N6 = MainMenu1->addAction(texts::MenuAbout, this, [this] { N6Click(); });
    N1->setObjectName("N1");
    N2->setObjectName("N2");
    N3->setObjectName("N3");
    N4->setObjectName("N4");
    N5->setObjectName("N5");
    N6->setObjectName("N6");
    N7->setObjectName("N7");
}

// The default friction, then the new game.
void TForm1::FormCreate() {
    emit DescriptionWanted();  // named from the start, even when a picture stops the new game
    Game->SetFriction(game::DefaultFriction);
    Start_State();
}
void TForm1::Timer1Timer() {
    try {
        Game->Tick();
    } catch (const game::TPictureError&) {
        RepaintAll();  // the cue ball's picture, read again, failed
        emit DescriptionWanted();
        throw;
    }
}
void TForm1::Timer2Timer() {
    Game->ComputerStep();
}
void TForm1::Start_State() {
    RepaintAll();
    Game->ResetGame();
}
void TForm1::N4Click() {
    RepaintAll();
    Game->NewGame();
}

void TForm1::RepaintAll() {
    for (view::TImageView* image : {table, base1, base2}) image->RepaintAll();
}
void TForm1::ForceChange() {
    Game->SetForce(Force->value());
}
void TForm1::FormKeyDown(int Key) {
    Game->Command(CommandOfKey(Key));
}

void TForm1::tableMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    Game->AimAt({X, Y});  // every button and modifier aims alike
}

void TForm1::ForceKeyDown(int Key) {
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter && Key != Qt::Key_Space) return;
    KeysToTable();
    // Space strikes at once, as it does at the table.
    if (Key == Qt::Key_Space) Guard([this] { FormKeyDown(Qt::Key_Space); });
}

void TForm1::KeysToTable() {
    table->setFocus(Qt::OtherFocusReason);
    Force->setEnabled(false);
    emit KeysBackAtTable();
}

void TForm1::tableClick() {
    Force->setEnabled(false);
}
void TForm1::FormClick() {
    Force->setEnabled(true);
}

void TForm1::Change_coef_f(const QString& friction, const QString& restitution) {
    const QChar point = LocaleDecimalPoint();
    Game->SetFriction(TextToFloat(friction, point));
    Game->SetRestitution(TextToFloat(restitution, point));
}

void TForm1::Change_names(const QString& name1, const QString& name2) {
    Game->SetNames({name1.toStdString(), name2.toStdString()});
}

void TForm1::ChangeGameT() {
    Game->SetComputerOpponent(false);
}
void TForm1::ChangeGameC() {
    Game->SetComputerOpponent(true);
}
void TForm1::N2Click() {
    emit ParametersWanted();
}
void TForm1::N3Click() {
    emit PlayersWanted();
}
void TForm1::N5Click() {
    close();
}
void TForm1::N6Click() {
    emit AboutWanted();
}
void TForm1::N7Click() {
    emit SoundSwitched(N7->isChecked());
}

std::unique_ptr<game::IPicture> TForm1::NewPicture() {
    return std::make_unique<view::TQtPicture>();
}

game::ICanvas& TForm1::StripCanvas(int player) {
    return (player == 0 ? base1 : base2)->Canvas();
}

void TForm1::SetTimerEnabled(game::TTimerId timer, bool enabled) {
    QTimer* t = timer == game::TTimerId::Timer1 ? Timer1 : Timer2;
    if (!enabled)
        t->stop();
    else if (!t->isActive())
        t->start();  // a timer that runs already is not restarted
}

std::string TForm1::PlayerName(int player) const {
    return (player == 0 ? P1 : P2)->text().toStdString();
}

void TForm1::MarkToMove(int player) {
    for (TNameLabel* label : {P1, P2}) {
        const bool toMove = label == (player == 0 ? P1 : P2);
        label->SetTextColor(view::ToQColor(toMove ? game::clRed : game::clWindowText));
        // Underlined as well, for those who cannot tell red from black.
        label->SetMarked(toMove);
    }
}

void TForm1::OnGameEvent(const game::TGameEvent& event) {
    const game::TGameState& state = Game->GameState();
    std::visit(game::TOverloaded{
                   [&](const game::TGameReset&) {
                       MarkToMove(0);
                       Msg_F->setText(QString::number(state.Force));
                   },
                   [&](const game::TNamesChanged&) {
                       SetName(P1, QString::fromStdString(state.Names[0]));
                       SetName(P2, QString::fromStdString(state.Names[1]));
                   },
                   [&](const game::TForceSet& e) {
                       Msg_F->setText(QString::number(e.Force));
                       // The bar follows a force the game set (the pot keys set one), without
                       // handing it back to the game.
                       if (Force->value() == e.Force) return;
                       const QSignalBlocker quiet(Force);
                       Force->setValue(e.Force);
                   },
                   [&](const game::TShotEnded& e) { MarkToMove(e.NextPlayer); },
                   [&](const game::TGameOver& e) {
                       if (e.Draw)
                           emit DrawFound();
                       else
                           emit WinnerFound(QString::fromStdString(state.Names[e.Winner]));
                   },
                   [](const auto&) {},
               },
               event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Escape held on from a dialog it closed repeats, and a repeat is no new press to end the
    // game. On X a repeat is a release and a press at one moment, which Qt now and then leaves
    // unmarked: a press within 10 ms of the release is one too.
    if (event->key() == Qt::Key_Escape &&
        (event->isAutoRepeat() ||
         (EscapeReleased != 0 && event->timestamp() - EscapeReleased <= 10)))
        return;
    // Tab and Shift+Tab switch the force bar on and give it the keys, as a click does.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        eventFilter(table, event);
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        MainMenu1->OpenFirstMenu();
        return;
    }
    Guard([&] {
        const game::TCommand command = CommandOfKey(event->key(), event->modifiers());
        emit KeyPressed(command);  // told as the game stands before the key
        Game->Command(command);
        // An aim key is answered even when it leaves the cue where it was.
        if (command == game::TCommand::NextBall || command == game::TCommand::PreviousBall)
            emit AimAsked();
    });
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) EscapeReleased = event->timestamp();
    QMainWindow::keyReleaseEvent(event);
}

// Tab and Shift+Tab on the table or the bar: from the table to the bar, switching it on as a
// click does, and from the bar back to the table, as Enter does. Caught before Qt's own focus
// chain, which would leave the bar switched on behind the table.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    if (watched == Force && Force->isEnabled()) {
        KeysToTable();
    } else {
        FormClick();
        Force->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    FreeAreaPressed = true;
    event->accept();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (FreeAreaPressed && rect().contains(event->position().toPoint())) FormClick();
    FreeAreaPressed = false;
    event->accept();
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();  // closing the main window ends the program, open dialogs or not
}

}  // namespace ui
