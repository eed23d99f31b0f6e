// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenScale.h"

#include <QScreen>
#include <cmath>
#include <cstdio>

#include "WindowSystem.h"
#include "game/Geometry.h"

namespace ui {

namespace {

double ScreenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1, 1);
}

double EnvironmentScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1;
}

}  // namespace

QString ScaleProblem(double ratio, QSize screen) {
    const QString shown = QString::number(ratio, 'g', 6);
    if (!std::isfinite(ratio) || ratio <= 0)
        return "the screen's scale factor " + shown + " is not a finite positive number";
    if (ratio * game::TableHeight < 1)
        return "the screen's scale factor " + shown + " is too small to show it";
    if (screen.isEmpty())
        return "the screen's scale factor " + shown + " is larger than the screen";
    return {};
}

bool FitScreenScale(std::unique_ptr<QApplication>& application, int& argc, char** argv) {
    const auto refused = [](const QString& problem) {
        QString line = "billiards: cannot open the game window: " + problem;
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            line += " (QT_SCALE_FACTOR=\"" + qEnvironmentVariable("QT_SCALE_FACTOR") + "\")";
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return false;
    };
    const double ratio = ScreenRatio();
    // At a ratio of 0 or NaN the screen's geometry holds sizes that overflow when asked for.
    const QSize screen = std::isfinite(ratio) && ratio > 0 ? ScreenSize() : QSize(1, 1);
    if (const QString problem = ScaleProblem(ratio, screen); !problem.isEmpty())
        return refused(problem);
    if (ratio >= 1) return true;
    // Below one Qt paints a window unscaled into a window scaled down, which cuts it off: the
    // game is shown at one to one instead.
    const double factor = EnvironmentScaleFactor() / ratio;
    application.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
    application = OpenWindowSystem(argc, argv);
    return application != nullptr;
}

}  // namespace ui
