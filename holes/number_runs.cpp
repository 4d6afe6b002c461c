/*
 * Finds runs of consecutive lit entries in g.Numinic and records the longest one the machine's
 * rule accepts as a flag in g.fruta. The run_rule gives the shortest length that counts, the first
 * flag and the range to clear, so one routine serves different machines. Alien_System goes through
 * flag_runs, which tests each length and resets before it sets.
 */
#include "holes/number_runs.h"

#include "core/game.h"
#include "core/machine.h"
#include "core/round_services.h"

namespace {

constexpr double run_flag_set = 4;

const run_rule& runs_of(const globals& g) {
    static const run_rule common{};
    const machine_descriptor* m = machine_of(g.mesa);
    return m ? m->runs : common;
}

// Sets the flag of every run length from `from` to 11 that is present, each one clearing the
// flags first, so that the longest run is the only flag left standing.
void flag_runs(globals& g, int from, int first_flag_for_from) {
    for (int n = from; n <= 11; ++n) {
        // With `from` at 3, a run of 5 passes for 3, 4 and 5 and ends on first_flag_for_from + 2.
        // When no length passes, nothing is cleared and earlier flags stay.
        if (!check_numinic_window(g, n)) continue;
        frutas_reset(g);
        g.fruta[first_flag_for_from + (n - from)] = run_flag_set;
    }
}

}  // namespace

bool check_numinic_window(const globals& g, int n) {
    if (n < 1 || n > 16) return false;
    // The last start is 17 - n, so the window never passes 16: for n = 5 it covers 12..16.
    for (int s = 1; s <= 17 - n; ++s) {
        bool all_lit = true;
        for (int k = s; k < s + n; ++k) {
            if (g.Numinic[k] <= 0) {
                all_lit = false;
                break;
            }
        }
        if (all_lit) return true;
    }
    return false;
}

bool check_numinic_window(pinball_game& game, int n) { return check_numinic_window(game.g, n); }

int longest_numinic_run(const globals& g) {
    int best = 0, cur = 0;
    for (int k = 1; k <= 16; ++k) {
        cur = g.Numinic[k] > 0 ? cur + 1 : 0;
        if (cur > best) best = cur;
    }
    return best;
}

void Alien_System(globals& g) {
    const run_rule& r = runs_of(g);
    flag_runs(g, r.shortest, r.first_line);
}

void Alien_System(pinball_game& game) { Alien_System(game.g); }

void cute_numeros(globals& g) { Alien_System(g); }

void cute_numeros(pinball_game& game) { cute_numeros(game.g); }

void frutas_reset(globals& g) {
    // Both ends are cleared. The range has to cover the flags flag_runs sets, or those of shorter
    // runs would remain.
    const run_rule& r = runs_of(g);
    for (int i = r.clear_first; i <= r.clear_last; ++i) g.fruta[i] = 0;
}

void frutas_reset(pinball_game& game) { frutas_reset(game.g); }

namespace {
[[maybe_unused]] const bool plugged = [] {
    services().runs_reset = [](pinball_game& game) { frutas_reset(game); };
    return true;
}();
}  // namespace
