// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenRoom.h"

#include <QScreen>
#include <algorithm>

#include "ScreenScale.h"
#include "WindowSystem.h"

namespace ui {

namespace {
// What a window manager's frame takes, in its own pixels, which the program's ratio does not
// scale: a title bar and the borders, about.
constexpr QSize FrameAllowance{10, 32};
}  // namespace

double RatioToFit(double ratio, QSize window, QSize frame, QSize available) {
    const double across = double(available.width() - frame.width()) / window.width();
    const double down = double(available.height() - frame.height()) / window.height();
    return std::clamp(std::min(across, down), 1.0, std::max(ratio, 1.0));
}

std::optional<double> FactorToFit(double ratio, double set, QSize window, QSize available) {
    const double fit = RatioToFit(ratio, window, FrameAllowance, available);
    if (fit >= ratio) return std::nullopt;
    return set * fit / ratio;
}

bool FitWindowToScreen(std::unique_ptr<QApplication>& application, int& argc, char** argv,
                       QSize window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return true;
    const double ratio = screen->devicePixelRatio();
    // A ratio the window's buffers cannot take is refused with its reason, not mended here.
    if (!BufferProblem(ratio, window).isEmpty()) return true;
    const QSize available = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
    bool ok = false;
    const double set = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    const std::optional<double> factor = FactorToFit(ratio, ok ? set : 1, window, available);
    if (!factor) return true;
    application.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 17));
    application = OpenWindowSystem(argc, argv);
    return application != nullptr;
}

}  // namespace ui
