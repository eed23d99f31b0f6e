// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

// The window manager frames a window a moment after it is shown, and that moves it; the moves
// in this time after a showing are its, later ones the player's, which are left alone.
constexpr qint64 FramingTime = 2000;  // ms

class TScreenFit : public QObject {
public:
    explicit TScreenFit(QWidget* window) : QObject(window), Window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            Shown.start();
            Fit();
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   Shown.isValid() && Shown.elapsed() < FramingTime) {
            Fit();
        }
        return false;
    }

private:
    void Fit() {
        const QScreen* screen = Window->screen();
        if (!screen) return;
        const QRect frame = Window->frameGeometry();
        const QPoint place = FitInside(frame, screen->availableGeometry());
        if (place != frame.topLeft()) Window->move(place);
    }

    QWidget* Window;
    QElapsedTimer Shown;
};

}  // namespace

QPoint FitInside(const QRect& frame, const QRect& available) {
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        const int end = std::min(start, areaStart + areaLength - length);
        return std::max(end, areaStart);
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

void KeepOnScreen(QWidget* window) {
    new TScreenFit(window);
}

}  // namespace ui
