// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "PictureVariants.h"

namespace view {

TImageView::TImageView(int width, int height, QWidget* parent)
    : QWidget(parent), Surface(width, height, CanvasRatio(devicePixelRatioF())) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Surface.Changed = [this] { FrameDrawn(); };
}

double TImageView::CanvasRatio(double screenRatio) {
    constexpr double Finest = TPictureVariants::Factors[std::size(TPictureVariants::Factors) - 1];
    if (!(screenRatio >= 1)) return 1;  // NaN too
    return std::min(screenRatio, Finest);
}

void TImageView::RepaintAll() {
    Whole = true;
    FrameDrawn();
}

void TImageView::FrameDrawn() {
    if (FramePending) return;
    FramePending = true;
    // After the event that draws: only its last frame is shown, and only when finished.
    QMetaObject::invokeMethod(this, &TImageView::ShowFrame, Qt::QueuedConnection);
}

void TImageView::ShowFrame() {
    FramePending = false;
    QRegion changed = Surface.TakeChanged();
    const double ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        // Qt takes a rectangle to device pixels by rounding its corner and its size apart, which
        // can leave out the last device row or column that it touches: one table pixel more
        // all round keeps every touched device pixel in.
        QRegion grown;
        for (const QRect& r : changed) grown += r.adjusted(-1, -1, 1, 1);
        changed = grown & rect();
    }
    if (Whole)
        update();
    else if (!changed.isEmpty())
        update(changed);
    Whole = false;
}

void TImageView::FollowScreen() {
    const double ratio = CanvasRatio(devicePixelRatioF());
    if (ratio == Surface.Ratio()) return;
    Surface.SetRatio(ratio);
    RepaintAll();
}

bool TImageView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        FollowScreen();
    return QWidget::event(event);
}

void TImageView::paintEvent(QPaintEvent* event) {
    // A ratio changed without a word: this paint shows the last frame as it was, the next
    // one the frame drawn again at the new ratio.
    if (CanvasRatio(devicePixelRatioF()) != Surface.Ratio()) {
        FollowScreen();
    }
    const QImage& picture = Surface.Shown();
    const double ratio = Surface.Ratio();
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), picture, source);
    }
}

void TImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
    event->accept();
}

void TImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) emit Clicked();
    event->accept();
}

}  // namespace view
