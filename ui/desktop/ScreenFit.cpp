// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

// The window manager puts its frame round a window a moment after the window is shown, and in
// between reports places that are neither the old nor the new; the frame is judged once it is on.
constexpr int FramingTime = 300;  // ms

class TScreenFit : public QObject {
public:
    explicit TScreenFit(QWidget* window) : QObject(window), Window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            Fit();  // by what is known now: the frame of an earlier showing, or none yet
            QTimer::singleShot(FramingTime, this, [this] {
                if (Window->isVisible()) Fit();
            });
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
};

}  // namespace

QPoint FitInside(const QRect& frame, const QRect& available) {
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        const int back = std::min(start, areaStart + areaLength - length);
        return std::max(back, areaStart);
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

void KeepOnScreen(QWidget* window) {
    new TScreenFit(window);
}

}  // namespace ui
