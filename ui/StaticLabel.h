#pragma once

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

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace ui
