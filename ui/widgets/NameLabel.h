// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include "StaticLabel.h"

namespace ui {

// The start of a name that is measured: far more letters than any label of the game can show,
// so that a name of a million letters costs what a short one costs. Never ends inside a
// letter, however many code points it is made of.
inline constexpr qsizetype MeasuredLetters = 1024;
QString MeasuredStart(const QString& name);

// A player's name on one line, as plain text. A name too long for the label is drawn shortened
// with "…" at its end, never cut inside a letter, and shows whole in the tool tip. The label's
// text stays the whole name: it is the name the game reads back.
class TNameLabel : public TStaticLabel {
public:
    using TStaticLabel::TStaticLabel;

    void SetName(const QString& name);
    // Underlines the name of the player to move; its width and shortening stay as they are.
    void SetMarked(bool marked);
    // The line as drawn: the whole name, or its shortened form.
    QString ShownText() const;
    // Up to `lines` lines for the name, wrapped between words, or inside a word too long for a
    // line; a name longer still is shortened at the end of the last. One by default.
    void SetLines(int lines);
    // The lines as drawn.
    QStringList ShownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Fits(const QString& line) const;
    QString Shorten(const QString& name) const;
    void UpdateToolTip();

    // The last shown line, with the text, width and font it was made for.
    struct TShown {
        QString Text;
        int Width = -1;
        QFont Font;
        QString Line;
    };
    mutable TShown Shown;
    int Lines = 1;
};

}  // namespace ui
