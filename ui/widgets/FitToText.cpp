// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FitToText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "NameLabel.h"
#include "StaticLabel.h"

namespace ui {

namespace {

constexpr int Air = 2;         // so that no stroke of a slanted letter touches an edge
constexpr int WindowEdge = 8;  // between a grown caption and the window's edge

// The size of the contents a label needs at (at least) the width it has.
QSize LabelNeeds(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QString text = label.text();
    if (!label.wordWrap()) return {LineWidth(metrics, text), metrics.height()};
    // Wrapped: no narrower than its longest word, as tall as its lines come out at that width.
    int width = label.contentsRect().width();
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        width = std::max(width, LineWidth(metrics, word));
    const QRect lines =
        metrics.boundingRect(QRect(0, 0, width - Air, 1 << 20), Qt::TextWordWrap, text);
    return {width, lines.height()};
}

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

// The room a button's text has: inside the bevel, or beside a check box's square.
QRect TextRoom(const QAbstractButton& button) {
    const QStyleOptionButton option = ButtonOption(button);
    const bool box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()->subElementRect(
        box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
}

// The size a button's text needs in that room: its line, or for a push button only its ink in
// height, since a large face is laid out into a low button as its capitals fit.
QSize ButtonNeeds(const QAbstractButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    const QString text = button.text();
    const bool box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    const int height = box ? metrics.height() : metrics.tightBoundingRect(text).height() + Air;
    return {LineWidth(metrics, text), height};
}

// What a window manager's frame and title bar usually take, not known before it frames the window.
constexpr QSize FrameAllowance(16, 48);

// The most a window's contents may take: the screen's available area, less a frame and what
// the top-level window puts round them (a menu bar), and never less than they take already. A
// face without sane measures (no font at all gives boxes of a hundred thousand pixels) is cut,
// not followed off the screen.
QSize Room(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize room = screen->availableGeometry().size() - FrameAllowance;
    if (const QWidget* top = window.window(); top != &window)
        room -= (top->sizeHint() - window.size()).expandedTo({0, 0});
    return room.expandedTo(window.size());
}

// Grows the control by what its text needs beyond the room it has, as far as `limit` (in its
// window, the edge's margin kept) lets it.
void Grow(QWidget& control, QSize room, QSize needs, QPoint place, QSize limit) {
    const QSize most(std::max(control.width(), limit.width() - WindowEdge - place.x()),
                     std::max(control.height(), limit.height() - WindowEdge - place.y()));
    const QSize more(std::max(0, needs.width() - room.width()),
                     std::max(0, needs.height() - room.height()));
    if (more.width() > 0 || more.height() > 0)
        control.resize((control.size() + more).boundedTo(most));
}

}  // namespace

int LineWidth(const QFontMetrics& metrics, const QString& line) {
    const QRect ink = metrics.boundingRect(line);
    return std::max(metrics.horizontalAdvance(line), ink.right() + 1) - std::min(0, ink.left()) +
           Air;
}

void FitCaptions(QWidget* window) {
    const QSize limit = Room(*window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (dynamic_cast<TNameLabel*>(control)) continue;
        const QPoint place = control->mapTo(window, QPoint(0, 0));
        if (auto* label = dynamic_cast<TStaticLabel*>(control)) {
            if (!label->text().isEmpty())
                Grow(*label, label->contentsRect().size(), LabelNeeds(*label), place, limit);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            Grow(*button, TextRoom(*button).size(), ButtonNeeds(*button), place, limit);
        }
    }
    // A window as large as its captions need, its own size where they fit.
    QSize size = window->size();
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = control->geometry();
        if (place.right() >= size.width()) size.setWidth(place.right() + 1 + WindowEdge);
        if (place.bottom() >= size.height()) size.setHeight(place.bottom() + 1 + WindowEdge);
    }
    size = size.boundedTo(limit);
    if (size != window->size()) window->setFixedSize(size);
}

}  // namespace ui
