/*
 * Turns the global balance, win and bet into display copies, a mantissa and a tier, and paints
 * them as digit counters or as a menu header. Both displays refresh their copies in recompute on
 * every step, so drawing works from the last refresh. For a counter, what_to_show picks text,
 * colour, ghost zeros and fitting by idd, and on_draw scales and paints that result. Holding
 * counter 2 or 7 opens an input modal that is handed the name of a global. The menu header draws
 * by room, and its drawing also writes: a negative balance becomes 0 there.
 */
#include "core/money_displays.h"

#include <algorithm>
#include <cmath>

#include "core/ball.h"
#include "core/game.h"
#include "core/input_guard.h"
#include "core/lever.h"
#include "core/machine.h"
#include "core/modals.h"
#include "core/number_format.h"
#include "engine/numtext.h"
#include "engine/resources.h"
#include "resources/art_kit.h"

ENGINE_REGISTER_OBJECT(puntajes)
ENGINE_REGISTER_OBJECT(PUNTAJE_MENU)

namespace {

// Touch images only: the counters draw digits, never these. Frame 0 takes the value inputs.
const auto touch_only = [](engine::image&, int) {};
const engine::sprite_registrar spuntajes_sprite{
    art::sprite("spuntajes", 110, 70, 55, 35, 2, "", engine::mask_shape::rect, touch_only)};
const engine::sprite_registrar spuntaje_menu_sprite{
    art::sprite("spuntaje_menu", 1140, 240, 570, 120, 1, "", engine::mask_shape::rect, touch_only)};

// Tier colours, blue in the high byte: red, aqua, lime, fuchsia, yellow, green, blue, purple,
// maroon, teal, olive; white beyond.
constexpr int tier_colors[] = {255,     16776960, 65280,   16711935, 65535, 32768,
                               16711680, 8388736, 128,     8421376,  32896};

// Copies the canvas state on construction and puts it back on destruction, so an early return from
// a draw method restores it too. The canvas must outlive the guard.
struct draw_state_guard {
    engine::canvas& c;
    engine::draw_state saved;
    explicit draw_state_guard(engine::canvas& cv) : c(cv), saved(cv.state) {}
    ~draw_state_guard() { c.state = saved; }
};

// Below 1e9, negatives included, the tier is 0 and the amount passes unchanged. 2.5e18 reaches 1e9
// and 1e18, so it gives tier 2 and mantissa 2.5.
void split(double amount, double& mantissa, double& tier) {
    int t = calcular_orbes(amount);
    tier = t;
    mantissa = mantissa_of(amount, t);
}

}  // namespace

int tier_color(int tier) {
    if (tier < 0) tier = 0;
    if (tier >= static_cast<int>(std::size(tier_colors))) return engine::c_white;
    return tier_colors[tier];
}

// Matches the digit count of figures of six to eight digits: 1234567 gives 7. Everything outside
// those ranges gives 9, smaller figures included.
int ghost_zero_count(double v) {
    if (v >= 100000 && v <= 999999) return 6;
    if (v >= 1000000 && v <= 9999999) return 7;
    if (v >= 10000000 && v <= 99999999) return 8;
    return 9;
}

// ---------------------------------------------------------------- puntajes

void puntajes::on_create() {
    // A sprite already assigned to the instance is kept.
    if (sprite_index == nullptr) set_sprite("spuntajes");
    image_speed = 0;
    alarm[0] = 1;
}

void puntajes::recompute() {
    auto& g = game().g;
    split(g.saldo, saldo_feik, ana);
    split(g.ganado, ganado_feik, ana2);
    split(g.apuesta, apuesta_feik, ana3);
}

void puntajes::on_alarm(int n) {
    if (n != 0) return;
    recompute();
    // The bet counter's touch area covers its digits generously, one step after creation.
    if (idd == 2 && !stretched_) {
        // The scales are multiplied, not set, so the flag must go up first time round: a second
        // pass would make the width 25 times the original.
        stretched_ = true;
        image_xscale *= 5;
        image_yscale *= 2;
    }
}

void puntajes::on_step() { recompute(); }

// Opens the value input of counter 2 or 7. Each check returns without a message, so a refused hold
// simply does nothing.
void puntajes::on_held() {
    if (idd != 2 && idd != 7) return;
    if (sprite_index != nullptr && static_cast<int>(std::floor(image_index)) != 0) return;
    auto& gm = game();
    if (overlay_open(gm, tutorial_overlay | input_dialog | reward_dialog)) return;
    auto& g = gm.g;
    if (idd == 2) {
        // A bet is asked for only with no bet placed, no win showing and a positive balance.
        // Writing the test as !(saldo > 0) refuses NaN as well.
        if (g.apuesta != 0 || !(g.saldo > 0) || g.ganado != 0) return;
        // The digits are right-aligned at x, so a hold at x or beyond it lies outside them even
        // though the stretched touch area may reach there.
        if (!(gm.input.ptr.room_x < x)) return;
        open_modal_input("% a apostar (1-100)", engine::num_text(g.valor), "global.valor_apuesta", 3, 4, id);
    } else {
        if (coin_value_locked(gm)) return;
        open_modal_input("Valor de moneda", engine::num_text(g.valor), "global.moned", 8, 4, id);
    }
}

// Decides the look without touching the canvas or the globals. An idd outside 1 to 8 yields an
// empty text, which on_draw takes as nothing to paint.
puntajes::shown puntajes::what_to_show() const {
    auto& gm = game();
    auto& g = gm.g;
    shown s;
    s.ghost.assign(5, '0');
    const int k = static_cast<int>(idd);
    switch (k) {
    case 1:
        // Rounded the same way as the text, so the ghost zeros are counted from the digits really
        // shown: 999999.6 reads 1000000 and calls for 7 zeros, not 6.
        s.value = std::round(ganado_feik);
        s.text = shown_whole(ganado_feik);
        s.color = tier_color(static_cast<int>(ana2));
        break;
    case 2:
        // While incierto is above 0 it takes the place of the bet. It is not split into mantissa
        // and tier, so it appears in full, in red and unshrunk.
        if (g.incierto > 0) {
            s.value = g.incierto;
            s.text = shown_whole(g.incierto);
            s.color = engine::c_red;
            s.fit = false;
        } else {
            s.value = std::round(apuesta_feik);
            s.text = shown_whole(apuesta_feik);
            s.color = tier_color(static_cast<int>(ana3));
        }
        break;
    case 3:
        // NaN fails the comparison with 0, so it is let in by name and shown as "0" rather than as
        // "N - A".
        if (g.saldo >= 0 || std::isnan(g.saldo)) {
            s.value = std::round(saldo_feik);
            s.text = shown_whole(saldo_feik);
            s.color = tier_color(static_cast<int>(ana));
        } else {
            s.text = "N - A";
            s.color = engine::c_white;
            s.ghost.clear();
        }
        break;
    case 4: {
        const bool ball_in_play = game().exists<ball>();
        // With a ball in play and bolas at 2 the counter reads 3; without a ball it reads 0.
        s.value = ball_in_play ? g.bolas + 1 : 0;
        s.text = shown_whole(s.value);
        s.color = engine::c_red;
        s.ghost.assign(1, '0');
        s.fit = false;
        break;
    }
    case 5:
    case 6:
    case 7: {
        s.value = k == 5 ? g.fk_bonus_1 : k == 6 ? g.fk_bonus_2 : g.valor;
        // Finite figures go out unrounded here, unlike the other counters. shown_whole steps in
        // for infinity and NaN.
        s.text = std::isfinite(s.value) ? engine::num_text(s.value) : shown_whole(s.value);
        if (const machine_descriptor* m = current_machine(game()); m && m->ghost_zeros) s.ghost.assign(6, '0');
        s.color = engine::c_red;
        if (k == 7 && mask_index != nullptr && mask_index->name == "mask_trampa") s.color = engine::c_white;
        break;
    }
    case 8:
        s.value = g.especial_count;
        s.text = shown_whole(g.especial_count);
        s.color = engine::c_red;
        s.fit = false;
        break;
    default:
        s.text.clear();
        s.ghost.clear();
        break;
    }
    return s;
}

void puntajes::on_draw(engine::canvas& c) {
    shown s = what_to_show();
    if (s.text.empty()) return;
    draw_state_guard keep(c);
    c.state.font = "digits";
    c.state.h = engine::halign::right;
    c.state.v = engine::valign::middle;
    double scale = 1;
    std::string ghost = s.ghost;
    if (s.fit) {
        // Measured after the font is set, since the width depends on it.
        double w = c.text_width(s.text);
        if (w > fit_width) {
            // A text 408 wide gets scale 0.5 and so ends exactly 204 wide. The ghost zeros are
            // recounted to suit the longer figure, because the default handful would not reach
            // behind all its digits.
            scale = fit_width / w;
            if (!ghost.empty()) ghost.assign(static_cast<std::size_t>(ghost_zero_count(s.value)), '0');
        }
    }
    // The unlit digits stay plainly darker than the lit ones but still read on the dark window.
    if (!ghost.empty()) c.text(x, y, ghost, scale, scale, 0, s.color, 0.45);
    // Painted after the ghost zeros so the lit digits lie on top; both share the anchor and the
    // scale, which keeps the columns aligned.
    c.text(x, y, s.text, scale, scale, 0, s.color, 1);
}

void puntajes::fields(engine::field_visitor& v) {
    v.num("idd", idd);
    v.num("saldo_feik", saldo_feik);
    v.num("ana", ana);
    v.num("ganado_feik", ganado_feik);
    v.num("ana2", ana2);
    v.num("apuesta_feik", apuesta_feik);
    v.num("ana3", ana3);
}

// ---------------------------------------------------------------- PUNTAJE_MENU

void PUNTAJE_MENU::on_create() {
    if (sprite_index == nullptr) set_sprite("spuntaje_menu");
    image_speed = 0;
}

void PUNTAJE_MENU::recompute() { split(game().g.saldo, saldo_feik, ana); }

void PUNTAJE_MENU::on_alarm(int n) {
    if (n == 0) recompute();
}

void PUNTAJE_MENU::on_step() { recompute(); }

// Shows the short form of the real balance, not of the display copy: 1234567 becomes "1.20M", cut
// rather than rounded.
void PUNTAJE_MENU::on_released() {
    if (overlay_open(game(), modal_overlays | ranking_overlay)) return;
    open_modal_reward("TU SALDO", scr_format_big_number(game().g.saldo), "");
}

// Rounds before grouping, because insert_commas would count a decimal point as a digit. A balance
// of 5e9 reads "5", with level 2 written above it.
std::string PUNTAJE_MENU::balance_text() const { return insert_commas(shown_whole(saldo_feik)); }

void PUNTAJE_MENU::on_draw(engine::canvas& c) {
    auto& gm = game();
    auto& g = gm.g;
    draw_state_guard keep(c);
    c.state.font = "new_font";
    const double right = x + 540, left = x - 540;

    // The shop room gets the title alone: returning here skips the balance, the ID and the name.
    if (gm.room_is("Tienda")) {
        c.state.h = engine::halign::center;
        c.state.v = engine::valign::middle;
        c.text(x + 4, y + 5, "PELOTITAS", 1.5, 1.5, 0, engine::c_black, 0.6);
        c.text(x, y, "PELOTITAS", 1.5, 1.5, 0, engine::make_color_rgb(255, 200, 60), 1);
        return;
    }

    if (level_menu_of(gm.room()) > 0) {
        if (saldo_feik >= 0 || std::isnan(saldo_feik)) {
            // A plate behind the balance, framed in gold, with a coin at its left.
            const double pl = x + 40, pr = right + 20, pt = y - 8, pb = y + 92;
            c.round_rect(pl + 4, pt + 8, pr + 4, pb + 8, 40, engine::c_black, 0.35, false);
            c.round_rect(pl, pt, pr, pb, 40, engine::make_color_rgb(26, 18, 46), 0.85, false);
            // Three outlines, each one pixel further in with a radius one smaller, add up to a
            // thick frame with even corners.
            for (int t = 0; t < 3; ++t)
                c.round_rect(pl + t, pt + t, pr - t, pb - t, 40 - t, engine::make_color_rgb(255, 200, 60), 0.9, true);
            // The coin is painted back to front: dark rim, brighter face, then a small highlight
            // up and to the left.
            c.circle(pl + 50, y + 42, 32, engine::make_color_rgb(176, 120, 20), 1, false);
            c.circle(pl + 50, y + 42, 26, engine::make_color_rgb(255, 204, 64), 1, false);
            c.circle(pl + 44, y + 34, 9, engine::make_color_rgb(255, 244, 190), 0.8, false);

            c.state.h = engine::halign::right;
            c.state.v = engine::valign::middle;
            c.text(right, y + 42, balance_text(), 1.2, 1.2, 0, engine::c_white, 1);
            c.state.v = engine::valign::bottom;
            c.text(right - 10, y - 14, shown_whole(ana + 1), 1, 1, 0, engine::make_color_rgb(255, 200, 60), 1);
        } else {
            // A negative balance is not shown: it is corrected, and saved with the next balance save.
            g.saldo = 0;
        }
    }

    // Set again because the balance branch leaves right and bottom alignment behind.
    c.state.h = engine::halign::left;
    c.state.v = engine::valign::middle;
    c.text(left, y - 40, "ID: " + g.user, 1, 1, 0, engine::c_white, 1);
    const std::string name = g.name.value_or("");
    if (!name.empty()) {
        double w = c.text_width(name);
        // The limit of 250 applies to the width at scale 1, before the factor 1.2. A name 500 wide
        // gets scale 0.6 and is drawn 300 wide, the most a name can take.
        double s = 1.2 * (w > 250 ? 250 / w : 1.0);
        c.text(left, y + 42, name, s, s, 0, engine::c_white, 1);
    }
}

void PUNTAJE_MENU::fields(engine::field_visitor& v) {
    v.num("saldo_feik", saldo_feik);
    v.num("ana", ana);
}
