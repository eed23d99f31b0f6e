// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table control repaints only what a frame changed, and what the window shows after a
// shot is the whole frame. Built into the widget tests at one device pixel to a table pixel,
// and into the high-density tests at finer ratios.
#include <QPaintEvent>
#include <QSignalSpy>

#include "MainWindowFixture.h"
#include "tests/view/Frames.h"

namespace {

using testing_support::Area;
using testing_support::Control;
using testing_support::TMainWindowTest;

// Adds up the area of every repaint a control gets, in table pixels.
class TRepaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted += Area(static_cast<QPaintEvent*>(event)->region());
            ++Repaints;
        }
        return false;
    }
    std::int64_t Painted = 0;
    int Repaints = 0;
};

class PartialRepaintTest : public TMainWindowTest {
protected:
    void StartAndShow() {
        StartProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F()));
        QTest::qWait(50);
    }
    QImage OnTheWindow() { return TMainWindowTest::OnTheWindow(*Table()); }
};

TEST_F(PartialRepaintTest, AShotRepaintsWhatMovedAndLeavesTheWholeFrameOnTheWindow) {
    StartAndShow();
    const double ratio = F().devicePixelRatioF();
    EXPECT_EQ(OnTheWindow(), testing_support::FreshFrame(F().FixtureGame(), ratio));

    Control<ui::TForceBar>(&F(), "Force")->setValue(25);
    TRepaintCounter counter;
    Control<view::TImageView>(&F(), "table")->installEventFilter(&counter);
    QSignalSpy ticks(Control<QTimer>(&F(), "Timer1"), &QTimer::timeout);
    QTest::keyClick(&F(), Qt::Key_Space);
    ASSERT_TRUE(WaitForEndOfShot());
    QTest::qWait(50);
    Control<view::TImageView>(&F(), "table")->removeEventFilter(&counter);

    const std::int64_t whole = std::int64_t{800} * 520;
    ASSERT_GT(ticks.count(), 50);
    EXPECT_GT(counter.Repaints, ticks.count() / 2);  // the balls were seen rolling
    EXPECT_LT(counter.Painted, whole * ticks.count() / 10);
    EXPECT_EQ(OnTheWindow(), testing_support::FreshFrame(F().FixtureGame(), ratio));
    EXPECT_EQ(OnTheWindow(), Control<view::TImageView>(&F(), "table")
                                 ->grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32));
    if (ratio == 1) {
        EXPECT_EQ(OnTheWindow(), testing_support::PlainFrame(F().FixtureGame()));
    }
}

TEST_F(PartialRepaintTest, ANewGameRepaintsTheWholeTable) {
    StartAndShow();
    TRepaintCounter counter;
    Control<view::TImageView>(&F(), "table")->installEventFilter(&counter);
    Control<QAction>(&F(), "N4")->trigger();
    QTest::qWait(50);
    Control<view::TImageView>(&F(), "table")->removeEventFilter(&counter);
    EXPECT_EQ(counter.Painted, std::int64_t{800} * 520);
}

}  // namespace
