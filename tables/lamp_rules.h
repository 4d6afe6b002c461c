#pragma once
// Which counter each lamp shows, as data. A lamp stands for one rung of a ladder: it is lit while
// its counter is greater than its threshold, and the lamps of one line count their thresholds up
// from 0 in id order. The table lamps `luz_pinball_v2` follow the general ladder, or the one their
// room's lamp layout names for its `l` lamps, or the one a machine registered for a selector of
// its own (`r`, `c`); the prize-lamp board `tablero` has its own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct globals;

namespace tables {

// The counters a lamp can show: the line counters `fruta_1`..`fruta_23`, the number lights
// `Numinic_1`..`Numinic_20` and Rock's jackpot lamps.
enum class counter { fruta, numinic, mini, minor, mayor, grand };

struct lamp_rule {
    counter what = counter::fruta;
    int index = 0;      // the counter's number (line k is fruta_k)
    int threshold = 0;  // lit while the counter is greater than this
    bool operator==(const lamp_rule&) const = default;
};

// A block of consecutive ids: `per` lamps for each counter from `first_index` on, thresholds
// `base`, base + 1, ... within each counter.
struct ladder_block {
    int first_id, last_id;
    counter what;
    int first_index;
    int per;
    int base = 0;
};

using lamp_ladder = std::vector<ladder_block>;

// The ladder of every table's line lamps (`l`) unless its room's lamp layout names its own.
const lamp_ladder& general_ladder();
// The highest id of a ladder (its lamps are 1..that).
int last_id(const lamp_ladder& blocks);
// The rule of an id in a ladder; nothing for an id outside it.
std::optional<lamp_rule> rule_in(const lamp_ladder& blocks, int id);

// A machine's ladder for a lamp selector of its own ("r", "c"), registered from its folder; a
// second ladder for one selector is refused (it throws).
void register_selector_ladder(std::string selector, lamp_ladder blocks);
struct selector_ladder_registrar {
    selector_ladder_registrar(std::string selector, lamp_ladder blocks) { register_selector_ladder(std::move(selector), std::move(blocks)); }
};
// nullptr when no machine registered one.
const lamp_ladder* selector_ladder(std::string_view selector);

// The current value of a counter; 0 for a number outside its family.
double counter_value(const globals& g, counter what, int index);
inline bool lit(const globals& g, const lamp_rule& r) { return counter_value(g, r.what, r.index) > r.threshold; }

// A selector value as a whole number in first..last, or nothing (0 and fractions select nothing).
std::optional<int> selector(double v, int first, int last);

}  // namespace tables
