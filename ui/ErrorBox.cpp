// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBox.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

namespace ui {

namespace {

// Beyond the quoted texts, which are shortened where they are quoted, a message this long can
// only come from a path of the system's own length; shortened too, so the box fits the screen.
constexpr qsizetype MessageLimit = 1000;

// On a screen up to 1024 pixels wide, Qt lets a text that no blank breaks make the box as wide
// as the screen plus its margins: narrowed back onto the screen once Qt has sized it.
class TErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = this->screen();
        if (!screen) return;
        const QRect available = screen->availableGeometry();
        const int frame = frameGeometry().width() - width();
        if (frameGeometry().width() <= available.width()) return;
        const int fitted = available.width() - frame;
        setFixedSize(fitted, layout()->totalHeightForWidth(fitted));
        move(available.left(), y());
    }
};

void ShowErrorBox(const std::string& message) {
    TErrorBox box(QMessageBox::Critical, QString::fromUtf8("Бильярд"),
                  ShortenInMiddle(QString::fromStdString(message), MessageLimit), QMessageBox::Ok,
                  QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // never read a name or a path as markup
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
