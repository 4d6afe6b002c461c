#include "holes/system_tab.h"

#include "core/game.h"
#include "core/machine.h"
#include "core/round_services.h"
#include "core/hueco.h"
#include "holes/number_runs.h"

namespace {

using rows = std::vector<std::vector<int>>;  // lines of each hole id, index 0 unused

// Monkey, Dracula and Dinosaurs.
const rows monkey_dracula_lines = {
    {},
    {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
    {1, 8}, {4, 5, 9}, {1, 3, 6, 9}, {1, 2, 3, 9}, {2, 5, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
};

const rows jungle_lines = {
    {},
    {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 6}, {1, 5}, {3, 4},
    {1, 8}, {4, 5, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
};

// 777 and Metro.
const rows lines_777_metro = {
    {},
    {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
    {1, 8}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
};

// 777's lines plus line 10.
const rows payaso_lines = {
    {},
    {1, 7}, {2, 4, 10}, {1, 5}, {3, 4}, {1, 6, 10}, {2, 7}, {2, 8, 10}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
    {1, 8, 10}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7, 10},
    {5, 7, 10},
};

// 777's lines plus one of the lines 11..14 on every numbered hole.
const rows halloween_lines = {
    {},
    {1, 7, 12}, {2, 4, 11}, {1, 5, 13}, {3, 4, 12}, {1, 6, 11}, {2, 7, 14}, {2, 8, 12}, {2, 3, 6, 14},
    {1, 4, 5, 13}, {3, 4, 6, 11}, {1, 8, 14}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9},
    {3, 8, 13}, {1, 2, 11}, {4, 8, 13}, {6, 7, 14}, {5, 7, 12},
};

// One line per identity, in turn 1..5.
const rows misterio_lines = {
    {},
    {1}, {2}, {3}, {4}, {5}, {1}, {2}, {3}, {4}, {5},
    {1}, {2}, {3}, {4}, {5}, {1}, {2}, {3}, {4}, {5},
};

// Only the four holes without a number raise a line.
const rows alien_lines = {
    {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {1}, {1}, {1}, {1}, {}, {}, {}, {}, {},
};

const rows cute_lines = {
    {},
    {1, 2, 9}, {3, 5, 13}, {1, 2, 6}, {1, 4, 5}, {2, 7, 13}, {1, 3, 9}, {3, 10, 13},
    {3, 4, 7, 12}, {5, 6, 8, 11}, {4, 5, 7, 12}, {2, 10, 13}, {5, 6, 10, 11}, {2, 4, 7, 11},
    {1, 3, 4, 11}, {3, 6, 9, 11}, {1, 4, 10, 12}, {1, 2, 8}, {1, 3, 4, 12}, {1, 2, 8},
    {3, 5, 10, 12}, {2, 8, 9}, {3, 6, 7}, {2, 5, 13}, {1, 4, 13}, {2, 3, 7}, {6, 8, 9},
};

const rows rock_lines = {
    {},
    {2, 3}, {1, 3, 9}, {1, 2}, {1, 2}, {2, 3, 9}, {1, 3}, {3, 4, 9}, {}, {1, 2, 3}, {},
    {3, 4, 9}, {4}, {1, 2}, {1, 2}, {4}, {1, 2, 4}, {}, {1, 2, 4}, {3, 4, 9}, {3, 4, 9},
};

using J = jackpot_lamp;
const std::vector<std::vector<jackpot_lamp>> rock_lamps = {
    {},
    {{J::Grand, 1}},
    {},
    {},
    {},
    {},
    {{J::Minor, 5}, {J::Mayor, 5}, {J::Grand, 2}},
    {},
    {{J::Mini, 1}, {J::Minor, 1}, {J::Mayor, 1}},
    {},
    {{J::Mini, 3}, {J::Minor, 3}, {J::Grand, 4}},
    {},
    {{J::Mayor, 2}, {J::Grand, 3}},
    {{J::Minor, 4}, {J::Mayor, 4}},
    {{J::Mini, 2}, {J::Mini, 4}, {J::Minor, 2}},
    {{J::Mayor, 3}},
    {},
    {{J::Grand, 5}},
    {},
    {},
    {},
};

const rows carnaval_lines = {
    {},
    {3}, {1, 6}, {2}, {1}, {2, 6}, {3}, {4, 6}, {1}, {2}, {1},
    {4, 6}, {2, 3, 5}, {1, 5}, {4, 5}, {1, 3, 5}, {4}, {2}, {4}, {2, 3, 6}, {1, 6},
};
// Wheel steps by hole id: the number the hole would carry in the standard layout.
const std::vector<int> carnaval_steps = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 12, 13, 14, 15, 16};

// The dormant time-ball table, 23 holes.
const rows time_ball_lines = {
    {},
    {2, 7}, {1, 4}, {3, 10}, {3, 5}, {1, 4}, {2, 7}, {2, 9}, {3, 9}, {1, 4, 5, 9}, {3, 9},
    {2, 9}, {2, 5}, {1, 8}, {1, 4}, {2, 10}, {4, 6}, {3, 8}, {6, 8}, {7, 10}, {5, 7},
    {5, 6}, {1, 8}, {6, 10},
};

// What follows a row: the run detection and the clear of the hole's run hint.
enum class after_row { nothing, runs_then_clear, clear_then_cute_runs, clear };

struct machine_block {
    int mesa;
    const rows* lines;
    number_layout numbers;
    after_row after;
};

const machine_block blocks[] = {
    {1, &monkey_dracula_lines, number_layout::standard, after_row::runs_then_clear},   // Monkey
    {2, &jungle_lines, number_layout::standard, after_row::runs_then_clear},           // Jungle
    {3, &lines_777_metro, number_layout::standard, after_row::runs_then_clear},        // 777
    {4, &payaso_lines, number_layout::standard, after_row::runs_then_clear},           // Payaso
    {5, &halloween_lines, number_layout::standard, after_row::clear},                  // Halloween
    {13, &misterio_lines, number_layout::none, after_row::nothing},                    // Misterio
    {14, &time_ball_lines, number_layout::none, after_row::nothing},                   // time balls
    {15, &monkey_dracula_lines, number_layout::none, after_row::nothing},              // Dracula
    {16, &lines_777_metro, number_layout::none, after_row::nothing},                   // Metro
    {18, &alien_lines, number_layout::standard, after_row::nothing},                   // Alien
    {19, &monkey_dracula_lines, number_layout::none, after_row::nothing},              // Dinosaurs
    {20, &cute_lines, number_layout::cute, after_row::clear_then_cute_runs},           // Cute
    {21, &rock_lines, number_layout::standard, after_row::clear_then_cute_runs},       // Rock
    {23, &carnaval_lines, number_layout::none, after_row::clear},                      // Carnaval
};

const machine_block* block_of(int mesa) {
    for (const auto& b : blocks)
        if (b.mesa == mesa) return &b;
    return nullptr;
}

bool in_rows(const rows& r, int idd) { return idd >= 1 && idd < static_cast<int>(r.size()); }

}  // namespace

int layout_number(number_layout layout, int idd) {
    switch (layout) {
        case number_layout::standard:
            if (idd >= 1 && idd <= 11) return idd;
            if (idd >= 16 && idd <= 20) return idd - 4;
            return 0;
        case number_layout::cute:
            if (idd >= 1 && idd <= 7) return idd;
            if (idd == 11) return 8;
            if (idd == 17) return 9;
            if (idd == 19) return 10;
            if (idd >= 21 && idd <= 26) return idd - 10;
            return 0;
        case number_layout::none:
            return 0;
    }
    return 0;
}

number_layout number_layout_of(int mesa) {
    const machine_block* b = block_of(mesa);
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

hole_row scoring_row(int mesa, int idd) {
    hole_row row;
    const machine_block* b = block_of(mesa);
    if (!b || !in_rows(*b->lines, idd)) return row;
    row.lines = (*b->lines)[idd];
    row.number = layout_number(b->numbers, idd);
    if (mesa == 21) row.lamps = rock_lamps[idd];
    if (mesa == 23) row.wheel_steps = carnaval_steps[idd];
    return row;
}

void System_tab(globals& g, int idd, double& reala) {
    const int mesa = static_cast<int>(g.mesa);
    if (const machine_descriptor* m = machine_of(g.mesa); m && m->score_landing) {
        m->score_landing(g, idd);
        return;
    }
    const machine_block* b = block_of(mesa);
    if (!b) return;  // Poker and PAC score elsewhere; unknown machines score nothing

    const hole_row row = scoring_row(mesa, idd);
    for (int line : row.lines) g.fruta[line] += 1;
    if (row.number > 0) g.Numinic[row.number] += 1;
    for (jackpot_lamp l : row.lamps) jackpot_lamp_value(g, l) = 1;
    g.aumentador_brutal += row.wheel_steps;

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
    System_tab(game.g, static_cast<int>(other.idd), other.reala);
}

namespace {
[[maybe_unused]] const bool plugged = [] {
    services().score = [](pinball_game& game, hueco& hole) { System_tab(game, hole); };
    return true;
}();
}  // namespace
