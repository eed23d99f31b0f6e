// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player or a damaged installation can hand the windows: names that look like markup or
// run to a hundred thousand characters, numbers the dialog must refuse, and broken pictures.
// Each gives the game's clear error or sound behaviour, and the game can still be played.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "WindowFaces.h"
#include "game/Layout.h"
#include "picture/BitmapFile.h"

namespace {

using testing_support::Control;
using testing_support::TMainWindowTest;
using testing_support::TPictureFolder;

const std::string NotValid = "Bitmap image is not valid";

// The window's timer, without its waits; a failure in a tick goes to the error box as there.
void RunToEndOfShot(ui::TForm1& form) {
    for (int tick = 0; tick < 1'000'000 && Control<QTimer>(&form, "Timer1")->isActive(); ++tick)
        ui::Guard([&] { form.Timer1Timer(); });
}

class HostileInputTest : public TMainWindowTest {
protected:
    void SetUp() override { StartProgram(); }

    // Player `winner` pots the last object ball: the game is over and the winner window shows.
    void FinishGameWonBy(int winner) {
        Control<QAction>(&F(), "N4")->trigger();
        for (int i = 3; i <= game::BallCount; ++i) S().Ball(i).SetPos({2000.0 + 40 * i, 2000});
        S().Score =
            winner == 0 ? std::array<std::uint8_t, 2>{4, 1} : std::array<std::uint8_t, 2>{1, 4};
        S().Ball(2).SetPos({770, 490});  // rolls into the bottom-right pocket
        S().Ball(2).SetSpeed(1, 0);
        QTest::keyClick(&F(), Qt::Key_Space);
        RunToEndOfShot(F());
    }
};

// The raw characters as plain text. The winner's name is one line: markup would have changed
// its width, and a picture its height.
void ExpectPlainText(const QLabel& label, const QString& name) {
    EXPECT_EQ(label.text(), name);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST_F(HostileInputTest, NamesReachTheLabelsAndTheWinnerWindowAsTheCharactersTyped) {
    struct TCase {
        QString name;
        int winner;
    };
    const std::vector<TCase> cases = {
        {QString(100'000, u'Ж'), 0},
        {"<img src=table.bmp>", 1},  // a picture in the working directory
        {"<b>x</b>", 0},
        {"&amp;", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name.left(30).toStdString());
        ui::Form1->N3Click();
        QLineEdit* winnerEdit = c.winner == 0 ? Control<QLineEdit>(ui::Form3, "Edit1")
                                              : Control<QLineEdit>(ui::Form3, "Edit2");
        QLineEdit* otherEdit = c.winner == 0 ? Control<QLineEdit>(ui::Form3, "Edit2")
                                             : Control<QLineEdit>(ui::Form3, "Edit1");
        for (auto [edit, text] : {std::pair{winnerEdit, c.name}, {otherEdit, QString("Other")}}) {
            edit->selectAll();
            edit->insert(text);  // as a paste puts it in
        }
        QTest::mouseClick(Control<ui::TButton>(ui::Form3, "BitBtn1"), Qt::LeftButton);
        ASSERT_FALSE(ui::Form3->isVisible());
        const QLabel& label = c.winner == 0 ? *Control<ui::TNameLabel>(&F(), "P1")
                                            : *Control<ui::TNameLabel>(&F(), "P2");
        ExpectPlainText(label, c.name);
        EXPECT_LT(label.sizeHint().height(), game::TableHeight);  // no table picture laid out
        EXPECT_EQ(F().PlayerName(c.winner), c.name.toStdString());
        F().grab();  // painted with the name in place

        FinishGameWonBy(c.winner);
        EXPECT_EQ(S().Phase, game::phGameOver);
        ASSERT_TRUE(ui::Form5->isVisible());
        ExpectPlainText(*Control<ui::TNameLabel>(ui::Form5, "Label3"), c.name);
        EXPECT_TRUE(Control<ui::TStaticLabel>(ui::Form5, "Label1")->isVisible());
        ui::Form5->grab();
        QTest::mouseClick(Control<ui::TButton>(ui::Form5, "Button1"), Qt::LeftButton);
        EXPECT_FALSE(ui::Form5->isVisible());
    }
    EXPECT_TRUE(Errors.empty());
}

// The game parameters dialog under the Russian locale, whose numbers use a comma.
class HostileNumbersTest : public HostileInputTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        HostileInputTest::SetUp();
    }
    void TearDown() override { QLocale::setDefault(Previous); }

    const QLocale Previous;
};

TEST_F(HostileNumbersTest, EachTextGivesItsValueOrTheExactErrorWithTheDialogLeftOpen) {
    struct TCase {
        QString text;
        double value;       // when taken
        const char* error;  // "" when taken
    };
    const std::vector<TCase> cases = {
        {"1e400", 0, "Floating point overflow"},
        {"-0", -0.0, ""},
        {"nan", 0, "'nan' is not a valid floating point value"},
        {"inf", 0, "'inf' is not a valid floating point value"},
        {"  0,5  ", 0.5, ""},
        {"1 000,5", 0, "'1 000,5' is not a valid floating point value"},
        {"", 0, "'' is not a valid floating point value"},
        {QString("0,5") + QChar(0) + "9", 0, "'0,5\u24009' is not a valid floating point value"},
    };
    constexpr double Before = 0.25;  // in force before each confirmation
    for (const TCase& c : cases) {
        // The same text as the friction, then as the restitution after a valid friction.
        for (const bool restitution : {false, true}) {
            SCOPED_TRACE(c.text.toStdString() + (restitution ? " as restitution" : " as friction"));
            S().Friction = Before;
            S().Restitution = Before;
            Errors.clear();
            ui::Form1->N2Click();
            Control<QLineEdit>(ui::Form2, "Edit1")->setText(restitution ? "0,5" : c.text);
            Control<QLineEdit>(ui::Form2, "Edit2")->setText(restitution ? c.text : "0,5");
            QTest::mouseClick(Control<ui::TButton>(ui::Form2, "Button1"), Qt::LeftButton);

            const bool refused = *c.error != '\0';
            const double& changed = restitution ? S().Restitution : S().Friction;
            const double& other = restitution ? S().Friction : S().Restitution;
            EXPECT_EQ(Errors,
                      refused ? std::vector<std::string>{c.error} : std::vector<std::string>{});
            EXPECT_EQ(ui::Form2->isVisible(), refused);
            if (refused) {
                EXPECT_EQ(changed, Before);
                EXPECT_EQ(other, restitution ? 0.5 : Before);
            } else {
                EXPECT_EQ(changed, c.value);
                EXPECT_EQ(std::signbit(changed), std::signbit(c.value));
                EXPECT_EQ(other, 0.5);
            }
        }
    }
}

// The real error box, as shown by `act`: its text, whether it and its button lie on the screen,
// and whether its whole text shows.
struct TShownBox {
    QString Text;
    bool OnScreen = false;
    bool Whole = false;
};

TShownBox ShowBox(const std::function<void()>& act) {
    TShownBox shown;
    // Runs inside the box's own event loop, once the box is up.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        const QRect screen = box->screen()->availableGeometry();
        shown.Text = box->text();
        shown.Text.remove(QChar(0x200B));  // the places where a long run may break
        shown.OnScreen = ok && screen.contains(box->frameGeometry()) &&
                         screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
        // The whole text shows: even wrapped anywhere it needs no more than the label's height.
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        shown.Whole = label && label->fontMetrics()
                                       .boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                     Qt::TextWrapAnywhere, label->text())
                                       .height() <= label->height();
        if (ok) ok->click();
    });
    act();
    return shown;
}

TEST_F(HostileNumbersTest, TheErrorBoxFitsTheScreenAndQuotesALongTextShortenedInTheMiddle) {
    SKIP_WITHOUT_WINDOW_FACES();
    ui::SetErrorReporter(nullptr);
    QString words;
    while (words.size() < 100'000) words += QString::fromUtf8("слово ");
    words.truncate(100'000);
    const QString dots(QChar(0x2026));
    for (const QString& text :
         {words, QString(100'000, u'x'), QString(200, u'y'), QString("0,5 5")}) {
        SCOPED_TRACE(text.size());
        ui::Form1->N2Click();
        Control<QLineEdit>(ui::Form2, "Edit1")->setText(text);
        const QString typed =
            Control<QLineEdit>(ui::Form2, "Edit1")->text();  // as much as the edit box holds
        const QString quoted =
            typed.size() <= 200 ? typed : typed.left(100) + dots + typed.right(100);
        const TShownBox box = ShowBox(
            [] { QTest::mouseClick(Control<ui::TButton>(ui::Form2, "Button1"), Qt::LeftButton); });
        EXPECT_EQ(box.Text.toStdString(),
                  ("'" + quoted + "' is not a valid floating point value").toStdString());
        EXPECT_TRUE(box.OnScreen);
        EXPECT_TRUE(box.Whole);
        EXPECT_TRUE(ui::Form2->isVisible());
    }

    // A message of any other origin, as a picture in a folder of the longest path, fits too.
    const QString path = "/" + QString(4095, u'p');
    const TShownBox box = ShowBox([&] {
        ui::ShowError(
            ("Cannot open file \"" + path + "\". No such file or directory").toStdString());
    });
    EXPECT_EQ(box.Text.size(), 1001);
    EXPECT_TRUE(box.Text.startsWith("Cannot open file \"/ppp")) << box.Text.left(40).toStdString();
    EXPECT_TRUE(box.Text.endsWith("ppp\". No such file or directory"));
    EXPECT_TRUE(box.OnScreen);
    EXPECT_TRUE(box.Whole);
}

// A picture file spoiled in some way, at program start and again at a restart.
struct TPictureCase {
    const char* Name;
    const char* File;
    std::function<void(TPictureFolder&, const std::string& file)> Spoil;
    enum { Taken, Refused, Missing } Outcome;
    int BallRadius;  // checked when the ball picture is taken
};

void PrintTo(const TPictureCase& c, std::ostream* out) {
    *out << c.Name;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PutBytes(TPictureFolder& folder, const std::string& file,
              const std::vector<std::uint8_t>& bytes) {
    folder.Spoil(file, std::string(bytes.begin(), bytes.end()));
}

void Truncate(TPictureFolder& folder, const std::string& file) {
    std::vector<std::uint8_t> bytes = FileBytes(folder.Path / file);
    bytes.resize(bytes.size() / 2);
    PutBytes(folder, file, bytes);
}

void RenameAPng(TPictureFolder& folder, const std::string& file) {
    QImage image(25, 25, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    folder.Spoil(file, png.toStdString());
}

// A plain picture of that size, white on a black bottom-left pixel.
std::function<void(TPictureFolder&, const std::string&)> Sized(int width, int height) {
    return [=](TPictureFolder& folder, const std::string& file) {
        picture::TBitmap bitmap{width, height,
                                std::vector<std::uint32_t>(width * height, 0xffffff)};
        bitmap.Pixels[static_cast<std::size_t>(height - 1) * width] = 0;
        picture::WriteBitmapFile((folder.Path / file).string(), bitmap);
    };
}

// A valid small bitmap whose header claims a width of 100,000 pixels.
void ClaimHugeWidth(TPictureFolder& folder, const std::string& file) {
    std::vector<std::uint8_t> bytes = picture::EncodeBitmap({1, 1, {0xffffff}});
    constexpr std::uint32_t Width = 100'000;
    for (int i = 0; i < 4; ++i) bytes[18 + i] = static_cast<std::uint8_t>(Width >> (8 * i));
    PutBytes(folder, file, bytes);
}

std::vector<TPictureCase> PictureCases() {
    const auto remove = [](TPictureFolder& folder, const std::string& file) {
        folder.Remove(file);
    };
    const auto empty = [](TPictureFolder& folder, const std::string& file) {
        folder.Spoil(file, "");
    };
    return {
        {"BallMissing", "b1.bmp", remove, TPictureCase::Missing, 0},
        {"BallEmpty", "b1.bmp", empty, TPictureCase::Refused, 0},
        {"BallTruncated", "b1.bmp", Truncate, TPictureCase::Refused, 0},
        {"BallIsAPng", "b1.bmp", RenameAPng, TPictureCase::Refused, 0},
        {"BallOnePixelWide", "b1.bmp", Sized(1, 25), TPictureCase::Taken, 0},
        {"BallFortyPixelsWide", "b1.bmp", Sized(40, 40), TPictureCase::Taken, 20},
        {"BallClaimsHugeWidth", "b1.bmp", ClaimHugeWidth, TPictureCase::Refused, 0},
        {"TableMissing", "table.bmp", remove, TPictureCase::Missing, 0},
        {"TableEmpty", "table.bmp", empty, TPictureCase::Refused, 0},
        {"TableTruncated", "table.bmp", Truncate, TPictureCase::Refused, 0},
        {"TableIsAPng", "table.bmp", RenameAPng, TPictureCase::Refused, 0},
        {"TableOnePixelWide", "table.bmp", Sized(1, 520), TPictureCase::Taken, 12},
        {"TableClaimsHugeWidth", "table.bmp", ClaimHugeWidth, TPictureCase::Refused, 0},
    };
}

class HostilePictureTest : public TMainWindowTest,
                           public testing::WithParamInterface<TPictureCase> {
protected:
    // The one error the case gives, each time the picture is read.
    std::string ExpectedError(const TPictureFolder& folder) const {
        switch (GetParam().Outcome) {
            case TPictureCase::Taken:
                return "";
            case TPictureCase::Refused:
                return NotValid;
            case TPictureCase::Missing:
                break;
        }
        return "Cannot open file \"" + (folder.Path / GetParam().File).string() +
               "\". No such file or directory";
    }

    // A break at full force, ticked through to its end.
    void ExpectAShotCanBePlayed() {
        Control<ui::TForceBar>(&F(), "Force")->setValue(25);
        QTest::keyClick(&F(), Qt::Key_Space);
        EXPECT_TRUE(Control<QTimer>(&F(), "Timer1")->isActive());
        RunToEndOfShot(F());
        EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());
        EXPECT_NE(S().Phase, game::phRolling);
    }

    // A table that a new game stopped by the picture left half laid takes no shot.
    void ExpectAShotOnlyOnALaidTable() {
        if (GetParam().Outcome == TPictureCase::Taken) return ExpectAShotCanBePlayed();
        Control<ui::TForceBar>(&F(), "Force")->setValue(25);
        QTest::keyClick(&F(), Qt::Key_Space);
        EXPECT_FALSE(Control<QTimer>(&F(), "Timer1")->isActive());
        EXPECT_EQ(S().Phase, game::phAiming);
    }

    // Once the picture is put right, "Заново" gives a complete game.
    void ExpectAGameAfterMending(const TPictureFolder& folder) {
        std::filesystem::copy_file(std::filesystem::path(BILLIARDS_PICTURES_DIR) / GetParam().File,
                                   folder.Path / GetParam().File,
                                   std::filesystem::copy_options::overwrite_existing);
        Errors.clear();
        Control<QAction>(&F(), "N4")->trigger();
        EXPECT_TRUE(Errors.empty());
        EXPECT_EQ(S().BallRadius, 12);
        ExpectAShotCanBePlayed();
    }
};

TEST_P(HostilePictureTest, GivesTheExactErrorOrASoundGameAtStartAndAtRestart) {
    const TPictureCase& c = GetParam();
    TPictureFolder folder(std::string("billiards-hostile-") + c.Name);
    c.Spoil(folder, c.File);
    const std::string error = ExpectedError(folder);
    const std::vector<std::string> once =
        error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error};

    StartProgram();
    EXPECT_EQ(Errors, once);
    EXPECT_TRUE(F().isVisible());
    if (c.Outcome == TPictureCase::Taken) {
        EXPECT_EQ(S().BallRadius, c.BallRadius);
    }
    ExpectAShotOnlyOnALaidTable();
    // The shot may read the ball picture again, and meets the same error if it does.
    for (const std::string& e : Errors) EXPECT_EQ(e, error);

    Errors.clear();
    Control<QAction>(&F(), "N4")->trigger();
    EXPECT_EQ(Errors, once);
    if (c.Outcome == TPictureCase::Taken) {
        EXPECT_EQ(S().BallRadius, c.BallRadius);
    }
    ExpectAShotOnlyOnALaidTable();
    for (const std::string& e : Errors) EXPECT_EQ(e, error);
    ExpectAGameAfterMending(folder);
}

// The same picture spoiled only after a good start: the restart meets it.
TEST_P(HostilePictureTest, SpoiledDuringTheGameGivesTheSameAtRestart) {
    const TPictureCase& c = GetParam();
    TPictureFolder folder(std::string("billiards-hostile-late-") + c.Name);
    StartProgram();
    ASSERT_TRUE(Errors.empty());
    c.Spoil(folder, c.File);
    const std::string error = ExpectedError(folder);

    Control<QAction>(&F(), "N4")->trigger();
    EXPECT_EQ(Errors, error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error});
    if (c.Outcome == TPictureCase::Taken) {
        EXPECT_EQ(S().BallRadius, c.BallRadius);
    }
    Errors.clear();
    ExpectAShotOnlyOnALaidTable();
    for (const std::string& e : Errors) EXPECT_EQ(e, error);
    ExpectAGameAfterMending(folder);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HostilePictureTest, testing::ValuesIn(PictureCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
