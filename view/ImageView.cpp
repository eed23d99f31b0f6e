// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace view {

TImageView::TImageView(int width, int height, QWidget* parent)
    : QWidget(parent), Surface(width, height) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt merges the requests, so only the last frame painted within one event is shown.
    Surface.Changed = [this] { update(); };
}

void TImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), Surface.Image(), event->rect());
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
