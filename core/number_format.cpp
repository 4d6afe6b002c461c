#include "core/number_format.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/input.h"
#include "engine/numtext.h"

std::string insert_commas(std::string_view digits) {
    // A leading minus sign stays in front of the grouped digits.
    if (!digits.empty() && digits.front() == '-') {
        std::string out(1, '-');
        out.append(insert_commas(digits.substr(1)));
        return out;
    }
    // Count characters (code points), so a comma never splits a multi-byte character.
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < digits.size();) {
        std::size_t n = 1;
        unsigned char b = static_cast<unsigned char>(digits[i]);
        if (b >= 0xF0) n = 4;
        else if (b >= 0xE0) n = 3;
        else if (b >= 0xC0) n = 2;
        if (i + n > digits.size()) n = digits.size() - i;
        chars.push_back(digits.substr(i, n));
        i += n;
    }
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const std::size_t count = chars.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += chars[i];
    }
    return out;
}

namespace {
struct short_tier {
    double below;    // first amount that no longer fits this row
    double divisor;  // amount / divisor, cut, then / 10
    const char* suffix;
};
// Thousands to quadrillions; anything past 1e15 stays in Q however large.
constexpr short_tier short_tiers[] = {
    {1e6, 1e2, "K"}, {1e9, 1e5, "M"}, {1e12, 1e8, "B"}, {1e15, 1e11, "T"},
};
}  // namespace

std::string scr_format_big_number(double v) {
    if (std::isnan(v) || v < 0) return "0";
    if (std::isinf(v)) return "\xE2\x88\x9E";  // ∞
    if (v < 1000) return engine::num_text(std::floor(v));
    for (const short_tier& t : short_tiers)
        if (v < t.below) return engine::num_text(std::floor(v / t.divisor) / 10) + t.suffix;
    return engine::num_text(std::floor(v / 1e14) / 10) + "Q";
}

namespace {
// 1e9, 1e18, ..., 1e306: each the one before times 1e9, written exactly so that the tier and
// the division that gives the mantissa use the very same values.
constexpr double tier_thresholds[] = {
    1e9,   1e18,  1e27,  1e36,  1e45,  1e54,  1e63,  1e72,  1e81,  1e90,  1e99,  1e108,
    1e117, 1e126, 1e135, 1e144, 1e153, 1e162, 1e171, 1e180, 1e189, 1e198, 1e207, 1e216,
    1e225, 1e234, 1e243, 1e252, 1e261, 1e270, 1e279, 1e288, 1e297, 1e306,
};
constexpr int finite_tiers = static_cast<int>(std::size(tier_thresholds));
}  // namespace

int calcular_orbes(double v) {
    // An infinite amount passes every threshold; it counts one past the last finite one
    // instead of looping for ever.
    if (std::isinf(v) && v > 0) return finite_tiers + 1;
    int count = 0;
    while (count < finite_tiers && v >= tier_thresholds[count]) ++count;
    return count;
}

double mantissa_of(double v, int tier) {
    if (tier <= 0 || tier > finite_tiers) return v;
    return v / tier_thresholds[tier - 1];
}

double text_fit_scale(double width1, double preferred, double least, double limit) {
    if (width1 * preferred > limit) {
        double s = limit / width1;
        return s < least ? least : s;
    }
    return preferred;
}

void scr_draw_text_fit(engine::canvas& c, double x, double y, std::string_view text, double preferred,
                       double least, double limit) {
    double s = text_fit_scale(c.text_width(text), preferred, least, limit);
    c.text(x, y, text, s, s, 0, c.state.color, c.state.alpha);
}

std::string shown_whole(double v) {
    if (std::isnan(v)) return "0";
    if (std::isinf(v)) return v > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";
    return engine::num_text(std::round(v));
}
