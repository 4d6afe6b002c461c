#pragma once
// The hole scoring: what a ball settling in a hole raises by the machine's scoring sheet (its
// descriptor's: line counters, number lights, Rock's jackpot lamps, Carnaval's wheel steps),
// then the run detection of the machines that pay runs.
#include <vector>

#include "core/globals.h"
#include "core/machine.h"

class pinball_game;
class hueco;

// The number that hole `idd` carries in a layout, 0 for none.
int layout_number(number_layout layout, int idd);
// The layout whose numbers a machine lights (none on the machines without number lights).
number_layout number_layout_of(int mesa);
// The number light that a landing in hole `idd` raises on machine `mesa`, 0 for none.
int hole_number(int mesa, int idd);

double& jackpot_lamp_value(globals& g, jackpot_lamp l);

// The row of a hole on a machine, as data (empty for an id without a row or a machine
// without a block).
struct hole_row {
    std::vector<int> lines;
    int number = 0;
    std::vector<jackpot_lamp> lamps;
    int wheel_steps = 0;
};
hole_row scoring_row(int mesa, int idd);
// The lines of that row, read in place from the machine's sheet (empty for none): for the holes,
// which ask in every frame.
const std::vector<int>& sheet_lines_of(int mesa, int idd);
// Whether a machine has a block in the table (Poker and PAC have none).
bool has_scoring_block(int mesa);

// Applies a landing in hole `idd` on the current machine `mesa`, with `reala` the hole's
// run-completion flag, which the machines that say so clear.
void System_tab(globals& g, int idd, double& reala);
// The same for the hole the ball settled in.
void System_tab(pinball_game& game, hueco& other);
