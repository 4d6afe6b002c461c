#pragma once
// The lamps' pictures, painted by code in each machine's colours: lit bulbs (one frame per line
// colour, shaped by the machine: hearts on Cute, stars on Rock...), lit number discs, Alien's
// run plates, Payaso's multiplier reels, the prize-lamp board's strip (on Alien the board takes
// the holes' number labels `stablero_18`), and the legend of every room (the glass boards with
// the unlit sockets, badges, numbers and payouts that the lamps light up over).
#include <string_view>

#include "engine/paint.h"

namespace tables {

// The colour of a palette index of the lamp layout (a line's colour).
engine::rgba lamp_colour(int index);

// Paints a room's legend into `img` (room coordinates offset by the legend's top left); for
// tools and tests. Does nothing for a room without lamps.
void paint_legend(std::string_view room, engine::image& img);

}  // namespace tables
