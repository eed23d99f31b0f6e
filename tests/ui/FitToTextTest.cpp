// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions grown to hold their text in the face the system gives, as far as the screen lets them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/widgets/FitToText.h"
#include "ui/widgets/NameLabel.h"
#include "ui/widgets/StaticLabel.h"

namespace {

// What the style leaves a button's text: inside the bevel, or beside a check box's square.
int TextRoomWidth(const QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button).width();
}

TEST(FitToText, ALineTakesItsAdvanceOrItsInkWhereThatReachesFurtherAndTwoPixelsOfAir) {
    QFont sans("DejaVu Sans", 30);
    if (QFontInfo(sans).family() != "DejaVu Sans") GTEST_SKIP() << "DejaVu Sans is missing";
    const QFontMetrics metrics(sans);
    const struct {
        const char* text;
        bool leftBearing, rightOverhang;  // what the face does with it, which the case is for
    } cases[] = {{"mm", false, false}, {"f", false, true}, {"jf", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QRect ink = metrics.boundingRect(c.text);
        const int advance = metrics.horizontalAdvance(c.text);
        ASSERT_EQ(ink.left() < 0, c.leftBearing);
        ASSERT_EQ(ink.right() + 1 > advance, c.rightOverhang);
        const int from = std::min(0, ink.left()), to = std::max(advance, ink.right() + 1);
        EXPECT_EQ(ui::LineWidth(metrics, c.text), to - from + 2);
    }
}

// A window of a label, a push button and a check box too small for their texts, and a name
// label with a name longer than it shows.
class FitToTextWindow : public ::testing::Test {
protected:
    FitToTextWindow() {
        Window.resize(300, 200);
        Label = new ui::TStaticLabel("A caption longer than its label", QRect(8, 8, 40, 16),
                                     Window.font(), &Window);
        Button = new QPushButton("A button's long caption", &Window);
        Button->setGeometry(8, 40, 40, 24);
        Box = new QCheckBox("A check box's long caption", &Window);
        Box->setGeometry(8, 80, 40, 24);
        Name = new ui::TNameLabel("", QRect(8, 120, 40, 16), Window.font(), &Window);
        Name->SetName("A name far longer than its label");
    }
    QWidget Window;
    ui::TStaticLabel* Label;
    QPushButton* Button;
    QCheckBox* Box;
    ui::TNameLabel* Name;
};

TEST_F(FitToTextWindow, EachCaptionIsGrownByWhatItsTextLacksANameIsLeftAlone) {
    ui::FitCaptions(&Window);
    EXPECT_EQ(Label->contentsRect().width(), ui::LineWidth(Label->fontMetrics(), Label->text()));
    // Exactly by what the text lacks, its own room measured: the bevel, or beside the square.
    EXPECT_EQ(TextRoomWidth(*Button, QStyle::SE_PushButtonContents),
              ui::LineWidth(Button->fontMetrics(), Button->text()));
    EXPECT_EQ(TextRoomWidth(*Box, QStyle::SE_CheckBoxContents),
              ui::LineWidth(Box->fontMetrics(), Box->text()));
    EXPECT_EQ(Name->size(), QSize(40, 16));
    EXPECT_NE(Name->ShownText(), Name->text());  // shortened instead
}

// The main window's client, under its menu bar, grows no further than the screen's room less
// a frame and the menu bar: a caption placed past its bottom is not followed off the screen.
TEST(FitToText, TheClientUnderAMenuBarGrowsOnlyAsFarAsTheScreenHoldsBoth) {
    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar(&top);
    menu->addMenu("Game");
    layout->setMenuBar(menu);
    auto* client = new QWidget(&top);
    client->setFixedSize(300, 200);
    layout->addWidget(client);
    const int screen = top.screen()->availableGeometry().height();
    new ui::TStaticLabel("Far below", QRect(8, screen + 100, 200, 16), top.font(), client);
    ui::FitCaptions(client);
    const int menuHeight = top.sizeHint().height() - client->height();
    ASSERT_GT(menuHeight, 0);
    EXPECT_GT(client->height(), 200);
    EXPECT_LE(client->height() + menuHeight, screen - 48);  // a title bar and borders kept
}

}  // namespace
