// The card board of machine 12: no room of the selector leads to it (its room is reached with
// --room only). Each hole is the card of the Poker hole with the same id; the board scores its
// own landings, judges the caught cards at the round end and pays the best hand.
#include "dormant/card_board/card_board.h"

#include "core/game.h"
#include "core/machine.h"
#include "machines/poker/poker_cards.h"

ENGINE_REGISTER_OBJECT(poker_premio_jaja)

namespace card_board {

namespace {
// The Poker deck's suit (1 pijas, 2 corazon, 3 flor, 4 diamante) on this board.
constexpr int from_poker_suit[5] = {0, 1, 2, 4, 3};
// poker_54..poker_58 follow these holes.
constexpr int bonus_holes[5] = {9, 33, 12, 36, 15};
constexpr int joker_counter = 59;
}  // namespace

int board_suit(int hole) {
    const poker_card* c = poker_card_of(hole);
    return c && !c->is_joker ? from_poker_suit[c->suit] : 0;
}

int board_rank(int hole) {
    const poker_card* c = poker_card_of(hole);
    if (!c || c->is_joker) return 0;
    return c->rank == 1 ? 14 : c->rank;
}

int hole_of(int rank, int suit) {
    for (int k = 1; k <= 53; ++k)
        if (board_rank(k) == rank && board_suit(k) == suit) return k;
    return 0;
}

const std::array<hand_row, 10>& pay_table() {
    static const std::array<hand_row, 10> t{{
        {10, 500, 99, 800, 815},
        {1, 35, 100, 1320, 750},
        {2, 25, 101, 1320, 833},
        {3, 20, 102, 1320, 920},
        {4, 15, 103, 1320, 1007},
        {5, 10, 104, 1320, 1097},
        {6, 7, 105, 283, 750},
        {7, 5, 106, 283, 833},
        {8, 3, 107, 283, 920},
        {9, 1, 108, 283, 1007},
    }};
    return t;
}

std::optional<hand_row> best_hand(const globals& g) {
    for (const hand_row& r : pay_table())
        if (g.fruta[static_cast<std::size_t>(r.flag)] > 0) return r;
    return std::nullopt;
}

void catch_card(globals& g, int idd) {
    const poker_card* c = poker_card_of(idd);
    if (!c || g.poker[static_cast<std::size_t>(idd)] != 0) return;
    g.poker[static_cast<std::size_t>(idd)] = 1;
    if (c->is_joker) {
        g.poker[joker_counter] += 1;
        return;
    }
    g.palo[static_cast<std::size_t>(board_rank(idd))] += 1;
    g.color[static_cast<std::size_t>(board_suit(idd))] += 1;
    for (int k = 0; k < 5; ++k)
        if (bonus_holes[k] == idd) g.poker[static_cast<std::size_t>(54 + k)] += 1;
}

void clear_board(globals& g) {
    for (int i = 1; i <= 60; ++i) g.poker[static_cast<std::size_t>(i)] = 0;
}

}  // namespace card_board

void premios_poker(globals& g) {
    using namespace card_board;
    auto flag = [&g](int k) { g.fruta[static_cast<std::size_t>(k)] = 1; };
    auto rank_count = [&g](int r) { return g.palo[static_cast<std::size_t>(r)]; };
    // The ten windows of five ranks, the ace low in the first and high in the last.
    auto window_rank = [](int w, int i) {
        const int r = w + 1 + i;  // w 0: A-2-3-4-5 .. w 9: ten-J-Q-K-A
        return r == 1 ? 14 : r;
    };
    auto caught = [&g](int rank, int suit) {
        const int h = hole_of(rank, suit);
        return h > 0 && g.poker[static_cast<std::size_t>(h)] > 0;
    };

    bool bonus = true;
    for (int k = 54; k <= 58; ++k) bonus = bonus && g.poker[static_cast<std::size_t>(k)] >= 1;
    if (bonus) flag(10);

    if (rank_count(10) >= 1 && rank_count(11) >= 1 && rank_count(12) >= 1 && rank_count(13) >= 1 &&
        rank_count(14) >= 1)
        flag(1);

    for (int s = 1; s <= 4; ++s)
        for (int w = 0; w < 10; ++w) {
            bool run = true;
            for (int i = 0; i < 5; ++i) run = run && caught(window_rank(w, i), s);
            if (run) flag(3);
        }

    for (int r = 2; r <= 14; ++r)
        if (rank_count(r) >= 4) flag(4);

    int pairs = 0;
    for (int r = 2; r <= 14; ++r) pairs += rank_count(r) == 2;
    if (pairs >= 2) flag(9);

    int triple = 0;
    for (int r = 2; r <= 14; ++r)
        if (rank_count(r) >= 3) triple = r;
    if (triple > 0) {
        flag(8);
        for (int r = 2; r <= 14; ++r)
            if (r != triple && rank_count(r) >= 2) flag(5);
    }

    for (int s = 1; s <= 4; ++s)
        if (g.color[static_cast<std::size_t>(s)] >= 5) flag(6);

    for (int w = 0; w < 10; ++w) {
        bool run = true;
        for (int i = 0; i < 5; ++i) run = run && rank_count(window_rank(w, i)) >= 1;
        if (run) flag(7);
    }
}

void poker_premio_jaja::on_create() {
    set_sprite("s_poker_premio_jaja");
    x = away;
    y = away;
    image_index = 7;
    image_speed = 0;
}

void poker_premio_jaja::on_step() {
    const globals& g = game().g;
    if (g.ganado > 0) {
        if (const auto row = card_board::best_hand(g)) {
            x = row->x;
            y = row->y;
        }
    } else {
        x = away;
        y = away;
    }
}

namespace {

// The best hand held pays alone.
prize_table prizes() {
    using namespace prize_kit;
    std::vector<prize_row> rows;
    for (const card_board::hand_row& h : card_board::pay_table()) {
        prize_row r = add(h.flag, 0, h.pay, h.prize);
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
    .settle_before = [](pinball_game& game) { premios_poker(game.g); },
    .score_landing = card_board::catch_card,
    .prizes = prizes(),
    // Its board lamps 1..60 follow the board's counters.
    .board = board_look{.lit_base = 7, .own_last = 60, .own_lit = [](const globals& g, int k) { return g.poker[static_cast<std::size_t>(k)] > 0; }},
}};

}  // namespace
