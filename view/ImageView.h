// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ImageCanvas.h"

namespace view {

// An image control: shows its canvas at the canvas's own size, one pixel for one pixel.
class TImageView : public QWidget {
    Q_OBJECT
public:
    TImageView(int width, int height, QWidget* parent = nullptr);

    TImageCanvas& Canvas() { return Surface; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TImageCanvas Surface;
};

}  // namespace view
