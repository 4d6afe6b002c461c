// The start button and the two credit buttons.
#include "core/game.h"
#include "core/modals.h"
#include "core/input_guard.h"
#include "core/save.h"
#include "core/save_keys.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"

// Handles the start button, which starts a run or collects a waiting win, and the two buttons that
// shift coins between balance and win. A run copies the remembered bets onto the board and charges
// for them; collecting moves the board's bets back to memory, so a later start repeats them. All
// of it works on the shared globals, with saldo as the balance and ganado as the win, while
// lapuesta and the running lights block the buttons' actions.
ENGINE_REGISTER_OBJECT(obj_go)
ENGINE_REGISTER_OBJECT(obj_pasacreditos)

namespace sk = save_keys;

namespace {

bool light_runs(pinball_game& gm) { return gm.exists<obj_luzcuad>() || gm.exists<obj_luzregalo>(); }

// A start that would run only bets already on the board charges nothing: it is not refused
// for the balance, or bets paid by hand could never run.
bool start_is_paid(pinball_game& gm) {
    // With the memory empty, start_run adds nothing to its charge, so these conditions pick out
    // the start that costs 0.
    const auto& g = gm.g;
    return g.ganado == 0 && g.lapuesta == 0 && !light_runs(gm) && fruit::units_in_memory(g) == 0 &&
           fruit::bets_on_board(g) > 0;
}

// Charges only for units taken from memory; a bet on a fruit without a memory entry stays on the
// board and adds no charge. With 2 units on fruit 1 and 3 on fruit 4 at a coin value of 100, the
// balance drops by 500 and both bonus counters rise by 2, one per fruit and not per unit.
void start_run(pinball_game& gm) {
    auto& g = gm.g;
    double charge = 0;
    bool repeated = false;
    for (int f = 1; f <= 9; ++f)
        if (g.apuestaback[f] > 0) {
            g.frutapuesta[f] = g.apuestaback[f];
            charge += g.apuestaback[f];
            g.fk_bonus_1 += 1;
            g.fk_bonus_2 += 1;
            repeated = true;
        }
    // Nothing to run: leaves before the light is created and before apuesta marks a run.
    if (!repeated && fruit::bets_on_board(g) == 0) return;
    gm.create<obj_luzcuad>(g.xin, g.yin, -30);
    g.apuesta = 1;
    g.saldo -= charge * g.moned;
}

void collect(pinball_game& gm) {
    auto& g = gm.g;
    g.saldo += g.ganado;
    g.ganado = 0;
    fruit::bets_to_memory(g);
}

}  // namespace

// ---------------------------------------------------------------- start button

void obj_go::on_create() {
    set_sprite("sfruta_go");
    image_speed = 0;
}

void obj_go::on_released() {
    auto& gm = game();
    auto& g = gm.g;
    if (scr_any_modal_open()) return;
    // The comparison is strict, so a balance of exactly one coin value is refused as well unless
    // the start is free.
    if (!(g.saldo > g.moned) && !start_is_paid(gm)) {
        open_modal_reward("VALOR MUY ALTO", "Tu valor de moneda es muy alto", "");
        return;
    }
    if (image_index == 1 && g.lapuesta == 0) {
        gm.audio.play("bote", 1, false);
        // The win decides between the two actions, so a press that collects does not also start a
        // run.
        if (g.ganado == 0 && !light_runs(gm))
            start_run(gm);
        else if (g.ganado != 0)
            collect(gm);
        if (gm.exists<obj_luzfinalpremio>() && !gm.exists<obj_luzregalo>()) {
            for (obj_luzfinalpremio* s : gm.each<obj_luzfinalpremio>()) s->destroy();
            g.saldo += g.ganado;
            g.ganado = 0;
            g.apuesta = 0;
        }
    }
    // Reached by each press that was not refused, even one that changed nothing. The file is
    // closed before the backup is made.
    gm.ini.open(sk::savedata);
    scr_save_saldo_into(gm.ini, g);
    sk::write(gm.ini, sk::fk_bonus_1, g.fk_bonus_1);
    sk::write(gm.ini, sk::fk_bonus_2, g.fk_bonus_2);
    gm.ini.close();
    scr_save_atomic_backup(gm);
}

// ---------------------------------------------------------------- credit buttons

void obj_pasacreditos::on_create() {
    set_sprite("sfruta_creditos");
    image_speed = 0;
}

// Moves up to `amount` coins one way while a win waits; never below 0 on the giving side.
void obj_pasacreditos::move(double amount) {
    auto& g = game().g;
    if (!(g.ganado > 0)) return;
    if (idd == 1) {
        // Caps the move at what the balance holds: 3 left with an amount of 10 moves 3. The sum of
        // balance and win stays the same either way.
        const double m = g.saldo - amount > 0 ? amount : g.saldo;
        if (!(m > 0)) return;
        g.saldo -= m;
        g.ganado += m;
    } else if (idd == 2) {
        const double m = g.ganado - amount > 0 ? amount : g.ganado;
        g.ganado -= m;
        g.saldo += m;
    }
}

void obj_pasacreditos::on_pressed() {
    auto& gm = game();
    if (overlay_open(gm, reward_dialog)) return;
    fruit::show_pressed(*this);
    if (image_index != 1 || gm.g.lapuesta != 0 || light_runs(gm)) return;
    gm.audio.play("bote", 1, false);
    if (!(gm.g.ganado > 0)) return;
    // One coin; the first button only while the balance is above 0.
    if (idd == 1 && !(gm.g.saldo > 0)) return;
    move(1);
}

void obj_pasacreditos::on_held() {
    if (!repeat_due(5)) return;
    auto& gm = game();
    auto& g = gm.g;
    // Nine due repeats count up and the tenth may raise the step tenfold, if the balance exceeds
    // the new step. From a step of 1 with a balance of 500 it grows to 10, then 100, and stays
    // there because 500 is not above 1000. The balance sets this limit for both buttons.
    if (repeats < 9) {
        repeats += 1;
    } else {
        repeats = 0;
        if (step < 1e13 && g.saldo > step * 10) step *= 10;
    }
    if (image_index != 1 || g.lapuesta != 0 || light_runs(gm)) return;
    gm.audio.play("bote", 1, false);
    move(step);
}

void obj_pasacreditos::fields(engine::field_visitor& v) {
    hold_button::fields(v);
    v.num("idd", idd);
}
