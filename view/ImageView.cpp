// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace view {

TImageView::TImageView(int width, int height, QWidget* parent)
    : QWidget(parent), Surface(width, height, devicePixelRatioF()) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Surface.Changed = [this] { FrameDrawn(); };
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
    const QRegion changed = Surface.TakeChanged();
    if (Whole)
        update();
    else if (!changed.isEmpty())
        update(changed);
    Whole = false;
}

void TImageView::FollowScreen() {
    const double ratio = devicePixelRatioF();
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
    if (devicePixelRatioF() != Surface.Ratio()) {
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
