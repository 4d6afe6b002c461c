/*
 * Chooses the hole that would bring the wheel to the last unlit position of a group, and marks it.
 * The pass reads the wheel's position and the line counters, tries the rules in table order and
 * converts the winning rule's distance into a hole id. Only then does it touch the holes, whose
 * marks the wheel clears with each step.
 */
#include "machines/carnival/carnival_hints.h"

#include "core/game.h"
#include "core/hueco.h"
#include "machines/carnival/carnival_wheel.h"

namespace carnival {

namespace {
constexpr std::array<hint_rule, 17> rules = {{
    {'A', 14}, {'A', 10}, {'A', 7}, {'A', 3}, {'A', 17},
    {'D', 16}, {'D', 15}, {'D', 8}, {'D', 6},
    {'C', 13}, {'C', 12}, {'C', 5}, {'C', 4},
    {'B', 9}, {'B', 11}, {'B', 2}, {'B', 1},
}};

// The hole whose step value is s (1..16): holes 12 to 15 give none.
constexpr int hole_of_steps(int s) { return s <= 11 ? s : s + 4; }
}  // namespace

const std::array<hint_rule, 17>& hint_rules() { return rules; }

bool hint_applies(const hint_rule& r, int p, const std::array<double, 24>& fruta) {
    // At 0 no rule applies; without this, a missing 17 would give a distance of 0, which belongs
    // to no hole.
    if (p == 0 || p == r.missing) return false;
    for (const wheel_group& g : groups()) {
        if (g.name != r.group) continue;
        for (int q : g.positions)
            if (q != 0 && q != r.missing && fruta[static_cast<std::size_t>(flag_of(q))] != 1) return false;
        return true;
    }
    return false;
}

int hint_hole(int m, int p) {
    // Position 17 stands where 0 stood.
    const int s = (((m % positions) - (p % positions)) % positions + positions) % positions;
    return hole_of_steps(s);
}

std::optional<int> hint_pass_hole(int p, const std::array<double, 24>& fruta) {
    std::optional<int> marked;
    for (const hint_rule& r : rules)
        if (hint_applies(r, p, fruta)) marked = hint_hole(r.missing, p);
    return marked;
}

}  // namespace carnival

void carnaval_hint_pass(pinball_game& game) {
    const std::optional<int> hole = carnival::hint_pass_hole(static_cast<int>(game.g.deboestar), game.g.fruta);
    if (!hole) return;
    for (hueco* h : game.each<hueco>()) h->alarma_carnaval = h->idd == *hole ? 1 : 0;
}
