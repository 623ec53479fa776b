#include "platform/base/NumberText.h"
#include "tests/support/TestSupport.h"

#include <cfloat>
#include <climits>

TEST(NumberText, FormatsWithAPointUnderADecimalCommaLocale)
{
    const DecimalCommaLocale locale;
    EXPECT_EQ(formatText("%1.3lf|%2d|%s", -1234.5678, 7, "año"), "-1234.568| 7|año");

    for (const double value : {0.0, -3.70379, 0.125, 1e300}) {
        std::string text = "=";
        appendFixed(text, value, 14);
        EXPECT_EQ(text, formatUtf8("=%1.14lf", value));
    }
}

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
        EXPECT_EQ(parseDouble(QString(c.text)), c.real);
        EXPECT_EQ(parseInt(c.text), c.integer);
        EXPECT_EQ(parseInt(QString(c.text)), c.integer);
    }
}
