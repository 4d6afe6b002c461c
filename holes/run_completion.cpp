/*
 * Counts the windows of consecutive numbers in which the hole's own number is the only gap, and
 * writes the result into the hole. The window width comes from the machine's descriptor and the
 * number from its scoring layout; the lights are only read. The static initialiser hooks the test
 * up with the current game's globals.
 */
#include "holes/run_completion.h"

#include <algorithm>

#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "core/table_hooks.h"
#include "holes/system_tab.h"

namespace {

[[maybe_unused]] const bool plugged = [] {
    hooks().run_test = [](hueco& h) { run_completion_test(game().g, h); };
    return true;
}();

bool lit(const globals& g, int n) { return g.Numinic[n] > 0; }

}  // namespace

int run_window(int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return m ? m->run_window : 0;
}

int completable_windows(const globals& g, int number, int window) {
    // The range checks come before lit(), which indexes the lights with the number.
    if (window <= 0 || number < 1 || number > 16 || lit(g, number)) return 0;
    int found = 0;
    // Window starts are clipped so that the window stays within 1..16: with width 4, number 2 gets
    // starts 1 to 2, and number 16 only start 13.
    const int first = std::max(1, number - window + 1), last = std::min(number, 17 - window);
    for (int s = first; s <= last; ++s) {
        bool others_lit = true;
        for (int k = s; k < s + window && others_lit; ++k)
            if (k != number && !lit(g, k)) others_lit = false;
        if (others_lit) ++found;
    }
    return found;
}

void run_completion_test(const globals& g, hueco& h) {
    const int mesa = static_cast<int>(g.mesa);
    const int window = run_window(mesa);
    if (window == 0 || mesa != g.mesa) return;
    if (h.estado != 0) {
        h.reala = 0;
        return;
    }
    const int n = hole_number(mesa, static_cast<int>(h.idd));
    if (n == 0) return;
    // A hole once completable stays so until it takes a ball: lights only grow in a round,
    // so the flag is never cleared here for an empty hole.
    const int windows = completable_windows(g, n, window);
    if (windows > 0) {
        h.reala = 1;
        h.rot_feik += 3 * windows;
    }
}
