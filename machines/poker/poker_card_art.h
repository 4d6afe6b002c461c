#pragma once
// Card faces of the Poker table, painted by code: the rank in a corner and the suit big below
// it (the ten written "10", red hearts and diamonds, black spades and clubs), the joker as a
// jester's star. The same painter makes the lit lamp, the dark face that the table shows under
// a lamp and the small tag beside every card hole.
#include <string_view>

#include "engine/paint.h"
#include "tables/lamp_art.h"

enum class card_look {
    lit,    // a held card on the lamp board: bright, with a gold glow
    dark,   // the table's art under a lamp: the card readable, dimmed
    tag,    // the small card beside a card hole
};

// Paints the card of `id` (1..53) into the box (x, y, w, h) of `img`; an id outside 1..53 paints
// a plain card back.
void paint_poker_card(engine::image& img, double x, double y, double w, double h, int id, card_look look);

// Size of a lamp of the card board and of a hole's tag, in room pixels.
inline constexpr double poker_lamp_w = 70, poker_lamp_h = 100;
inline constexpr double poker_tag_w = 60, poker_tag_h = 80;
// Where a hole's tag stands: its centre this far above the hole's centre.
inline constexpr double poker_tag_rise = 90;

// The card faces' type, and the size a face's rank (or the joker's "JK") is painted at on a
// card `h` high: at least 12 px in the phone's window, with the 1500 x 3500 room fitted into it.
inline constexpr std::string_view poker_card_font = "naipes";
inline constexpr double poker_legible_text = tables::legible_size(1500, 3500);
double poker_rank_size(double h, std::string_view rank);
