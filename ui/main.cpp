#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Congratulations.h"
#include "Fonts.h"
#include "Settings.h"
#include "UAbout.h"
#include "UPlayers.h"
#include "UPool1.h"

namespace {

bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs("billiards: no display to open the game window on (DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("billiards");
    ui::MapFonts();

    // The five windows, in this order; the first is the main window.
    auto form1 = std::make_unique<ui::TForm1>();
    ui::Form1 = form1.get();
    auto form2 = std::make_unique<ui::TForm2>();
    ui::Form2 = form2.get();
    auto form3 = std::make_unique<ui::TForm3>();
    ui::Form3 = form3.get();
    auto form4 = std::make_unique<ui::TForm4>();
    ui::Form4 = form4.get();
    auto form5 = std::make_unique<ui::TForm5>();
    ui::Form5 = form5.get();

    ui::Form1->show();
    return application.exec();
}
