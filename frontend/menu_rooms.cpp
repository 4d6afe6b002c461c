/*
 * Runs when one of the three front rooms starts, and moves the player between the main menu and
 * the shop. Registrars tie a function to each room name; all three restart the music and bring up
 * the banner, and Menu also resets the selector's touch state, asks for a rewarded video and
 * enters the daily bonus. The state they share lives in game.g, so it carries over from room to
 * room.
 */
#include "frontend/menu_rooms.h"

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/input_guard.h"
#include "core/loading.h"
#include "frontend/daily_bonus.h"

ENGINE_REGISTER_OBJECT(Botones_2_alv)

namespace front {

bool pointer_down(engine::runtime& rt) { return rt.input.ptr.held; }
bool pointer_pressed(engine::runtime& rt) { return rt.input.ptr.pressed; }

void restart_music(pinball_game& game) {
    auto& g = game.g;
    g.mesa = 1;  // table code still running in a menu behaves as on machine 1
    // Has to come before play(), or it would silence the new track as well.
    game.audio.stop_all();
    g.cancion = static_cast<double>(game.rng.irandom(9));
    game.audio.play(engine::find_sound_number(static_cast<int>(g.cancion)), 1, true);
}

void show_banner(pinball_game& game) {
    auto& g = game.g;
    // An unset flag counts as false, so the first front room entered creates the banner; later
    // ones find it true and only show it.
    if (!g.banner_visible.value_or(false)) {
        game.ads().banner_create(6, true);
        g.banner_visible = true;
    } else {
        game.ads().banner_show();
    }
}

}  // namespace front

void menu_room_start(pinball_game& game) {
    auto& g = game.g;
    front::restart_music(game);
    game.push_init();
    // A finger still down from the room before is not a new press, and the selector's wait is
    // already over.
    g._sel_touch_prev = true;
    g._sel_touch_consumed = false;
    // Dated one second back: at 5000 ms this stores 4000, and early in a run it may be negative.
    g._last_seleccion_time = game.clock.running_ms() - 1000;
    front::show_banner(game);
    // Asked for on entry so that a video can be ready by the time deco_05 offers its coins.
    if (!game.ads().is_loaded(engine::ad_kind::rewarded)) scr_admob_request_load(game, "rewarded");
    obj_daily_bonus::enter_room(game);
}

void seleccion_room_start(pinball_game& game) {
    front::restart_music(game);
    front::show_banner(game);
}

void tienda_room_start(pinball_game& game) {
    front::restart_music(game);
    front::show_banner(game);
}

namespace {
// These are built during static initialisation, but game() is called inside the lambda, so it is
// not needed until the room starts.
const engine::room_code_registrar menu_code{"Menu", [](engine::runtime&) { menu_room_start(game()); }};
const engine::room_code_registrar seleccion_code{"Seleccion", [](engine::runtime&) { seleccion_room_start(game()); }};
const engine::room_code_registrar tienda_code{"Tienda", [](engine::runtime&) { tienda_room_start(game()); }};
}  // namespace

// ---------------------------------------------------------------- Botones_2_alv

void Botones_2_alv::on_create() {
    set_sprite("s_Botones_2_alv");
    image_index = 0;
    image_speed = 0;
    press.init(0.95, 1);
}

void Botones_2_alv::on_held() { press.hold(); }
void Botones_2_alv::on_mouse_leave() { press.let_go(); }
void Botones_2_alv::on_global_released() { press.let_go(); }

void Botones_2_alv::on_released() {
    // Tests only for an open dialog; unlike the menu_button classes, it does not look at the
    // ranking overlay.
    if (scr_any_modal_open()) return;
    auto& gm = game();
    const int f = static_cast<int>(image_index);
    // A frame other than 0 or 1 leads nowhere.
    if (f == 0)
        goto_room_safe(gm, front::menu);
    else if (f == 1)
        goto_room_safe(gm, front::tienda);
}

void Botones_2_alv::on_draw(engine::canvas& c) {
    // Each draw advances the easing by one step: held, 0.95 becomes 0.965 on the first frame.
    const double s = press.ease();
    c.sprite(sprite_index, image_index, x, y, s, s, image_angle, image_blend, image_alpha);
}

void Botones_2_alv::fields(engine::field_visitor& v) {
    v.num("escala", press.drawn);
    v.num("escala_objetivo", press.target);
}
