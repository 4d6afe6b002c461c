#pragma once
// The lamps' pictures, painted by code in each machine's colours: lit bulbs (one frame per line
// colour, shaped by the machine: hearts on Cute, stars on Rock...), lit number discs, Alien's
// run plates, Payaso's multiplier reels, the prize-lamp board's strip (on Alien the board takes
// the holes' number labels `stablero_18`), and the legend of every room (the glass boards with
// the unlit sockets, badges, numbers and payouts that the lamps light up over).
#include <string_view>

#include "engine/paint.h"
#include "tables/lamp_layout.h"

namespace tables {

// The colour of a palette index of the lamp layout (a line's colour).
engine::rgba lamp_colour(int index);

// The smallest text a player must read on the boards, in room pixels: 12 px in the phone's
// 540-pixel-wide window.
inline constexpr double legible_text = 1200.0 / 540.0 * 12;
// The same for a room of any size, fitted whole into the 540 x 1229 window.
constexpr double legible_size(double room_w, double room_h) {
    return 12 / (540 / room_w < 1229 / room_h ? 540 / room_w : 1229 / room_h);
}
// The boards' own type (a condensed bold face, so long names still fit at that size), and the
// width a text takes in it at a size in sprite pixels.
inline constexpr std::string_view board_font = "luces";
double board_text_width(std::string_view s, double size);

// The height a legend mark's text is drawn at (0: the mark has none).
double legend_text_size(const lamp_room& r, const legend_mark& m);
// The height of a lit number's digits in the room's lamp picture, at zoom 1 and scale 1.
double lit_number_size(const lamp_room& r, int n);

// Paints a room's legend into `img` (room coordinates offset by the legend's top left); for
// tools and tests. Does nothing for a room without lamps.
void paint_legend(std::string_view room, engine::image& img);

}  // namespace tables
