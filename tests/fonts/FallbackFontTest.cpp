// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a system that has none of the faces they were laid out for, only the DejaVu
// faces that every Debian system has: every caption shows whole and inside its window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../DisplayServer.h"
#include "ui/Program.h"
#include "ui/desktop/Fonts.h"
#include "ui/widgets/NameLabel.h"

namespace {

// Why the test cannot run here (no DejaVu installed), or "".
std::string Unable;

// Where DejaVu lies on Debian, and the faces of fonts-dejavu-core alone, so that the test sees
// the same faces whether or not the extra ones (the slanted faces) are installed.
constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* CoreFaces[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                     "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                     "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};

QByteArray FontConfiguration(const QString& cache) {
    QByteArray conf =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <dir>";
    conf += DejaVuFolder;
    conf += "</dir>\n  <cachedir>" + cache.toUtf8() + "</cachedir>\n";
    conf += "  <selectfont>\n    <rejectfont><glob>*</glob></rejectfont>\n    <acceptfont>\n";
    for (const char* face : CoreFaces) conf += QByteArray("      <glob>*/") + face + "</glob>\n";
    conf += "    </acceptfont>\n  </selectfont>\n</fontconfig>\n";
    return conf;
}

// The rectangle of the pixels a text inks when drawn unclipped into `room` of a large picture.
QRect InkOf(const QString& text, const QFont& font, int flags, QSize room) {
    constexpr int Margin = 200;
    QImage picture(room + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(Margin, Margin), room), flags | Qt::TextDontClip, text);
    }
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(-Margin, -Margin);
}

struct TCaption {
    QString text;
    QFont font;
    int flags;
    QRect room;  // in the control
};

// A control's caption as the control draws it, or nothing for a control without one.
std::optional<TCaption> CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const auto* name = dynamic_cast<const ui::TNameLabel*>(label);
        const QString text = name ? name->ShownText() : label->text();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return TCaption{text, label->font(), flags, label->contentsRect()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool box = qobject_cast<const QCheckBox*>(button) != nullptr;
        const QRect room = button->style()->subElementRect(
            box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        const int flags = box ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        return TCaption{button->text(), button->font(), flags | Qt::TextShowMnemonic, room};
    }
    return std::nullopt;
}

class FallbackFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Unable.empty()) {
            if (display_tests::Required()) FAIL() << Unable;
            GTEST_SKIP() << Unable;
        }
        Program = std::make_unique<ui::TProgram>();
        ui::Form1->show();
    }
    std::unique_ptr<ui::TProgram> Program;
};

TEST_F(FallbackFontTest, OnlyDejaVuStandsInForTheWindowsFaces) {
    // Qt adds the generic names of its own.
    const QStringList generic = {"Sans Serif", "Serif", "Monospace"};
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(family.startsWith("DejaVu") || generic.contains(family))
            << family.toStdString();
    EXPECT_EQ(QFontInfo(ui::MakeFont(ui::SansSerif, 11)).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(ui::MakeFont(ui::TimesNewRoman, 21, ui::fsItalic)).family(),
              "DejaVu Serif");
    EXPECT_EQ(QFontInfo(ui::MakeFont(ui::TempusSans, 24, ui::fsBold)).family(), "DejaVu Sans");
}

TEST_F(FallbackFontTest, EveryCaptionOfEveryWindowIsWholeAndInsideItsWindow) {
    // The winner window once with a name and its headings, once with the draw.
    for (const bool draw : {false, true}) {
        SCOPED_TRACE(draw ? "draw" : "win");
        if (draw)
            emit ui::Form1->DrawFound();
        else
            emit ui::Form1->WinnerFound("Player 2");
        int captions = 0;
        for (QWidget* window :
             std::vector<QWidget*>{ui::Form1, ui::Form2, ui::Form3, ui::Form4, ui::Form5}) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const auto caption = CaptionOf(*control);
                if (!caption || caption->text.isEmpty() || control->isHidden()) continue;
                ++captions;
                SCOPED_TRACE(window->windowTitle().toStdString() + " / " +
                             control->objectName().toStdString() + " \"" +
                             caption->text.toStdString() + "\"");
                const auto* name = dynamic_cast<const ui::TNameLabel*>(control);
                if (name) {
                    EXPECT_EQ(name->ShownText(), name->text());  // not shortened
                }
                const QRect ink =
                    InkOf(caption->text, caption->font, caption->flags, caption->room.size())
                        .translated(caption->room.topLeft());
                EXPECT_TRUE(caption->room.contains(ink))
                    << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                    << ink.height() << " in " << caption->room.width() << "x"
                    << caption->room.height();
                const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
                EXPECT_TRUE(window->rect().contains(place))
                    << place.x() << "," << place.y() << " " << place.width() << "x"
                    << place.height() << " in " << window->width() << "x" << window->height();
                // Nor does a grown caption lie over a neighbour.
                for (QWidget* other :
                     control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other == control || other->isHidden() || qobject_cast<QMenuBar*>(other))
                        continue;
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << other->objectName().toStdString();
                }
            }
        }
        EXPECT_GE(captions, 17);
    }

    // For a look at them: the two dialogs as drawn.
    const QString shots = qEnvironmentVariable("BILLIARDS_FONT_SHOTS");
    if (!shots.isEmpty()) {
        ui::Form2->grab().save(shots + "/parameters.png");
        ui::Form3->grab().save(shots + "/players.png");
        ui::Form4->grab().save(shots + "/about.png");
        ui::Form5->grab().save(shots + "/winner.png");
        ui::Form1->grab().save(shots + "/main.png");
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no Qt, which would leave its runtime folder.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Fontconfig reads its configuration at the first use of a font, so it is in place before
    // the application; the folder goes with the test.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    if (!std::filesystem::exists(DejaVuFolder))
        Unable = display_tests::Missing(std::string("DejaVu (") + DejaVuFolder + ")");
    QFile conf(folder.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write(FontConfiguration(folder.filePath("cache"))) < 0)
        return 1;
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::MapFonts();
    std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
    return RUN_ALL_TESTS();
}
