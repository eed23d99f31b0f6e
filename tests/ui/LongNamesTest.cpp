// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names too long for their labels: shortened with "…" on one line, never cut inside a letter,
// whole in the tool tip, in the labels' own places and colours; in the winner window wrapped
// and whole.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextDocument>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ui/accessibility/Accessibility.h"

namespace {

using testing_support::Control;
using testing_support::TMainWindowTest;

constexpr QChar Ellipsis(0x2026);

class LongNamesTest : public TMainWindowTest {
protected:
    void SetUp() override { StartProgram(); }

    void ConfirmNames(const QString& first, const QString& second) {
        ui::Form1->N3Click();
        Control<QLineEdit>(ui::Form3, "Edit1")->setText(first);
        Control<QLineEdit>(ui::Form3, "Edit2")->setText(second);
        QTest::mouseClick(Control<ui::TButton>(ui::Form3, "BitBtn1"), Qt::LeftButton);
        ASSERT_FALSE(ui::Form3->isVisible());
    }
};

// The columns from the first to the last that hold any ink, -1 where there is none.
struct TInk {
    int left = -1;
    int right = -1;
    int red = 0;   // pixels of plain red
    int dark = 0;  // pixels near black
};

TInk InkOf(QLabel& label) {
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = label.palette().color(QPalette::Window);
    TInk ink;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - background.red()) + std::abs(p.green() - background.green()) +
                    std::abs(p.blue() - background.blue()) <
                60)
                continue;
            if (ink.left < 0) ink.left = x;
            ink.right = x;
            ink.red += p.red() > 200 && p.green() < 60 && p.blue() < 60;
            ink.dark += p.red() < 80 && p.green() < 80 && p.blue() < 80;
        }
    return ink;
}

// The label draws the name whole, or a beginning of it and "…"; the tool tip then holds it all,
// as the characters typed.
void ExpectShownWholeOrShortened(const ui::TNameLabel& label, const QString& name, bool shortened) {
    EXPECT_EQ(label.text(), name);
    const QString shown = label.ShownText();
    if (!shortened) {
        EXPECT_EQ(shown, name);
        EXPECT_TRUE(label.toolTip().isEmpty());
        return;
    }
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.back(), Ellipsis);
    EXPECT_TRUE(name.startsWith(shown.chopped(1)));
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.width());
    QTextDocument tip;
    tip.setHtml(label.toolTip());
    EXPECT_EQ(tip.toPlainText(), name);
}

const QString LongWord(40, u'W');
const QString LongName = QString::fromUtf8("Александра Константиновна Воскресенская");
const QString LongMarkup = "<b>Bold</b> and <i>markup</i> &amp; more";

TEST_F(LongNamesTest, ANameLongerThanItsMeasuredStartStillEndsInAnEllipsis) {
    // Letters of no width: the measured start fits whole, yet the name goes on past it.
    const QString name = QString(1500, QChar(0x200B)) + "Anna";
    ConfirmNames(name, "Boris");
    const ui::TNameLabel& label = *Control<ui::TNameLabel>(&F(), "P1");
    EXPECT_EQ(label.ShownText().back(), Ellipsis);
    EXPECT_TRUE(name.startsWith(label.ShownText().chopped(1)));
    EXPECT_EQ(F().PlayerName(0), name.toStdString());
}

TEST(SpokenNameTest, ANameIsToldWholeUpTo1024LettersAndCutThereBeyond) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one letter, two halves
    const struct {
        QString name;
        QString spoken;
    } cases[] = {
        {"%1 <b>Анна</b>", "%1 <b>Анна</b>"},  // as typed
        {QString(1024, u'W'), QString(1024, u'W')},
        {QString(1025, u'W'), QString(1024, u'W') + Ellipsis},
        {QString(1'000'000, u'Ж'), QString(1024, u'Ж') + Ellipsis},
        {QString(1023, u'W') + smile, QString(1023, u'W') + Ellipsis},  // no half a letter
        {QString(1022, u'W') + smile, QString(1022, u'W') + smile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::SpokenName(c.name.toStdString()), c.spoken) << c.name.size();
}

// A letter of several code points is told whole or not at all.
TEST(SpokenNameTest, ANameIsCutBetweenLettersMadeOfSeveralCodePoints) {
    const QString accented = QString::fromUtf8("e\xCC\x81");                     // e, U+0301
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");  // two halves each
    // Man, woman and girl joined by ZWJ.
    const QString family = QString::fromUtf8(
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString jamo = QString::fromUtf8("\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB");  // L, V, T
    const struct {
        QString name;
        QString spoken;
    } cases[] = {
        {QString(1023, u'W') + accented, QString(1023, u'W') + Ellipsis},
        {QString(1022, u'W') + accented, QString(1022, u'W') + accented},  // ends at the cut
        {QString(1022, u'W') + accented + u'W', QString(1022, u'W') + accented + Ellipsis},
        {QString(1022, u'W') + flag, QString(1022, u'W') + Ellipsis},
        {QString(1020, u'W') + family, QString(1020, u'W') + Ellipsis},
        {QString(1016, u'W') + family, QString(1016, u'W') + family},
        {QString(1022, u'W') + jamo, QString(1022, u'W') + Ellipsis},
    };
    // The last code points, readable where a thousand W's are not.
    const auto end = [](const QString& text) {
        QString codes = QString::number(text.size()) + " units, ending";
        for (const char32_t c : text.right(6).toUcs4())
            codes += QString(" U+%1").arg(c, 4, 16, QChar('0')).toUpper();
        return codes.toStdString();
    };
    for (const auto& c : cases) {
        const QString spoken = ui::SpokenName(c.name.toStdString());
        EXPECT_TRUE(spoken == c.spoken) << "told " << end(spoken) << "; not " << end(c.spoken);
    }
}

TEST_F(LongNamesTest, TheScreenReadersTextsDoNotGrowWithTheNames) {
    const QString name1(5000, u'A');
    const QString name2(5000, u'B');
    ConfirmNames(name1, name2);
    // The news bar, named with whose turn it is and the score, beside the table and the strips.
    QWidget* bar = nullptr;
    for (QWidget* w : F().findChildren<QWidget*>())
        if (w->inherits("ui::TNotice")) bar = w;
    ASSERT_NE(bar, nullptr);
    for (const QWidget* w : {Control<QWidget>(&F(), "table"), Control<QWidget>(&F(), "base1"),
                             Control<QWidget>(&F(), "base2"), static_cast<QWidget*>(bar)}) {
        const QString text = w->accessibleName() + w->accessibleDescription();
        // The bar names the player to move and both in the score.
        EXPECT_LT(text.size(), 3 * 1025 + 200) << w->objectName().toStdString();
    }
    EXPECT_TRUE(bar->accessibleName().contains(ui::SpokenName(name1.toStdString())));
}

TEST_F(LongNamesTest, TheMainWindowShowsEachNameOnOneLineBesideItsStrip) {
    struct TCase {
        QString name;
        bool shortened;
    };
    const std::vector<TCase> cases = {
        {"Anna", false}, {"Player1", false}, {LongWord, true}, {LongName, true}, {LongMarkup, true},
        {QString(1'000'000, u'W'), true},  // the dialog's longest
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ConfirmNames(c.name, c.name);
        for (const int player : {0, 1}) {
            SCOPED_TRACE(player);
            ui::TNameLabel& label = player == 0 ? *Control<ui::TNameLabel>(&F(), "P1")
                                                : *Control<ui::TNameLabel>(&F(), "P2");
            ExpectShownWholeOrShortened(label, c.name, c.shortened);
            EXPECT_EQ(F().PlayerName(player), c.name.toStdString());
            EXPECT_EQ(label.pos(), QPoint(8, player == 0 ? 552 : 600));
            EXPECT_EQ(label.height(), 24);  // one line
            EXPECT_LT(label.geometry().right(),
                      Control<view::TImageView>(&F(), "base1")->x());  // clear of the strip

            const TInk ink = InkOf(label);
            ASSERT_GE(ink.left, 0);
            EXPECT_LT(ink.right, label.width() - 1);  // no letter runs off the edge
            // Player 1 has the turn: red; player 2 in the window-text colour.
            EXPECT_GT(player == 0 ? ink.red : ink.dark, 20);
            EXPECT_EQ(player == 0 ? ink.dark : ink.red, 0);
        }
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(LongNamesTest, TheWinnerWindowShowsTheWholeNameCentredOnAsManyLinesAsItTakes) {
    struct TCase {
        QString name;
        bool wrapped;
    };
    const std::vector<TCase> cases = {
        {"Anna", false},    {QString::fromUtf8(" Ничья !!"), false},
        {LongWord, true},   {LongName, true},
        {LongMarkup, true},
    };
    const QRect screen = ui::Form5->screen()->availableGeometry();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        emit ui::Form1->WinnerFound(c.name);
        ui::TNameLabel& label = *Control<ui::TNameLabel>(ui::Form5, "Label3");
        EXPECT_EQ(label.text(), c.name);
        const QStringList lines = label.ShownLines();
        // Every letter shown, in order: only the blanks where a line breaks are left out.
        EXPECT_EQ(lines.join("").remove(' '), QString(c.name).remove(' '));
        EXPECT_EQ(lines.size() > 1, c.wrapped);
        EXPECT_TRUE(label.toolTip().isEmpty());
        const int grown = (lines.size() - 1) * label.fontMetrics().lineSpacing();
        EXPECT_EQ(label.geometry(), QRect(24, 72, 217, 33 + grown));
        // The congratulation and OK below the name, the window grown for them.
        EXPECT_GE(Control<ui::TStaticLabel>(ui::Form5, "Label2")->y(), label.geometry().bottom());
        EXPECT_EQ(ui::Form5->height(), 214 + grown);
        EXPECT_LE(ui::Form5->height(), screen.height());

        const TInk ink = InkOf(label);
        ASSERT_GE(ink.left, 0);
        EXPECT_GT(ink.left, 0);  // neither end of a line is cut
        EXPECT_LT(ink.right, label.width() - 1);
        if (!c.wrapped) {
            EXPECT_NEAR(ink.left, label.width() - 1 - ink.right, 3);  // centred
        }
        EXPECT_GT(ink.red, 20);
        QTest::mouseClick(Control<ui::TButton>(ui::Form5, "Button1"), Qt::LeftButton);
    }

    // A name longer than the screen can hold: as many lines as fit, the last shortened, and
    // the whole of it in the tool tip.
    const QString endless(100'000, u'Ж');
    emit ui::Form1->WinnerFound(endless);
    ui::TNameLabel& label = *Control<ui::TNameLabel>(ui::Form5, "Label3");
    const QStringList lines = label.ShownLines();
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.back().back(), Ellipsis);
    EXPECT_LE(ui::Form5->height() + 40, screen.height());
    QTextDocument tip;
    tip.setHtml(label.toolTip());
    EXPECT_EQ(tip.toPlainText(), endless);
}

}  // namespace
