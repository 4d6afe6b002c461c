// The PAC table's painted pieces: maze blue, dot yellow, ghost colours. The entrances with their
// five pictures, the level lamps, the jackpot lamp, the streak lamps, and the board the chase
// light draws under them (the dark sockets and the titles).
#include <string>

#include "core/game.h"
#include "machines/pac/pac_pieces.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"

namespace {

using engine::image;
using engine::rgb;
using engine::rgba;
using engine::shade;
namespace kit = tables::kit;

// The colours stand above the registration at the end of the file, so they are initialised before
// a painter can run. ghost_colours is indexed by level less one.
const rgba maze = rgb(40, 70, 255), dot = rgb(255, 220, 40), navy = rgb(8, 10, 40);
const rgba ghost_colours[5] = {rgb(255, 40, 40), rgb(255, 150, 220), rgb(40, 230, 255), rgb(255, 170, 40),
                               rgb(120, 255, 120)};

// ---- the entrance, 70 x 70: 0 dark, 1 lit, 2 hit, 3 jackpot, 4 the jingle's extra picture
void paint_entrance(image& im, int f) {
    const double c = 35;
    // The rim colour tells the state at a glance, and frames with no case of their own take the
    // last one. The same colour, darkened, tints the glow below, except in the dark picture, which
    // has a fixed one.
    const rgba rim = f == pac::dark ? shade(maze, 0.6) : f == pac::lit ? dot : f == pac::hit ? rgb(80, 255, 120)
                   : f == pac::jackpot ? rgb(255, 120, 30) : rgb(120, 140, 255);
    im.fill_round_rect(0, 0, 70, 70, 14, navy);
    im.radial_gradient(c, 40, 30, rgb(0, 0, 0), f == pac::dark ? rgb(20, 24, 70) : shade(rim, 0.35));
    im.stroke_round_rect(2, 2, 66, 66, 13, 5, rim);
    switch (f) {
        case pac::dark:
            im.fill_circle(c, c - 4, 5, rgb(120, 110, 70));
            break;
        case pac::lit:
            // The translucent disc goes first and shows as a halo 5 pixels wide around the solid
            // dot.
            im.fill_circle(c, c - 4, 14, rgb(255, 240, 150, 90));
            im.fill_circle(c, c - 4, 9, dot);
            break;
        case pac::hit:
            kit::chomper(im, c, c - 4, 21, 50, 0, dot);
            break;
        case pac::jackpot:
            kit::cherries(im, c, c - 4, 32);
            break;
        default:
            kit::ghost(im, c, c - 4, 36, rgb(40, 60, 255));
            break;
    }
}

// ---- a level lamp, 104 x 84; frames 0..4 lit, 5..9 the same dark (the board draws those)
constexpr int tile_w = 128, tile_h = 100;
// One frame number holds both level and state: frame 7 is 7 % 5 + 1 = level 3, dark, with the
// label x6. The order of the frames must stay as it is, because luz_paco and the board compute
// them the same way.
void paint_level(image& im, int f) {
    const int level = f % 5 + 1;
    const bool lit = f < 5;
    const rgba g = ghost_colours[level - 1];
    im.fill_round_rect(2, 2, tile_w - 4, tile_h - 4, 14, lit ? shade(g, 0.35) : rgb(10, 12, 34));
    im.stroke_round_rect(3, 3, tile_w - 6, tile_h - 6, 13, lit ? 4 : 2, lit ? g : shade(maze, 0.55));
    kit::ghost(im, 34, 40, 42, lit ? g : shade(g, 0.3));
    im.text(92, 36, std::to_string(level), "Monster", 40, lit ? rgb(255, 255, 255) : rgb(120, 126, 170), 1, 1, 2,
            rgb(0, 0, 0));
    im.text(tile_w / 2.0, 80, "x" + std::to_string(2 * level), "Monster", 30, lit ? dot : rgb(150, 146, 110), 1, 1, 2,
            rgb(0, 0, 0));
}

// ---- the jackpot lamp, 150 x 84; frame 0 lit, 1 dark
constexpr int jack_w = 180;
// The height is tile_h, shared with the level lamps, so changing it resizes both kinds.
void paint_jackpot(image& im, int f) {
    const bool lit = f == 0;
    im.fill_round_rect(2, 2, jack_w - 4, tile_h - 4, 16, lit ? rgb(120, 40, 0) : rgb(14, 10, 20));
    im.stroke_round_rect(3, 3, jack_w - 6, tile_h - 6, 15, lit ? 5 : 2, lit ? rgb(255, 160, 30) : rgb(90, 60, 30));
    kit::cherries(im, 28, 52, lit ? 38 : 32);
    // The cherries have no dark version, so a nearly opaque disc over them dims the picture.
    if (!lit) im.fill_circle(28, 52, 22, rgb(14, 10, 20, 170));
    im.text(112, 32, "JACKPOT", "Monster", 27, lit ? rgb(255, 255, 255) : rgb(160, 146, 130), 1, 1, 2, rgb(0, 0, 0));
    im.text(112, 68, "x999", "Monster", 32, lit ? dot : rgb(160, 146, 100), 1, 1, 2, rgb(0, 0, 0));
}

// ---- a streak lamp, 70 x 70: pac-man eating; frames 0..4 lit (bigger mouth each), 5..9 dark
constexpr int streak_size = 84;
// Frames of one state differ only in their digit; the mouth setting is 40 in all ten.
void paint_streak(image& im, int f) {
    const bool lit = f < 5;
    const double c = streak_size / 2.0;
    // Only a lit lamp gets this disc of radius 41. The one painted over it has radius 37, so a
    // glow 4 pixels wide remains.
    if (lit) im.fill_circle(c, c, c - 1, rgb(255, 220, 40, 60));
    im.fill_circle(c, c, c - 5, lit ? rgb(70, 55, 0) : rgb(8, 10, 28));
    im.stroke_circle(c, c, c - 5, 3, lit ? dot : shade(maze, 0.45));
    kit::chomper(im, c, c, c - 14, 40, 0, lit ? dot : rgb(45, 42, 30));
    im.text(c - 4, c - 12, std::to_string(f % 5 + 1), "Monster", 28, lit ? rgb(30, 15, 0) : rgb(140, 140, 170), 1, 1);
}

// These names are the ones the pieces and the board look up, and the frame counts must cover the
// frames they pick. Origins are at the middle, so a piece's position is its centre. The entrance
// alone has a mask, since balls touch it; the lamps are only looked at.
const bool registered = [] {
    engine::register_sprite(art::sprite("sentrada_paco", 70, 70, 35, 35, 5, tg::mesas, engine::mask_shape::rect,
                                        paint_entrance));
    engine::register_sprite(art::sprite("s_luz_paco", tile_w, tile_h, tile_w / 2.0, tile_h / 2.0, 10, tg::fx,
                                        engine::mask_shape::none, paint_level));
    engine::register_sprite(art::sprite("s_luz_pinball_v3", jack_w, tile_h, jack_w / 2.0, tile_h / 2.0, 2, tg::fx,
                                        engine::mask_shape::none, paint_jackpot));
    engine::register_sprite(art::sprite("s_luz_acumulado_paco", streak_size, streak_size, streak_size / 2.0, streak_size / 2.0, 10, tg::fx, engine::mask_shape::none,
                                        paint_streak));
    return true;
}();

}  // namespace

// The board under the lamps: every lamp's dark socket where it stands, and the two titles.
void control_pacos::on_draw(engine::canvas& c) {
    auto& gm = game();
    // Font and alignment are changed below, so the canvas state is kept here and put back at the
    // end; otherwise later drawing would inherit them.
    const engine::draw_state saved = c.state;
    c.state.font = "Monster";
    c.state.h = engine::halign::left;
    c.state.v = engine::valign::middle;
    // Each sprite is checked before use, so one that is not found costs only its own sockets and
    // the titles are still placed.
    const engine::sprite_def* level = engine::find_sprite("s_luz_paco");
    const engine::sprite_def* jackpot = engine::find_sprite("s_luz_pinball_v3");
    const engine::sprite_def* streak = engine::find_sprite("s_luz_acumulado_paco");
    // The value 1e9 means that no lamp has been seen yet. It gives way to the leftmost lamp's
    // position, and a title whose row has no lamps is left out.
    double level_x = 1e9, level_y = 0, streak_x = 1e9, streak_y = 0;
    // The loop does not ask whether a lamp is visible, so its socket stays on the board while the
    // lamp itself is hidden.
    for (luz_paco* l : gm.each<luz_paco>()) {
        // Lamp 6 is the jackpot. It is skipped before the leftmost search so that it cannot pull
        // the level title towards itself.
        if (l->luz_interna == 6) {
            if (jackpot) c.sprite(jackpot, 1, l->x, l->y);
            continue;
        }
        // Lamps 1 to 5 map to the dark frames 5 to 9: lamp 1 gives 5 + 5 % 5 = 5 and lamp 5 gives
        // 5 + 9 % 5 = 9.
        if (level) c.sprite(level, 5 + (static_cast<int>(l->luz_interna) + 4) % 5, l->x, l->y);
        if (l->x < level_x) level_x = l->x, level_y = l->y;
    }
    for (luz_acumulado_paco* l : gm.each<luz_acumulado_paco>()) {
        if (streak) c.sprite(streak, 5 + (static_cast<int>(l->luz_interna) + 4) % 5, l->x, l->y);
        if (l->x < streak_x) streak_x = l->x, streak_y = l->y;
    }
    // The title hangs from the leftmost lamp: 74 up is half a tile, 50, plus 24 of clearance.
    if (level_x < 1e9) c.text(level_x - 60, level_y - 74, "NIVEL   (premio x racha)", 1, 1, 0, engine::c_yellow, 1);
    if (streak_x < 1e9) c.text(streak_x - 42, streak_y - 62, "RACHA", 1, 1, 0, engine::c_yellow, 1);
    c.state = saved;
}
