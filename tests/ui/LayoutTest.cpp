// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the faces the windows were laid out for, every caption already holds its text, so none
// grows: each control stands where and as large as the window was drawn.
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "WindowFaces.h"

namespace {

using testing_support::Control;

class LayoutTest : public testing_support::TMainWindowTest {
protected:
    void SetUp() override { StartProgram(); }
};

TEST_F(LayoutTest, EveryControlKeepsItsPlaceAndSizeInTheWindowsOwnFaces) {
    SKIP_WITHOUT_WINDOW_FACES();
    struct TCase {
        QWidget* window;
        const char* name;
        QRect geometry;
    };
    const std::vector<TCase> cases = {
        {ui::Form1, "Label6", {824, 96, 60, 40}},    {ui::Form1, "Msg_F", {832, 488, 41, 33}},
        {ui::Form1, "Force", {832, 152, 41, 329}},   {ui::Form2, "Label1", {16, 16, 109, 20}},
        {ui::Form2, "Label2", {16, 48, 262, 40}},    {ui::Form2, "Edit1", {296, 16, 41, 28}},
        {ui::Form2, "Edit2", {296, 48, 41, 28}},     {ui::Form2, "Button1", {8, 112, 121, 25}},
        {ui::Form3, "Label1", {24, 16, 81, 33}},     {ui::Form3, "Label2", {24, 56, 81, 33}},
        {ui::Form3, "Edit1", {120, 16, 153, 28}},    {ui::Form3, "Edit2", {120, 56, 153, 28}},
        {ui::Form3, "CompGame", {24, 104, 177, 17}}, {ui::Form3, "BitBtn1", {16, 128, 113, 25}},
        {ui::Form4, "Label1", {48, 0, 193, 33}},     {ui::Form4, "BitBtn1", {104, 96, 65, 25}},
        {ui::Form5, "Label1", {24, 24, 233, 41}},    {ui::Form5, "Label3", {24, 72, 217, 33}},
        {ui::Form5, "Label2", {24, 112, 233, 49}},   {ui::Form5, "Button1", {80, 176, 105, 25}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString() + " / " + c.name);
        EXPECT_EQ(Control<QWidget>(c.window, c.name)->geometry(), c.geometry);
    }
    // The credit lines sized to their texts stay at their places.
    for (const auto& [name, place] :
         std::vector<std::pair<const char*, QPoint>>{{"Label4", {24, 40}},
                                                     {"Label5", {240, 40}},
                                                     {"Label2", {64, 56}},
                                                     {"Label3", {64, 73}}})
        EXPECT_EQ(Control<QWidget>(ui::Form4, name)->pos(), place) << name;
}

}  // namespace
