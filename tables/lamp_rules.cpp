#include "tables/lamp_rules.h"

#include <cmath>

#include "core/globals.h"

namespace tables {

namespace {

using c = counter;

// Every table but Carnaval's. Lines 12 and 11 take 51..58 in that order, not the counters' order.
const std::vector<ladder_block> general_blocks = {
    {1, 36, c::fruta, 1, 4},        // lines 1..9, four lamps each
    {37, 44, c::fruta, 1, 1, 4},    // the fifth lamp of lines 1..8
    {45, 50, c::fruta, 10, 6},      // line 10
    {51, 54, c::fruta, 12, 4},      // line 12
    {55, 58, c::fruta, 11, 4},      // line 11
    {59, 62, c::fruta, 13, 4},      // line 13
    {63, 66, c::fruta, 14, 4},      // line 14
};

// Carnaval: six lines, then the wheel's position flags 7..23 one lamp each.
const std::vector<ladder_block> carnaval_blocks = {
    {1, 20, c::fruta, 1, 5},
    {21, 24, c::fruta, 5, 4},
    {25, 30, c::fruta, 6, 6},
    {31, 47, c::fruta, 7, 1},
};

// Rock: four long lines, the jackpot lamps, line 9.
const std::vector<ladder_block> rock_blocks = {
    {1, 32, c::fruta, 1, 8},
    {33, 36, c::mini, 1, 1},
    {37, 41, c::minor, 1, 1},
    {42, 46, c::mayor, 1, 1},
    {47, 51, c::grand, 1, 1},
    {52, 57, c::fruta, 9, 6},
};

// Cute: twelve lines of five, line 13 of six.
const std::vector<ladder_block> cute_blocks = {
    {1, 60, c::fruta, 1, 5},
    {61, 66, c::fruta, 13, 6},
};

}  // namespace

const std::vector<ladder_block>& layout_blocks(lamp_layout k) {
    switch (k) {
        case lamp_layout::carnaval:
            return carnaval_blocks;
        case lamp_layout::rock:
            return rock_blocks;
        case lamp_layout::cute:
            return cute_blocks;
        case lamp_layout::general:
        default:
            return general_blocks;
    }
}

std::optional<lamp_rule> rule_in(const std::vector<ladder_block>& blocks, int id) {
    for (const ladder_block& b : blocks) {
        if (id < b.first_id || id > b.last_id) continue;
        const int off = id - b.first_id;
        return lamp_rule{b.what, b.first_index + off / b.per, b.base + off % b.per};
    }
    return std::nullopt;
}

std::optional<lamp_rule> layout_rule(lamp_layout k, int id) { return rule_in(layout_blocks(k), id); }

double counter_value(const globals& g, counter what, int index) {
    auto at = [index](const auto& arr, int first, int last) -> double {
        return index >= first && index <= last ? arr[static_cast<std::size_t>(index)] : 0.0;
    };
    switch (what) {
        case counter::fruta:
            return at(g.fruta, 1, 23);
        case counter::numinic:
            return at(g.Numinic, 1, 20);
        case counter::mini:
            return at(g.Mini, 1, 4);
        case counter::minor:
            return at(g.Minor, 1, 5);
        case counter::mayor:
            return at(g.Mayor, 1, 5);
        case counter::grand:
            return at(g.Grand, 1, 5);
    }
    return 0;
}

std::optional<int> selector(double v, int first, int last) {
    if (!(v >= first && v <= last) || std::floor(v) != v) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace tables
