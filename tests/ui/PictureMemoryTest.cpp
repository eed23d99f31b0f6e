// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A new game's pictures are never held beside the last game's.
#include <memory>

#include "MainWindowFixture.h"
#include "game/Frame.h"
#include "view/QtPicture.h"

namespace {

using testing_support::TMainWindowTest;
using testing_support::TPictureFolder;

std::weak_ptr<const view::TPictureVariants> VariantsOf(const game::IPicture& picture) {
    return static_cast<const view::TQtPicture&>(picture).Variants();
}

class PictureMemoryTest : public TMainWindowTest {};

TEST_F(PictureMemoryTest, TheLastGamesPicturesAreLetGoBeforeTheNewGamesAreRead) {
    TPictureFolder folder("billiards-picture-memory");
    StartProgram();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&F()));
    QTest::qWait(50);
    const auto table = VariantsOf(*F().FixtureGame().Pictures().Table());
    const auto cueBall = VariantsOf(*F().FixtureGame().Pictures().Ball(1));
    ASSERT_FALSE(table.expired());
    const QImage frame = Table()->Canvas().Image().copy();
    // The new game stops at its first picture: what is held then is what it read beside.
    folder.Remove("table.bmp");
    testing_support::Control<QAction>(&F(), "N4")->trigger();
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_TRUE(table.expired());
    EXPECT_TRUE(cueBall.expired());
    // The last frame stays as it was, in the surface's own pixels.
    EXPECT_EQ(Table()->Canvas().Image(), frame);
}

}  // namespace
