// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UAbout.h"

#include "DialogWindow.h"
#include "ui/Texts.h"
#include "ui/desktop/Fonts.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/FitToText.h"

namespace ui {

// Lays out a fixed window of centred program name, credit lines and an OK button, and hides it on
// OK or a plain Escape. The accessible description is joined from the labels' own texts, so it has
// to be set after all five exist.
TForm4* Form4 = nullptr;

namespace {
// A credit line as wide as its text, its top-left corner where it is placed.
TStaticLabel* CreditLine(const char* name, const QString& text, int left, int top,
                         QWidget* parent) {
    auto* label = new TStaticLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    // The size is measured once, in the font taken from the parent, so SetUpDialog must have set
    // the window's font before the first credit line is made.
    label->adjustSize();
    return label;
}
}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent, ButtonlessDialog) {
    SetUpDialog(this, texts::AboutTitle, {272, 125}, {86, 124});

    Label1 =
        new TStaticLabel(texts::ProgramName, {48, 0, 193, 33}, MakeFont(TimesNewRoman, 24), this);
    Label1->setObjectName("Label1");
    // Replaces the top left alignment that the label's constructor has set.
    Label1->setAlignment(Qt::AlignCenter);

    Label4 = CreditLine("Label4", texts::VersionLabel, 24, 40, this);
    Label5 = CreditLine("Label5", BILLIARDS_VERSION, 240, 40, this);
    Label2 = CreditLine("Label2", texts::AboutLine, 64, 56, this);
    Label3 = CreditLine("Label3", texts::AboutYear, 64, 73, this);

    // Read out as the window opens, the lines being its labels (see Accessibility.cpp).
    setAccessibleDescription(
        QString("%1. %2 %3. %4. %5.")
            .arg(Label1->text(), Label4->text(), Label5->text(), Label2->text(), Label3->text()));

    BitBtn1 = new TButton(texts::Ok, this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(104, 96, 65, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Guard([this] { BitBtn1Click(); }); });
    BitBtn1->setFocus();
    FitCaptions(this);
}

void TForm4::BitBtn1Click() {
    hide();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape by itself, as a QDialog would. Should the key be
    // held on, its repeats may reach the main window, where TForm1::keyPressEvent drops them.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BitBtn1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
