// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

namespace ui {

// A label that keeps mouse clicks to itself, so a click on it is no click on the window's free
// area. Its text is always plain text: a name typed by a player is never read as markup.
class TStaticLabel : public QLabel {
public:
    TStaticLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }
    // Placed and lettered as the windows are laid out, its text drawn from the top left.
    TStaticLabel(const QString& text, QRect geometry, const QFont& font, QWidget* parent)
        : TStaticLabel(text, parent) {
        setGeometry(geometry);
        setFont(font);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void SetTextColor(const QColor& color) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace ui
