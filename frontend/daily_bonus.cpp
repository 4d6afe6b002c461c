/*
 * Runs the daily-bonus panel from the saved day to the payout. Creation compares the saved day
 * with today's and sets disponible, which then decides the look, the offer made at step 60 and the
 * answer to a tap. Without a loaded video, grant_200 pays at once and saves the day. With one, a
 * reward notice opens and disponible stays set until the callback registered here clears it. Taps
 * and offers both give way to a notice that is already open.
 */
#include "frontend/daily_bonus.h"

#include <cmath>

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/room_controller.h"
#include "core/modals.h"
#include "core/save.h"
#include "core/save_keys.h"
#include "frontend/menu_common.h"

ENGINE_REGISTER_OBJECT(obj_daily_bonus)

namespace {
// Exists for its side effect: initialising it registers the callback at start-up. The callback
// clears the flag on every panel alive, so a claim made elsewhere greys the panel without a new
// visit to the room.
[[maybe_unused]] const bool plugged = [] {
    register_daily_claimed([](pinball_game& g) {
        for (obj_daily_bonus* p : g.each<obj_daily_bonus>()) p->disponible = false;
    });
    return true;
}();
}  // namespace

namespace sk = save_keys;

double obj_daily_bonus::today() { return static_cast<double>(game().clock.now().day_number()); }

bool obj_daily_bonus::inside(double gx, double gy) {
    const double cx = engine::runtime::gui_width / 2.0;
    return gx > cx - panel_w / 2 && gx < cx + panel_w / 2 && gy > panel_y - panel_h / 2 && gy < panel_y + panel_h / 2;
}

obj_daily_bonus& obj_daily_bonus::enter_room(pinball_game& game) {
    if (obj_daily_bonus* held = game.first<obj_daily_bonus>()) return *held;
    return game.create<obj_daily_bonus>(0, 0, panel_depth);
}

void obj_daily_bonus::on_create() {
    depth = panel_depth;  // also when a room places it
    auto& gm = game();
    gm.ini.open(sk::savedata);
    const double saved = sk::read(gm.ini, sk::daily_bonus_day);
    gm.ini.close();
    // Any other day than the saved one, earlier or later, makes the bonus available.
    disponible = saved != today();
    contador = 0;
    opacidad = 0;
}

void obj_daily_bonus::grant_200() {
    // The day and the new balance are written in one open and close of the save. Without the day,
    // the next panel created would offer the bonus again.
    auto& gm = game();
    gm.g.saldo += 200;
    disponible = false;
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::daily_bonus_day, today());
    scr_save_saldo_into(gm.ini, gm.g);
    gm.ini.close();
}

void obj_daily_bonus::on_step() {
    auto& gm = game();
    // Counts outside level menus too, because the return comes later. A panel that passes step 60
    // while no level menu is shown therefore makes no automatic offer.
    contador += 1;
    // An available panel fades in over 20 steps. After a claim it dims from 1 to 0.5 in 25 steps,
    // while a panel created already claimed jumps straight to 0.5.
    if (disponible)
        opacidad = std::min(1.0, opacidad + 0.05);
    else
        opacidad = std::max(0.5, opacidad - 0.02);
    if (level_menu_of(gm.room()) == 0) return;
    if (contador == 60 && disponible) automatic_offer();
    if (front::pointer_pressed(gm)) {
        const auto& p = gm.input.ptr;
        if (inside(p.gui_x, p.gui_y)) tap();
    }
}

void obj_daily_bonus::automatic_offer() {
    auto& gm = game();
    auto& g = gm.g;
    // The value is optional, so it is filled with 0 before being dereferenced. No rounds played
    // means no offer.
    if (!g._partidas_jugadas) g._partidas_jugadas = 0.0;
    if (*g._partidas_jugadas <= 0 || gm.exists<obj_modal_reward>()) return;
    if (gm.ads().is_loaded(engine::ad_kind::rewarded)) {
        open_modal_reward("BONUS DIARIO x2", "Mira un video y recibe 1,000 monedas!", "daily_2x");
    } else {
        open_modal_reward("BONUS DIARIO", "Recibe 200 monedas gratis", "");
        grant_200();
    }
}

// Only an open notice or offer blocks the tap: not the input guard, not the ranking.
void obj_daily_bonus::tap() {
    auto& gm = game();
    if (gm.exists<obj_modal_reward>()) return;
    if (!disponible) {
        open_modal_reward("YA RECLAMADO", "Vuelve manana por mas monedas", "");
    } else if (gm.ads().is_loaded(engine::ad_kind::rewarded)) {
        open_modal_reward("BONUS DIARIO", "Mira un video y recibe 500 monedas", "daily");
    } else {
        grant_200();
        open_modal_reward("BONUS DIARIO", "Recibiste 200 monedas gratis", "");
    }
}

// Recorded after the step, so code running in the next step still sees the previous frame's state.
void obj_daily_bonus::on_end_step() { game().g._sel_touch_prev = front::pointer_down(game()); }

void obj_daily_bonus::on_draw_gui(engine::canvas& c) {
    if (level_menu_of(game().room()) == 0) return;
    const double cx = engine::runtime::gui_width / 2.0;
    // The plate grows and shrinks by up to 4 on each side, but only when drawn; inside keeps
    // testing the fixed rectangle.
    const double pulse = disponible ? 4 * std::sin(contador * 0.06) : 0;
    const double l = cx - panel_w / 2 - pulse, r = cx + panel_w / 2 + pulse;
    const double t = panel_y - panel_h / 2 - pulse, b = panel_y + panel_h / 2 + pulse;
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    if (disponible) {
        // A soft glow and a shadow give the gold plate some depth.
        c.round_rect(l - 10, t - 10, r + 10, b + 10, 24, 55295, 0.18 * opacidad, false);
        c.round_rect(l + 4, t + 6, r + 4, b + 6, 14, engine::c_black, 0.35 * opacidad, false);
        c.round_rect(l, t, r, b, 14, 55295, 0.9 * opacidad, false);
        c.round_rect(l + 8, t + 5, r - 8, t + (b - t) * 0.42, 10, engine::c_white, 0.28 * opacidad, false);
        for (int k = 0; k < 3; ++k)
            c.round_rect(l + k, t + k, r - k, b - k, 14 - k, 5240063, 0.7 * opacidad, true);
        c.text(cx, panel_y, "BONUS DIARIO", 0.75, 0.75, 0, 3021338, opacidad);
        // Swings between 0.4 and 1 times the panel's opacity, so the word blinks without
        // vanishing.
        const double a = opacidad * (0.7 + 0.3 * std::sin(contador * 0.1));
        c.text(cx + 2, t - 18 + 2, "GRATIS!", 0.65, 0.65, 0, engine::c_black, a * 0.6);
        c.text(cx, t - 18, "GRATIS!", 0.65, 0.65, 0, 8978176, a);
    } else {
        c.round_rect(l + 4, t + 6, r + 4, b + 6, 14, engine::c_black, 0.3 * opacidad, false);
        c.round_rect(l, t, r, b, 14, 4473924, 0.9 * opacidad, false);
        for (int k = 0; k < 2; ++k)
            c.round_rect(l + k, t + k, r - k, b - k, 14 - k, 6710886, 0.5 * opacidad, true);
        c.text(cx, panel_y, "BONUS DIARIO", 0.75, 0.75, 0, 10066329, opacidad);
    }
    // The canvas state is shared, so colour, alpha and alignment are put back for whatever draws
    // next.
    c.state.color = engine::c_white;
    c.state.alpha = 1;
    c.state.h = engine::halign::left;
    c.state.v = engine::valign::top;
}

void obj_daily_bonus::fields(engine::field_visitor& v) {
    v.flag("disponible", disponible);
    v.num("contador", contador);
    v.num("opacidad", opacidad);
}
