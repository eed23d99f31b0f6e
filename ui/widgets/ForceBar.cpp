// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForceBar.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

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

bool TForceBar::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && !isEnabled()) {
        emit PressedWhileOff();
        // Switched on: the same press takes the focus and moves the thumb, as on a lit bar.
        if (isEnabled()) setFocus(Qt::MouseFocusReason);
    }
    return QSlider::event(event);
}

void TForceBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10) {
        event->ignore();  // the window's: it opens the menu
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit KeyDown(event->key());
    } else if (event->key() == Qt::Key_Space) {
        emit KeyDown(event->key());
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

    // Drawn in the screen's own pixels, every edge on a whole one and every line of one
    // thickness: at a fractional scale no tick is thicker than the next, and no edge is cut.
    const qreal ratio = devicePixelRatioF();
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    const int line = std::max(1, qRound(ratio));
    QImage picture(device(width()), device(height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A box of whole device pixels from a box of logical ones, edges and corners included.
    const auto box = [&](const QRect& r) {
        return QRect(QPoint(device(r.left()), device(r.top())),
                     QPoint(device(r.right() + 1) - 1, device(r.bottom() + 1) - 1));
    };
    const auto framed = [&](const QRect& r, const QColor& edge, const QColor& fill) {
        painter.fillRect(r, edge);
        painter.fillRect(r.adjusted(line, line, -line, -line), fill);
    };

    const QRect first = ThumbRect(minimum());
    const QRect last = ThumbRect(maximum());
    const int middle = first.center().x();

    // The groove runs between the thumb's middles at the two ends.
    framed(box(QRect(middle - GrooveWidth / 2, first.center().y(), GrooveWidth + 1,
                     last.center().y() - first.center().y() + 1)),
           outline, groove);

    // A tick on either side at every position, each centred on its position's device row.
    for (int position = minimum(); position <= maximum(); ++position) {
        const int y = qRound((ThumbRect(position).center().y() + 0.5) * ratio) - (line + 1) / 2;
        const int length = device(TickLength);
        painter.fillRect(device(TickMargin), y, length, line, ticks);
        painter.fillRect(picture.width() - device(TickMargin) - length, y, length, line, ticks);
    }

    // The thumb whole within the bar, though the style may place it a pixel beyond.
    const QRect thumbBox = box(ThumbRect(sliderPosition())) & picture.rect();
    framed(thumbBox, outline, thumb);

    if (hasFocus()) {
        QPen dots(colours.color(group, QPalette::WindowText), line, Qt::DotLine);
        dots.setCapStyle(Qt::FlatCap);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        const qreal inset = line / 2.0;
        painter.drawRect(QRectF(picture.rect()).adjusted(inset, inset, -inset, -inset));
    }
    painter.end();

    picture.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(0, 0, picture);
}

}  // namespace ui
