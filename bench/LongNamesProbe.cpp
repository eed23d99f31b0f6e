// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What long names cost: the time the players' dialog's confirmation keeps the window busy, and
// the CPU time of one rolling shot, first with short names, then with two of the dialog's
// longest (1,000,000 characters). Runs offscreen; run it from the pictures' folder.
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "ui/Program.h"
#include "ui/desktop/Fonts.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Types the names into the players' dialog and confirms; the wall time until the window is
// free again.
double Confirm(QWidget& players, const QString& name) {
    players.findChild<QLineEdit*>("Edit1")->setText(name);
    players.findChild<QLineEdit*>("Edit2")->setText(name + "2");
    QElapsedTimer clock;
    clock.start();
    players.findChild<QPushButton*>("BitBtn1")->click();
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e9;
}

// One shot at force 10 from the present table, to its end; its CPU time.
double Shot(QWidget& main) {
    main.findChild<QSlider*>("Force")->setValue(10);
    const double start = CpuSeconds();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&main, &space);
    const auto* shot = main.findChild<QTimer*>("Timer1");
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!shot->isActive()) loop.quit();
    });
    poll.start(50);
    loop.exec();
    return CpuSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::MapFonts();
    const ui::TProgram program;
    QWidget* players = nullptr;
    QWidget* mainWindow = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QByteArray kind = w->metaObject()->className();
        if (kind == "ui::TForm3") players = w;
        if (kind == "ui::TForm1") mainWindow = w;
    }
    mainWindow->show();
    QApplication::processEvents();

    const double shortConfirm = Confirm(*players, "Anna");
    const double shortShot = Shot(*mainWindow);
    const QString longName(1'000'000, QChar('W'));
    const double longConfirm = Confirm(*players, longName);
    const double longShot = Shot(*mainWindow);
    std::printf("short names: confirm %.3f s, shot %.3f s CPU\n", shortConfirm, shortShot);
    std::printf("long names:  confirm %.3f s, shot %.3f s CPU\n", longConfirm, longShot);
    return 0;
}
