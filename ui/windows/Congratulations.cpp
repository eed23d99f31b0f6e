// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Congratulations.h"

#include <QColor>
#include <QScreen>
#include <algorithm>

#include "DialogWindow.h"
#include "ui/Texts.h"
#include "ui/desktop/Fonts.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/FitToText.h"

namespace ui {

TForm5* Form5 = nullptr;

namespace {
const QColor Red(255, 0, 0);

// A red line of the window, its text drawn from the top as the window was laid out.
template <typename TLabel = TStaticLabel>
TLabel* RedLine(const char* name, const QString& text, int left, int top, int width, int height,
                const QFont& font, QWidget* parent) {
    auto* label = new TLabel(text, QRect(left, top, width, height), font, parent);
    label->setObjectName(name);
    label->SetTextColor(Red);
    return label;
}
}  // namespace

// A dialog, so that it stays over the main window until its OK.
TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    SetUpDialog(this, texts::WinnerTitle, {269, 214}, {322, 180});

    Label1 = RedLine("Label1", texts::WinnerHeading, 24, 24, 233, 41,
                     MakeFont(TimesNewRoman, 35, fsUnderline), this);
    Label3 =
        RedLine<TNameLabel>("Label3", "", 24, 72, 217, 33,
                            MakeFont(TimesNewRoman, 21, fsBold | fsItalic | fsUnderline), this);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = RedLine("Label2", texts::Congratulation, 24, 112, 233, 49,
                     MakeFont(TimesNewRoman, 35, fsItalic), this);

    Button1 = new TButton(texts::Ok, this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(80, 176, 105, 25);
    // Its letters in the button-text colour, as push buttons draw them: yellow on the button's
    // grey face could not be read.
    Button1->setFont(MakeFont(TempusSans, 24, fsBold));
    connect(Button1, &QPushButton::clicked, this, [this] { Guard([this] { Button1Click(); }); });
    Button1->setFocus();
    FitCaptions(this);
    BaseSize = size();
    NameBox = Label3->geometry();
    Label2Place = Label2->pos();
    ButtonPlace = Button1->pos();
}

void TForm5::Announce(const QString& winner) {
    Fill(winner, true);
}

void TForm5::AnnounceDraw() {
    Fill(texts::Draw, false);
}

void TForm5::Fill(const QString& line, bool headings) {
    Label3->SetName(line);
    // The whole name, on as many lines as it takes, the window grown for them within the
    // screen; only a name longer than the screen can hold is shortened.
    const int lineHeight = Label3->fontMetrics().lineSpacing();
    const QScreen* shown = screen();
    const int room =
        shown ? shown->availableGeometry().height() - FrameAllowance - BaseSize.height() : 0;
    Label3->SetLines(1 + std::max(0, room / lineHeight));
    const int grown = (static_cast<int>(Label3->ShownLines().size()) - 1) * lineHeight;
    Label3->setGeometry(NameBox.adjusted(0, 0, 0, grown));
    Label2->move(Label2Place + QPoint(0, grown));
    Button1->move(ButtonPlace + QPoint(0, grown));
    setFixedSize(BaseSize + QSize(0, grown));
    Label1->setVisible(headings);
    Label2->setVisible(headings);
}

void TForm5::Button1Click() {
    hide();
}

}  // namespace ui
