#pragma once
// Poker card hints: an empty card hole whose card is not held glows once for every way that
// catching it would make or improve a hand (each straight it would complete, a pair, a flush
// or the joker), and the joker's hole glows while the joker is not held. Each glow turns the
// hole's highlight on by 3 degrees and draws the glow frame at the new angle. The hole's drawing
// calls all seven; each acts only on its own block of card ids.
#include "engine/canvas.h"

class pinball_game;
class hueco;
struct globals;

// How many glows the card `ide` shows with the current card state (0 for an id outside 1..53).
int poker_card_glows(const globals& g, int ide);
// The same as the holes ask for it: all 53 worked out again only when the card state differs
// from the one they were worked out from (looked at once a frame, and at once after a card is
// marked or the cards are reset), otherwise read.
int poker_card_glows_this_frame(pinball_game& game, int ide);

// One glow on the calling hole.
void brillando(pinball_game& game, hueco& hole, engine::canvas& c);

// The glows of the calling hole's card, whichever block it is in: the seven below in one call.
void poker_card_hints(pinball_game& game, hueco& hole, engine::canvas& c);

void poker_1_7(pinball_game& game, hueco& hole, engine::canvas& c);  // card ids 1..8
void poker_2_7(pinball_game& game, hueco& hole, engine::canvas& c);  // 9..15
void poker_3_7(pinball_game& game, hueco& hole, engine::canvas& c);  // 16..23
void poker_4_7(pinball_game& game, hueco& hole, engine::canvas& c);  // 24..30, the joker included
void poker_5_7(pinball_game& game, hueco& hole, engine::canvas& c);  // 31..38
void poker_6_7(pinball_game& game, hueco& hole, engine::canvas& c);  // 39..45
void poker_7_7(pinball_game& game, hueco& hole, engine::canvas& c);  // 46..53
