// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui/widgets/FloatText.h"

namespace {

using ui::TextToFloat;

// Feeds TextToFloat texts with a comma or a point as the decimal separator and checks its three
// outcomes: a correctly rounded double, a TConvertError that quotes the text, or a TOverflowError
// with a fixed message. Tables of accepted and refused texts drive most tests, and a small helper
// turns a refusal into its message for comparison. Numbers too small for a double count as
// accepted and become zero, while those too large are errors.
struct TAccepted {
    const char* text;  // UTF-8
    char point;
    double value;
};

struct TRefused {
    const char* text;
    char point;
};

// The message a refused text gives, or "" when it is taken.
std::string Refusal(const QString& text, char point) {
    try {
        TextToFloat(text, QChar(point));
    } catch (const ui::TConvertError& error) {
        return error.what();
    }
    return "";
}

TEST(FloatTextTest, ReadsNumbersInTheLocalesForm) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The separator is passed in with each row, so the same forms are tried both ways. A zero
    // stays zero whatever its exponent, so "0,000e99999999999999999999" is no overflow.
    const std::vector<TAccepted> cases = {
        {"0,08", ',', 0.08},
        {"  0,5  ", ',', 0.5},
        {"-0", ',', -0.0},
        {"+1,5e3", ',', 1500},
        {"5,", ',', 5},
        {",5", ',', 0.5},
        {"1E-3", ',', 0.001},
        {"1e+2", ',', 100},
        {"007", ',', 7},
        {"-2,5E-1", ',', -0.25},
        {"0,000e99999999999999999999", ',', 0},
        {"12345678901234567890", ',', 12345678901234567890.0},
        {"1,7976931348623157e308", ',', std::numeric_limits<double>::max()},
        {"4,9e-324", ',', tiny},  // the smallest subnormal is still a number
        {"0.08", '.', 0.08},
        {"  0.5  ", '.', 0.5},
        {"-0", '.', -0.0},
        {"+1.5e3", '.', 1500},
        {"5.", '.', 5},
        {".5", '.', 0.5},
        {"1E-3", '.', 0.001},
    };
    for (const TAccepted& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with '" + c.point + "'");
        const double value = TextToFloat(QString::fromUtf8(c.text), QChar(c.point));
        EXPECT_EQ(value, c.value);  // correctly rounded: exactly the literal's double
        // -0.0 == 0.0 is true, so the comparison above cannot see a lost minus sign.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

TEST(FloatTextTest, ANumberTooSmallForADoubleIsAZeroOfItsSign) {
    // 2e-324 lies below half of the smallest subnormal, about 4.9e-324, and so rounds to zero; it
    // is not an error.
    const std::vector<TAccepted> cases = {
        {"1e-400", ',', 0.0},
        {"-1e-400", ',', -0.0},
        {"2e-324", '.', 0.0},
        {"0,1e-99999999999999999999", ',', 0.0},
        {"-1e-99999999999999999999", '.', -0.0},
    };
    for (const TAccepted& c : cases) {
        SCOPED_TRACE(c.text);
        const double value = TextToFloat(QString::fromUtf8(c.text), QChar(c.point));
        EXPECT_EQ(value, 0.0);
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

TEST(FloatTextTest, TheExponentCountsFromTheFirstSignificantDigit) {
    // A long run of zeros moves the number as far as the exponent moves it back.
    const QString zeros(1000, u'0');
    // After 1000 zeros the 2 stands in decimal place 1001, so the digits mean 2.5e-1001 and e1001
    // brings them back to 2.5. Judging the exponent alone would call this an overflow.
    EXPECT_EQ(TextToFloat("0," + zeros + "25e1001", u','), 2.5);
    EXPECT_EQ(TextToFloat("1" + zeros + "e-1000", u','), 1);
    EXPECT_EQ(TextToFloat(zeros + "3", u'.'), 3);
    EXPECT_EQ(TextToFloat("0." + zeros + "1e300", u'.'), 0);                     // 1e-701
    EXPECT_THROW(TextToFloat("1" + zeros + "e-600", u'.'), ui::TOverflowError);  // 1e400
}

TEST(FloatTextTest, RefusesEverythingElseNamingTheText) {
    // Spaces around a number are accepted, but a tab, a line break or a space inside it is not.
    // The other locale's separator is refused too, not converted.
    const std::vector<TRefused> cases = {
        {"inf", ','},   {"nan", '.'},       {"-inf", ','},     {"1 000,5", ','},
        {"0x10", ','},  {"", ','},          {"   ", '.'},      {"abc", ','},
        {"1,2,3", ','}, {"1e", ','},        {"e5", ','},       {"0.08", ','},
        {"0,08", '.'},  {"1e+", '.'},       {"+-1", ','},      {"--1", ','},
        {"+", ','},     {",", ','},         {".", '.'},        {",e5", ','},
        {"1e5,5", ','}, {"1e5e5", '.'},     {"1,5 x", ','},    {"\t1", ','},
        {"1\n", '.'},   {"1\xC2\xA0", ','}, {"\xD9\xA1", '.'}, {"\xEF\xBC\x91", ','},
        {"пять", ','},  {"1_000", '.'},     {"1'000", '.'},    {"1e 5", ','},
        {"- 1", ','},   {"1d", '.'},        {"1f", '.'},       {"0b1", ','},
    };
    for (const TRefused& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with '" + c.point + "'");
        // The text is quoted exactly as given, so a text of three blanks appears untrimmed between
        // the quotes.
        EXPECT_EQ(Refusal(QString::fromUtf8(c.text), c.point),
                  std::string("'") + c.text + "' is not a valid floating point value");
    }
}

TEST(FloatTextTest, ANulIsQuotedAsItsSymbolAndTheRestStays) {
    const QString nul(QChar(0));
    // what() returns a C string, which a raw NUL would end early. The symbol U+2400 takes its
    // place, and the characters after it stay readable.
    EXPECT_EQ(Refusal(nul + "1" + nul + nul + "x", ','),
              "'\u24001\u2400\u2400x' is not a valid floating point value");
    // A long text is shortened in the message: of 300 characters the first 100 and the last 100
    // remain, joined by an ellipsis.
    const std::string symbols = QString(100, QChar(0x2400)).toStdString();
    EXPECT_EQ(Refusal(QString(300, QChar(0)), '.'),
              "'" + symbols + "\u2026" + symbols + "' is not a valid floating point value");
}

TEST(FloatTextTest, ANumberBeyondADoubleIsAnOverflow) {
    const QString many(400, u'9');
    // 400 digits without an exponent, so the length alone takes the number past the largest
    // double, about 1.8e308.
    for (const QString& text :
         {QString("1e400"), QString("-1e400"), QString("1,8e308"),
          QString("1e99999999999999999999"), QString("-1e99999999999999999999"), many}) {
        SCOPED_TRACE(text.toStdString());
        try {
            TextToFloat(text, u',');
            // Reached only when nothing was thrown; without it a text wrongly taken as a number
            // would pass unnoticed.
            ADD_FAILURE() << "taken as a number";
        } catch (const ui::TOverflowError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
    }
}

TEST(FloatTextTest, BothErrorsAreRuntimeErrors) {
    // The common base lets a caller handle both refusals with a single catch of
    // std::runtime_error.
    EXPECT_THROW(TextToFloat("x", u','), std::runtime_error);
    EXPECT_THROW(TextToFloat("1e400", u','), std::runtime_error);
}

}  // namespace
