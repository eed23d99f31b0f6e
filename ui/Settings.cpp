/*
 * Builds the small dialog for friction and restitution and passes its confirmation to the main
 * window. A click on the button reaches Button1Click through Guard, and that calls into Form1,
 * which must be set by then.
 */
#include "Settings.h"

#include "ErrorBox.h"
#include "Fonts.h"
#include "UPool1.h"

namespace ui {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) {
    setWindowTitle("Параметры игры");
    setFont(MakeFont(SansSerif, 11));
    // Fixed, since the controls sit at absolute pixel positions and no layout would move them.
    setFixedSize(343, 141);
    move(407, 292);
    // The main window's closing alone ends the program, whatever dialog is still shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = new TStaticLabel("Сила трения", this);
    Label1->setGeometry(16, 16, 109, 20);
    Label1->setFont(MakeFont(SansSerif, 16, fsBold));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = new TStaticLabel("Коэффициент потери энергии при столкновении шаров", this);
    Label2->setGeometry(16, 48, 262, 40);
    Label2->setFont(MakeFont(SansSerif, 16, fsBold));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    Edit1 = new QLineEdit("0,08", this);
    Edit1->setGeometry(296, 16, 41, 28);
    Edit1->setFont(MakeFont(SansSerif, 16));

    Edit2 = new QLineEdit("0,8", this);
    Edit2->setGeometry(296, 48, 41, 28);
    Edit2->setFont(MakeFont(SansSerif, 16));

    Button1 = new QPushButton("Подтвердить", this);
    Button1->setGeometry(8, 112, 121, 25);
    // Guard is there because an exception must not escape into Qt's signal delivery.
    connect(Button1, &QPushButton::clicked, this, [this] { Guard([this] { Button1Click(); }); });

    // Tab goes from friction to the button and only then to restitution, unlike the order on
    // screen.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Edit2);
    Edit1->setFocus();
}

void TForm2::Button1Click() {
    // Must come before hide(): a conversion error thrown here skips it.
    Form1->Change_coef_f();
    hide();
}

}  // namespace ui
