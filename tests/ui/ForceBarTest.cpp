// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The force track bar as a player meets it: its keys, and how it looks on, off and focused.
#include <gtest/gtest.h>

#include <QImage>
#include <QStyleOptionSlider>
#include <QTest>
#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace {

using testing_support::Control;
using testing_support::TMainWindowTest;

class ForceBarTest : public TMainWindowTest {
protected:
    void SetUp() override { StartProgram(); }

    // A click on a free spot of the window makes the bar usable; then it takes the focus.
    void EnableAndFocus() {
        QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
        ASSERT_TRUE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
        F().activateWindow();
        Control<ui::TForceBar>(&F(), "Force")->setFocus();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return Control<ui::TForceBar>(&F(), "Force")->hasFocus(); }));
    }

    // The drawn outline slides along the cue's axis; its first point stands for it.
    double CueX() { return S().Cue.Points[0].X; }
    QImage Picture() {
        return Control<ui::TForceBar>(&F(), "Force")
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The thumb where the style lays it, and so where the mouse finds it.
    QRect Thumb() {
        QStyleOptionSlider option;
        option.initFrom(Control<ui::TForceBar>(&F(), "Force"));
        option.orientation = Qt::Vertical;
        option.minimum = Control<ui::TForceBar>(&F(), "Force")->minimum();
        option.maximum = Control<ui::TForceBar>(&F(), "Force")->maximum();
        option.sliderPosition = Control<ui::TForceBar>(&F(), "Force")->value();
        option.upsideDown = !Control<ui::TForceBar>(&F(), "Force")->invertedAppearance();
        option.tickPosition = Control<ui::TForceBar>(&F(), "Force")->tickPosition();
        option.tickInterval = Control<ui::TForceBar>(&F(), "Force")->tickInterval();
        option.subControls = QStyle::SC_All;
        return Control<ui::TForceBar>(&F(), "Force")
            ->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                             Control<ui::TForceBar>(&F(), "Force"));
    }
};

TEST_F(ForceBarTest, ItsKeysLowerAndRaiseTheForceAsATrackBarsDo) {
    EnableAndFocus();
    struct TCase {
        const char* name;
        Qt::Key key;
        int from;
        int to;
    };
    const std::vector<TCase> cases = {
        {"Left", Qt::Key_Left, 10, 9},          {"Up", Qt::Key_Up, 10, 9},
        {"Right", Qt::Key_Right, 10, 11},       {"Down", Qt::Key_Down, 10, 11},
        {"PageUp", Qt::Key_PageUp, 10, 8},      {"PageDown", Qt::Key_PageDown, 10, 12},
        {"Home", Qt::Key_Home, 10, 2},          {"End", Qt::Key_End, 10, 25},
        {"Left at 2", Qt::Key_Left, 2, 2},      {"PageUp at 3", Qt::Key_PageUp, 3, 2},
        {"Right at 25", Qt::Key_Right, 25, 25}, {"PageDown at 24", Qt::Key_PageDown, 24, 25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Control<ui::TForceBar>(&F(), "Force")->setValue(c.from);
        const double cueBefore = CueX();
        const int thumbBefore = Thumb().top();
        QTest::keyClick(Control<ui::TForceBar>(&F(), "Force"), c.key);

        EXPECT_EQ(Control<ui::TForceBar>(&F(), "Force")->value(), c.to);
        EXPECT_EQ(Control<ui::TStaticLabel>(&F(), "Msg_F")->text(), QString::number(c.to));
        EXPECT_EQ(S().ShotForce, c.to);
        EXPECT_EQ(S().PrevForce, c.to);
        // The cue points right at the ball: a larger force draws it back, to the left.
        EXPECT_DOUBLE_EQ(CueX() - cueBefore, c.from - c.to);
        // The smallest force is at the top, so a lower force moves the thumb up.
        EXPECT_EQ(Thumb().top() < thumbBefore, c.to < c.from);
        EXPECT_TRUE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
    }
    EXPECT_NEAR(S().Cue.DirX(), 1, 1e-12);  // no key turned the cue
    EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());
}

bool IsGrey(QRgb p) {
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    return high - low <= 16;
}

// The pixels of a part of the picture that pass the test.
int Count(const QImage& image, QRect part, bool (*test)(QRgb)) {
    int count = 0;
    part = part.intersected(image.rect());
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) count += test(image.pixel(x, y));
    return count;
}

bool IsDark(QRgb p) {
    return qGray(p) < 80;
}
bool IsLight(QRgb p) {
    return qGray(p) >= 150;
}
bool IsColoured(QRgb p) {
    return !IsGrey(p);
}

TEST_F(ForceBarTest, ItIsGreyedWhileOffInColourWhileOnAndShowsTheFocus) {
    Control<ui::TForceBar>(&F(), "Force")->setValue(10);
    const QImage off = Picture();
    const QRect whole = off.rect();
    const QRect thumb = Thumb();
    const QRect ticks(0, thumb.bottom() + 4, 8, 200);  // the left ticks below the thumb
    // Off: every pixel grey and light, the groove, the thumb and the ticks alike.
    EXPECT_EQ(Count(off, whole, IsColoured), 0);
    EXPECT_EQ(Count(off, whole, IsLight), whole.width() * whole.height());

    QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
    ASSERT_TRUE(Control<ui::TForceBar>(&F(), "Force")->isEnabled());
    ASSERT_FALSE(Control<ui::TForceBar>(&F(), "Force")->hasFocus());
    const QImage on = Picture();
    EXPECT_GT(Count(on, thumb.adjusted(2, 2, -2, -2), IsColoured), thumb.width() * 2);
    EXPECT_GT(Count(on, ticks, IsDark), 20);                              // crisp ticks
    EXPECT_EQ(Count(on, thumb.adjusted(0, -40, 0, -20), IsColoured), 0);  // the groove is no thumb

    EnableAndFocus();
    const QImage focused = Picture();
    const QRect edge(0, 0, whole.width(), 1);  // the top edge, far from the thumb
    EXPECT_EQ(Count(on, edge, IsDark), 0);
    EXPECT_GT(Count(focused, edge, IsDark), whole.width() / 4);
    EXPECT_GT(Count(focused, thumb.adjusted(2, 2, -2, -2), IsColoured), thumb.width() * 2);

    // Enter gives the keys back to the window and greys the bar again.
    QTest::keyClick(Control<ui::TForceBar>(&F(), "Force"), Qt::Key_Return);
    EXPECT_EQ(Count(Picture(), whole, IsColoured), 0);
}

}  // namespace
