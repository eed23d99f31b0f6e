// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QMenuBar>

#include "MainWindowFixture.h"

namespace {

using testing_support::Control;
using testing_support::TMainWindowTest;
using testing_support::TPictureFolder;

constexpr QRgb Maroon = 0x800000;

bool IsWhiteish(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}
bool IsGreenish(QRgb p) {
    return qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p);
}

class MainWindowTest : public TMainWindowTest {};

TEST_F(MainWindowTest, ProgramStartShowsTheTableReadyForPlayer1) {
    StartProgram();
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(F().windowTitle(), QString::fromUtf8("Бильярд"));
    EXPECT_EQ(F().centralWidget()->size(), QSize(909, 638));
    EXPECT_EQ(Control<view::TImageView>(&F(), "table")->geometry(), QRect(8, 8, 800, 520));

    // The cloth, the cue ball on its spot, the cue behind it, at rest.
    EXPECT_TRUE(IsGreenish(TablePixel(400, 150)));
    EXPECT_TRUE(IsWhiteish(TablePixel(212, 256))) << std::hex << TablePixel(212, 256);
    EXPECT_EQ(TablePixel(100, 260), Maroon);
    EXPECT_EQ(TablePixel(195, 260), Maroon);  // the tip, 20 pixels from the ball's centre
    EXPECT_NE(TablePixel(197, 266), Maroon);
    EXPECT_FALSE(IsGreenish(TablePixel(500, 260)));  // ball 2

    EXPECT_EQ(Control<ui::TStaticLabel>(&F(), "Msg_F")->text(), "2");
    EXPECT_EQ(Control<ui::TNameLabel>(&F(), "P1")->text(), "Player 1");
    EXPECT_EQ(Control<ui::TNameLabel>(&F(), "P2")->text(), "Player 2");
    EXPECT_EQ(Control<ui::TNameLabel>(&F(), "P1")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(Control<ui::TNameLabel>(&F(), "P2")->palette().color(QPalette::WindowText),
              QGuiApplication::palette().color(QPalette::WindowText));
    for (view::TImageView* strip :
         {Control<view::TImageView>(&F(), "base1"), Control<view::TImageView>(&F(), "base2")}) {
        const QImage& image = strip->Canvas().Image();
        EXPECT_EQ(image.size(), QSize(337, 30));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 337; ++x) ASSERT_EQ(image.pixel(x, y) & 0xffffff, 0u);
    }
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer2")->isActive());
    EXPECT_FALSE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());

    // The menu as a player reads it.
    const QList<QAction*> bar = Control<ui::TMenuBar>(&F(), "MainMenu1")->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QString::fromUtf8("Игра"));
    EXPECT_EQ(bar[1]->text(), QString::fromUtf8("О программе"));
    QStringList items;
    for (QAction* a : Control<QMenu>(&F(), "N1")->actions()) items << a->text();
    EXPECT_EQ(items, QStringList({QString::fromUtf8("Параметры игры"),
                                  QString::fromUtf8("Настройки игроков"),
                                  QString::fromUtf8("Заново"), QString::fromUtf8("Звук"),
                                  QString::fromUtf8("Выход")}));
    // The sound, on from the start.
    QAction* sound = Control<QMenu>(&F(), "N1")->findChild<QAction*>("N7");
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->isCheckable());
    EXPECT_TRUE(sound->isChecked());
}

TEST_F(MainWindowTest, ArrowKeysAndAPressOnTheTableAimTheCue) {
    StartProgram();
    QTest::keyClick(&F(), Qt::Key_Right);
    EXPECT_NEAR(S().Cue.DirY(), std::sin(0.0349066), 1e-12);
    QTest::keyClick(&F(), Qt::Key_Left, Qt::ControlModifier);  // modifiers are not looked at
    EXPECT_NEAR(S().Cue.DirY(), 0, 1e-12);
    QTest::keyClick(&F(), Qt::Key_Up);
    EXPECT_NEAR(S().Cue.DirX(), -1, 1e-12);
    EXPECT_EQ(TablePixel(300, 260), Maroon);  // now on the right of the ball

    QTest::mousePress(Control<view::TImageView>(&F(), "table"), Qt::LeftButton, {},
                      QPoint(315, 360));
    EXPECT_NEAR(S().Cue.DirX(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(S().Cue.DirY(), std::sqrt(0.5), 1e-12);
    EXPECT_EQ(TablePixel(115, 160), Maroon);  // up-left of the ball, pointing at the press
    QTest::mouseRelease(Control<view::TImageView>(&F(), "table"), Qt::LeftButton, {},
                        QPoint(315, 360));
}

TEST_F(MainWindowTest, TheForceBarTakesTheKeysOnlyWhileEnabledAndFocused) {
    StartProgram();
    QTest::keyClick(&F(), Qt::Key_Down);  // disabled: the window turns the cue
    EXPECT_EQ(Control<ui::TForceBar>(&F(), "Force")->value(), 2);
    EXPECT_NEAR(S().Cue.DirX(), -1, 1e-12);

    // A click on a free spot of the window makes the track bar usable.
    QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
    ASSERT_TRUE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
    Control<ui::TForceBar>(&F(), "Force")->setFocus();
    QTest::keyClick(Control<ui::TForceBar>(&F(), "Force"), Qt::Key_Down);
    QTest::keyClick(Control<ui::TForceBar>(&F(), "Force"), Qt::Key_PageDown);
    EXPECT_EQ(Control<ui::TForceBar>(&F(), "Force")->value(), 5);
    EXPECT_EQ(Control<ui::TStaticLabel>(&F(), "Msg_F")->text(), "5");
    EXPECT_EQ(S().ShotForce, 5);
    EXPECT_NEAR(S().Cue.DirX(), -1, 1e-12);  // the arrows moved the bar, not the cue
    QTest::keyClick(Control<ui::TForceBar>(&F(), "Force"), Qt::Key_Return);
    EXPECT_FALSE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
    QTest::keyClick(&F(), Qt::Key_Up);
    EXPECT_NEAR(S().Cue.DirX(), 1, 1e-9);

    QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
    EXPECT_TRUE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
    QTest::mouseClick(Control<ui::TNameLabel>(&F(), "P1"),
                      Qt::LeftButton);  // a label is no free spot
    QTest::mouseClick(Control<view::TImageView>(&F(), "table"), Qt::LeftButton, {},
                      QPoint(600, 100));
    EXPECT_FALSE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
    Control<ui::TForceBar>(&F(), "Force")
        ->setValue(25);  // dragged straight from 5 to 25: one change
    EXPECT_DOUBLE_EQ(S().Cue.Points[2].X - S().CueRest[2].X, 0);

    // Space on the bar hands the keys back to the table and strikes at once.
    QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
    auto* bar = Control<ui::TForceBar>(&F(), "Force");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Space);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(F().focusWidget(), Control<view::TImageView>(&F(), "table"));
    EXPECT_TRUE(Control<QTimer>(&F(), "Timer1")->isActive());
    EXPECT_EQ(S().Phase, game::phRolling);
}

TEST_F(MainWindowTest, SpaceStrikesAndTheBallsRollToTheEndOfTheShot) {
    StartProgram();
    Control<ui::TForceBar>(&F(), "Force")->setValue(25);
    QTest::keyClick(&F(), Qt::Key_Space);
    EXPECT_TRUE(Control<QTimer>(&F(), "Timer1")->isActive());
    EXPECT_EQ(S().Phase, game::phRolling);
    // the first tick repaints the frame; under a loaded sanitizer run it may come late
    ASSERT_TRUE(QTest::qWaitFor([&] { return S().Ball(1).X() != 215; }, 5000));
    EXPECT_EQ(Control<view::TImageView>(&F(), "table")->Canvas().Image().pixel(100, 260) & 0xffffff,
              Control<view::TImageView>(&F(), "table")->Canvas().Image().pixel(100, 200) &
                  0xffffff);  // no cue while rolling
    ASSERT_TRUE(WaitForEndOfShot());
    EXPECT_EQ(S().Phase, game::phAiming);
    EXPECT_NE(S().Ball(1).X(), 215);
    EXPECT_EQ(S().CurrentPlayer, 1);  // the break potted nothing
    EXPECT_EQ(Control<ui::TNameLabel>(&F(), "P2")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
}

TEST_F(MainWindowTest, RestartStopsARollAndTheComputersTurn) {
    StartProgram();
    Control<ui::TForceBar>(&F(), "Force")->setValue(10);
    QTest::keyClick(&F(), Qt::Key_Space);
    // Two ticks of the roll, run at once rather than waited for on the wall clock.
    F().Timer1Timer();
    F().Timer1Timer();
    ASSERT_NE(S().Ball(1).X(), 215);
    Control<QAction>(&F(), "N4")->trigger();
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());
    EXPECT_EQ(S().Ball(1).X(), 215);
    EXPECT_EQ(S().Ball(2).X(), 500);
    EXPECT_EQ(Control<ui::TForceBar>(&F(), "Force")->value(), 10);
    EXPECT_EQ(TablePixel(185, 260), Maroon);  // drawn back by the force: tip 30 from the ball
    EXPECT_NE(TablePixel(188, 260), Maroon);

    // During the computer's turn.
    S().VsComputer = true;
    Control<ui::TForceBar>(&F(), "Force")->setValue(2);
    QTest::keyClick(&F(), Qt::Key_Space);
    ASSERT_TRUE(WaitForEndOfShot());
    ASSERT_TRUE(Control<QTimer>(&F(), "Timer2")->isActive());
    F().Timer2Timer();  // the computer's first step
    ASSERT_EQ(S().AiStep, 2);
    Control<QAction>(&F(), "N4")->trigger();
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer2")->isActive());
    EXPECT_FALSE(S().VsComputer);
    // Both timers are off, so no step of the computer's and no tick can come any more.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer2")->isActive());
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());  // no strike followed
    EXPECT_EQ(S().Ball(1).VX(), 0);
}

TEST_F(MainWindowTest, AMissingOrBrokenPictureAtStartIsShownAndTheWindowOpens) {
    TPictureFolder folder("billiards-ui-missing");
    folder.Remove("table.bmp");
    StartProgram();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "Cannot open file \"" + (folder.Path / "table.bmp").string() +
                             "\". No such file or directory");
    EXPECT_TRUE(F().isVisible());

    folder.Spoil("b2.bmp", "\x89PNG\r\n\x1a\n not a bitmap");
    folder.Spoil("table.bmp", "BM");
    Control<QAction>(&F(), "N4")->trigger();
    ASSERT_EQ(Errors.size(), 2u);
    EXPECT_EQ(Errors[1], "Bitmap image is not valid");
}

TEST_F(MainWindowTest, ABrokenCueBallPictureWhenTheCueBallComesBackStopsOnlyThatTick) {
    TPictureFolder folder("billiards-ui-cue-ball");
    StartProgram();
    folder.Spoil("b1.bmp", std::string(100, 'x'));
    S().Ball(1).SetPos({700, 420});
    F().tableMouseDown(Qt::LeftButton, {}, 770, 490);
    Control<ui::TForceBar>(&F(), "Force")->setValue(10);
    QTest::keyClick(&F(), Qt::Key_Space);
    ASSERT_TRUE(WaitForEndOfShot());
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "Bitmap image is not valid");
    EXPECT_EQ(S().Ball(1).X(), 215);  // back on its spot, with an empty picture
    EXPECT_EQ(S().Phase, game::phAiming);
}

TEST_F(MainWindowTest, TheWinnerWindowAnnouncesAWinAndADraw) {
    StartProgram();
    F().Change_names("Anna", "Player 2");
    for (const bool draw : {false, true}) {
        Control<QAction>(&F(), "N4")->trigger();
        for (int i = 3; i <= game::BallCount; ++i) S().Ball(i).SetPos({2000.0 + 40 * i, 2000});
        S().Score = {static_cast<std::uint8_t>(draw ? 0 : 4), 1};  // player 1 pots the last ball
        S().Ball(2).SetPos({770, 490});  // the last ball rolls into a pocket
        S().Ball(2).SetSpeed(1, 0);
        QTest::keyClick(&F(), Qt::Key_Space);
        ASSERT_TRUE(WaitForEndOfShot());
        EXPECT_EQ(S().Phase, game::phGameOver);
        ASSERT_TRUE(ui::Form5->isVisible());
        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form5, "Label3")->text(),
                  draw ? QString::fromUtf8(" Ничья !!") : "Anna");
        EXPECT_EQ(Control<ui::TStaticLabel>(ui::Form5, "Label1")->isVisible(), !draw);
        EXPECT_EQ(Control<ui::TStaticLabel>(ui::Form5, "Label2")->isVisible(), !draw);
        QTest::keyClick(&F(), Qt::Key_Space);
        EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());  // no shot once the game is over
    }
}

TEST_F(MainWindowTest, EscapeAndExitCloseTheMainWindow) {
    StartProgram();
    QTest::keyClick(&F(), Qt::Key_Escape);
    EXPECT_FALSE(F().isVisible());
    F().show();
    Control<QAction>(&F(), "N5")->trigger();
    EXPECT_FALSE(F().isVisible());
}

// Escape held on a dialog closes the dialog; its auto-repeat then reaching the main window is
// no new press, and the game goes on. A fresh press there still ends it.
TEST_F(MainWindowTest, AnEscapeHeldOnADialogClosesTheDialogAlone) {
    StartProgram();
    Control<QAction>(&F(), "N2")->trigger();
    ASSERT_TRUE(ui::Form2->isVisible());
    ui::Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form2));
    QTest::keyClick(ui::Form2->focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(ui::Form2->isVisible());
    F().activateWindow();  // as the desktop does, the dialog gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));

    // A second of the desktop's repeat at 25 a second: a release and a press at each moment,
    // marked as a repeat, or now and then not (X's pairs, which Qt does not always match).
    QWidget* keys = F().focusWidget() ? F().focusWidget() : &F();
    const auto send = [keys](QEvent::Type type, quint64 time, bool marked) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), marked);
        key.setTimestamp(time);
        QApplication::sendEvent(keys, &key);
    };
    for (quint64 time = 1660; time < 2600; time += 40) {
        const bool marked = time != 1660 && time != 2100;
        send(QEvent::KeyRelease, time, marked);
        send(QEvent::KeyPress, time + (time == 2100), marked);
    }
    send(QEvent::KeyRelease, 2620, false);
    EXPECT_TRUE(F().isVisible());
    send(QEvent::KeyPress, 2800, false);  // pressed anew
    EXPECT_FALSE(F().isVisible());
}

}  // namespace
