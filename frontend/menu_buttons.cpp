/*
 * Puts every level-menu button through one path: on_create calls setup for the sprite and its two
 * scales, press events move the target scale, and a release reaches the button's own act() only
 * past the tests in on_released. Drawing then brings the drawn scale to that target. The sprite
 * frame doubles as data, since act() in the two-function buttons branches on it. What act() does
 * lands in the shared game state, a dialog, the ranking overlay or an opened page.
 */
#include "frontend/menu_buttons.h"

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/input_guard.h"
#include "core/modals.h"
#include "frontend/levels.h"
#include "frontend/online/ranking.h"

ENGINE_REGISTER_OBJECT(cambianombre)
ENGINE_REGISTER_OBJECT(deco_02)
ENGINE_REGISTER_OBJECT(deco_03)
ENGINE_REGISTER_OBJECT(deco_05)
ENGINE_REGISTER_OBJECT(deco_07)
ENGINE_REGISTER_OBJECT(mute_menu)
ENGINE_REGISTER_OBJECT(objfps)

namespace {
constexpr double chart_x = 1205, chart_y = 50;
}  // namespace

// ---------------------------------------------------------------- shared

void menu_button::setup(const char* sprite, double rest, double held, bool eases_scale) {
    set_sprite(sprite);
    // A running animation would change image_index, and with it the answer of function().
    image_speed = 0;
    press.init(rest, held);
    eases = eases_scale;
    image_xscale = image_yscale = rest;  // the touch area is the button as drawn at rest
}

void menu_button::on_released() {
    if (scr_any_modal_open() || ranking_shown(game())) return;
    act();
}

void menu_button::on_draw(engine::canvas& c) {
    // An easing button moves one step per draw: deco_02 held goes from 0.7 to 0.73, then 0.751,
    // towards 0.8. The others jump straight to the target, which is also stored in drawn so that
    // fields() reports the scale on screen.
    const double s = eases ? press.ease() : (press.drawn = press.target);
    c.sprite(sprite_index, image_index, x, y, s, s, image_angle, image_blend, image_alpha);
}

void menu_button::fields(engine::field_visitor& v) {
    v.num("escala", press.drawn);
    v.num("escala_objetivo", press.target);
}

// ---------------------------------------------------------------- the buttons

void cambianombre::on_create() { setup("s_cambianombre", 1, 1, false); }

void cambianombre::act() {
    auto& gm = game();
    // A player without a name yet gets an empty box. Nothing is renamed here; this only opens the
    // dialog.
    open_modal_input("Cambia tu nombre", gm.g.name.value_or(""), "global.name", 16, 1, id);
}

void deco_02::on_create() { setup("s_deco_02", 0.7, 0.8, true); }

void deco_02::act() {
    auto& s = game().settings;
    if (function() == 0)
        open_modal_confirm("Seguir a Zorvexa 2?", "url_open", s.social_url_1);
    else
        open_modal_confirm("Seguir a Zorvexa Virtual?", "url_open", s.social_url_2);
}

void deco_03::on_create() { setup("s_deco_03", 1, 1.1, true); }

void deco_03::act() {
    auto& gm = game();
    gm.g.tipo_menu = 1;
    open_ranking(gm);
}

void deco_05::on_create() {
    const double speed = image_speed;  // the room that places it stops its animation
    setup("s_deco_05", 1, 1.1, false);
    // Must follow setup(), which has just set the speed to 0.
    image_speed = speed;
}

void deco_05::act() {
    auto& gm = game();
    if (function() == 0) {
        // The coins are offered only when a rewarded video is already loaded. Nothing here asks
        // for one; menu_room_start does that on entering Menu.
        if (gm.ads().is_loaded(engine::ad_kind::rewarded))
            open_modal_reward("+1,000 MONEDAS", "Mira un video y suma 1,000 a tu saldo", "reset_saldo");
        else
            open_modal_reward("VIDEO NO DISPONIBLE", "Intenta de nuevo en unos minutos", "");
    } else {
        open_modal_confirm("Salir del juego?", "salir_juego");
    }
}

void deco_07::on_create() { setup("s_deco_07", 1, 1.1, true); }

void deco_07::act() {
    auto& gm = game();
    if (function() == 0) {
        // Leaves before tipo_menu is set or the chart is created, so being offline changes nothing
        // behind the dialog.
        if (!gm.network_available()) {
            open_modal_reward("SIN INTERNET", "Revisa tu conexion a internet", "");
            return;
        }
        gm.g.tipo_menu = 1;
        gm.create<niveles>(chart_x, chart_y, niveles::chart_depth);
        open_ranking(gm);
    } else if (function() == 1) {
        gm.open_url(gm.settings.group_url);
    }
}

void menu_sound_toggle(pinball_game& game) {
    auto& g = game.g;
    // Each gain flips on its own value: 0.5 and 0 become 0 and 0.5, not both off. Any other level,
    // say 0.8, goes to 0 and comes back as 0.5.
    g.master_audiog = g.master_audiog == 0 ? 0.5 : 0;
    g.master_audio = g.master_audio == 0 ? 0.5 : 0;
    game.audio.set_master_gain(g.master_audio);
}

void mute_menu::on_create() { setup("s_mute_menu", 0.95, 1, true); }

void mute_menu::act() { menu_sound_toggle(game()); }

void mute_menu::on_draw(engine::canvas& c) {
    menu_button::on_draw(c);
    // The frame stays 0; a slash over the speaker says the sound is off.
    if (game().g.master_audiog != 0) return;
    // Reads the scale the base on_draw has just eased; calling ease() again would move it twice in
    // one frame. At scale 1 the slash runs from (x-40, y-50) to (x+40, y+30).
    const double s = press.drawn, r = 40 * s;
    // Drawn first and wider, so 2.5 units of dark edge show on both sides of the red line.
    c.line(x - r, y - r - 10 * s, x + r, y + r - 10 * s, 12 * s, engine::make_color_rgb(40, 0, 0), 1);
    c.line(x - r, y - r - 10 * s, x + r, y + r - 10 * s, 7 * s, engine::make_color_rgb(235, 40, 40), 1);
}

void objfps::on_create() { setup("s_objfps", 0.95, 1, true); }

void objfps::act() {
    auto& gm = game();
    gm.open_url(gm.settings.store_url);
}
