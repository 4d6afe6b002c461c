#pragma once
// Which counter each lamp shows, as data. A lamp stands for one rung of a ladder: it is lit while
// its counter is greater than its threshold, and the lamps of one line count their thresholds up
// from 0 in id order. Four layouts serve the table lamps `luz_pinball_v2` (the general one, and
// Carnaval's, Rock's and Cute's), one the prize-lamp board `tablero`.
#include <optional>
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

enum class lamp_layout { general, carnaval, rock, cute };

const std::vector<ladder_block>& layout_blocks(lamp_layout k);
// The rule of an id in a layout; nothing for an id outside it.
std::optional<lamp_rule> layout_rule(lamp_layout k, int id);
std::optional<lamp_rule> rule_in(const std::vector<ladder_block>& blocks, int id);

// The current value of a counter; 0 for a number outside its family.
double counter_value(const globals& g, counter what, int index);
inline bool lit(const globals& g, const lamp_rule& r) { return counter_value(g, r.what, r.index) > r.threshold; }

// A selector value as a whole number in first..last, or nothing (0 and fractions select nothing).
std::optional<int> selector(double v, int first, int last);

}  // namespace tables
