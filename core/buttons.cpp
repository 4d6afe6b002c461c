/*
 * Turns presses, holds and releases on the table buttons into the round actions boton_1 to
 * boton_4. A press or a held repeat goes to boton_1, a release to the other three, each behind
 * checks for overlays, a ball in play and the lock-out in game_final. suma, paso and vueltas carry
 * the bet ladder from frame to frame, and any release resets them.
 */
#include "core/buttons.h"

#include <cmath>

#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/input_guard.h"
#include "core/machine.h"
#include "core/modals.h"
#include "core/round_actions.h"
#include "core/round_state.h"
#include "core/save.h"

ENGINE_REGISTER_OBJECT(botones)

namespace {

bool ranking_open() { return overlay_open(game(), ranking_overlay); }


}  // namespace

void botones::on_create() {
    auto& g = game().g;
    set_sprite("sbotones");
    image_speed = 0;
    suma = 10;
    paso = 0;
    vueltas = 0;
    xx = image_xscale;
    yy = image_yscale;
    // Entering a table: the first stake is the minimum one, and no round stands on it.
    g.inekite = 0;
    g.lastapuesta = 0;
    g.chancesperror = 2;
    round_phase_set(game(), round_phase::idle);
}

// The stored phase follows the table every frame, so that what a dump shows is current.
void botones::on_step() { round_phase_now(game()); }

void botones::look(bool pressed) { set_sprite(pressed ? "sbotones_1" : "sbotones"); }

bool botones::pressed_look() const { return sprite_index && sprite_index->name == "sbotones_1"; }

void botones::on_mouse_leave() { look(false); }

void botones::on_global_released() {
    look(false);
    paso = 0;
    suma = 10;
    vueltas = 0;
}

void botones::on_pressed() {
    auto& gm = game();
    // These two overlays block even the pressed look; the ranking and welcome overlays let the
    // button look pressed but stop the bet.
    if (overlay_open(gm, reward_dialog | tutorial_overlay)) return;
    look(true);
    if (!ranking_open() && !overlay_open(gm, welcome_overlay) && !gm.exists<ball>() && gm.g.game_final == 0) boton_1(*this);
}

void botones::grow_step() {
    // Eight calls only count and the ninth grows the step before its bet is placed: with suma 10,
    // the ninth repeat already uses 100.
    if (vueltas < repeats_per_growth - 1) {
        vueltas += 1;
        return;
    }
    vueltas = 0;
    image_xscale = image_yscale = 1;
    // log10 can land a hair beside the whole number, so rounding rather than truncating keeps the
    // exponent right: 1000 gives 3, and the next step is 10^4.
    const int k = static_cast<int>(std::lround(std::log10(suma)));
    suma = power_of_ten(k + 1);
}

void botones::on_held() {
    auto& gm = game();
    auto& g = gm.g;
    look(true);
    if (g.saldo <= 0) return;
    // paso starts at 0, so the first repeat comes on the sixth held frame; it restarts at 1, which
    // puts the later ones five frames apart.
    if (paso < repeat_every) {
        paso += 1;
        return;
    }
    paso = 1;
    // Only a repeat that places a bet counts toward the step's growth: a hold through a ball or
    // the lock-out must not stake a huge step once bets are taken again.
    if (ranking_open() || gm.exists<ball>() || g.game_final != 0 || !bet_takes_step(*this)) return;
    grow_step();
    boton_1(*this);
}

void botones::on_released() {
    auto& gm = game();
    if (scr_any_modal_open()) return;
    look(false);
    if (ranking_open()) return;
    // With a ball in play or the round locked, only boton_4 below still runs, and the balance is
    // not saved.
    if (!gm.exists<ball>() && gm.g.game_final == 0) {
        boton_2(*this);
        boton_3(*this);
        scr_save_saldo(gm);
    }
    boton_4(*this);
}

void botones::on_key_release(engine::key k) {
    if (k == engine::key::up) game().g.saldo *= 10;
}

void botones::on_alarm(int n) {
    auto& gm = game();
    const machine_descriptor* m = current_machine(gm);
    if (m && m->button_alarm) m->button_alarm(gm, *this, n);
}

int botones::role_frame() const {
    switch (static_cast<int>(idd)) {
        case 1: return 1;
        case 2: return 0;
        case 3: return 2;
        case 4: return 3;
        case 8: return game().g.chancesperror > 0 && retry_ready(game()) ? 4 : 3;
        default: return -1;
    }
}

void botones::on_draw(engine::canvas& c) {
    // Each draw closes 30% of the gap to the instance's scale: from 1 toward 2 it shows 1.3, then
    // 1.51.
    xx += (image_xscale - xx) * 0.3;
    yy += (image_yscale - yy) * 0.3;
    const int f = role_frame();
    if (f < 0) return;
    c.sprite(sprite_index, f, x, y, xx, yy, 0, engine::c_white, 1);
}

void botones::fields(engine::field_visitor& v) {
    v.num("idd", idd);
    v.num("suma", suma);
    v.num("paso", paso);
    v.num("vueltas", vueltas);
    v.num("xx", xx);
    v.num("yy", yy);
}
