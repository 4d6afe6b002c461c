/*
 * Works out how many glows each card hole shows and draws them. A hole's drawing call checks the
 * hole's id against a block of ids, asks the per-frame cache for the count and calls brillando
 * that many times. The cache packs the card state into bits once a frame and calls
 * poker_card_glows for the whole deck only when those bits have changed.
 */
#include "machines/poker/poker_hints.h"

#include "core/game.h"
#include "core/hueco.h"
#include "holes/hole_art.h"
#include "machines/poker/poker_cards.h"

namespace {

// Rank n of a straight's sequence, with 14 the ace again (10-J-Q-K-A).
int rank_of_step(int n) { return n == 14 ? 1 : n; }

// The ten straights, by their lowest rank 1 (A-2-3-4-5) to 10 (10-J-Q-K-A): each one that holds
// `rank` and whose four other ranks are all held counts.
int straight_glows(const globals& g, int rank) {
    // The card's own rank flag is not looked at, just the four others of each run. For rank 5 with
    // A, 2, 3, 4 and 6 held, the runs from 1 and from 2 both count, which gives 2.
    int glows = 0;
    for (int low = 1; low <= 10; ++low) {
        bool contains = false, others_held = true;
        for (int n = low; n < low + 5; ++n) {
            const int r = rank_of_step(n);
            if (r == rank)
                contains = true;
            else if (g.numero[r] != 1)
                others_held = false;
        }
        if (contains && others_held) ++glows;
    }
    return glows;
}

void card_block(pinball_game& game, hueco& hole, engine::canvas& c, int first, int last) {
    const int ide = static_cast<int>(hole.ide);
    // A hole whose ide is not a whole number matches no card and draws nothing.
    if (ide != hole.ide || ide < first || ide > last) return;
    for (int k = poker_card_glows_this_frame(game, ide); k > 0; --k) brillando(game, hole, c);
}

}  // namespace

int poker_card_glows(const globals& g, int ide) {
    const poker_card* card = poker_card_of(ide);
    if (!card) return 0;
    if (card->is_joker) return g.joker == 0 ? 1 : 0;
    if (poker_card_flag(g, card->suit, card->rank) == 1) return 0;
    int glows = straight_glows(g, card->rank);
    // One glow at most, whether one or three other suits hold the rank.
    bool pair = false;
    for (int suit = 1; suit <= 4; ++suit)
        if (suit != card->suit && poker_card_flag(g, suit, card->rank) == 1) pair = true;
    if (pair) ++glows;
    // Exactly four of the suit, the card that would make five; a suit already at five or more adds
    // nothing. With the joker held, any missing card gets this glow, still just once.
    if (g.color[card->suit] == 4 || g.joker == 1) ++glows;
    return glows;
}

int poker_card_glows_this_frame(pinball_game& game, int ide) {
    if (ide < 1 || ide > 53) return 0;
    poker_glow_cache& cache = game.g.glow_cache;
    if (cache.frame != game.frame()) {
        cache.frame = game.frame();
        // Everything the glows read, as bits: whatever wrote the card state (a catch, a reset, a
        // loaded game), glows worked out from another state are never shown.
        const globals& g = game.g;
        const std::uint64_t held = poker_held_cards(g);
        // Bits 0..12 are the rank flags, 13..16 the suits at four, 17 and 18 the joker at 0 and at
        // 1. Whatever else poker_card_glows comes to read needs a bit here, or old glows would
        // stay on show.
        std::uint32_t others = 0;
        for (int r = 1; r <= 13; ++r)
            if (g.numero[static_cast<std::size_t>(r)] == 1) others |= 1u << (r - 1);
        for (int s = 1; s <= 4; ++s)
            if (g.color[static_cast<std::size_t>(s)] == 4) others |= 1u << (12 + s);
        if (g.joker == 0) others |= 1u << 17;
        if (g.joker == 1) others |= 1u << 18;
        if (!cache.valid || held != cache.held || others != cache.others) {
            cache.valid = true;
            cache.held = held;
            cache.others = others;
            ++cache.workings;
            for (int id = 1; id <= 53; ++id) cache.glows[static_cast<std::size_t>(id)] = poker_card_glows(g, id);
        }
    }
    return cache.glows[static_cast<std::size_t>(ide)];
}

void poker_card_hints(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 1, 53); }

void brillando(pinball_game& game, hueco& hole, engine::canvas& c) {
    // The angle stays in the hole between frames, so a card with two glows is drawn at two angles
    // and turns 6 degrees a frame.
    hole.rot_feik += 3;
    c.sprite(hole_sprite(game.g.mesa), 1, hole.x, hole.y, 1, 1, hole.rot_feik, engine::c_white, 1);
}

// The seven blocks meet without overlap, so a hole that calls them all is served once; calling
// poker_card_hints as well would double its glows.
void poker_1_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 1, 8); }
void poker_2_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 9, 15); }
void poker_3_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 16, 23); }
void poker_4_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 24, 30); }
void poker_5_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 31, 38); }
void poker_6_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 39, 45); }
void poker_7_7(pinball_game& game, hueco& hole, engine::canvas& c) { card_block(game, hole, c, 46, 53); }
