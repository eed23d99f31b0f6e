// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include "ui/Texts.h"

namespace ui {

namespace {

// Beyond the quoted texts, which are shortened where they are quoted, a message this long can
// only come from a path of the system's own length; shortened too, so the box fits the screen.
constexpr qsizetype MessageLimit = 1000;

// Qt sizes a message box wrongly for a run of characters that no blank breaks and that is
// wider than the box can be: it wraps the run anywhere but counts too few lines, and the rest
// of the text is cut off. So a run gets a zero-width space, where a line may break, wherever it
// grows wider than this.
constexpr int LongestRun = 400;

QString Breakable(const QString& text, const QFontMetrics& metrics) {
    QString out;
    int run = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        if (character[0].isSpace()) {
            run = 0;
        } else {
            const int advance = metrics.horizontalAdvance(character);
            if (run > 0 && run + advance > LongestRun && !character[0].isMark()) {
                out += QChar(0x200B);
                run = 0;
            }
            run += advance;
        }
        out += character;
    }
    return out;
}

void ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, texts::ProgramName, QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // never read a name or a path as markup
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    box.setText(Breakable(ShortenInMiddle(QString::fromStdString(message), MessageLimit),
                          label ? label->fontMetrics() : box.fontMetrics()));
    box.exec();
}

TErrorReporter& Reporter() {
    static TErrorReporter reporter = ShowErrorBox;
    return reporter;
}

}  // namespace

QString ShortenInMiddle(const QString& text, qsizetype limit) {
    if (text.size() <= limit) return text;
    qsizetype head = limit / 2;
    qsizetype tail = limit / 2;
    if (head > 0 && text[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate()) --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

void SetErrorReporter(TErrorReporter reporter) {
    Reporter() = reporter ? std::move(reporter) : TErrorReporter(ShowErrorBox);
}

void ShowError(const std::string& message) {
    Reporter()(message);
}

}  // namespace ui
