// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForceBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include "game/Keys.h"

namespace ui {

namespace {

constexpr int TickLength = 4;
constexpr int TickMargin = 3;  // from the control's edge, inside the focus frame
constexpr int GrooveWidth = 4;

// The track bar's action for a key, or SliderNoAction for a key it leaves alone.
QAbstractSlider::SliderAction KeyAction(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

TForceBar::TForceBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // The smallest force at the top; the wheel, like Down, moves the thumb down to a larger one.
    setInvertedAppearance(true);
    setInvertedControls(true);
}

void TForceBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit KeyDown(game::VK_RETURN);
    } else if (const SliderAction action = KeyAction(event->key()); action != SliderNoAction) {
        triggerAction(action);
    } else {
        QSlider::keyPressEvent(event);
    }
    event->accept();  // what the track bar holds never reaches the window's own keys
}

QRect TForceBar::ThumbRect(int position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = position;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TForceBar::paintEvent(QPaintEvent*) {
    const bool enabled = isEnabled();
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QPalette& colours = palette();
    const QColor face = colours.color(group, QPalette::Button);
    const QColor grey = colours.color(group, QPalette::Mid);
    const QColor outline = enabled ? colours.color(group, QPalette::Shadow) : grey;
    const QColor ticks = enabled ? colours.color(group, QPalette::WindowText) : grey;
    const QColor groove = enabled ? colours.color(group, QPalette::Base) : face;
    const QColor thumb = enabled ? colours.color(group, QPalette::Highlight) : face;

    QPainter painter(this);
    const QRect first = ThumbRect(minimum());
    const QRect last = ThumbRect(maximum());
    const int middle = first.center().x();

    // The groove runs between the thumb's middles at the two ends.
    painter.setPen(outline);
    painter.setBrush(groove);
    painter.drawRect(QRect(middle - GrooveWidth / 2, first.center().y(), GrooveWidth,
                           last.center().y() - first.center().y()));

    // A tick on either side at every position.
    painter.setPen(ticks);
    for (int position = minimum(); position <= maximum(); ++position) {
        const int y = ThumbRect(position).center().y();
        painter.drawLine(TickMargin, y, TickMargin + TickLength - 1, y);
        painter.drawLine(width() - TickMargin - TickLength, y, width() - TickMargin - 1, y);
    }

    painter.setPen(outline);
    painter.setBrush(thumb);
    painter.drawRect(ThumbRect(sliderPosition()).adjusted(0, 0, -1, -1));

    if (hasFocus()) {
        painter.setPen(QPen(colours.color(group, QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace ui
