/*
 * Turns the hand flags into a text, a win and saved prize flags, and ends the round.
 * poker_pay_hand_in sets the controller's alarm, and poker_pay_hand does the work later. Both look
 * at _mano_pagada, which the payout sets and Poker_Reset clears, so a hand is paid once.
 */
#include "machines/poker/poker_payout.h"

#include "core/game.h"
#include "core/hueco.h"
#include "core/round_end.h"
#include "core/save_keys.h"

namespace {

// Must stay in rising order of value, since best_hand keeps the last row that matches.
constexpr poker_pay_row rows[10] = {
    {1, "PAR - X1", 1, 53},
    {2, "DOBLE PAR - X2", 2, 54},
    {3, "TRIO - X3", 3, 55},
    {4, "ESCALERA - X5", 5, 56},
    {5, "COLOR - X7", 7, 57},
    {6, "FULL HOUSE - X10", 10, 58},
    {7, "POKER - X15", 15, 59},
    {8, "ESCALERA DE COLOR - X20", 20, 60},
    {9, "POKER JOKER - X25", 25, 61},
    {10, "FLOR IMPERIAL - X35", 35, 62},
};
// Kept out of rows so that it adds to the best hand instead of replacing it.
constexpr poker_pay_row bonus = {11, "BONUS - X500", 500, 63};

bool set(const poker_hand_flags& f, int hand) { return f[static_cast<std::size_t>(hand)] == 1; }

// The highest hand held, nullptr for none.
const poker_pay_row* best_hand(const poker_hand_flags& f) {
    // A full house without the joker raises flags 1, 2, 3 and 6; the scan passes the first three
    // and ends on 6.
    const poker_pay_row* best = nullptr;
    for (const poker_pay_row& r : rows)
        if (set(f, r.hand)) best = &r;
    return best;
}

}  // namespace

const poker_pay_row (&poker_pay_rows())[10] { return rows; }
const poker_pay_row& poker_bonus_row() { return bonus; }

std::string poker_hand_text(const poker_hand_flags& f) {
    const poker_pay_row* best = best_hand(f);
    std::string text = best ? best->text : poker_no_hand_text;
    if (set(f, bonus.hand)) text = best ? std::string(bonus.text) + " + " + text : bonus.text;
    return text;
}

double poker_hand_win(const poker_hand_flags& f, double bet) {
    const poker_pay_row* best = best_hand(f);
    double win = best ? best->multiple * bet : 0;
    // A bet of 10 on a trio with the bonus wins 30 + 5000 = 5030; the bonus alone wins 5000.
    if (set(f, bonus.hand)) win = best ? win + bonus.multiple * bet : bonus.multiple * bet;
    return win;
}

void poker_pay_hand_in(pinball_game& game, int frames) {
    if (game.g._mano_pagada == 1) return;
    // Without a controller there is no hand to pay: the round ends now rather than never.
    if (!game.exists_named(poker_controller)) {
        game_ending(game);
        return;
    }
    // With several controllers each one is armed, but the first payout makes the others return
    // early.
    for (engine::instance* c : game.each_named(poker_controller)) c->alarm[1] = frames;
}

void poker_pay_hand(pinball_game& game) {
    auto& g = game.g;
    if (g.game_final != 0 || g._mano_pagada == 1) return;
    // Set before game_ending, so a payout asked for from in there finds the hand paid.
    g._mano_pagada = 1;
    const poker_hand_flags& f = g.premio;
    // Every hand the cards hold is recorded, not only the one paid.
    for (const poker_pay_row& r : rows)
        if (set(f, r.hand)) g.respuesta[static_cast<std::size_t>(r.prize_flag)] = 1;
    if (set(f, bonus.hand)) g.respuesta[static_cast<std::size_t>(bonus.prize_flag)] = 1;
    // With no hand the win stays as it is (0 in a round).
    if (best_hand(f) || set(f, bonus.hand)) g.ganado = poker_hand_win(f, g.apuesta);
    engine::debug("POKER >> Mano pagada: " + poker_hand_text(f) + " ganado=" + engine::num_text(g.ganado));
    game_ending(game);
    for (hueco* h : game.each<hueco>()) h->estado = 0;
    g.incierto = 0;
    auto& ini = game.ini;
    ini.open(save_keys::savedata);
    // Takes in the flags 53..63 raised just above.
    for (int i = 1; i <= poker_saved_prize_flags; ++i)
        save_keys::write(ini, save_keys::respuesta(i), g.respuesta[static_cast<std::size_t>(i)]);
    ini.close();
}
