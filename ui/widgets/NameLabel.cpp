// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NameLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace ui {

namespace {
constexpr int Air = 2;  // a pixel either side, so no stroke of a slanted letter touches an edge
const QChar Ellipsis(0x2026);
}  // namespace

QString MeasuredStart(const QString& name) {
    if (name.size() <= MeasuredLetters) return name;
    // Cut between whole letters: one letter may be several code points (an accent after its
    // letter, a flag, a family joined by ZWJ, Hangul jamo). Whether a letter ends before a unit
    // depends on what comes before it and on the code point there, so the head holds that one.
    const QString head = name.left(MeasuredLetters + 2);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, head);
    letters.setPosition(MeasuredLetters);
    if (!letters.isAtBoundary()) letters.toPreviousBoundary();
    return name.left(letters.position());
}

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
    // Painting, resizing and the tool tip all ask; the shaping of a long name is done once.
    const QString name = text();
    const int width = contentsRect().width();
    if (Shown.Width != width || Shown.Font != font() || Shown.Text.size() != name.size() ||
        Shown.Text.constData() != name.constData())
        Shown = {name, width, font(), Shorten(name)};
    return Shown.Line;
}

QString TNameLabel::Shorten(const QString& name) const {
    const QString start = MeasuredStart(name);
    const bool cut = start.size() < name.size();
    if (!cut && Fits(start)) return start;
    // Shortened by whole letters; narrower still while a letter's slant would reach the edge.
    QString line;
    for (int width = contentsRect().width() - Air; width > 0; --width) {
        line = fontMetrics().elidedText(start, Qt::ElideRight, width);
        if (Fits(line)) break;
    }
    // A start that fits whole (letters of no width) still says that the name goes on.
    if (cut && !line.endsWith(Ellipsis)) {
        while (!line.isEmpty() && !Fits(line + Ellipsis))
            line.chop(line.back().isLowSurrogate() ? 2 : 1);
        line += Ellipsis;
    }
    return line;
}

void TNameLabel::SetLines(int lines) {
    Lines = std::max(1, lines);
    UpdateToolTip();
    update();
}

QStringList TNameLabel::ShownLines() const {
    if (Lines == 1) return {ShownText()};
    const int width = contentsRect().width() - Air;
    // No letter is narrower than a pixel: this much of a long name fills every line.
    const QString head = text().left(static_cast<qsizetype>(Lines) * (width + 1) + 1);
    QTextLayout layout(head, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    qsizetype lastStart = 0, end = 0;
    while (lines.size() < Lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        lastStart = line.textStart();
        end = lastStart + line.textLength();
        lines << head.mid(lastStart, line.textLength()).trimmed();
    }
    layout.endLayout();
    if (end < text().size() && !lines.isEmpty()) lines.back() = Shorten(text().mid(lastStart));
    return lines;
}

void TNameLabel::UpdateToolTip() {
    // The tool tip reads markup, so the name goes in escaped: it shows as the characters typed.
    const bool whole = Lines == 1 ? ShownText() == text() : !ShownLines().back().endsWith(u'…');
    setToolTip(whole ? QString() : Qt::convertFromPlainText(text()));
}

void TNameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (Lines > 1) {
        QRect line = contentsRect();
        line.setHeight(fontMetrics().lineSpacing());
        for (const QString& text : ShownLines()) {
            style()->drawItemText(&painter, line,
                                  QStyle::visualAlignment(layoutDirection(), alignment()),
                                  palette(), isEnabled(), text, foregroundRole());
            line.translate(0, fontMetrics().lineSpacing());
        }
        return;
    }
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

void TNameLabel::resizeEvent(QResizeEvent* event) {
    TStaticLabel::resizeEvent(event);
    UpdateToolTip();
}

}  // namespace ui
