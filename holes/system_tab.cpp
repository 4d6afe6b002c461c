/*
 * Turns a landing into counter changes by looking up the hole's row in the current machine's
 * scoring sheet. A machine with its own landing function bypasses the sheet altogether. Otherwise
 * the row's lines, number light, lamps and wheel steps are applied to the shared globals first,
 * and the sheet's closing action then detects runs, clears the hole's flag, does both or does
 * neither. The static initialiser plugs this into the round services, and the lookups also serve
 * code that needs a row without scoring it.
 */
#include "holes/system_tab.h"

#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "core/round_services.h"
#include "holes/number_runs.h"

namespace {

const scoring_sheet* block_of(int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return m && m->sheet ? &*m->sheet : nullptr;
}

// Row 0 is never a hole's row, so a sheet for 20 holes needs 21 entries.
bool in_rows(const sheet_lines& r, int idd) { return idd >= 1 && idd < static_cast<int>(r.size()); }

}  // namespace

int layout_number(number_layout layout, int idd) {
    switch (layout) {
        case number_layout::standard:
            if (idd >= 1 && idd <= 11) return idd;
            // The numbering skips ids 12 to 15 and goes on without a gap: hole 16 carries 12 and
            // hole 20 carries 16.
            if (idd >= 16 && idd <= 20) return idd - 4;
            return 0;
        case number_layout::cute:
            if (idd >= 1 && idd <= 7) return idd;
            if (idd == 11) return 8;
            if (idd == 17) return 9;
            if (idd == 19) return 10;
            // Holes 21 to 26 carry 11 to 16, following the 8, 9 and 10 of the three single holes
            // above.
            if (idd >= 21 && idd <= 26) return idd - 10;
            return 0;
        case number_layout::none:
            return 0;
    }
    return 0;
}

number_layout number_layout_of(int mesa) {
    const scoring_sheet* b = block_of(mesa);
    return b ? b->numbers : number_layout::none;
}

int hole_number(int mesa, int idd) { return layout_number(number_layout_of(mesa), idd); }

double& jackpot_lamp_value(globals& g, jackpot_lamp l) {
    switch (l.set) {
        case jackpot_lamp::Mini: return g.Mini[l.i];
        case jackpot_lamp::Minor: return g.Minor[l.i];
        case jackpot_lamp::Mayor: return g.Mayor[l.i];
        case jackpot_lamp::Grand: break;
    }
    return g.Grand[l.i];
}

bool has_scoring_block(int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return (m && m->score_landing) || block_of(mesa) != nullptr;
}

const std::vector<int>& sheet_lines_of(int mesa, int idd) {
    // Static, because the function returns a reference and the empty result must outlive the call.
    static const std::vector<int> none;
    const scoring_sheet* b = block_of(mesa);
    return b && in_rows(b->lines, idd) ? b->lines[static_cast<std::size_t>(idd)] : none;
}

hole_row scoring_row(int mesa, int idd) {
    hole_row row;
    const scoring_sheet* b = block_of(mesa);
    if (!b || !in_rows(b->lines, idd)) return row;
    const auto at = static_cast<std::size_t>(idd);
    row.lines = b->lines[at];
    row.number = layout_number(b->numbers, idd);
    // The lamp and step lists may be shorter than the line list, or empty; a hole beyond their end
    // keeps no lamps and 0 steps.
    if (at < b->lamps.size()) row.lamps = b->lamps[at];
    if (at < b->wheel_steps.size()) row.wheel_steps = b->wheel_steps[at];
    return row;
}

void System_tab(globals& g, int idd, double& reala) {
    const int mesa = static_cast<int>(g.mesa);
    if (const machine_descriptor* m = machine_of(g.mesa); m && m->score_landing) {
        m->score_landing(g, idd);
        return;
    }
    const scoring_sheet* b = block_of(mesa);
    if (!b) return;  // Poker and PAC score elsewhere; unknown machines score nothing

    const hole_row row = scoring_row(mesa, idd);
    for (int line : row.lines) g.fruta[line] += 1;
    // Landings add up here, so a number hit twice holds 2, while the lamps below are set to 1
    // however often they are hit.
    if (row.number > 0) g.Numinic[row.number] += 1;
    for (jackpot_lamp l : row.lamps) jackpot_lamp_value(g, l) = 1;
    // Added to the steps still pending, so a landing while the wheel turns lengthens the turn
    // instead of replacing it.
    g.aumentador_brutal += row.wheel_steps;

    // This comes after the row is applied, so that run detection starts from lights that include
    // the number just hit.
    switch (b->after) {
        case after_row::runs_then_clear:
            Alien_System(g);
            reala = 0;
            break;
        case after_row::clear_then_cute_runs:
            reala = 0;
            cute_numeros(g);
            break;
        case after_row::clear:
            reala = 0;
            break;
        case after_row::nothing:
            break;
    }
}

void System_tab(pinball_game& game, hueco& other) {
    // The hole's own flag goes in by reference, so clearing it in the scoring clears it on the
    // hole.
    System_tab(game.g, static_cast<int>(other.idd), other.reala);
}

namespace {
[[maybe_unused]] const bool plugged = [] {
    services().score = [](pinball_game& game, hueco& hole) { System_tab(game, hole); };
    return true;
}();
}  // namespace
