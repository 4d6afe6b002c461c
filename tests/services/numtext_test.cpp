/*
 * Pins down how doubles become text and come back. num_text writes the short form shown in the
 * game, exact_num_text writes a form that parse_num must read back to the identical double, and
 * text_num is the lenient reader that turns bad input into 0. The tables cover signs, blanks,
 * quotes, overflow, infinities and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/numtext.h"

using engine::exact_num_text;
using engine::num_text;
using engine::parse_num;
using engine::text_num;

namespace {

const double inf = std::numeric_limits<double>::infinity();
// NaN never compares equal to itself, so the tests check it through its text or with std::isnan.
const double nan_v = std::numeric_limits<double>::quiet_NaN();

// The exact decimal value of the double nearest 10^300.
const char* const e300_digits =
    "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704"
    "4438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349707999"
    "45081119038967640880074652742780142494579258788820056842838115669472196386865459400540160";

// Compares the stored bytes because == calls 0.0 and -0.0 equal, which would hide a lost sign.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(NumText, GameConvention) {
    struct row { double v; std::string text; };
    // Whole values print without a decimal point and others with two decimals, so 1.1 gives
    // "1.10". Negative zero loses its sign here, unlike in exact_num_text.
    const row rows[] = {
        {0, "0"},          {-0.0, "0"},           {7, "7"},       {-5, "-5"},         {41, "41"},
        {1.1, "1.10"},     {700.07, "700.07"},    {0.5, "0.50"},  {-2.25, "-2.25"},   {1e17, "100000000000000000"},
        {inf, "inf"},      {-inf, "-inf"},        {nan_v, "nan"}, {123456789012.0, "123456789012"},
        {1e300, e300_digits},
    };
    for (const row& r : rows) EXPECT_EQ(num_text(r.v), r.text) << r.v;
    // Huge whole values keep every digit: no exponent, no decimal point.
    std::string big = num_text(1e300);
    // 10^300 is a 1 followed by 300 digits, hence 301 characters.
    EXPECT_EQ(big.size(), 301u);
    EXPECT_EQ(big.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(num_text(std::numeric_limits<double>::max()).size(), 309u);
}

TEST(NumText, TextToNumber) {
    struct row { const char* text; bool ok; double v; };
    // Blanks may surround the number, inside or outside one pair of quotes, but the rest must be a
    // number to its last character: "12abc" and "5 5" fail. Values too large become infinity with
    // their sign and "1e-400" becomes 0; both still count as success.
    const row rows[] = {
        {"42", true, 42},           {"42.000000", true, 42},     {"1e+17", true, 1e17},      {"-5", true, -5},
        {" -5 ", true, -5},         {"\t3.5\r\n", true, 3.5},    {"\"42\"", true, 42},       {"\" 7 \"", true, 7},
        {"+8", true, 8},            {".5", true, 0.5},           {"1E3", true, 1000},        {"inf", true, inf},
        {"-inf", true, -inf},       {"1e400", true, inf},        {"-1e400", true, -inf},     {"1e-400", true, 0},
        {"", false, 0},             {"   ", false, 0},           {"abc", false, 0},          {"12abc", false, 0},
        {"1,5", false, 0},          {"0x10", false, 0},          {"--5", false, 0},          {"+-5", false, 0},
        {"\"\"", false, 0},         {"5 5", false, 0},
    };
    for (const row& r : rows) {
        // Starts at a value no row expects, so a parse that reports success without storing a
        // result is caught.
        double out = -123;
        EXPECT_EQ(parse_num(r.text, out), r.ok) << '[' << r.text << ']';
        if (r.ok) {
            EXPECT_EQ(out, r.v) << '[' << r.text << ']';
        }
        EXPECT_EQ(text_num(r.text), r.ok ? r.v : 0.0) << '[' << r.text << ']';
    }
    double out = 0;
    EXPECT_TRUE(parse_num("nan", out));
    EXPECT_TRUE(std::isnan(out));
}

TEST(NumText, ExactTextReadsBackTheSameDouble) {
    // Picks values that are hard to keep: 0.1 + 0.2 needs 17 significant digits, 2^53 + 2 lies
    // where doubles are 2 apart, and 4.94e-324 is the smallest positive double.
    const double values[] = {0.0,      -0.0,      1.0,          -5.0,        42.0,
                             700.07,   0.1 + 0.2, 1e300,        -1e300,      1e17,
                             9007199254740992.0 + 2, 9007199254740991.0, 4.9406564584124654e-324, 2.2250738585072014e-308,
                             std::numeric_limits<double>::max(), -123.456e-200, 1.0 / 3.0};
    for (double v : values) {
        std::string t = exact_num_text(v);
        double back = 0;
        // Stops on a failed parse, since comparing the untouched 0 would only add a misleading
        // second failure.
        ASSERT_TRUE(parse_num(t, back)) << t;
        EXPECT_TRUE(same_bits(back, v)) << t;
    }
    EXPECT_EQ(exact_num_text(700.07), "700.07");
    EXPECT_EQ(exact_num_text(1e300), "1e+300");
    EXPECT_EQ(exact_num_text(42), "42");
    EXPECT_EQ(exact_num_text(9007199254740991.0), "9007199254740991");  // below 2^53: plain digits
    EXPECT_EQ(exact_num_text(inf), "inf");
    EXPECT_EQ(exact_num_text(-inf), "-inf");
    EXPECT_EQ(exact_num_text(nan_v), "nan");
}

TEST(NumText, Tolerance) {
    // The accepted difference lies between 0.000009 and 0.00002, so tiny rounding noise passes and
    // a visible difference does not.
    EXPECT_TRUE(engine::approx_eq(1.0, 1.0 + 0.000009));
    EXPECT_FALSE(engine::approx_eq(1.0, 1.0 + 0.00002));
    EXPECT_TRUE(engine::approx_eq(0.99999999, 1.0));
}
