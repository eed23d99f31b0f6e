// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NameLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace ui {

namespace {
constexpr int Air = 2;  // a pixel either side, so no stroke of a slanted letter touches an edge
}  // namespace

void TNameLabel::SetName(const QString& name) {
    setText(name);
    UpdateToolTip();
}

void TNameLabel::SetMarked(bool marked) {
    QFont marking = font();
    marking.setUnderline(marked);
    setFont(marking);
}

bool TNameLabel::Fits(const QString& line) const {
    const QFontMetrics metrics = fontMetrics();
    const QRect ink = metrics.boundingRect(line);
    const int extent =
        std::max(metrics.horizontalAdvance(line), ink.right() + 1) - std::min(0, ink.left());
    return extent <= contentsRect().width() - Air;
}

QString TNameLabel::ShownText() const {
    if (Fits(text())) return text();
    // Shortened by whole letters; narrower still while a letter's slant would reach the edge.
    QString line;
    for (int width = contentsRect().width() - Air; width > 0; --width) {
        line = fontMetrics().elidedText(text(), Qt::ElideRight, width);
        if (Fits(line)) break;
    }
    return line;
}

void TNameLabel::UpdateToolTip() {
    // The tool tip reads markup, so the name goes in escaped: it shows as the characters typed.
    setToolTip(ShownText() == text() ? QString() : Qt::convertFromPlainText(text()));
}

void TNameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

void TNameLabel::resizeEvent(QResizeEvent* event) {
    TStaticLabel::resizeEvent(event);
    UpdateToolTip();
}

}  // namespace ui
