#pragma once
// Where each machine room's lamps stand, as a player reads a bingo-pinball table: on dark glass
// boards in the band between the title and the first pins, one row per prize line with the
// line's badge on the left and its payout on the right, the number lamps on a board of their
// numbers, Rock's jackpots and Carnaval's wheel groups as rows of their own, Alien's runs as
// plates. The same data places the pieces in the room files (build/lamp_rooms writes them) and
// paints the legend under the lamps (the unlit sockets, badges, numbers and payouts), so the two
// never disagree.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/lamp_rules.h"

namespace tables {

// One placed piece of the lamp layout.
struct lamp_piece {
    std::string object;  // "luz_pinball_v2", "numero_detect", "panel_luces", "azar"
    std::string field;   // the selector ("l", "n", "r", "c", "nim", "idexd"); "" for none
    int id = 0;
    double x = 0, y = 0;
    std::string sprite;
    int frame = 0;
    double scale = 1;
    double depth = 0;
};

// What the legend paints under the lamps, in room coordinates.
enum class mark_kind {
    board,   // a glass board: x, y top left, w, h; text its title
    socket,  // an unlit bulb at x, y (radius w), ring in palette colour `colour`
    badge,   // the line's badge centred at x, y, width w, height h, in palette colour `colour`
    cell,    // an unlit number at x, y (radius w): text the number
    text,    // text at x, y (size h, align 0 left, 1 centre, 2 right)
    pill,    // an unlit run plate centred at x, y, w x h, text its label
};
struct legend_mark {
    mark_kind kind;
    double x = 0, y = 0, w = 0, h = 0;
    int colour = 0;
    std::string text;
    int align = 1;
    double room_for_text = 0;  // a board's title: the width it may take (0: any)
};

struct lamp_room {
    std::string room;
    std::string theme;  // picks the lamps' pictures (tables/lamp_art.cpp)
    double zoom = 1;    // the size of the boards and lamps (the sprites are painted at it)
    std::vector<lamp_piece> pieces;
    std::vector<legend_mark> legend;
    double left = 0, top = 0, right = 0, bottom = 0;  // the legend's extent
    lamp_ladder line_lamps;  // the ladder its `l` lamps follow when not the general one
};

// A room's lamps, registered by its machine's folder (built with tables/lamp_builder.h); a
// second layout for one room is refused (it throws).
void register_lamp_room(lamp_room r);
struct lamp_room_registrar {
    explicit lamp_room_registrar(lamp_room r) { register_lamp_room(std::move(r)); }
};
// Calls `fn` for every room registered so far, then for each one registered later.
void for_each_lamp_room(std::function<void(const lamp_room&)> fn);

// The rooms with lamps, by increasing machine number (every machine room but PAC and Poker).
const std::vector<lamp_room>& lamp_rooms();
const lamp_room* find_lamp_room(std::string_view room);

// Sizes shared by the layout and the art, at zoom 1.
// A room's lamps are one strip "s_luz_<room>" painted at the room's zoom: frames 0..15 the lit
// bulbs in the line colours, frames 16..33 the lit numbers 0..17.
inline constexpr double lamp_pitch = 46;     // between the lamps of a row
inline constexpr double bulb_radius = 17;    // a lamp's lit body
inline constexpr double lamp_sprite = 64;    // a frame of the strip, glow included
inline constexpr double number_radius = 23;
inline constexpr int number_frame(int n) { return 16 + n; }
inline constexpr double pill_w = 300, pill_h = 40;  // Alien's run plates, "s_luz_racha"
// The objects the lamp layout owns in the room files.
inline constexpr std::string_view lamp_objects[] = {"luz_pinball_v2", "numero_detect", "panel_luces", "azar"};

}  // namespace tables
