// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game parameters dialog's start texts under locales with either decimal separator.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace {

using testing_support::Control;

class ParametersLocaleTest : public testing_support::TMainWindowTest {
protected:
    // The default locale belongs to the whole process, so it is put back here even after a failed
    // check; otherwise later tests would run under the last case's locale.
    void TearDown() override { QLocale::setDefault(Previous); }

    // Default-constructed, so it takes the default locale in force before the test body changes
    // it.
    const QLocale Previous;
};

TEST_F(ParametersLocaleTest, TheStartTextsAreWrittenAsTheLocaleReadsThemAndTakenUnchanged) {
    struct TCase {
        QLocale locale;
        const char* friction;
        const char* restitution;
    };
    const std::vector<TCase> cases = {
        {QLocale(QLocale::Russian, QLocale::Russia), "0,08", "0,8"},
        {QLocale(QLocale::German, QLocale::Germany), "0,08", "0,8"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "0.08", "0.8"},
        {QLocale::c(), "0.08", "0.8"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // Without this, StartProgram would build the new program while the old one still existed,
        // since the assignment frees the old one last.
        Program.reset();  // the dialog writes its texts when it is made, at program start
        StartProgram();
        EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit1")->text(), c.friction);
        EXPECT_EQ(Control<QLineEdit>(ui::Form2, "Edit2")->text(), c.restitution);

        // 0.5 matches neither start text, so the checks below pass only if both values are written
        // again after this.
        S().Friction = 0.5;
        S().Restitution = 0.5;
        Errors.clear();
        ui::Form1->N2Click();
        QTest::mouseClick(Control<ui::TButton>(ui::Form2, "Button1"), Qt::LeftButton);
        EXPECT_EQ(Errors, std::vector<std::string>{});
        // Compared without tolerance: "0,08" must be read as exactly the double 0.08.
        EXPECT_EQ(S().Friction, 0.08);
        EXPECT_EQ(S().Restitution, 0.8);
        EXPECT_FALSE(ui::Form2->isVisible());
    }
}

}  // namespace
