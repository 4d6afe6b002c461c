/*
 * Turns the card names into a fixed deck and keeps the round's card state in step with it. Ids
 * lead through the deck to a suit and rank, and these to the flag in the globals. A catch and the
 * free card both go through poker_mark_card, which moves the flag, the rank flag, the suit count
 * and the bonus count together; the hand judges and hole glows rely on their agreeing. Each change
 * of that state here also sets the glow cache's frame to -1.
 */
#include "machines/poker/poker_cards.h"

#include <array>
#include <string_view>

#include "core/game.h"

namespace {

// The card of every id, in the order the room hands the ids to the card holes.
constexpr std::array<std::string_view, 54> card_names = {
    "",           "pijas_A",    "corazon_Q",  "flor_4",     "diamante_9", "pijas_5",    "corazon_0",
    "flor_2",     "diamante_K", "diamante_8", "flor_6",     "corazon_J",  "pijas_7",    "diamante_J",
    "pijas_6",    "corazon_3",  "corazon_K",  "pijas_2",    "diamante_0", "flor_5",     "corazon_9",
    "pijas_4",    "diamante_Q", "flor_A",     "pijas_3",    "corazon_7",  "flor_8",     "joker",
    "flor_3",     "diamante_7", "pijas_8",    "corazon_A",  "pijas_Q",    "diamante_4", "flor_9",
    "corazon_5",  "pijas_0",    "diamante_2", "flor_K",     "diamante_3", "flor_J",     "corazon_6",
    "flor_7",     "diamante_6", "pijas_J",    "corazon_8",  "pijas_K",    "corazon_2",  "flor_0",
    "diamante_5", "pijas_9",    "corazon_4",  "flor_Q",     "diamante_A",
};

// Diamante_8, pijas_7, corazon_3, diamante_4 and pijas_0. The judge without the joker wants
// bonus_1 above 4, so it takes all five.
constexpr std::array<int, 5> bonus_ids = {9, 12, 15, 33, 36};

constexpr std::array<std::string_view, 5> suit_names = {"", "pijas", "corazon", "flor", "diamante"};
// Rank letters by rank number.
constexpr std::string_view rank_letters = "?A234567890JQK";

// The card flags in suit-major order, ranks A, 2..9, 0, J, Q, K.
constexpr std::array<double poker_globals::*, 52> flags = {
#define POKER_FLAG_POINTER(name) &poker_globals::name,
    POKER_CARD_FLAGS(POKER_FLAG_POINTER)
#undef POKER_FLAG_POINTER
};

// For "corazon_Q" the underscore is at 7: the text before it gives suit 2, and the Q after it
// stands at place 12 of rank_letters, its rank. The joker has no underscore, so it must return
// before the split.
poker_card parse(int id, std::string_view name) {
    poker_card c;
    c.id = id;
    c.name = std::string(name);
    if (name == "joker") {
        c.is_joker = true;
        return c;
    }
    auto us = name.find('_');
    for (int s = 1; s <= 4; ++s)
        if (name.substr(0, us) == suit_names[s]) c.suit = s;
    c.rank = static_cast<int>(rank_letters.find(name[us + 1]));
    for (int b : bonus_ids) c.bonus = c.bonus || b == id;
    return c;
}

const std::array<poker_card, 54>& deck() {
    // Built at the first call and kept until the program ends, so the pointers poker_card_of hands
    // out stay good.
    static const std::array<poker_card, 54> d = [] {
        std::array<poker_card, 54> out{};
        for (int id = 1; id <= 53; ++id) out[id] = parse(id, card_names[id]);
        return out;
    }();
    return d;
}

}  // namespace

const poker_card* poker_card_of(int id) {
    if (id < 1 || id > 53) return nullptr;
    return &deck()[id];
}

int poker_card_id(std::string_view name) {
    for (int id = 1; id <= 53; ++id)
        if (card_names[static_cast<std::size_t>(id)] == name) return id;
    return 0;
}

double& poker_card_flag(globals& g, int suit, int rank) {
    poker_globals& p = g;
    // No range check: (4, 13) gives 51, the last flag, but the joker's (0, 0) would give -14, so
    // callers must sort out the joker first.
    return p.*flags[(suit - 1) * 13 + (rank - 1)];
}

double poker_card_flag(const globals& g, int suit, int rank) {
    const poker_globals& p = g;
    return p.*flags[(suit - 1) * 13 + (rank - 1)];
}

std::uint64_t poker_held_cards(const globals& g) {
    const poker_globals& p = g;
    std::uint64_t held = 0;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (p.*flags[i] == 1) held |= std::uint64_t{1} << i;
    return held;
}

bool poker_mark_card(globals& g, int id) {
    const poker_card* c = poker_card_of(id);
    if (!c) return false;
    if (c->is_joker) {
        if (g.joker != 0) return false;
        g.joker = 1;
        g.glow_cache.frame = -1;
        return true;
    }
    double& flag = poker_card_flag(g, c->suit, c->rank);
    // A card already held (caught earlier or dealt free) must not count twice.
    if (flag != 0) return false;
    flag = 1;
    // A flag, not a count: a second card of the rank leaves it at 1, while the suit count goes up
    // with each card.
    g.numero[c->rank] = 1;
    g.color[c->suit] += 1;
    if (c->bonus) g.bonus_1 += 1;
    g.glow_cache.frame = -1;  // the holes' glows follow at once
    return true;
}

void Poker_Reset(globals& g) {
    for (auto f : flags) static_cast<poker_globals&>(g).*f = 0;
    g.joker = 0;
    g.numero.fill(0);
    g.color.fill(0);
    g.bonus_1 = 0;
    g.premio.fill(0);
    g.bolas = 0;
    // A new round (or none yet): its hand is still to be paid.
    g._mano_pagada = 0;
    g.glow_cache.frame = -1;
}

void Poker_Reset(pinball_game& game) { Poker_Reset(game.g); }

void regalos_pokersito(pinball_game& game) {
    if (game.g.mesa != 17) return;
    // If the card drawn is already held, nothing is marked and there is no second draw.
    poker_mark_card(game.g, static_cast<int>(game.rng.irandom_range(1, 53)));
}
