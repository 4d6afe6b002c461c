#pragma once
// Card state of the Poker table: the 52 card flags under their own names (suit, underscore,
// rank: pijas, corazon, flor, diamante; A, 2..9, 0 the ten, J, Q, K), the joker, the rank
// flags, the bonus count and the hand flags. The suit counts color_1..color_4 and the ball
// count live with the round state.
#include <array>
#include <cstdint>

#include "core/global_list.h"

// One entry per card flag, suit by suit, ranks in the order A, 2..9, 0, J, Q, K.
#define POKER_CARD_FLAGS(X)                                                                    \
    X(pijas_A) X(pijas_2) X(pijas_3) X(pijas_4) X(pijas_5) X(pijas_6) X(pijas_7) X(pijas_8)       \
    X(pijas_9) X(pijas_0) X(pijas_J) X(pijas_Q) X(pijas_K)                                       \
    X(corazon_A) X(corazon_2) X(corazon_3) X(corazon_4) X(corazon_5) X(corazon_6) X(corazon_7)   \
    X(corazon_8) X(corazon_9) X(corazon_0) X(corazon_J) X(corazon_Q) X(corazon_K)                \
    X(flor_A) X(flor_2) X(flor_3) X(flor_4) X(flor_5) X(flor_6) X(flor_7) X(flor_8) X(flor_9)     \
    X(flor_0) X(flor_J) X(flor_Q) X(flor_K)                                                      \
    X(diamante_A) X(diamante_2) X(diamante_3) X(diamante_4) X(diamante_5) X(diamante_6)          \
    X(diamante_7) X(diamante_8) X(diamante_9) X(diamante_0) X(diamante_J) X(diamante_Q)          \
    X(diamante_K)

// The glows of every card hole, worked out from the card state only when it changed: the holes
// ask in every frame, the state is looked at once a frame (and again at once after a card is
// marked or the cards are reset) and compared with the state the glows were worked out from.
// Not a global of the game itself, so it is not dumped.
struct poker_glow_cache {
    std::int64_t frame = -1;    // the frame the state was last looked at, -1 to look again
    bool valid = false;         // false until the glows are first worked out
    std::uint64_t held = 0;     // the state they were worked out from: the held cards, one bit each,
    std::uint32_t others = 0;   // and the rank flags, the suits of four and the joker
    std::int64_t workings = 0;  // how many times they were worked out
    std::array<int, 54> glows{};  // by card id
};

#define POKER_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                        \
    NUM(joker, 0)                                                                                  \
    FAMILY(numero, 1, 13) /* rank flags 1 (ace) .. 13 (king) */                                    \
    NUM(bonus_1, 0)       /* bonus cards held, 0..5 */                                             \
    FAMILY(premio, 1, 11) /* hand flags */                                                         \
    NUM(_mano_pagada, 0)  /* 1 once the round's hand is paid */
#define POKER_DECLARE_CARD_FLAG(name) double name = 0;
#define POKER_VISIT_CARD_FLAG(name) v.num(#name, name);

struct poker_globals {
    POKER_CARD_FLAGS(POKER_DECLARE_CARD_FLAG)
    GLOBALS_DECLARE(POKER_GLOBALS)
    poker_glow_cache glow_cache;

    void visit(engine::field_visitor& v) {
        POKER_CARD_FLAGS(POKER_VISIT_CARD_FLAG)
        GLOBALS_VISIT(POKER_GLOBALS)
    }
};
