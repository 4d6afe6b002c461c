// The card board of machine 12: no room selects it. Each hole is the card of the Poker hole
// with the same id; the board scores its landings itself.
#include "core/globals.h"
#include "core/machine.h"
#include "machines/poker/poker_cards.h"

namespace {

using namespace prize_kit;

// A landing counts the hole's card by rank (palo_2..palo_14, the ace 14) and by suit in the
// board's own order.
void card_board_landing(globals& g, int idd) {
    const poker_card* c = poker_card_of(idd);
    if (!c || g.poker[idd] != 0) return;
    g.poker[idd] = 1;
    if (c->is_joker) {
        g.poker[59] += 1;
        return;
    }
    g.palo[c->rank == 1 ? 14 : c->rank] += 1;
    static constexpr int board_suit[5] = {0, 1, 2, 4, 3};  // pijas, corazon, diamante, flor
    g.color[board_suit[c->suit]] += 1;
    static constexpr int bonus_holes[5] = {9, 33, 12, 36, 15};  // poker_54..poker_58
    for (int k = 0; k < 5; ++k)
        if (bonus_holes[k] == idd) g.poker[54 + k] += 1;
}

// The best hand held pays alone.
prize_table prizes() {
    std::vector<prize_row> rows;
    const std::array<std::array<int, 3>, 10> hands{{{10, 500, 99},
                                                    {1, 35, 100},
                                                    {2, 25, 101},
                                                    {3, 20, 102},
                                                    {4, 15, 103},
                                                    {5, 10, 104},
                                                    {6, 7, 105},
                                                    {7, 5, 106},
                                                    {8, 3, 107},
                                                    {9, 1, 108}}};
    for (const auto& h : hands) {
        prize_row r = add(h[0], 0, h[1], h[2]);
        r.test = prize_test::equals;
        r.threshold = 1;
        rows.push_back(r);
    }
    return {.rows = rows, .first_row_only = true};
}

const machine_registrar registered{{
    .mesa = 12,
    .name = "card board",
    .rule = ball_rule{4, 5, false},
    .flags = flag_range{99, 108},
    .score_landing = card_board_landing,
    .prizes = prizes(),
}};

}  // namespace
