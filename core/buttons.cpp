#include "core/buttons.h"

#include <cmath>

#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/input_guard.h"
#include "core/modals.h"
#include "core/round_actions.h"
#include "core/round_state.h"
#include "core/save.h"
#include "holes/hueco.h"
#include "tables/azar.h"
#include "tables/regalos.h"

ENGINE_REGISTER_OBJECT(botones)

namespace {

constexpr double mesa_payaso = 4, mesa_dracula = 15, mesa_dinosaurs = 19;

bool ranking_open() { return game().exists_named("obj_ranking"); }

// The time balls belong to the dormant time-ball table, which may not be built in.
bool time_ball_exists() { return game().exists_named("bola_tiempo"); }

double gift_line() { return static_cast<double>(game().rng.irandom_range(1, 8)); }

bool gift_machine(double mesa) { return mesa == mesa_dracula || mesa == mesa_dinosaurs; }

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
    if (gm.exists<obj_modal_reward>() || gm.exists_named("obj_tutorial")) return;
    look(true);
    if (!ranking_open() && !gm.exists_named("anuncio") && !gm.exists<ball>() && gm.g.game_final == 0) boton_1(*this);
}

void botones::grow_step() {
    if (vueltas < repeats_per_growth - 1) {
        vueltas += 1;
        return;
    }
    vueltas = 0;
    image_xscale = image_yscale = 1;
    const int k = static_cast<int>(std::lround(std::log10(suma)));
    suma = power_of_ten(k + 1);
}

void botones::on_held() {
    auto& gm = game();
    auto& g = gm.g;
    look(true);
    if (g.saldo <= 0) return;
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
    auto& g = gm.g;
    if (g.mesa == mesa_payaso) {
        switch (n) {
            case 0:  // the multiplier stops
                for (azar* a : gm.each<azar>()) a->emped = 0;
                break;
            case 1:  // the gifts of the intro
                gm.audio.play("aregalo", 1, false);
                gm.audio.stop("inicio_payaso");
                regalos(gm);
                _reset_numinics(gm);
                _reset_jackpots(gm);
                g.premios_pac = 0;
                g.luz_entrante = 0;
                for (hueco* h : gm.each<hueco>()) h->reala = 0;
                for (int i = 1; i <= 3; ++i) g.valor_gratis[static_cast<std::size_t>(i)] = static_cast<double>(gm.rng.irandom(16));
                Regalos_Numeros(gm);
                for (hueco* h : gm.each<hueco>()) h->alarm[1] = 61;
                alarm[2] = 60;
                break;
            case 2:  // the first ball
                for (disepensador* d : gm.each<disepensador>()) d->preparado = 1;
                break;
            default:
                break;
        }
        return;
    }
    if (!gift_machine(g.mesa)) return;
    auto& lines = g.regalo_dracula_2;
    switch (n) {
        case 0:
            if (idd != 2) return;
            for (int i = 1; i <= 3; ++i) lines[static_cast<std::size_t>(i)] = gift_line();
            for (engine::instance* l : gm.each_named("logica_medio_dracula")) l->set_field("num", 0);
            alarm[1] = 1;
            break;
        case 1:  // line 2 until it differs from line 1
            if (lines[2] == lines[1]) {
                lines[2] = gift_line();
                alarm[1] = 1;
            } else {
                alarm[2] = 1;
            }
            break;
        case 2:  // then line 3 until it differs from both
            if (lines[3] == lines[1] || lines[3] == lines[2]) {
                lines[3] = gift_line();
                alarm[2] = 1;
            }
            break;
        default:
            break;
    }
}

int botones::role_frame() const {
    switch (static_cast<int>(idd)) {
        case 1: return 1;
        case 2: return 0;
        case 3: return 2;
        case 4: return 3;
        case 8: return game().g.chancesperror > 0 && time_ball_exists() ? 4 : 3;
        default: return -1;
    }
}

void botones::on_draw(engine::canvas& c) {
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
