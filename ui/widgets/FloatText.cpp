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

// The form the dialogs take: spaces, a sign, digits with at most one decimal point, an
// exponent with its own sign, spaces; read from left to right, one part a call.
class TNumberReader {
public:
    TNumberReader(const QString& text, QChar decimalPoint) : Text(text), Point(decimalPoint) {}

    void SkipSpaces() {
        while (At(u' ')) ++I;
    }
    // A '+' or '-', if one is there: whether it was '-'.
    bool Sign() {
        const bool negative = At(u'-');
        if (negative || At(u'+')) ++I;
        return negative;
    }
    // The mantissa's digits without the separator, and how many stand before it.
    void Mantissa(std::string& digits, qsizetype& integerDigits) {
        integerDigits = -1;
        for (; I < Text.size(); ++I) {
            if (IsDigit(Text[I]))
                digits.push_back(static_cast<char>(Text[I].unicode()));
            else if (Text[I] == Point && integerDigits < 0)
                integerDigits = static_cast<qsizetype>(digits.size());
            else
                break;
        }
        if (digits.empty()) Refuse(Text);
        if (integerDigits < 0) integerDigits = static_cast<qsizetype>(digits.size());
    }
    // The exponent, 0 without one. It saturates: past the cap the number is out of range
    // however long its mantissa.
    long long Exponent() {
        if (!At(u'e') && !At(u'E')) return 0;
        ++I;
        const bool negative = Sign();
        const qsizetype start = I;
        long long exponent = 0;
        for (; I < Text.size() && IsDigit(Text[I]); ++I)
            if (exponent < ExponentCap) exponent = exponent * 10 + (Text[I].unicode() - u'0');
        if (I == start) Refuse(Text);
        return negative ? -exponent : exponent;
    }
    void End() {
        SkipSpaces();
        if (I != Text.size()) Refuse(Text);
    }

private:
    bool At(char16_t c) const { return I < Text.size() && Text[I] == c; }

    const QString& Text;
    const QChar Point;
    qsizetype I = 0;
};

// The significant digits `digits[first..last]` times 10^decimalExponent, the first of them
// before the point, read by the standard library, which rounds correctly.
double Convert(bool negative, const std::string& digits, std::size_t first, std::size_t last,
               long long decimalExponent, const QString& text) {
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

}  // namespace

double TextToFloat(const QString& text, QChar decimalPoint) {
    TNumberReader reader(text, decimalPoint);
    reader.SkipSpaces();
    const bool negative = reader.Sign();
    std::string digits;
    qsizetype integerDigits = 0;
    reader.Mantissa(digits, integerDigits);
    const long long exponent = reader.Exponent();
    reader.End();

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Zero(negative);
    const std::size_t last = digits.find_last_not_of('0');

    // The number is d.ddd x 10^decimalExponent, d being its first significant digit.
    const long long decimalExponent =
        static_cast<long long>(integerDigits) - 1 - static_cast<long long>(first) + exponent;
    if (decimalExponent > MaxDecimalExponent) Overflow();
    if (decimalExponent < -MaxDecimalExponent) return Zero(negative);
    return Convert(negative, digits, first, last, decimalExponent, text);
}

QChar LocaleDecimalPoint() {
    return QLocale().decimalPoint().front();
}

}  // namespace ui
