/*
 * Works out which counter a lamp id stands for, the threshold it must pass, and the counter's
 * current value. Ladders are lists of id blocks: one general ladder is built in, and others are
 * registered under a selector name. A raw selector value is first checked as a whole id, then
 * looked up in a ladder, and the resulting rule is compared with the counter.
 */
#include "tables/lamp_rules.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "core/globals.h"

namespace tables {

namespace {

using c = counter;

// Every table whose room names no ladder of its own. Lines 12 and 11 take 51..58 in that order, not the counters' order.
const lamp_ladder general_blocks = {
    {1, 36, c::fruta, 1, 4},        // lines 1..9, four lamps each
    {37, 44, c::fruta, 1, 1, 4},    // the fifth lamp of lines 1..8
    {45, 50, c::fruta, 10, 6},      // line 10
    {51, 54, c::fruta, 12, 4},      // line 12
    {55, 58, c::fruta, 11, 4},      // line 11
    {59, 62, c::fruta, 13, 4},      // line 13
    {63, 66, c::fruta, 14, 4},      // line 14
};

struct selector_entry {
    std::string selector;
    lamp_ladder blocks;
};
// A deque, because callers keep pointers to the ladders while further ones may still be added.
std::deque<selector_entry>& selector_ladders() {
    static std::deque<selector_entry> l;
    return l;
}

}  // namespace

const lamp_ladder& general_ladder() { return general_blocks; }

// An empty ladder gives 0, which leaves no id in a range starting at 1.
int last_id(const lamp_ladder& blocks) {
    int last = 0;
    for (const ladder_block& b : blocks) last = std::max(last, b.last_id);
    return last;
}

void register_selector_ladder(std::string selector, lamp_ladder blocks) {
    if (selector_ladder(selector)) throw std::logic_error("two lamp ladders for selector " + selector);
    selector_ladders().push_back({std::move(selector), std::move(blocks)});
}

const lamp_ladder* selector_ladder(std::string_view selector) {
    for (const selector_entry& e : selector_ladders())
        if (e.selector == selector) return &e.blocks;
    return nullptr;
}

std::optional<lamp_rule> rule_in(const lamp_ladder& blocks, int id) {
    for (const ladder_block& b : blocks) {
        if (id < b.first_id || id > b.last_id) continue;
        const int off = id - b.first_id;
        // Id 7 of the general ladder has off 6 with 4 per counter: fruta 2, threshold 2, so it
        // lights from 3. Id 38 has off 1 with 1 per counter: fruta 2 again, threshold 4, the fifth
        // rung.
        return lamp_rule{b.what, b.first_index + off / b.per, b.base + off % b.per};
    }
    return std::nullopt;
}

double counter_value(const globals& g, counter what, int index) {
    // The bounds are checked before the cast, so a negative index never becomes a huge array
    // position.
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
    // Written as a negated range test so that NaN is refused too; 2.5 fails the floor test.
    if (!(v >= first && v <= last) || std::floor(v) != v) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace tables
