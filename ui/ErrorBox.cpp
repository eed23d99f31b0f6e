// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

void ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8("Бильярд"),
                    QString::fromStdString(message), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // never read a name or a path as markup
    box.exec();
}

TErrorReporter& Reporter() {
    static TErrorReporter reporter = ShowErrorBox;
    return reporter;
}

}  // namespace

void SetErrorReporter(TErrorReporter reporter) {
    Reporter() = reporter ? std::move(reporter) : TErrorReporter(ShowErrorBox);
}

void ShowError(const std::string& message) {
    Reporter()(message);
}

}  // namespace ui
