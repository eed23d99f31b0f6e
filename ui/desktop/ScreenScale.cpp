// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenScale.h"

#include <QScreen>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "WindowSystem.h"
#include "game/Layout.h"

namespace ui {

namespace {

double ScreenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

// A ratio as a refusal shows it: a negative zero keeps its sign, as it was written.
QString Shown(double ratio) {
    return ratio == 0 && std::signbit(ratio) ? QString("-0") : QString::number(ratio, 'g', 6);
}

// What set the screen's ratio, for a refusal to name: the variables that scale the window, or
// the screen's own dots per inch (on X the resource Xft.dpi, which QT_FONT_DPI overrides).
QString RatioSources() {
    QStringList set;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (qEnvironmentVariableIsSet(name))
            set << QString(name) + "=\"" + qEnvironmentVariable(name) + "\"";
    if (set.isEmpty()) return "set by the screen's dots per inch, on X the resource Xft.dpi";
    return set.join(", ");
}

// `sources`: the problem is the ratio's, and the refusal names what set it.
bool Refused(const QString& problem, bool sources = true) {
    const QString line = "billiards: cannot open the game window: " + problem +
                         (sources ? " (" + RatioSources() + ")" : QString());
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return false;
}

double EnvironmentScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1;
}

}  // namespace

QString RatioProblem(double ratio) {
    const QString shown = Shown(ratio);
    if (!std::isfinite(ratio) || ratio <= 0)
        return "the screen's scale factor " + shown + " is not a finite positive number";
    if (ratio * game::TableHeight < 1)
        return "the screen's scale factor " + shown + " is too small to show it";
    return {};
}

QString ScaleProblem(double ratio, QSize screen) {
    if (QString problem = RatioProblem(ratio); !problem.isEmpty()) return problem;
    if (screen.isEmpty())
        return "the screen's scale factor " + Shown(ratio) + " is larger than the screen";
    return {};
}

QString ScreenProblem(QSize screen, QSizeF physical) {
    if (screen.isEmpty() && physical.isEmpty())
        return "there is no screen to show it on (the desktop has none)";
    return {};
}

std::optional<double> FactorForOneToOne(double ratio, double set) {
    if (ratio >= 1) return std::nullopt;
    return set / ratio;
}

QString BufferProblem(double ratio, QSize window) {
    const double width = std::ceil(window.width() * ratio);
    const double height = std::ceil(window.height() * ratio);
    if (width <= MaxBufferSide && height <= MaxBufferSide) return {};
    return "at the screen's scale factor " + Shown(ratio) + " a window of " +
           QString::number(window.width()) + " x " + QString::number(window.height()) +
           " pixels takes " + QString::number(width, 'g', 12) + " x " +
           QString::number(height, 'g', 12) + " device pixels, more than " +
           QString::number(MaxBufferSide) + " on a side";
}

bool FitScreenScale(std::unique_ptr<QApplication>& application, int& argc, char** argv) {
    const double ratio = ScreenRatio();
    // At a ratio of 0, NaN or one too small to show the table the screen's geometry holds sizes
    // that overflow an int when asked for: such a ratio is refused before it is asked.
    if (const QString problem = RatioProblem(ratio); !problem.isEmpty()) return Refused(problem);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screen = primary ? primary->geometry().size() : QSize(1, 1);
    const QSizeF physical = primary ? primary->physicalSize() : QSizeF(1, 1);
    if (const QString problem = ScreenProblem(screen, physical); !problem.isEmpty())
        return Refused(problem, false);
    if (const QString problem = ScaleProblem(ratio, screen); !problem.isEmpty())
        return Refused(problem);
    // Below one Qt paints a window unscaled into a window scaled down, which cuts it off: the
    // game is shown at one to one instead.
    const std::optional<double> factor = FactorForOneToOne(ratio, EnvironmentScaleFactor());
    if (!factor) return true;
    application.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 17));
    application = OpenWindowSystem(argc, argv);
    return application != nullptr;
}

bool FitWindowBuffers(std::initializer_list<const QWidget*> windows) {
    const double ratio = ScreenRatio();
    for (const QWidget* window : windows) {
        // A window not shown yet has not taken the size its layout asks for.
        const QSize size = window->size().expandedTo(window->sizeHint());
        if (const QString problem = BufferProblem(ratio, size); !problem.isEmpty())
            return Refused(problem);
    }
    return true;
}

}  // namespace ui
