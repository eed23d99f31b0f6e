// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter on the dialogs: it presses a focused button as Space does, and confirms nothing from an
// edit box.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace {

using testing_support::Control;

// Sends both Enter keys to the dialogs' buttons and edit boxes and checks what each press puts in
// force. Every case first sets the friction to a value the dialog would overwrite, gives one
// control the focus, sends the key to it and then looks at the window and the game. The windows
// are shared by all cases of a test, so each case has to set up its own start.
class ButtonKeysTest : public testing_support::TMainWindowTest {
protected:
    void SetUp() override { StartProgram(); }

    // Shows the window with the keyboard focus on that control.
    static void Focus(QWidget* window, QWidget* control) {
        ui::ShowWindow(window);
        control->setFocus();
        // focusWidget is the window's own record of its focused child, so this holds even when the
        // desktop has not made the window active.
        ASSERT_EQ(window->focusWidget(), control);
    }
};

struct TEnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Qt reports the two keys with different codes, and the keypad one also carries a modifier, so a
// handler for one of them alone would fail here.
const std::vector<TEnterKey> EnterKeys = {
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(ButtonKeysTest, EnterPressesTheFocusedButtonOfEachWindow) {
    struct TCase {
        const char* name;
        QWidget* window;
        QPushButton* button;
        std::function<bool()> applied;  // what the button's press put in force
    };
    // The about and winner windows have nothing to apply; for them the click and the closing are
    // the whole check.
    const std::vector<TCase> cases = {
        {"parameters", ui::Form2, Control<ui::TButton>(ui::Form2, "Button1"),
         [this] { return S().Friction == 0.08; }},
        {"players", ui::Form3, Control<ui::TButton>(ui::Form3, "BitBtn1"),
         [this] { return Control<ui::TNameLabel>(&F(), "P1")->text() == "Player1"; }},
        {"about", ui::Form4, Control<ui::TButton>(ui::Form4, "BitBtn1"), [] { return true; }},
        {"winner", ui::Form5, Control<ui::TButton>(ui::Form5, "Button1"), [] { return true; }},
    };
    for (const TEnterKey& key : EnterKeys) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " by " + key.name);
            // Both values differ from what confirming gives, 0.08 and "Player1" without a space,
            // so the effect of an earlier key cannot pass for this one's.
            S().Friction = 0.5;
            Control<ui::TNameLabel>(&F(), "P1")->setText("Player 1");
            Focus(c.window, c.button);
            int clicks = 0;
            // The lambda holds a reference to this round's counter while the button lives on, so
            // it is disconnected before the round ends.
            const auto counter =
                QObject::connect(c.button, &QPushButton::clicked, [&clicks] { ++clicks; });
            QTest::keyClick(c.button, key.key, key.modifiers);
            QObject::disconnect(counter);
            EXPECT_EQ(clicks, 1);
            EXPECT_FALSE(c.window->isVisible());
            EXPECT_TRUE(c.applied());
        }
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(ButtonKeysTest, EnterInAnEditBoxConfirmsNothing) {
    const std::vector<std::pair<QWidget*, QLineEdit*>> edits = {
        {ui::Form2, Control<QLineEdit>(ui::Form2, "Edit1")},
        {ui::Form2, Control<QLineEdit>(ui::Form2, "Edit2")},
        {ui::Form3, Control<QLineEdit>(ui::Form3, "Edit1")},
        {ui::Form3, Control<QLineEdit>(ui::Form3, "Edit2")},
    };
    for (const TEnterKey& key : EnterKeys) {
        for (auto [window, edit] : edits) {
            SCOPED_TRACE(window->windowTitle().toStdString() + " by " + key.name);
            // The untouched settings dialog would put 0.08 in force, so a friction still at 0.5
            // shows that nothing was confirmed.
            S().Friction = 0.5;
            Focus(window, edit);
            QTest::keyClick(edit, key.key, key.modifiers);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(S().Friction, 0.5);
            EXPECT_EQ(Control<ui::TNameLabel>(&F(), "P1")->text(), "Player 1");
        }
    }
    EXPECT_TRUE(Errors.empty());
}

}  // namespace
