// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <malloc.h>

#include "Program.h"
#include "ui/desktop/CommandLine.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/ScreenRoom.h"
#include "ui/desktop/ScreenScale.h"
#include "ui/desktop/WindowSystem.h"

int main(int argc, char** argv) {
    // Pictures and frames of a megabyte or more go back to the system when freed; left to grow,
    // the allocator's threshold would keep a new game's freed pictures on its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    if (const auto status = ui::ReadCommandLine(argc, argv)) return *status;
    auto application = ui::OpenWindowSystem(argc, argv);
    if (!application || !ui::FitScreenScale(application, argc, argv)) return 1;
    if (!ui::FitWindowToScreen(application, argc, argv, ui::TForm1::FullSize)) return 1;
    ui::MapFonts();

    const ui::TProgram program;
    if (!ui::FitWindowBuffers({ui::Form1, ui::Form2, ui::Form3, ui::Form4, ui::Form5})) return 1;
    ui::Form1->show();
    return application->exec();
}
