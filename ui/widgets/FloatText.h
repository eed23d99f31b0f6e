// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <stdexcept>

namespace ui {

// A dialog text that is not a number. Its message names the text as the player typed it,
// shortened in the middle beyond QuotedTextLimit characters.
class TConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number typed in a dialog that no double can hold.
class TOverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a number typed by the player: blanks, a sign, decimal digits with at most one
// decimalPoint, an exponent, blanks. Nothing else is a number, whatever the process locale.
// Throws TConvertError for any other text and TOverflowError beyond the range of a double;
// a number too small for a double is a zero of its sign.
double TextToFloat(const QString& text, QChar decimalPoint);

// The decimal separator of the player's locale, with which the dialog writes and reads numbers.
QChar LocaleDecimalPoint();

}  // namespace ui
