// Number formatting: thousands separators, the short form, tiers and the label fit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/money_displays.h"
#include "core/number_format.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_v = std::nan("");

TEST(InsertCommas, Table) {
    struct row { const char* in; const char* out; };
    const row rows[] = {
        {"", ""},        {"7", "7"},           {"999", "999"},           {"1000", "1,000"},
        {"12345", "12,345"}, {"100000000", "100,000,000"}, {"1234567", "1,234,567"},
        // A minus sign stays in front and is not counted with the digits.
        {"-7", "-7"}, {"-123", "-123"}, {"-1234", "-1,234"}, {"-1234567", "-1,234,567"},
        // A multi-byte character is one character and is never split.
        {"\xE2\x88\x9E", "\xE2\x88\x9E"},
    };
    for (const row& r : rows) EXPECT_EQ(insert_commas(r.in), r.out) << "input " << r.in;
}

TEST(FormatBigNumber, Table) {
    struct row { double v; const char* out; };
    const row rows[] = {
        {-5, "0"},          {0, "0"},           {999, "999"},            {999.9, "999"},
        {1000, "1K"},       {1099, "1K"},       {1100, "1.10K"},         {999999, "999.90K"},
        {1e6, "1M"},        {1.99999e6, "1.90M"}, {2.5e9, "2.50B"},      {1e12, "1T"},
        {1e15, "1Q"},       {1.234e17, "123.40Q"}, {1e18, "1000Q"},
    };
    for (const row& r : rows) EXPECT_EQ(scr_format_big_number(r.v), r.out) << "amount " << r.v;
}

TEST(FormatBigNumber, HugeAmountsStayInQuadrillions) {
    // 1e300 is written in Q however long the figure gets; there is no suffix beyond Q.
    std::string s = scr_format_big_number(1e300);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s.back(), 'Q');
    EXPECT_EQ(s.find('.'), std::string::npos);
    // The figure is about 1e285: its digits beyond 2^53 are those of the nearest double.
    EXPECT_GE(s.size(), 286u);
    EXPECT_LE(s.size(), 287u);
    EXPECT_EQ(s.find_first_not_of("0123456789"), s.size() - 1);
}

TEST(FormatBigNumber, NonFiniteAmountsHaveADefinedText) {
    EXPECT_EQ(scr_format_big_number(inf), "\xE2\x88\x9E");
    EXPECT_EQ(scr_format_big_number(-inf), "0");
    EXPECT_EQ(scr_format_big_number(nan_v), "0");
}

TEST(CalcularOrbes, ThresholdsAndJustBelow) {
    struct row { double v; int tier; };
    const row rows[] = {
        {-5, 0},
        {0, 0},
        {999999999, 0},
        {1e9, 1},
        {std::nextafter(1e18, 0.0), 1},
        {1e18, 2},
        {std::nextafter(1e27, 0.0), 2},
        {1e27, 3},
        {1e300, 33},
        {1e306, 34},
        {std::numeric_limits<double>::max(), 34},
    };
    for (const row& r : rows) EXPECT_EQ(calcular_orbes(r.v), r.tier) << "amount " << r.v;
}

TEST(CalcularOrbes, EveryThresholdAndTheValueJustBelowIt) {
    for (int k = 1; k <= 34; ++k) {
        const double threshold = std::stod("1e" + std::to_string(9 * k));
        EXPECT_EQ(calcular_orbes(threshold), k) << "1e" << 9 * k;
        EXPECT_EQ(calcular_orbes(std::nextafter(threshold, 0.0)), k - 1) << "just below 1e" << 9 * k;
        // The mantissa of the threshold itself is exactly 1.
        EXPECT_DOUBLE_EQ(mantissa_of(threshold, k), 1.0) << k;
    }
}

TEST(CalcularOrbes, InfinityEndsAndNaNIsTierZero) {
    EXPECT_EQ(calcular_orbes(inf), 35);
    EXPECT_EQ(calcular_orbes(-inf), 0);
    EXPECT_EQ(calcular_orbes(nan_v), 0);
}

TEST(Mantissa, LiesBelowOneBillion) {
    EXPECT_DOUBLE_EQ(mantissa_of(999999999, calcular_orbes(999999999)), 999999999);
    EXPECT_DOUBLE_EQ(mantissa_of(1e9, calcular_orbes(1e9)), 1);
    EXPECT_DOUBLE_EQ(mantissa_of(1.2e10, calcular_orbes(1.2e10)), 12);
    EXPECT_NEAR(mantissa_of(2.4e18, calcular_orbes(2.4e18)), 2.4, 1e-12);
    EXPECT_DOUBLE_EQ(mantissa_of(-5, calcular_orbes(-5)), -5);
    EXPECT_TRUE(std::isinf(mantissa_of(inf, calcular_orbes(inf))));
}

TEST(ShownWhole, RoundsAndNamesNonFinite) {
    EXPECT_EQ(shown_whole(12.4), "12");
    EXPECT_EQ(shown_whole(12.5), "13");
    EXPECT_EQ(shown_whole(-5), "-5");
    EXPECT_EQ(shown_whole(inf), "\xE2\x88\x9E");
    EXPECT_EQ(shown_whole(nan_v), "0");
}

TEST(TextFit, PreferredUnlessTooWideAndNeverBelowLeast) {
    // width at scale 1, preferred, least, limit -> scale
    struct row { double w, pref, least, limit, out; };
    const row rows[] = {
        {0, 1.6, 1, 300, 1.6},     // empty text: preferred
        {100, 1.6, 1, 300, 1.6},   // fits: never enlarged
        {250, 1.6, 1, 300, 1.2},   // shrunk to the limit
        {600, 1.6, 1, 300, 1.0},   // not below the least scale
        {187.5, 1.6, 1, 300, 1.6}, // exactly the limit still fits
    };
    for (const row& r : rows) EXPECT_DOUBLE_EQ(text_fit_scale(r.w, r.pref, r.least, r.limit), r.out) << r.w;
}

TEST(TierColors, CountersColourByTier) {
    const int expected[] = {255, 16776960, 65280, 16711935, 65535, 32768, 16711680, 8388736, 128, 8421376, 32896};
    for (int t = 0; t <= 10; ++t) EXPECT_EQ(tier_color(t), expected[t]) << t;
    EXPECT_EQ(tier_color(11), 16777215);
    EXPECT_EQ(tier_color(35), 16777215);
}

TEST(GhostZeros, CountFollowsTheShrunkFigure) {
    struct row { double v; int n; };
    const row rows[] = {{100000, 6}, {999999, 6}, {1000000, 7}, {9999999, 7}, {10000000, 8},
                        {99999999, 8}, {100000000, 9}, {1000000000, 9}, {5, 9}};
    for (const row& r : rows) EXPECT_EQ(ghost_zero_count(r.v), r.n) << r.v;
}

}  // namespace
