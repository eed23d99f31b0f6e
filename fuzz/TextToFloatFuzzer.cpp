// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs' number reader against a separate reading of the same form: a small state machine
// says whether a text is a number, and strtod in the "C" locale says what number it is. Any
// disagreement, or any error other than the two the game shows, stops the fuzzer.
#include <locale.h>

#include <QString>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/FloatText.h"

namespace {

// Aborting is what makes the fuzzer keep the input. It never returns, so Check may use the form
// and the value after a failed test without testing again.
[[noreturn]] void Mismatch(const QString& text, QChar point, const std::string& what) {
    std::fprintf(stderr, "text_to_float_fuzzer: '%s' with point '%c': %s\n",
                 text.toStdString().c_str(), static_cast<char>(point.unicode()), what.c_str());
    std::abort();
}

// ASCII digits only, whereas QChar::isDigit also takes those of other scripts.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsSign(QChar c) {
    return c == u'+' || c == u'-';
}
bool IsExponentMark(QChar c) {
    return c == u'e' || c == u'E';
}

// The text without its blanks and with '.' for the point, when it has the form of a number.
std::optional<std::string> ReferenceForm(const QString& text, QChar point) {
    // Integer, Fraction, Exponent and Trail are the states a number may end in. BarePoint is a
    // point with no digit before it and needs one after it: "5." and ".5" are numbers, "." is not.
    enum TState { Lead, Sign, Integer, BarePoint, Fraction, Mark, ExponentSign, Exponent, Trail };
    TState state = Lead;
    std::string form;
    for (const QChar c : text) {
        // Only the space is a blank; a tab is refused in every state.
        const bool blank = c == u' ';
        TState next = state;
        switch (state) {
            case Lead:
                if (IsSign(c))
                    next = Sign;
                else if (IsDigit(c))
                    next = Integer;
                else if (c == point)
                    next = BarePoint;
                else if (!blank)
                    return std::nullopt;
                break;
            // No blank may follow the sign, so "- 5" is refused.
            case Sign:
                if (IsDigit(c))
                    next = Integer;
                else if (c == point)
                    next = BarePoint;
                else
                    return std::nullopt;
                break;
            case Integer:
            case Fraction:
                if (IsDigit(c))
                    next = state;
                else if (c == point && state == Integer)
                    next = Fraction;
                else if (IsExponentMark(c))
                    next = Mark;
                else if (blank)
                    next = Trail;
                else
                    return std::nullopt;
                break;
            case BarePoint:
                if (!IsDigit(c)) return std::nullopt;
                next = Fraction;
                break;
            case Mark:
                if (IsSign(c))
                    next = ExponentSign;
                else if (IsDigit(c))
                    next = Exponent;
                else
                    return std::nullopt;
                break;
            case ExponentSign:
                if (!IsDigit(c)) return std::nullopt;
                next = Exponent;
                break;
            case Exponent:
                if (IsDigit(c))
                    next = Exponent;
                else if (blank)
                    next = Trail;
                else
                    return std::nullopt;
                break;
            // Nothing but blanks may follow the first trailing one, so "1 2" is refused and
            // dropping blanks never joins two numbers.
            case Trail:
                if (!blank) return std::nullopt;
                break;
        }
        // With ',' as the point, " 1,5 " becomes "1.5". Whatever gets here is a digit, a sign, an
        // exponent mark or the point, so the cast to char loses nothing.
        if (!blank) form.push_back(c == point ? '.' : static_cast<char>(c.unicode()));
        state = next;
    }
    // Refuses a text that stops too early: an empty or blank one ends in Lead, "1e" in Mark, "1e+"
    // in ExponentSign.
    if (state != Integer && state != Fraction && state != Exponent && state != Trail)
        return std::nullopt;
    return form;
}

// The reader may return a value, refuse the text or report an overflow. A refusal is settled
// inside its handler, message included; the other two go on to be compared with strtod.
void Check(const QString& text, QChar point) {
    const std::optional<std::string> form = ReferenceForm(text, point);
    std::optional<double> value;
    bool overflow = false;
    try {
        value = ui::TextToFloat(text, point);
    } catch (const ui::TConvertError& error) {
        if (form) Mismatch(text, point, "refused a number: " + std::string(error.what()));
        // The text as typed, a long one shortened in the middle so the box fits the screen.
        const QString quoted = ui::ShortenInMiddle(text, ui::QuotedTextLimit);
        // The quoted text may be one character over the limit, and must differ from the text
        // exactly when that is longer than 200: 200 characters stay whole, 201 do not.
        if (quoted.size() > ui::QuotedTextLimit + 1 || (quoted != text) != (text.size() > 200))
            Mismatch(text, point, "quoted text of " + std::to_string(quoted.size()));
        // A NUL is shown by its symbol, so the whole text reaches the box.
        QString shown = quoted;
        shown.replace(QChar(0), QChar(0x2400));
        const std::string expected =
            "'" + shown.toStdString() + "' is not a valid floating point value";
        if (std::string(error.what()) != expected)
            Mismatch(text, point, "message " + std::string(error.what()));
        return;
    } catch (const ui::TOverflowError& error) {
        if (std::string(error.what()) != "Floating point overflow")
            Mismatch(text, point, "message " + std::string(error.what()));
        // No return here: the text must still have the form of a number, and strtod must overflow
        // on it too.
        overflow = true;
    }
    if (!form) Mismatch(text, point, "took a text that is no number");

    // Made once and kept for all inputs. Plain strtod would expect the decimal point of the
    // process's current locale, while the form always has '.'.
    static const locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise be taken for this text's.
    errno = 0;
    const double expected = strtod_l(form->c_str(), &end, C);
    // ERANGE alone is not enough, as it can also mean underflow: "1e999" gives infinity and is an
    // overflow, "1e-999" gives zero and must be read as a value.
    const bool expectedOverflow = errno == ERANGE && std::isinf(expected);
    if (end != form->c_str() + form->size()) Mismatch(text, point, "strtod stopped early");
    if (overflow != expectedOverflow) Mismatch(text, point, overflow ? "overflow" : "no overflow");
    // Compares the bits, since == would take 0 and -0 for the same; "-0" has to keep its sign.
    if (!overflow &&
        std::bit_cast<std::uint64_t>(*value) != std::bit_cast<std::uint64_t>(expected)) {
        char message[128];
        // %a prints the exact value in hexadecimal, so a difference in the last bit shows.
        std::snprintf(message, sizeof message, "gave %a, strtod %a", *value, expected);
        Mismatch(text, point, message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Malformed UTF-8 becomes replacement characters, so every input yields a text to check.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The same text is read with both points: "1,5" is a number in the first call and must be
    // refused in the second.
    Check(text, u',');
    Check(text, u'.');
    return 0;
}
