// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuBar.h"

#include <QAccessible>
#include <QActionEvent>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <functional>

namespace ui {

namespace {
// Sees every mouse press of the program. A filter of its own: the menu bar's base class
// installs and removes itself as the application's filter around each Alt, which would drop
// a filter installed under the menu bar's own name.
class TPressWatch : public QObject {
public:
    TPressWatch(QObject* parent, std::function<void(QObject*)> pressed)
        : QObject(parent), Pressed(std::move(pressed)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) Pressed(watched);
        return false;
    }

private:
    std::function<void(QObject*)> Pressed;
};
}  // namespace

TMenuBar::TMenuBar(QWidget* parent) : QMenuBar(parent) {
    // The menu bar takes the focus only for its keyboard mode.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old != this) PreviousFocus = old;
    });
    new TPressWatch(this, [this](QObject* watched) { MousePressed(watched); });
    // The arrows from an open menu to an item without one close the menu and leave the keys
    // where they were, so that Return did nothing and a screen reader told the table: the item
    // takes the keys, as after F10 on it.
    connect(this, &QMenuBar::hovered, this, [this](QAction* item) {
        // In the keys' mode the bar has the keys as the item is reached, and loses them after.
        if (item->menu() || !hasFocus()) return;
        QMetaObject::invokeMethod(
            this,
            [this, item] {
                if (activeAction() != item || hasFocus() || QApplication::activePopupWidget())
                    return;
                setFocus(Qt::MenuBarFocusReason);
                setActiveAction(item);
                // The bar's own focus tells a screen reader nothing after the table's: the
                // item is told as focused, as the arrows between titles tell theirs.
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(static_cast<int>(actions().indexOf(item)));
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    });
}

void TMenuBar::MousePressed(QObject* watched) {
    if (!KeyboardMode() || !watched->isWidgetType()) return;
    auto* widget = static_cast<QWidget*>(watched);
    // A press on the menu bar itself opens its menus as ever.
    if (widget->window() == window() && widget != this && !isAncestorOf(widget))
        LeaveKeyboardMode();
}

void TMenuBar::OpenFirstMenu() {
    if (!actions().isEmpty()) setActiveAction(actions().first());
}

void TMenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    if (event->type() != QEvent::ActionAdded) return;
    if (QMenu* menu = event->action()->menu()) menu->installEventFilter(this);
}

bool TMenuBar::eventFilter(QObject* watched, QEvent* event) {
    // The menu hides while it handles the key: an Escape is what closed it when the hiding
    // comes with one.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        EscapedMenu =
            key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier ? watched : nullptr;
    } else if (event->type() == QEvent::Hide && watched == EscapedMenu) {
        EscapedMenu = nullptr;
        emit MenuClosedByEscape();
    }
    return QMenuBar::eventFilter(watched, event);
}

void TMenuBar::LeaveKeyboardMode() {
    const QPointer<QWidget> previous = PreviousFocus;
    clearFocus();  // losing the focus ends the mode and lets go of the title
    if (previous && previous->window() == window() && previous->isEnabled())
        previous->setFocus(Qt::OtherFocusReason);
}

void TMenuBar::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    QAction* title = activeAction();
    if (!KeyboardMode() || !title) return;
    // Some styles show a title only while its menu is down; in keyboard mode it is shown so too.
    QStylePainter painter(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, title);
    option.rect = actionGeometry(title);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_MenuBarItem, option);
}

}  // namespace ui
