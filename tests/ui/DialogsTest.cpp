// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "WindowFaces.h"
#include "ui/desktop/Fonts.h"

namespace {

using testing_support::Control;

// Opens the program's smaller windows as the menu or the end of a game would, works their widgets
// with synthetic keys and clicks, and checks what comes out of it. Settings go from the edits into
// S(), names into the main window's labels, and refused texts into Errors. Most tests follow the
// same order: start the program, open a window through Form1, act, then read those places back.
// The windows are reached through global pointers, so tests must not keep a widget pointer beyond
// their own run. Two helpers render and count pixels, for a check that font properties alone
// cannot settle.
const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// The program's five windows, made anew for each test, under a Russian locale.
class DialogsTest : public testing_support::TMainWindowTest {
protected:
    // The locale comes first, so the windows are already built with the decimal comma in force.
    // Texts such as "0,08" are read by that rule.
    void SetUp() override {
        QLocale::setDefault(Russian);
        StartProgram();
    }
    // The default locale belongs to the whole process. Left Russian, it would change how numbers
    // are read in whatever test runs next.
    void TearDown() override { QLocale::setDefault(PreviousLocale); }

    static std::vector<QWidget*> Dialogs() { return {ui::Form2, ui::Form3, ui::Form4, ui::Form5}; }

    // Types ASCII text over what the edit holds, key by key.
    static void Type(QLineEdit* edit, const QString& text) {
        // The old text is removed explicitly because keyClicks sends nothing for an empty string:
        // in the "" case of the settings test the previous text would otherwise stay in the edit.
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }

    // Default construction copies the default locale in force at that moment. As a member it is
    // initialised with the fixture, before SetUp sets the Russian one, so it holds the value
    // TearDown has to put back.
    const QLocale PreviousLocale;
};

// The controls Tab visits, one round from the given one.
std::vector<QWidget*> TabRound(QWidget* start) {
    // The starting widget goes in unchecked; the loop filters only the ones after it.
    std::vector<QWidget*> round = {start};
    // Qt's focus chain is a ring that also holds widgets Tab skips, such as labels and the window
    // itself. The walk therefore ends on coming back to the start, and the TabFocus bit decides
    // who is listed. A widget that takes focus by click alone lacks that bit.
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) round.push_back(w);
    return round;
}

TEST_F(DialogsTest, ConfirmingTheSettingsUnchangedPutsTheStartValuesInForce) {
    // Both values are moved away from the start values first. Otherwise the checks for 0.08 and
    // 0.8 would pass even if the button did nothing.
    S().Friction = 0.5;
    S().Restitution = 0.5;
    ui::Form1->N2Click();
    ASSERT_TRUE(ui::Form2->isVisible());
    QTest::mouseClick(Control<ui::TButton>(ui::Form2, "Button1"), Qt::LeftButton);
    EXPECT_EQ(S().Friction, 0.08);
    EXPECT_EQ(S().Restitution, 0.8);
    EXPECT_FALSE(ui::Form2->isVisible());
    EXPECT_TRUE(Errors.empty());
}

// Each row is confirmed on the same window and checked for the values in force, the message, the
// window's visibility and the kept texts. Friction is taken before restitution is read, so the
// outcome of a bad text depends on which edit holds it.
TEST_F(DialogsTest, SettingsTakeNumbersInTheLocalesFormAndStopAtTheFirstRefusedText) {
    // Neither number is the expected result of an accepted text in the table, so an untouched
    // setting can be told from one that was written.
    constexpr double F0 = 0.5, R0 = 0.25;  // in force before each confirmation
    struct TCase {
        // A reference to one of the two locales at the top, which outlive the table.
        const QLocale& locale;
        const char* friction;
        const char* restitution;
        // A refused friction leaves both settings alone. A refused restitution comes too late to
        // undo the friction: "0,2" with "abc" ends as 0.2 and the old 0.25.
        double frictionAfter;
        double restitutionAfter;
        const char* error;  // "" when both are taken and the dialog closes
    };
    const std::vector<TCase> cases = {
        {Russian, "0,2", "0,9", 0.2, 0.9, ""},
        {Russian, "-0,5", "0,8", -0.5, 0.8, ""},
        {Russian, " 1,5e-1 ", "1", 0.15, 1, ""},
        {English, "0.3", "0.7", 0.3, 0.7, ""},
        {English, "0,08", "0,8", F0, R0, "'0,08' is not a valid floating point value"},
        {Russian, "0.08", "0,8", F0, R0, "'0.08' is not a valid floating point value"},
        {Russian, "abc", "0,8", F0, R0, "'abc' is not a valid floating point value"},
        {Russian, "", "0,8", F0, R0, "'' is not a valid floating point value"},
        {Russian, "0,2", "abc", 0.2, R0, "'abc' is not a valid floating point value"},
        {Russian, "1e400", "0,8", F0, R0, "Floating point overflow"},
        {Russian, "0,2", "-1e400", 0.2, R0, "Floating point overflow"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.friction) + " / " + c.restitution + " in " +
                     c.locale.name().toStdString());
        // The windows were built under the Russian locale and are not rebuilt for a row. The
        // English rows pass only if the decimal separator is looked up after this point.
        QLocale::setDefault(c.locale);
        S().Friction = F0;
        S().Restitution = R0;
        // Errors gathers messages across the rows, and the comparison below is with the whole
        // list, so an earlier row's refusal has to go first.
        Errors.clear();
        ui::Form1->N2Click();
        Type(Control<QLineEdit>(ui::Form2, "Edit1"), c.friction);
        Type(Control<QLineEdit>(ui::Form2, "Edit2"), c.restitution);
        QTest::mouseClick(Control<ui::TButton>(ui::Form2, "Button1"), Qt::LeftButton);

        EXPECT_EQ(S().Friction, c.frictionAfter);
        EXPECT_EQ(S().Restitution, c.restitutionAfter);
        // One flag covers both signs of a refusal: a single message in the list and a window that
        // stays open. A refused restitution gives one message as well, since the friction before
        // it was fine.
        const bool refused = *c.error != '\0';
        EXPECT_EQ(Errors, refused ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        EXPECT_EQ(ui::Form2->isVisible(), refused);
        EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit1")->text(),
                  c.friction);  // the player's texts are kept
        EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit2")->text(), c.restitution);
    }
}

TEST_F(DialogsTest, ClosingTheSettingsAppliesNothingAndKeepsTheText) {
    ui::Form1->N2Click();
    Type(Control<QLineEdit>(ui::Form2, "Edit1"), "0,3");
    // close() stands for leaving without the button, so the typed 0,3 must not reach S().
    ui::Form2->close();
    EXPECT_FALSE(ui::Form2->isVisible());
    EXPECT_EQ(S().Friction, 0.08);
    // Opening the window again must not refill the edits from the settings in force: the text
    // still says 0,3 while the friction is 0.08.
    ui::Form1->N2Click();
    EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit1")->text(), "0,3");
    EXPECT_TRUE(Errors.empty());
}

TEST_F(DialogsTest, ARestartBringsBackTheStartValuesButNotTheDialogsText) {
    Control<QLineEdit>(ui::Form2, "Edit1")->setText("0,2");
    Control<QLineEdit>(ui::Form2, "Edit2")->setText("0,5");
    QTest::mouseClick(Control<ui::TButton>(ui::Form2, "Button1"), Qt::LeftButton);
    // Makes sure the click really changed the friction. Without that, finding 0.08 after the
    // restart would prove nothing.
    ASSERT_EQ(S().Friction, 0.2);
    ui::Form1->N4Click();
    EXPECT_EQ(S().Friction, 0.08);
    EXPECT_EQ(S().Restitution, 0.8);
    // The restart resets the game's values only, so from here the window shows 0,2 and 0,5 while
    // 0.08 and 0.8 are in force. Confirming it again would apply the shown texts.
    ui::Form1->N2Click();
    EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit1")->text(), "0,2");
    EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit2")->text(), "0,5");
}

TEST_F(DialogsTest, ConfirmingThePlayersUnchangedGivesTheDefaultNames) {
    // Placeholder names, so that Player1 and Player2 below must have been written by the
    // confirmation and not left over from the start.
    Control<ui::TNameLabel>(ui::Form1, "P1")->setText("x");
    Control<ui::TNameLabel>(ui::Form1, "P2")->setText("y");
    ui::Form1->N3Click();
    ASSERT_TRUE(ui::Form3->isVisible());
    QTest::mouseClick(Control<ui::TButton>(ui::Form3, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P1")->text(), "Player1");
    EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P2")->text(), "Player2");
    EXPECT_FALSE(ui::Form3->isVisible());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(DialogsTest, AnyTextBecomesANameShownAsTyped) {
    // QLineEdit stops at 32767 characters unless told otherwise, so this name shows whether the
    // limit was raised.
    const QString longName(200'000, u'W');  // far past QLineEdit's usual limit
    // Covers an empty name, markup, an entity, blanks alone and a very long text. Each must arrive
    // unchanged: not trimmed, not interpreted, not replaced by a default.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {"<img src=table.bmp>", "<b>Анна</b>"},
        {"&amp; \"Bob\"", "   "},
        {longName, "Борис"},
    };
    for (const auto& [first, second] : cases) {
        // Cut to 40 characters so that a failure does not print all 200,000.
        SCOPED_TRACE(first.left(40).toStdString());
        ui::Form1->N3Click();
        for (auto [edit, name] : {std::pair{Control<QLineEdit>(ui::Form3, "Edit1"), first},
                                  {Control<QLineEdit>(ui::Form3, "Edit2"), second}}) {
            // insert() replaces the selection, so with everything selected an empty name clears
            // the edit too. It also respects the length limit, as typing would.
            edit->selectAll();
            edit->insert(name);  // as a paste puts it in
        }
        // Checked before confirming, so that a name cut by the edit is not mistaken for one cut on
        // its way to the label.
        ASSERT_EQ(Control<QLineEdit>(ui::Form3, "Edit1")->text(), first);
        QTest::mouseClick(Control<ui::TButton>(ui::Form3, "BitBtn1"), Qt::LeftButton);

        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P1")->text(), first);
        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P2")->text(), second);
        // With QLabel's automatic format a name like "<b>Анна</b>" would be drawn in bold without
        // its tags, although text() would still return it whole. The format therefore needs a
        // check of its own.
        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P1")->textFormat(), Qt::PlainText);
        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P2")->textFormat(), Qt::PlainText);
        EXPECT_EQ(ui::Form1->PlayerName(0), first.toStdString());
        EXPECT_EQ(ui::Form1->PlayerName(1), second.toStdString());
        EXPECT_FALSE(ui::Form3->isVisible());
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(DialogsTest, TheBoxDecidesWhetherTheComputerPlays) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        // Starting from the opposite value means each pass has to change the setting, in both
        // directions.
        S().VsComputer = !ticked;
        ui::Form1->N3Click();
        Control<QCheckBox>(ui::Form3, "CompGame")->setChecked(ticked);
        QTest::mouseClick(Control<ui::TButton>(ui::Form3, "BitBtn1"), Qt::LeftButton);
        EXPECT_EQ(S().VsComputer, ticked);
    }
}

TEST_F(DialogsTest, ClosingThePlayerSettingsAppliesNothingAndKeepsTheEntries) {
    const QString before = Control<ui::TNameLabel>(ui::Form1, "P1")->text();
    ui::Form1->N3Click();
    Type(Control<QLineEdit>(ui::Form3, "Edit1"), "Anna");
    // Space toggles the focused kind of control a check box is; the assertion after it confirms
    // the tick, so the later check that VsComputer is still false has something to rule out.
    QTest::keyClick(Control<QCheckBox>(ui::Form3, "CompGame"), Qt::Key_Space);
    ASSERT_TRUE(Control<QCheckBox>(ui::Form3, "CompGame")->isChecked());
    ui::Form3->close();

    EXPECT_FALSE(ui::Form3->isVisible());
    EXPECT_EQ(Control<ui::TNameLabel>(ui::Form1, "P1")->text(), before);
    EXPECT_FALSE(S().VsComputer);
    ui::Form1->N3Click();
    EXPECT_EQ(Control<QLineEdit>(ui::Form3, "Edit1")->text(), "Anna");
    EXPECT_TRUE(Control<QCheckBox>(ui::Form3, "CompGame")->isChecked());
}

TEST_F(DialogsTest, TheWinnerWindowShowsTheNameWithOrWithoutTheHeadings) {
    struct TCase {
        const char* text;
        bool headings;  // a win; a draw has none
    };
    // A win, a draw, then a win again: the last row shows that headings hidden for the draw come
    // back. DrawFound carries no text, so the window supplies the words for a draw itself.
    for (const TCase& c :
         {TCase{"Anna", true}, TCase{" Ничья !!", false}, TCase{"<b>Анна</b>", true}}) {
        SCOPED_TRACE(c.text);
        if (c.headings)
            emit ui::Form1->WinnerFound(QString::fromUtf8(c.text));
        else
            emit ui::Form1->DrawFound();
        ASSERT_TRUE(ui::Form5->isVisible());
        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form5, "Label3")->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(Control<ui::TNameLabel>(ui::Form5, "Label3")->textFormat(), Qt::PlainText);
        EXPECT_EQ(Control<ui::TStaticLabel>(ui::Form5, "Label1")->isVisible(), c.headings);
        EXPECT_EQ(Control<ui::TStaticLabel>(ui::Form5, "Label2")->isVisible(), c.headings);
        QTest::mouseClick(Control<ui::TButton>(ui::Form5, "Button1"), Qt::LeftButton);
        EXPECT_FALSE(ui::Form5->isVisible());
    }
    for (QLabel* label : std::vector<QLabel*>{Control<ui::TStaticLabel>(ui::Form5, "Label1"),
                                              Control<ui::TStaticLabel>(ui::Form5, "Label2"),
                                              Control<ui::TNameLabel>(ui::Form5, "Label3")})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The red of the three labels must not spread to the button, which keeps the application's own
    // text colour.
    EXPECT_EQ(Control<ui::TButton>(ui::Form5, "Button1")->palette().color(QPalette::ButtonText),
              QApplication::palette().color(QPalette::ButtonText));
    // Compares two yes-or-no values for every child widget, so it fails both when a label can take
    // the focus and when the button cannot.
    for (QWidget* child : ui::Form5->findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus,
                  child == Control<ui::TButton>(ui::Form5, "Button1"));
}

// The pixels of a picture in the colour of the OK's ink, the palette's button text.
int Ink(const QImage& picture) {
    // Taken from the palette and not fixed as black, so the count follows the style the tests run
    // under.
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            // Adds one when the three channel differences sum to less than 90, which lets in the
            // darker part of smoothed edges. With black ink, a pixel of (29, 29, 29) sums to 87
            // and counts, while (30, 30, 30) sums to 90 and does not.
            count += std::abs(p.red() - ink.red()) + std::abs(p.green() - ink.green()) +
                         std::abs(p.blue() - ink.blue()) <
                     90;
        }
    return count;
}

// "OK" in a font, drawn as a button draws it, in a picture of the given size.
QImage Ok(const QFont& font, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing or Ink
    // would count noise.
    picture.fill(QApplication::palette().color(QPalette::Button));
    QPainter painter(&picture);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "OK");
    return picture;
}

TEST_F(DialogsTest, TheWinnerWindowsTextsAreInTheirFacesSizesAndWeights) {
    SKIP_WITHOUT_WINDOW_FACES();
    emit ui::Form1->WinnerFound("Anna");
    ASSERT_TRUE(ui::Form5->isVisible());
    struct TCase {
        const char* what;
        QWidget* widget;
        const char* face;  // the installed face that is drawn
        int pixelSize;
        bool bold, italic, underline;
    };
    const std::vector<TCase> cases = {
        {"heading", Control<ui::TStaticLabel>(ui::Form5, "Label1"), "Liberation Serif", 35, false,
         false, true},
        {"name", Control<ui::TNameLabel>(ui::Form5, "Label3"), "Liberation Serif", 21, true, true,
         true},
        {"congratulation", Control<ui::TStaticLabel>(ui::Form5, "Label2"), "Liberation Serif", 35,
         false, true, false},
        {"OK", Control<ui::TButton>(ui::Form5, "Button1"), "Comfortaa", 24, true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // QFontInfo describes the font the system actually matched, while the widget's font() only
        // holds what was asked for. A missing face would show up here as another family.
        const QFontInfo drawn(c.widget->font());
        EXPECT_EQ(drawn.family(), c.face);
        EXPECT_EQ(drawn.pixelSize(), c.pixelSize);
        EXPECT_EQ(drawn.weight() >= QFont::Bold, c.bold) << drawn.styleName().toStdString();
        EXPECT_EQ(drawn.italic(), c.italic);
        EXPECT_EQ(c.widget->font().underline(), c.underline);
    }

    // And the button paints with that weight: its OK has the bold face's ink, not the regular's.
    QPushButton* ok = Control<ui::TButton>(ui::Form5, "Button1");
    // Both reference pictures get the button's own size, so the letters have the same room in them
    // as on the button.
    const QSize size = ok->size();
    const int bold = Ink(Ok(ui::MakeFont(ui::TempusSans, 24, ui::fsBold), size));
    const int thin = Ink(Ok(ui::MakeFont(ui::TempusSans, 24), size));
    // Guards the threshold below: if both weights gave nearly the same ink, the comparison could
    // not tell them apart.
    ASSERT_GT(bold, thin + 15) << "the bold face is not installed";
    // The frame's dark edges count too; the letters must bring more than the regular face's.
    ok->setText("");
    // The button is grabbed without its text to learn how many pixels its frame alone adds. That
    // number is subtracted from the full picture, leaving the letters.
    const int frame = Ink(ok->grab().toImage());
    ok->setText("OK");
    // The limit lies halfway between the two weights. If bold gave 200 pixels and regular 150, the
    // letters on the button would need more than 175.
    EXPECT_GT(Ink(ok->grab().toImage()) - frame, (bold + thin) / 2)
        << bold << " bold, " << thin << " regular";
}

TEST_F(DialogsTest, TheAboutWindowClosesWithOkOrEscape) {
    ui::Form1->N6Click();
    ASSERT_TRUE(ui::Form4->isVisible());
    QTest::mouseClick(Control<ui::TButton>(ui::Form4, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(ui::Form4->isVisible());

    ui::Form1->N6Click();
    // Confirms that the window opened again after the first close, so the final check really tests
    // Escape.
    ASSERT_TRUE(ui::Form4->isVisible());
    QTest::keyClick(Control<ui::TButton>(ui::Form4, "BitBtn1"),
                    Qt::Key_Escape);  // the button passes it to the window
    EXPECT_FALSE(ui::Form4->isVisible());
}

TEST_F(DialogsTest, TheAboutCreditsFitTheWindowWithoutOverlapping) {
    const std::vector<QWidget*> parts = {Control<ui::TStaticLabel>(ui::Form4, "Label1"),
                                         Control<ui::TStaticLabel>(ui::Form4, "Label2"),
                                         Control<ui::TStaticLabel>(ui::Form4, "Label3"),
                                         Control<ui::TStaticLabel>(ui::Form4, "Label4"),
                                         Control<ui::TStaticLabel>(ui::Form4, "Label5"),
                                         Control<ui::TButton>(ui::Form4, "BitBtn1")};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        // geometry() is in the parent's coordinates, so it can be compared directly with the
        // window's own rect().
        EXPECT_TRUE(ui::Form4->rect().contains(parts[i]->geometry()));
        // Starting at i + 1 takes each pair once and never compares a part with itself; the six
        // parts make 15 pairs. Rectangles that merely touch do not intersect.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry())) << j;
    }
    for (QLabel* label : {Control<ui::TStaticLabel>(ui::Form4, "Label1"),
                          Control<ui::TStaticLabel>(ui::Form4, "Label2"),
                          Control<ui::TStaticLabel>(ui::Form4, "Label3"),
                          Control<ui::TStaticLabel>(ui::Form4, "Label4"),
                          Control<ui::TStaticLabel>(ui::Form4, "Label5")}) {
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_GE(label->width(), label->sizeHint().width());  // no credit is cut short
    }
}

TEST_F(DialogsTest, EachWindowHasItsFrameTitleAndFixedSize) {
    SKIP_WITHOUT_WINDOW_FACES();
    constexpr auto minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // CustomizeWindowHint switches off the default title bar hints, so each one a window should
    // have must be named.
    constexpr auto titleBar = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    struct TCase {
        QWidget* window;
        const char* title;
        QSize size;
        // Two masks per window: every bit in the first must be set and every bit in the second
        // clear. A flag in neither mask is not checked.
        Qt::WindowFlags present;
        Qt::WindowFlags absent;
    };
    const std::vector<TCase> cases = {
        {ui::Form2,
         "Параметры игры",
         {343, 141},
         titleBar | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint,
         minMax | Qt::FramelessWindowHint},
        {ui::Form3,
         "Настройки игроков",
         {302, 160},
         titleBar | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint,
         minMax | Qt::FramelessWindowHint},
        {ui::Form4,
         "О программе",
         {272, 125},
         titleBar,
         minMax | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::FramelessWindowHint},
        {ui::Form5, "Поздравления", {269, 214}, Qt::Window | Qt::FramelessWindowHint, minMax},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(c.window->windowFlags() & c.present, c.present);
        EXPECT_EQ(c.window->windowFlags() & c.absent, Qt::WindowFlags());
        EXPECT_EQ(c.window->size(), c.size);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(c.window->minimumSize(), c.size);
        EXPECT_EQ(c.window->maximumSize(), c.size);
    }
}

TEST_F(DialogsTest, TheKeyboardStartsAtTheFirstControlAndVisitsThemInOrder) {
    // Windows of their own, so that no earlier click has moved the focus.
    ui::TForm2 form2;
    ui::TForm3 form3;
    ui::TForm4 form4;
    ui::TForm5 form5;
    struct TCase {
        QWidget* window;
        // The full Tab round, starting with the control that has the focus when the window opens.
        // In the first two windows a button comes before an edit, so the order cannot be guessed
        // from the names.
        std::vector<QWidget*> order;
    };
    const std::vector<TCase> cases = {
        {&form2,
         {Control<QWidget>(&form2, "Edit1"), Control<QWidget>(&form2, "Button1"),
          Control<QWidget>(&form2, "Edit2")}},
        {&form3,
         {Control<QWidget>(&form3, "BitBtn1"), Control<QWidget>(&form3, "Edit1"),
          Control<QWidget>(&form3, "Edit2"), Control<QWidget>(&form3, "CompGame")}},
        {&form4, {Control<QWidget>(&form4, "BitBtn1")}},
        {&form5, {Control<QWidget>(&form5, "Button1")}},  // names and headings never take it
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        ui::ShowWindow(c.window);
        // focusWidget() answers for the window itself, so the check does not depend on the desktop
        // having made that window active.
        EXPECT_EQ(c.window->focusWidget(), c.order.front());
        // Whole lists are compared, so an extra stop, a missing one or a swapped pair each fails.
        EXPECT_EQ(TabRound(c.order.front()), c.order);
    }
}

}  // namespace
