/*
 * Checks that numbers are written and read the same way whatever the locale. The fast appendFixed
 * is compared with printf-style formatUtf8, which serves as the reference, and the parsers are run
 * over a table of good, odd and huge texts.
 */
#include "platform/base/NumberText.h"
#include "tests/support/TestSupport.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <random>

TEST(NumberText, FormatsWithAPointUnderADecimalCommaLocale)
{
    const DecimalCommaLocale locale;
    EXPECT_EQ(formatText("%1.3lf|%2d|%s", -1234.5678, 7, "año"), "-1234.568| 7|año");

    for (const double value : {0.0, -3.70379, 0.125, 1e300}) {
        // The text starts with "=" to show that appendFixed adds to it and does not replace it.
        std::string text = "=";
        appendFixed(text, value, 14);
        EXPECT_EQ(text, formatUtf8("=%1.14lf", value));
    }
}

TEST(NumberText, FixedDecimalsAreThoseOfPrintf)
{
    std::vector<double> values = {0.0,     -0.0,   0.5,    1.5,     2.5,    -2.5,   0.125, 0.375,
                                  -0.0001, 1e-300, 5e-324, -5e-324, 9.5e15, 1e300,  NAN,   -INFINITY,
                                  DBL_MAX, 0.05,   0.15,   0.25,    1e-19,  -5e-20, 1e18,  4.5e18};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(5);
    for (int i = 0; i < 10'000; ++i) {
        // Any bit pattern, and numbers of the size of coordinates and elevations.
        if (i % 5 == 0)
            values.push_back(std::bit_cast<double>(random()));
        // Shifting by 11 leaves 53 bits, as many as a double holds, which ldexp turns into a
        // fraction from 0 up to but not including 1. The results lie from -5 million to 5 million,
        // and on the next line from -180 to 180.
        values.push_back(std::ldexp(double(random() >> 11), -53) * 1e7 - 5e6);
        values.push_back(std::ldexp(double(random() >> 11), -53) * 360 - 180);
        // Ties of every position: an odd number of halves of the last decimal.
        values.push_back(double(random() % 100'000 * 2 + 1) / std::ldexp(1.0, int(random() % 24)));
    }
    for (const double value : values) {
        // Trying 0 to 20 decimals makes exact halves meet the rounding: 0.125 is a tie at two
        // decimals, 2.5 at none.
        for (int decimals = 0; decimals <= 20; ++decimals) {
            std::string text = "=";
            appendFixed(text, value, decimals);
            ASSERT_EQ(text, formatUtf8("=%.*f", decimals, value)) << decimals;
        }
    }
}

// Parsing takes the longest number at the start and ignores the rest, so "1,5" is 1 even where the
// comma is the decimal sign. Text without a leading number gives an empty result, and so do "inf"
// and "-nan". Values out of range are held at the limits: 2147483648 becomes INT_MAX and -1e999
// becomes -DBL_MAX. An integer stops at the exponent, so "1e3" is 1, and "-.5" has no integer at
// all.
TEST(NumberText, ParsesTheLeadingNumber)
{
    const DecimalCommaLocale locale;
    const struct {
        const char* text;
        std::optional<double> real;
        std::optional<int> integer;
    } cases[] = {
        {" 12abc", 12.0, 12},
        {"\t\n+7.25", 7.25, 7},
        {"-.5", -0.5, {}},
        {"1,5", 1.0, 1},
        {"1e3", 1000.0, 1},
        {"2e", 2.0, 2},
        {"0x1F", 0.0, 0},
        {"2147483648", 2147483648.0, INT_MAX},
        {"-99999999999999999999", -1e20, INT_MIN},
        {"-1e999", -DBL_MAX, -1},
        {"1e-999", 0.0, 1},
        {"", {}, {}},
        {".", {}, {}},
        {"abc", {}, {}},
        {"+-1", {}, {}},
        {"inf", {}, {}},
        {"-nan", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDouble(c.text), c.real);
        // The QString overloads must agree with those for plain text in every case of the table.
        EXPECT_EQ(parseDouble(QString(c.text)), c.real);
        EXPECT_EQ(parseInt(c.text), c.integer);
        EXPECT_EQ(parseInt(QString(c.text)), c.integer);
    }
}
