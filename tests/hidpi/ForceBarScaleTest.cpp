// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The force bar on a screen of finer pixels, also at a fractional scale: every tick as thick as
// the others and the thumb whole, its outline on whole device pixels.
#include <QAbstractSlider>
#include <QImage>
#include <cstdlib>
#include <map>
#include <vector>

#include "MainWindowFixture.h"

namespace {

using testing_support::TMainWindowTest;

class ForceBarScaleTest : public TMainWindowTest {
protected:
    void SetUp() override {
        StartProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F()));
        // Lit, so that ticks and outline are drawn dark.
        QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
        ASSERT_TRUE(Bar()->isEnabled());
    }
    QAbstractSlider* Bar() { return F().findChild<QAbstractSlider*>(); }
    QImage Picture() {
        return Bar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The ticks and the outlines: dark and grey, not the thumb's colour.
    static bool Dark(QRgb p) { return qGray(p) < 140 && std::abs(qRed(p) - qBlue(p)) < 16; }
    // The runs of dark pixels down one column: their lengths, top to bottom.
    static std::vector<int> DarkRuns(const QImage& picture, int x) {
        std::vector<int> runs;
        int run = 0;
        for (int y = 0; y < picture.height(); ++y) {
            if (Dark(picture.pixel(x, y))) {
                ++run;
            } else if (run) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run) runs.push_back(run);
        return runs;
    }
};

TEST_F(ForceBarScaleTest, EveryTickIsAsThickAsTheOthersAndTheThumbIsWhole) {
    const double ratio = F().devicePixelRatioF();
    for (const int value : {2, 13, 25}) {
        SCOPED_TRACE(value);
        Bar()->setValue(value);
        const QImage picture = Picture();
        ASSERT_EQ(picture.width(), qRound(Bar()->width() * ratio));

        // The ticks at the left edge: 24 of them, all of one thickness.
        const int x = qRound(4 * ratio);
        const std::vector<int> ticks = DarkRuns(picture, x);
        ASSERT_EQ(ticks.size(), 24u);
        std::map<int, int> thickness;
        for (const int t : ticks) ++thickness[t];
        EXPECT_EQ(thickness.size(), 1u) << ticks[0] << " " << ticks[1] << " " << ticks[2];

        // The thumb's outline down its middle: a top edge and a bottom edge, each of the same
        // whole thickness, none clipped away.
        const std::vector<int> outline = DarkRuns(picture, picture.width() / 2);
        ASSERT_GE(outline.size(), 2u);
        EXPECT_EQ(outline.front(), outline.back());
        EXPECT_EQ(outline.front(), std::max(1, qRound(ratio)));
    }
}

}  // namespace
