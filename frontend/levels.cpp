/*
 * Runs the climb through the level menus on the alarms of deco_06, and the levels chart. Alarm 1
 * repeats the check; a win resets the balance, opens the ranking and arms alarm 2, which raises
 * player_dif, stores it and congratulates. After that, whichever of the two alarms fires first
 * changes room. Alarm 0 pays the gift of the review button. The chart niveles fades in on a
 * release and destroys itself on a later one.
 */
#include "frontend/levels.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/input_guard.h"
#include "core/room_controller.h"
#include "core/modals.h"
#include "core/save.h"
#include "core/save_keys.h"
#include "engine/log.h"
#include "frontend/online/ranking.h"

ENGINE_REGISTER_OBJECT(deco_06)
ENGINE_REGISTER_OBJECT(niveles)

namespace sk = save_keys;

namespace {

// Each row's next is the following row's room, so repeated lookups climb one menu at a time until
// a room has no row.
constexpr level_step chain[] = {
    {1, level_menu_rooms[0], level_menu_rooms[1], "NIVEL PROFESIONAL", "Felicidades ", "! Subiste de nivel"},
    {2, level_menu_rooms[1], level_menu_rooms[2], "NIVEL MAESTRO", "Increible ", "! Ahora eres Maestro"},
    {3, level_menu_rooms[2], level_menu_rooms[3], "DESQUICIADO", "ALV ", "! Ya parale jaja"},
    {4, level_menu_rooms[3], level_menu_rooms[4], "DIOS", "Fin del juego ", " :v"},
};

}  // namespace

std::optional<level_step> level_step_of(std::string_view room) {
    for (const level_step& s : chain)
        if (s.room == room) return s;
    return std::nullopt;
}

// ---------------------------------------------------------------- deco_06

void deco_06::on_create() {
    setup("s_deco_06", 0.75, 0.8, true);
    image_index = 0;
    alarm[1] = 1;
}

void deco_06::on_alarm(int n) {
    if (n == 0) review_gift_now();
    else if (n == 1) level_check();
    else if (n == 2) level_up_step();
}

void deco_06::level_check() {
    auto& gm = game();
    auto& g = gm.g;
    const auto step = level_step_of(gm.room());
    if (!step) return;  // Menu_Dioses, or a room outside the chain: no check, not armed again
    if (g.player_dif == step->level && g.saldo > level_up_balance && !ranking_shown(gm)) {
        g.saldo = level_start_balance;
        g.tipo_menu = step->level;
        open_ranking(gm);  // takes the balance just reset as the player's score
        // With a win at frame 0, this alarm raises the level at frame 30, and the check armed
        // below finds the higher level at frame 60 and changes room.
        alarm[2] = notice_after;
    } else if (g.player_dif > step->level) {
        // Every player above this menu's level moves on, one menu a frame, so a player who comes
        // back from a table to the main menu climbs back to their own.
        gm.goto_room(step->next);
    }
    alarm[1] = check_every;
}

void deco_06::level_up_step() {
    auto& gm = game();
    auto& g = gm.g;
    scr_save_saldo(gm);
    const auto step = level_step_of(gm.room());
    if (!step) return;
    // On the first run the level still equals the row's. Raising it sends a later run in the same
    // room to the else branch.
    if (g.player_dif == step->level) {
        g.player_dif = step->level + 1;
        // A reward dialog already open only suppresses the message; the level still rises and is
        // stored.
        if (!gm.exists<obj_modal_reward>())
            open_modal_reward(std::string(step->title),
                              std::string(step->before) + g.name.value_or("") + std::string(step->after), "");
        alarm[2] = check_every;
        gm.ini.open(sk::savedata);
        sk::write(gm.ini, sk::player_dif, g.player_dif);
        gm.ini.close();
        engine::debug("LEVEL >> Nivel " + std::to_string(static_cast<int>(g.player_dif)));
    } else {
        gm.goto_room(step->next);
    }
}

void deco_06::act() {
    auto& gm = game();
    // Zero means the gift is still unpaid; once it is paid, a tap goes straight to the page.
    if (gm.g.regalo_star == 0) {
        open_modal_confirm("Quieres 10,000,000 Monedas por solo escribir una resena?", "url_open",
                           gm.settings.review_url);
        alarm[0] = gift_after;  // the gift comes whatever the answer
    } else {
        gm.open_url(gm.settings.review_url);
    }
}

void deco_06::review_gift_now() {
    auto& gm = game();
    auto& g = gm.g;
    if (!gm.exists<obj_modal_reward>()) open_modal_reward("GRACIAS", "Gracias por tus estrellas =)", "");
    g.regalo_star = 1;
    g.saldo += review_gift;
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::regalo_star, g.regalo_star);
    // Written in the same open and close as regalo_star, so the flag and the paid balance are
    // stored together.
    scr_save_saldo_into(gm.ini, g);
    gm.ini.close();
}

// ---------------------------------------------------------------- niveles

void niveles::on_create() {
    set_sprite("s_niveles_boton");
    image_speed = 0;
    depth = chart_depth;
    persistent = true;  // it stands beside the ranking overlay, which outlives room changes
    alpha_1 = alpha_target = 0.01;
}

// Covers a quarter of the remaining gap each step: 0.01, 0.2575, 0.443 and so on towards 1.
void niveles::on_step() { alpha_1 += (alpha_target - alpha_1) * 0.25; }

void niveles::on_released() {
    // The exact comparison works because on_create and this method assign the same literals, 0.01
    // and 1.
    if (scr_any_modal_open() || alpha_target != 0.01) return;
    alpha_target = 1;
}

void niveles::on_global_released() {
    // Open for 40 frames before a release closes it again.
    if (std::abs(alpha_1 - 1) < 0.00001) destroy();
}

void niveles::on_draw_gui(engine::canvas& c) {
    c.sprite(sprite_index, image_index, x, y, 1, 1, 0, engine::c_white, 1);
    const engine::sprite_def* pics = engine::find_sprite("s_niveles");
    // The limit sits just above the resting 0.01, so a closed chart draws only its button.
    if (!pics || alpha_1 <= 0.011) return;
    constexpr double xs[] = {600, 1066}, ys[] = {288, 788, 1288, 1788};
    for (int f = 0; f < 8; ++f) c.sprite(pics, f, xs[f % 2], ys[f / 2], 1, 1, 0, engine::c_white, alpha_1);
}

void niveles::fields(engine::field_visitor& v) {
    v.num("alpha_1", alpha_1);
    v.num("alpha_objetivo", alpha_target);
}
