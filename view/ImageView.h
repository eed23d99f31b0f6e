// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ImageCanvas.h"

namespace view {

// An image control: shows its canvas at the canvas's own size, in the device pixels of the
// screen it is on, up to the finest art there is (three times the table's pixels); on a screen
// finer still the window system blows the finest up. Once the event that drew a frame has
// finished, it repaints the part of the frame that changed, or the whole control after
// RepaintAll.
class TImageView : public QWidget {
    Q_OBJECT
public:
    TImageView(int width, int height, QWidget* parent = nullptr);

    // The canvas's device pixels to a table pixel on a screen of `screenRatio`: never finer than
    // the finest copies of the pictures, and never below one, where Qt paints unscaled.
    static double CanvasRatio(double screenRatio);

    TImageCanvas& Canvas() { return Surface; }
    // The next frame repaints the whole control: a new game, a picture that failed.
    void RepaintAll();

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FrameDrawn();
    void ShowFrame();
    // Follows the device pixel ratio of the screen the control is on.
    void FollowScreen();

    TImageCanvas Surface;
    bool FramePending = false;
    bool Whole = false;
};

}  // namespace view
