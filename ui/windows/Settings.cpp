// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Settings.h"

#include "DialogWindow.h"
#include "game/Game.h"
#include "ui/Texts.h"
#include "ui/desktop/Fonts.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/FitToText.h"
#include "ui/widgets/FloatText.h"

namespace ui {

// Builds the dialog with one text box for the friction and one for the restitution, and sends both
// texts out through Confirmed when the button is clicked. No number is read or checked here:
// TForm1::Change_coef_f, which takes two such texts, parses them with the same LocaleDecimalPoint
// that the start values are written with.
TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent, ClosableDialog) {
    SetUpDialog(this, texts::ParametersTitle, {343, 141}, {407, 292});

    Label1 = new TStaticLabel(texts::FrictionLabel, {16, 16, 109, 20},
                              MakeFont(SansSerif, 16, fsBold), this);
    Label1->setObjectName("Label1");
    Label2 = new TStaticLabel(texts::RestitutionLabel, {16, 48, 262, 40},
                              MakeFont(SansSerif, 16, fsBold), this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);

    // The start values as the player's locale writes them, so that they are taken unchanged.
    const QChar point = LocaleDecimalPoint();
    // QString::number writes a point in every locale, so it is swapped afterwards: with a comma as
    // the decimal point, 0.5 becomes "0,5".
    const auto local = [point](double value) { return QString::number(value).replace('.', point); };
    Edit1 = new QLineEdit(local(game::DefaultFriction), this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(296, 16, 41, 28);
    Edit1->setFont(MakeFont(SansSerif, 16));

    Edit2 = new QLineEdit(local(game::DefaultRestitution), this);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(296, 48, 41, 28);
    Edit2->setFont(MakeFont(SansSerif, 16));

    Button1 = new TButton(texts::Confirm, this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 112, 121, 25);
    // Slots connected directly to Confirmed run inside this call, and so inside Guard as well.
    connect(Button1, &QPushButton::clicked, this, [this] { Guard([this] { Button1Click(); }); });

    // The labels name the boxes to a screen reader.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);

    // Tab goes from the friction to the button and only then to the restitution.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Edit2);
    Edit1->setFocus();
    FitCaptions(this);
}

void TForm2::Button1Click() {
    emit Confirmed(Edit1->text(), Edit2->text());
}

}  // namespace ui
