// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program as it starts, offscreen, and reports the time to the first finished frame
// on the screen's side and the process's peak memory. Run it from the pictures' folder;
// with --first-frame it ends at the first frame, so the whole process can be timed from outside;
// with --new-games it starts three new games instead of playing a break.
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSlider>
#include <QTimer>
#include <cstdio>

#include "ui/Program.h"
#include "ui/desktop/Fonts.h"

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::MapFonts();
    const ui::TProgram program;
    ui::Form1->show();
    // The first frame is on the window once the table control has shown it and painted itself.
    QApplication::processEvents();
    ui::Form1->findChild<QWidget*>("table")->grab();
    const double firstFrame = clock.nsecsElapsed() / 1e6;
    if (argc > 1 && QByteArray(argv[1]) == "--first-frame") {
        std::printf("first frame after %.1f ms\n", firstFrame);
        return 0;  // for timing the whole process from outside
    }
    if (argc > 1 && QByteArray(argv[1]) == "--new-games") {
        // What a new game costs on top of the last one's pictures.
        for (int game = 0; game < 3; ++game) {
            ui::Form1->findChild<QAction*>("N4")->trigger();
            QApplication::processEvents();
            ui::Form1->findChild<QWidget*>("table")->grab();
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("three new games, peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
        return 0;
    }

    // Play a break to its end, so the memory figure is that of a game in play.
    ui::Form1->findChild<QSlider*>("Force")->setValue(25);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(ui::Form1, &space);
    QTimer::singleShot(10000, &application, &QApplication::quit);
    const auto* shot = ui::Form1->findChild<QTimer*>("Timer1");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!shot->isActive()) application.quit();
    });
    poll.start(50);
    application.exec();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first frame after %.1f ms, peak memory %.1f MB\n", firstFrame,
                usage.ru_maxrss / 1024.0);
    return 0;
}
