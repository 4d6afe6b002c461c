/*
 * Runs the small controls of a machine room and the way back to the menu. A track, sound or
 * free-ball button works in two stages: its release sets alarm 0, and the alarm does the job
 * chosen by idd and then saves the balance. The menu button ends in leave_table_for_menu, either
 * at once or from its step when a round end is pending. Both kinds ignore a release while a modal
 * or the ranking is open. The bet effect instead works from the globals on every step, so that its
 * touch mask follows balance and bet.
 */
#include "core/utility_buttons.h"

#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/input_guard.h"
#include "core/loading.h"
#include "core/modals.h"
#include "core/money_displays.h"
#include "core/round_actions.h"
#include "core/round_end.h"
#include "core/round_state.h"
#include "core/save.h"
#include "core/save_keys.h"

ENGINE_REGISTER_OBJECT(deco_01)
ENGINE_REGISTER_OBJECT(deco_08)
ENGINE_REGISTER_OBJECT(Efecto_boton)
ENGINE_REGISTER_OBJECT(Tilesxd)

namespace {

bool ranking_open() { return overlay_open(game(), ranking_overlay); }

void set_scale(engine::instance& i, double s) { i.image_xscale = i.image_yscale = s; }

bool stuck_ball_exists() {
    // The comparison is strict: a ball at exactly 300 does not count yet, one at 301 does.
    for (ball* b : game().each<ball>())
        if (b->deteccionultravegnica > deco_01::stuck_frames) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- deco_01

void deco_01::on_create() {
    set_sprite("sdeco_01");
    image_speed = 0;
    set_scale(*this, rest_scale);
    // The drawn scale starts at the resting size, so the button does not shrink into place from
    // the default of 1.
    xx = image_xscale;
    yy = image_yscale;
}

// Frames of buttons 1 to 3 are recomputed on every step. For button 3 the frame is also state:
// on_alarm reads it to decide whether a ball may be freed.
void deco_01::on_step() {
    const bool bet = game().g.apuesta != 0;
    switch (static_cast<int>(idd)) {
        case 1: image_index = bet ? f_prev_bet : f_prev; break;
        case 2: image_index = bet ? f_next_bet : f_next; break;
        case 3: image_index = stuck_ball_exists() ? f_free_on : f_free_off; break;
        default: break;  // the sound button keeps its frame until it is used
    }
}

void deco_01::on_held() { set_scale(*this, held_scale); }
// Fires for a release anywhere, so the button also shrinks back when the pointer is let go
// elsewhere.
void deco_01::on_global_released() { set_scale(*this, rest_scale); }
void deco_01::on_mouse_leave() { set_scale(*this, rest_scale); }

void deco_01::on_released() {
    if (overlay_open(game(), modal_overlays | ranking_overlay)) return;
    alarm[0] = 1;
    set_scale(*this, rest_scale);
}

void deco_01::on_alarm(int n) {
    if (n != 0) return;
    auto& gm = game();
    auto& g = gm.g;
    switch (static_cast<int>(idd)) {
        case 1:
            // Tracks run from 0 to 4 and wrap both ways: previous from 0 gives 4, next from 4
            // gives 0.
            g.cancion = g.cancion <= 0 ? 4 : g.cancion - 1;
            play_music_track(gm);
            break;
        case 2:
            g.cancion = g.cancion < 4 ? g.cancion + 1 : 0;
            play_music_track(gm);
            break;
        case 3:
            // Trusts the frame set by on_step instead of searching for a stuck ball again.
            if (static_cast<int>(image_index) == f_free_on) {
                if (disepensador* d = gm.first<disepensador>())
                    for (ball* b : gm.each<ball>()) {
                        // Every ball goes back to the dispenser, not just the stuck one, and its
                        // counter restarts so that the button does not light again at once.
                        b->x = d->x;
                        b->y = d->y;
                        b->deteccionultravegnica = 0;
                    }
                image_index = f_free_off;
            }
            break;
        case 4:
            if (g.master_audio == 0) {
                // Both flags change together, but only master_audio is tested for the direction of
                // the toggle.
                g.master_audiog = g.master_audio = 1;
                image_index = f_sound_on;
            } else {
                g.master_audiog = g.master_audio = 0;
                image_index = f_sound_off;
            }
            break;
        default:
            break;
    }
    gm.audio.set_pitch("aumento", 1);
    scr_save_saldo(gm);
}

// An instance that exists when the game starts sets this flag and then removes itself.
void deco_01::on_game_start() {
    game().g.master_audiog = 1;
    destroy();
}

void deco_01::on_draw(engine::canvas& c) {
    // Only the drawn size eases, by 30% of the remaining distance per draw: from 0.8 toward 1 it
    // goes 0.86, then 0.902. image_xscale itself jumps at once.
    xx += (image_xscale - xx) * 0.3;
    yy += (image_yscale - yy) * 0.3;
    c.sprite(sprite_index, image_index, x, y, xx, yy, image_angle, image_blend, image_alpha);
}

void deco_01::fields(engine::field_visitor& v) {
    v.num("idd", idd);
    v.num("xx", xx);
    v.num("yy", yy);
}

// ---------------------------------------------------------------- deco_08

void deco_08::on_create() {
    // A bet left standing on leaving a table is lost, not refunded.
    game().g.apuesta = 0;
    set_sprite("sdeco_08");
    image_speed = 0.5;
    set_scale(*this, rest_scale);
}

void deco_08::on_held() { set_scale(*this, held_scale); }
void deco_08::on_global_released() { set_scale(*this, rest_scale); }
void deco_08::on_mouse_leave() { set_scale(*this, rest_scale); }

void deco_08::on_released() {
    if (overlay_open(game(), modal_overlays | ranking_overlay)) return;
    set_scale(*this, rest_scale);
    // Every ball is in and the round's end is on its way (the wheel turning its last steps, the
    // hand being judged): leave once the round has been paid, so that its win is banked too.
    if (round_phase_now(game()) == round_phase::end_pending) {
        // A repeated press keeps the running count, so it cannot prolong the wait.
        if (leave_wait < 0) leave_wait = 0;
        return;
    }
    leave_table_for_menu(game());
}

void deco_08::on_step() {
    if (leave_wait < 0) return;
    ++leave_wait;
    // Waiting stops when the phase changes or the count reaches 300, so a round end that never
    // comes cannot hold the player here.
    if (round_phase_now(game()) == round_phase::end_pending && leave_wait < leave_wait_limit) return;
    // An offer the round end made is answered first; its reward goes with the win.
    if (overlay_open(game(), modal_overlays)) return;
    // Cleared before leaving, so that one press leads to one departure.
    leave_wait = -1;
    leave_table_for_menu(game());
}

void leave_table_for_menu(pinball_game& game) {
    auto& g = game.g;
    // The win joins the balance before the save and is zeroed straight away, so a second call adds
    // nothing: 50 with a win of 20 becomes 70 and stays 70.
    g.saldo += g.ganado;
    g.ganado = 0;
    game.ini.open(save_keys::savedata);
    save_keys::write(game.ini, save_keys::regalo_star, g.regalo_star);
    scr_save_saldo_into(game.ini, g);
    game.ini.close();
    // Unlike the round end, leaving a table waits for no number of rounds.
    if (interstitial_gap_passed(game)) show_interstitial_now(game);
    goto_room_safe(game, "Menu");
}

// ---------------------------------------------------------------- Efecto_boton

void Efecto_boton::on_create() {
    set_sprite("sefecto_boton");
    image_speed = 0;
    image_index = 0;
    set_mask("botoncuad");
}

void Efecto_boton::on_step() {
    auto& gm = game();
    auto& g = gm.g;
    // The coin value is refreshed first because the mask test below compares the balance with it.
    // A balance equal to the coin value still leaves the button usable.
    g.moned = g.valor;
    set_mask(g.saldo < g.moned ? "mask_trampa" : "botoncuad");
    // The value counters cannot be tapped while a bet stands.
    for (puntajes* p : gm.each<puntajes>()) p->set_mask(g.apuesta != 0 ? "mask_trampa" : "spuntajes");
}

void Efecto_boton::on_pressed() {
    if (!game().exists<obj_modal_reward>()) game().audio.play("bote", 2, false);
}

void Efecto_boton::on_held() {
    if (!ranking_open()) image_index = 1;
}
void Efecto_boton::on_global_released() { image_index = 0; }
void Efecto_boton::on_mouse_leave() { image_index = 0; }

// ---------------------------------------------------------------- Tilesxd

void Tilesxd::on_draw(engine::canvas& c) {
    const bool first = sprite_index && sprite_index->name == "Tiles_01xd";
    const double gap = first ? 513 : 520, s = first ? 1.025 : 1.04;
    // Lays the frames out two by two: f % 2 picks the column and f / 2 the row, so frame 2 lands
    // at (x, y + gap) and frame 3 at (x + gap, y + gap).
    for (int f = 0; f < 4; ++f)
        c.sprite(sprite_index, f, x + (f % 2) * gap, y + (f / 2) * gap, s, s, 0, engine::c_white, 1);
}
