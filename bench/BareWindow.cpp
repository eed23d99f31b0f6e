// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt main window of the game window's size, with a menu bar and nothing of the game:
// what Qt alone costs at a scale factor, beside which the game's memory is measured
// (bench/scale-memory.sh).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("Game");
    auto* client = new QWidget(&window);
    client->setFixedSize(909, 638);  // the game's client area
    window.setCentralWidget(client);
    window.move(246, 62);
    window.show();
    return application.exec();
}
