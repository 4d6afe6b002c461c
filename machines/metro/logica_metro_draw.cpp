// How a route panel shows itself: on a plate of its own line colour, the multiplier in green and
// the stations of its route one under the other on the line, white until visited, then yellow.
#include <array>
#include <cmath>
#include <string>

#include "core/game.h"
#include "engine/paint.h"
#include "machines/metro/logica_metro.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"
#include "tables/lamp_art.h"

namespace {

using engine::image;
using engine::rgb;
using engine::rgba;
using engine::shade;

// What one level's plate needs: the key compared with a panel's moding, the title, the number of
// roundels and the line's colour.
struct level_look {
    std::string_view key;
    std::string_view title;
    int stations;
    rgba line;
};
// The order here is the sprite's frame order, as plate_frame returns the index of the matching
// key. The station counts fix how many roundels are painted, while the numbers come from the route
// tables, so the two have to agree in length.
constexpr std::array<level_look, 4> looks = {{
    {"facil", "FÁCIL", 2, rgb(30, 200, 90)},
    {"medio", "MEDIO", 3, rgb(50, 140, 255)},
    {"dificil", "DIFÍCIL", 4, rgb(255, 140, 20)},
    {"loco", "LOCO", 5, rgb(240, 40, 50)},
}};

// The plate in sprite pixels; its origin is the panel's position (the multiplier's line).
using metro::plate_w;
// The space above the multiplier's line and the space below the last station.
constexpr double head = 84, foot = 40;
// Sized for the longest line, 84 + 5 * 70 + 40 = 474, because the four frames share one sprite
// size.
constexpr int plate_h = static_cast<int>(head + 5 * metro::station_step + foot);
// Station numbers stand a little left of the panel's x (8 pixels for two digits, 2 for one).
constexpr double line_dx = -5, roundel_r = 27;

// Paints one frame from back to front: panel, title band, badge, line, roundels. The numbers are
// left out, since they change with the route set and are drawn live over the plate.
void paint_plate(image& im, const level_look& l) {
    const double cx = plate_w / 2, top = 2;
    // Shorter lines get a shorter plate within the same frame: two stations end at 84 + 140 + 40 -
    // 10 = 254, five at 464.
    const double bottom = head + l.stations * metro::station_step + foot - 10;
    tables::kit::bevel_panel(im, 3, top, plate_w - 6, bottom - top, 14, rgb(22, 26, 38), rgb(200, 205, 215), 4);
    // Title band in the line's colour, as wide as the plate's frame allows.
    im.fill_round_rect(7, top + 5, plate_w - 14, 38, 9, l.line);
    im.stroke_round_rect(7, top + 5, plate_w - 14, 38, 9, 2, shade(l.line, 0.55));
    im.text(cx, top + 24, l.title, tables::board_font, metro::title_size, rgb(255, 255, 255), 1, 1, 2.5,
            shade(l.line, 0.35));
    // The multiplier's badge.
    const double my = head - 1;
    im.fill_round_rect(12, my - 22, plate_w - 24, 44, 10, rgb(6, 24, 10));
    im.stroke_round_rect(12, my - 22, plate_w - 24, 44, 10, 2, rgb(60, 200, 90));
    im.text(24, my, "x", tables::board_font, metro::title_size, rgb(120, 230, 140), 1, 1);
    // The line through its stations, and a roundel for each.
    const double x = cx + line_dx;
    // A wide dark stroke under a narrow bright one leaves a 3 pixel edge on each side. Both begin
    // at my + 24, just below the badge, and end at the last roundel's centre, where the roundel
    // hides the tip.
    im.line(x, my + 24, x, my + l.stations * metro::station_step, 12, shade(l.line, 0.75));
    im.line(x, my + 24, x, my + l.stations * metro::station_step, 6, l.line);
    // Starts at 1 because the first station stands a full step below the multiplier: y is 153 for
    // the first and 433 for the fifth.
    for (int i = 1; i <= l.stations; ++i) {
        const double y = my + i * metro::station_step;
        im.fill_circle(x, y, roundel_r, l.line);
        // The dark disc is 5 pixels smaller in radius, leaving a ring in the line's colour.
        im.fill_circle(x, y, roundel_r - 5, rgb(16, 18, 28));
    }
}

// The constant exists so that the sprite is registered during static initialisation. The origin is
// half the width across and head down, so drawing at the panel's position puts the multiplier's
// line there.
const bool registered = [] {
    engine::sprite_def d = art::sprite("s_logica_metro", static_cast<int>(plate_w), plate_h, plate_w / 2, head,
                                       static_cast<int>(looks.size()), tg::fx);
    d.paint = [](image& im, int f) { paint_plate(im, looks[static_cast<std::size_t>(f) % looks.size()]); };
    engine::register_sprite(std::move(d));
    return true;
}();

// Returns -1 for an unknown level, which the caller tests before it draws a plate.
int plate_frame(std::string_view level) {
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i].key == level) return static_cast<int>(i);
    return -1;
}

constexpr double text_scale = 0.8;

}  // namespace

// The views refer to string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> metro::plate_titles() {
    std::vector<std::string_view> v;
    for (const level_look& l : looks) v.push_back(l.title);
    return v;
}

// Draws the plate first and the texts over it, using the same route lookup as the payout, so the
// stations listed are the ones that pay.
void metro_dibujos_generic(pinball_game& game, logica_metro& panel, engine::canvas& c, std::string_view level,
                           double multiplier, const std::vector<std::vector<int>>& table, double count) {
    if (panel.moding != level) return;
    const auto& g = game.g;
    // Without the sprite or a matching frame only the plate is skipped; the texts are still drawn.
    if (const engine::sprite_def* plate = engine::find_sprite("s_logica_metro"); plate && plate_frame(level) >= 0)
        c.sprite(plate, plate_frame(level), panel.x, panel.y);
    const double line_y = panel.y - 1;
    c.text(panel.x - 2, line_y, engine::num_text(multiplier), text_scale, text_scale, 0, engine::c_lime, 1);
    const std::vector<int>* route = metro::current_route(table, count, g.estilometro);
    // With no route for the current set, the plate shows just its multiplier.
    if (!route) return;
    for (std::size_t i = 0; i < route->size(); ++i) {
        const int s = (*route)[i];
        const double sx = panel.x - (s >= 10 ? 8 : 2);
        // With the panel at y 200, line_y is 199 and the stations fall at 269, 339 and so on, on
        // the roundels' centres.
        const double sy = line_y + metro::station_step * static_cast<double>(i + 1);
        // Anything but 0 is yellow, so a station stays lit after its payout has changed it from 1
        // to 2.
        const int colour = g.idmetro[static_cast<std::size_t>(s)] == 0 ? engine::c_white : engine::c_yellow;
        c.text(sx, sy, std::to_string(s), text_scale, text_scale, 0, colour, 1);
    }
}

// The payout takes this level's multiplier from the constant; setup stores that same 2 in
// valor_easy.
void dibujos_facil_metro(pinball_game& game, logica_metro& panel, engine::canvas& c) {
    metro_dibujos_generic(game, panel, c, "facil", panel.valor_easy, game.g.metro_facil, game.g.metro_facil_count);
}
void dibujos_medio_metro(pinball_game& game, logica_metro& panel, engine::canvas& c) {
    metro_dibujos_generic(game, panel, c, "medio", panel.valor_medio, game.g.metro_medio, game.g.metro_medio_count);
}
void dibujos_dificil_metro(pinball_game& game, logica_metro& panel, engine::canvas& c) {
    metro_dibujos_generic(game, panel, c, "dificil", panel.valor_dificil, game.g.metro_dificil,
                          game.g.metro_dificil_count);
}
void dibujos_loco_metro(pinball_game& game, logica_metro& panel, engine::canvas& c) {
    metro_dibujos_generic(game, panel, c, "loco", panel.valor_loco, game.g.metro_loco, game.g.metro_loco_count);
}

void logica_metro::on_draw(engine::canvas& c) {
    auto& gm = game();
    // The font, alignment and colour are set once for the four calls, of which only the one for
    // the panel's own level draws. The saved state is put back at the end so that later drawing is
    // not affected.
    const engine::draw_state saved = c.state;
    c.state.font = "Digits_peque";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.state.color = engine::c_lime;
    dibujos_facil_metro(gm, *this, c);
    dibujos_medio_metro(gm, *this, c);
    dibujos_dificil_metro(gm, *this, c);
    dibujos_loco_metro(gm, *this, c);
    c.state = saved;
}
