// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloatText.h"

#include <QLocale>
#include <charconv>
#include <string>
#include <system_error>

#include "ErrorBox.h"

namespace ui {

namespace {

// Any number whose decimal exponent is beyond these is certainly outside a double, and
// from_chars is then never asked to read an exponent of unbounded size.
constexpr long long MaxDecimalExponent = 400;
constexpr long long ExponentCap = 1'000'000'000'000'000LL;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void Refuse(const QString& text) {
    // A NUL would end the message where it is read as a C string: it is shown by its symbol.
    QString shown = ShortenInMiddle(text, QuotedTextLimit);
    shown.replace(QChar(0), QChar(0x2400));
    throw TConvertError("'" + shown.toStdString() + "' is not a valid floating point value");
}

[[noreturn]] void Overflow() {
    throw TOverflowError("Floating point overflow");
}

double Zero(bool negative) {
    return negative ? -0.0 : 0.0;
}

}  // namespace

double TextToFloat(const QString& text, QChar decimalPoint) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i] == u' ') ++i;

    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The mantissa's digits without the separator, and how many stand before it.
    std::string digits;
    qsizetype integerDigits = -1;
    for (; i < size; ++i) {
        if (IsDigit(text[i])) {
            digits.push_back(static_cast<char>(text[i].unicode()));
        } else if (text[i] == decimalPoint && integerDigits < 0) {
            integerDigits = static_cast<qsizetype>(digits.size());
        } else {
            break;
        }
    }
    if (digits.empty()) Refuse(text);
    if (integerDigits < 0) integerDigits = static_cast<qsizetype>(digits.size());

    // The exponent saturates: past the cap the number is out of range however long its mantissa.
    long long exponent = 0;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        for (; i < size && IsDigit(text[i]); ++i) {
            if (exponent < ExponentCap) exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (i == start) Refuse(text);
        if (negativeExponent) exponent = -exponent;
    }

    while (i < size && text[i] == u' ') ++i;
    if (i != size) Refuse(text);

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Zero(negative);
    const std::size_t last = digits.find_last_not_of('0');

    // The number is d.ddd x 10^decimalExponent, d being its first significant digit.
    const long long decimalExponent =
        static_cast<long long>(integerDigits) - 1 - static_cast<long long>(first) + exponent;
    if (decimalExponent > MaxDecimalExponent) Overflow();
    if (decimalExponent < -MaxDecimalExponent) return Zero(negative);

    std::string number = negative ? "-" : "";
    number += digits[first];
    if (last > first) {
        number += '.';
        number.append(digits, first + 1, last - first);
    }
    number += 'e';
    number += std::to_string(decimalExponent);

    double value = 0;
    const char* end = number.data() + number.size();
    const auto [ptr, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        if (decimalExponent > 0) Overflow();
        return Zero(negative);
    }
    if (error != std::errc() || ptr != end) Refuse(text);  // cannot happen for the form built
    return value;
}

QChar LocaleDecimalPoint() {
    return QLocale().decimalPoint().front();
}

}  // namespace ui
