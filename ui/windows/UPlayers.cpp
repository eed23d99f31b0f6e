// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UPlayers.h"

#include "DialogWindow.h"
#include "ui/Texts.h"
#include "ui/desktop/Fonts.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/FitToText.h"

namespace ui {

// Builds the dialog for the two names and the choice of opponent, and reports all three in one
// Confirmed signal. The close box sends nothing, yet text typed before it stays in the boxes, as
// the window is only hidden and its fields are filled just once, in the constructor.
TForm3* Form3 = nullptr;

namespace {
// Far above QLineEdit's default, so a long name pasted in is taken whole.
constexpr int MaxNameLength = 1'000'000;
}  // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent, ClosableDialog) {
    SetUpDialog(this, texts::PlayersTitle, {302, 160}, {275, 155});

    Label1 = new TStaticLabel(texts::Player1Heading, {24, 16, 81, 33},
                              MakeFont(TimesNewRoman, 21, fsItalic), this);
    Label1->setObjectName("Label1");
    Label2 = new TStaticLabel(texts::Player2Heading, {24, 56, 81, 33},
                              MakeFont(TimesNewRoman, 21, fsItalic), this);
    Label2->setObjectName("Label2");

    Edit1 = new QLineEdit(texts::Player1Name, this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(120, 16, 153, 28);
    Edit1->setFont(MakeFont(SansSerif, 16, fsBold));
    Edit1->setMaxLength(MaxNameLength);

    Edit2 = new QLineEdit(texts::Player2Name, this);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(120, 56, 153, 28);
    Edit2->setFont(MakeFont(SansSerif, 16, fsBold));
    Edit2->setMaxLength(MaxNameLength);

    // Starts unticked, so Confirmed reports a human second player until the box is ticked.
    CompGame = new QCheckBox(texts::VsComputer, this);
    CompGame->setObjectName("CompGame");
    CompGame->setGeometry(24, 104, 177, 17);

    BitBtn1 = new TButton(texts::Confirm, this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(16, 128, 113, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Guard([this] { BitBtn1Click(); }); });

    // The labels name the boxes to a screen reader.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);

    // The calls build one chain, button, first name, second name, check box, and each continues
    // from the widget the one before it placed, so their order matters.
    setTabOrder(BitBtn1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, CompGame);
    BitBtn1->setFocus();
    FitCaptions(this);
}

void TForm3::BitBtn1Click() {
    // Sent before hiding: if a directly connected slot throws, hide is skipped, the dialog stays
    // open with its texts, and the exception goes on to Guard.
    emit Confirmed(Edit1->text(), Edit2->text(), CompGame->isChecked());
    hide();
}

}  // namespace ui
