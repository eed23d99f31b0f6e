// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Congratulations.h"

#include <QColor>

#include "DialogWindow.h"
#include "ErrorBox.h"
#include "Fonts.h"

namespace ui {

TForm5* Form5 = nullptr;

namespace {
const QColor Red(255, 0, 0);

// A red line of the window, its text drawn from the top as the window was laid out.
template <typename TLabel = TStaticLabel>
TLabel* RedLine(const QString& text, int left, int top, int width, int height, const QFont& font,
                QWidget* parent) {
    auto* label = new TLabel(text, QRect(left, top, width, height), font, parent);
    label->SetTextColor(Red);
    return label;
}
}  // namespace

// A dialog, so that it stays over the main window until its OK.
TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    SetUpDialog(this, "Поздравления", {269, 214}, {322, 180});

    Label1 =
        RedLine("Победил игрок", 24, 24, 233, 41, MakeFont(TimesNewRoman, 35, fsUnderline), this);
    Label3 = RedLine<TNameLabel>(
        "", 24, 72, 217, 33, MakeFont(TimesNewRoman, 21, fsBold | fsItalic | fsUnderline), this);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 =
        RedLine("Поздравляю !!!", 24, 112, 233, 49, MakeFont(TimesNewRoman, 35, fsItalic), this);

    Button1 = new TButton("OK", this);
    Button1->setGeometry(80, 176, 105, 25);
    // Its letters in the button-text colour, as push buttons draw them: yellow on the button's
    // grey face could not be read.
    Button1->setFont(MakeFont(TempusSans, 24, fsBold));
    connect(Button1, &QPushButton::clicked, this, [this] { Guard([this] { Button1Click(); }); });
    Button1->setFocus();
}

void TForm5::Button1Click() {
    hide();
}

}  // namespace ui
