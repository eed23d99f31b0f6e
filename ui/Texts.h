// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Players.h"

// Every caption the windows show, in UTF-8, so that a wording is changed in one place.
namespace ui::texts {

inline constexpr const char* ProgramName = "Бильярд";

// The main window.
inline constexpr const char* MenuGame = "Игра";
inline constexpr const char* MenuParameters = "Параметры игры";
inline constexpr const char* MenuPlayers = "Настройки игроков";
inline constexpr const char* MenuRestart = "Заново";
inline constexpr const char* MenuSound = "Звук";
inline constexpr const char* MenuExit = "Выход";
inline constexpr const char* MenuAbout = "О программе";
inline constexpr const char* ForceHeading = "Сила удара";
// The players' labels until names are set; the dialog's start texts have no blank.
inline constexpr const char* Player1Label = game::DefaultNames[0];
inline constexpr const char* Player2Label = game::DefaultNames[1];

// Shared by the dialogs.
inline constexpr const char* Confirm = "Подтвердить";
inline constexpr const char* Ok = "OK";

// The game parameters dialog.
inline constexpr const char* ParametersTitle = MenuParameters;
inline constexpr const char* FrictionLabel = "Сила трения";
inline constexpr const char* RestitutionLabel = "Коэффициент потери энергии при столкновении шаров";

// The player settings dialog.
inline constexpr const char* PlayersTitle = MenuPlayers;
inline constexpr const char* Player1Heading = "Игрок 1";
inline constexpr const char* Player2Heading = "Игрок 2";
inline constexpr const char* Player1Name = "Player1";
inline constexpr const char* Player2Name = "Player2";
inline constexpr const char* VsComputer = "Игра с компьютером";

// The about window.
inline constexpr const char* AboutTitle = MenuAbout;
inline constexpr const char* VersionLabel = "Версия";
inline constexpr const char* AboutLine = "Игра для одного или двух игроков";
inline constexpr const char* AboutYear = "2026";

// The winner window.
inline constexpr const char* WinnerTitle = "Поздравления";
inline constexpr const char* WinnerHeading = "Победил игрок";
inline constexpr const char* Congratulation = "Поздравляю !!!";
inline constexpr const char* Draw = " Ничья !!";

// What a screen reader is told of the game; %1 … %4 are filled in one pass. The news is short:
// a player waits for it before the next key. The table's name is said each time it takes the
// keys.
inline constexpr const char* TableName = "Стол";
inline constexpr const char* NewGame = "Новая игра.";
inline constexpr const char* TurnOf = "Ход игрока %1.";
inline constexpr const char* RollingAfter = "Шары катятся, бил игрок %1.";
inline constexpr const char* GameWonBy = "Игра окончена: победил игрок %1.";
inline constexpr const char* GameDrawn = "Игра окончена: ничья.";
inline constexpr const char* SoundOn = "Звук включён.";
inline constexpr const char* SoundOff = "Звук выключен.";
inline constexpr const char* ScoreOf = "Счёт: %1 — %2, %3 — %4.";
inline constexpr const char* PottedBy = "Забито игроком %1: %2";
// The news, each piece one event, in as few words as make it plain: a strike and its pots can
// come within half a second. The score, player 1's first, is said at a person's turn and at the
// end when it has changed since it was last said. The computer's turn is told by its strike,
// 600 ms after it begins.
inline constexpr const char* NewsTurnOf = "Ход игрока %1.";
inline constexpr const char* NewsTurnKept = "Снова игрок %1.";
inline constexpr const char* NewsScore = "Счёт %1:%2.";
inline constexpr const char* NewsShotComputer = "Удар компьютера.";
inline constexpr const char* NewsShotAgain = "Удар.";  // the computer's, in a turn it kept
inline constexpr const char* NewsPotted = "Шар %1 в лузе.";
inline constexpr const char* CueBallLost = "Биток в лузе.";
inline constexpr const char* NewsWonBy = "Победил игрок %1, счёт %2:%3.";
inline constexpr const char* NewsWonByComputer = "Победил компьютер, счёт %1:%2.";
inline constexpr const char* NewsDrawn = "Ничья, счёт %1:%2.";
inline constexpr const char* HowToRestart = "Новая игра: F10, «Заново».";
// Escape closed the menu, the keys on the menu bar: the next Escape gives them back.
inline constexpr const char* MenuClosed = "Меню закрыто. Escape — к игре.";
inline constexpr const char* StillRolling = "Шары катятся.";
inline constexpr const char* ComputerIs = "Компьютер — игрок %1.";
inline constexpr const char* ComputerFromNextTurn = "Компьютер — игрок %1, со следующего хода.";
inline constexpr const char* ComputerOff = "Компьютер не играет.";
inline constexpr const char* HelpKey = "Клавиши: F1.";
inline constexpr const char* HowToPlay =
    "Стрелки поворачивают кий, с Shift точнее, Page Down и Page Up наводят на шар, "
    "Tab — сила удара, пробел — удар.";
inline constexpr const char* AimAtBall = "Кий на шар %1, %2°.";
inline constexpr const char* AimAtCushion = "Кий на %1 борт, %2°.";
inline constexpr const char* CushionTop = "верхний";
inline constexpr const char* CushionBottom = "нижний";
inline constexpr const char* CushionLeft = "левый";
inline constexpr const char* CushionRight = "правый";
// The pot keys: the ball, the pocket (to it: "в левую верхнюю лузу"), the cut, the force set,
// which of how many.
inline constexpr const char* PotOffered = "Шар %1 в %2 лузу, резка %3°, сила %4, %5 из %6.";
inline constexpr const char* NoPotOpen = "Открытых ударов нет.";
inline constexpr const char* PocketTo[] = {"левую верхнюю",  "левую нижнюю",   "верхнюю среднюю",
                                           "нижнюю среднюю", "правую верхнюю", "правую нижнюю"};
// Page Down and Up: the ball picked, and the one the cue ball meets first when it is another.
inline constexpr const char* AimAtBallBehind = "Кий на шар %1, %2°, на пути шар %3.";
// The where key: each ball's third of the table and what it is nearest, then the way between.
inline constexpr const char* CueBallName = "Биток";
inline constexpr const char* ObjectBallName = "Шар %1";
inline constexpr const char* PlaceOf = "%1 в %2, %3.";
inline constexpr const char* Thirds[] = {"левой трети", "средней трети", "правой трети"};
inline constexpr const char* NearCushion = "у %1 борта";
inline constexpr const char* FromCushion = "в %1 от %2 борта";
inline constexpr const char* NearPocket = "у %1 лузы";
inline constexpr const char* FromPocket = "в %1 от %2 лузы";
inline constexpr const char* CushionOf[] = {"верхнего", "нижнего", "левого", "правого"};
inline constexpr const char* PocketOf[] = {"левой верхней",  "левой нижней",   "верхней средней",
                                           "нижней средней", "правой верхней", "правой нижней"};
inline constexpr const char* BallsApart = "Между ними %1.";
// A count of ball widths: 1 шар, 2 шара, 5 шаров; в 1 шаре, в 2 шарах.
inline constexpr const char* BallWidths[] = {"%1 шар", "%1 шара", "%1 шаров"};
inline constexpr const char* InBallWidths[] = {"%1 шаре", "%1 шарах"};
// The keys, in the tool tips of the table and the force bar, and said by F1 (the force bar's
// the first time it has the keys in a game).
inline constexpr const char* TableKeys =
    "Стрелки: повернуть кий, Shift+стрелка: точнее, Page Down/Page Up: на следующий/предыдущий "
    "шар, Home/End: следующий/предыдущий удар в лузу, Enter: где шары, пробел: удар, Tab: сила "
    "удара";
inline constexpr const char* ForceKeys =
    "Стрелки, Page Up/Page Down, Home/End: сила удара, Enter: к столу, пробел: удар";
// What the force bar tells besides its value.
inline constexpr const char* ForceRange = "от %1 до %2";

}  // namespace ui::texts
