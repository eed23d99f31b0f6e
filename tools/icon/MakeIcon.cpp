// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as a PNG file: billiards-make-icon <file.png> <size>
#include <QString>
#include <cstdio>

#include "ui/desktop/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: billiards-make-icon <file.png> <size>\n", stderr);
        return 2;
    }
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (!isNumber || size < 16 || size > 512) {
        std::fprintf(stderr, "billiards-make-icon: size must be 16 to 512, not \"%s\"\n", argv[2]);
        return 2;
    }
    if (!ui::AppIconImage(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "billiards-make-icon: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    return 0;
}
