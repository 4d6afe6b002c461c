#pragma once
// The Carnaval hints: when every position of a wheel group but one is lit, the hole whose step
// value carries the wheel from where it stands to the missing position is marked, and the empty
// hole shows the mark. Seventeen rules, one per member of each group taken as the missing one;
// every rule that applies rewrites all the marks, so the last one in table order decides.
#include <array>
#include <optional>

class pinball_game;

namespace carnival {

struct hint_rule {
    char group;
    int missing;  // the position m whose flag the rule does not look at
};
// In the order the pass takes them: A, D, C, B.
const std::array<hint_rule, 17>& hint_rules();

// Whether a rule applies with the wheel on p and the line counters `fruta` (index 1..23).
bool hint_applies(const hint_rule& r, int p, const std::array<double, 24>& fruta);
// The hole that moves the wheel from p to m: hole s for s steps up to 11, hole s + 4 from 12.
int hint_hole(int m, int p);
// The hole the whole pass marks, or nothing when no rule applies (the marks then stay).
std::optional<int> hint_pass_hole(int p, const std::array<double, 24>& fruta);

}  // namespace carnival

// The pass as the wheel runs it: marks the chosen hole and clears every other mark.
void carnaval_hint_pass(pinball_game& game);
