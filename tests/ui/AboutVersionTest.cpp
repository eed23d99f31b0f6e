// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window shows the version the build was made as, the one --version and the package
// show too.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

using testing_support::Control;

class AboutVersionTest : public testing_support::TMainWindowTest {
protected:
    void SetUp() override { StartProgram(); }
};

TEST_F(AboutVersionTest, TheAboutWindowShowsTheProjectVersion) {
    EXPECT_EQ(Control<ui::TStaticLabel>(ui::Form4, "Label4")->text(), "Версия");
    EXPECT_EQ(Control<ui::TStaticLabel>(ui::Form4, "Label5")->text(), BILLIARDS_VERSION);
}

}  // namespace
