#include "core/lever.h"

#include <algorithm>
#include <cmath>

#include "core/ball.h"
#include "core/buttons.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "core/modals.h"
#include "core/round_end.h"
#include "core/tutorial_hooks.h"

ENGINE_REGISTER_OBJECT(palanca)

tutorial_hooks& tutorial() {
    static tutorial_hooks hooks;
    return hooks;
}

void palanca::on_create() {
    room_controller::on_create();
    set_sprite("spalanca");
    image_speed = 0;
    solid = false;
    game().audio.set_gain("spring", 0.2);
}

bool palanca::tutorial_locks() const {
    const auto& locks = tutorial().locks_input;
    return locks && locks(game());
}

void palanca::on_step() {
    room_controller::on_step();
    if (!tutorial_locks()) touch_input();
    if (!in_menu_room()) watch_returns();
}

// The lane is 50 px to each side of the lever; a ball beyond it is out in the field. One that
// then lies on the lever again has drained back, and the lane lights its way home.
void palanca::watch_returns() {
    if (return_cue_ > 0) --return_cue_;
    std::vector<std::int64_t>& still = in_field_next_;
    still.clear();
    const double rest_top = y - (30 + spring_height * image_yscale);
    for (ball* b : game().each<ball>()) {
        const bool known = std::find(in_field_.begin(), in_field_.end(), b->id) != in_field_.end();
        const bool resting = b->x == x && std::abs(b->y - rest_top) < 1 && std::abs(b->vspeed) < 2;
        if (resting && known) {
            return_cue_ = return_cue_frames;
            continue;
        }
        if (known || std::abs(b->x - x) > 60) still.push_back(b->id);
    }
    in_field_.swap(still);
}

void palanca::touch_input() {
    auto& gm = game();
    const auto& p = gm.input.ptr;
    if (p.pressed) {
        bool on_button = false;
        for (botones* b : gm.each<botones>())
            if (b->contains_point(p.room_x, p.room_y)) on_button = true;
        if (!on_button) {
            click = 1;
            _pull_start_y = p.room_y;
        }
    }
    if (click == 1 && p.held) {
        const double d = p.room_y - _pull_start_y;
        frt = std::clamp(d / spring_height, 0.0, 1.0);
        y = rest_y() + std::clamp(d, 0.0, spring_height);
        fuerza = full_force * frt;
        if (frt > 0 && !gm.audio.is_playing("spring")) {
            gm.audio.set_pitch("spring", 0.5 + frt);
            gm.audio.play("spring", 1, false);
        }
    }
    if (p.released && click == 1) release();
}

void palanca::release() {
    alarm[0] = 3;
    vspeed = 0;
    fuerzaball = -fuerza;
    launch();
    click = 0;
    frt = 0;
}

void palanca::launch() {
    auto& gm = game();
    ball* b = gm.nearest<ball>(x, y - spring_height * image_yscale);
    if (!b) return;
    // The lane: 50 px to each side, from the spring's top down to just above the rest point.
    const double top = rest_y() - (300 + 3 * b->vspeed);
    if (!b->meets_rect(x - 50, y - spring_height, x + 50, top)) return;
    b->vspeed = -launch_factor * fuerza;
    if (frt > 0) gm.audio.play("s_resorte", 1, false, 0.8, 0.2 + frt);
}

void palanca::on_alarm(int n) {
    auto& gm = game();
    auto& g = gm.g;
    switch (n) {
        case 0:  // snap back
            fuerza = 0;
            fuerzaball = 0;
            y = rest_y();
            return;
        case 1:  // extra-ball countdown
            if (g.incierto > 0) {
                g.incierto -= 1;
                alarm[1] = 60;
            } else {
                end_round(gm, end_cause::countdown);
            }
            return;
        case 5: {
            // The tutorial is offered once, even if the player leaves it half-way.
            const tutorial_hooks& t = tutorial();
            if (!in_menu_room() && t.start && g.tutorial_visto == 0 && !(t.open && t.open(gm))) {
                g.tutorial_visto = 1;
                if (gm.ini.open("savedata.ini")) {
                    gm.ini.write_real("save1", "tutorial_visto", 1);
                    gm.ini.close();
                }
                t.start(gm);
            }
            break;
        }
        default:
            break;
    }
    room_controller::on_alarm(n);
}

namespace {
// The plunger as drawn: the red cap (the top rows of the lever's picture) rides with the pull at
// the lever's top edge, where the ball rests; the spring below it is drawn coil by coil between
// the cap and a base inside the housing, so at a full pull its coils pack instead of vanishing.
constexpr double cap_h = 34;          // rows of the picture that are the cap
// The housing stands just under the rest point, so with the lever at the room's foot the whole
// plunger, housing included, shows above the window's edge.
constexpr double spring_base = 40;    // below the rest point, hidden in the housing
constexpr double housing_top = 10;    // below the rest point
constexpr int spring_turns = 8;
constexpr double wire_w = 7;
constexpr double cap_scale = 1.6;     // the cap spans the housing, wide enough to find at a glance
constexpr double coil_half = 30;
}  // namespace

void palanca::on_draw(engine::canvas& c) {
    const double pull = std::clamp(y - rest_y(), 0.0, spring_height);
    const double cap_top = rest_y() - spring_height + pull;
    const double base = rest_y() + spring_base;
    const double top = cap_top + cap_h;
    const double len = base - top;  // spring_base - cap_h at a full pull, never zero
    const int steel = engine::make_color_rgb(90, 90, 100), front = engine::make_color_rgb(200, 205, 215),
              back = engine::make_color_rgb(150, 155, 165);
    c.round_rect(x - 6, top - 4, x + 6, base, 4, steel, 1, false);
    const double pitch = len / spring_turns;
    const double w = std::clamp(pitch * 0.45, 1.5, wire_w);
    for (int k = 0; k < spring_turns; ++k) {
        const double y0 = top + k * pitch, y1 = y0 + pitch;
        c.line(x + coil_half, (y0 + y1) / 2, x - coil_half, y1, w, back, 1);
        c.line(x - coil_half, y0, x + coil_half, (y0 + y1) / 2, w, front, 1);
    }
    c.sprite(engine::find_sprite("cubreresorte"), 0, x + 3, rest_y() + housing_top, 1, 1, 0, engine::c_white, 1);
    const double cap_w = sprite_index ? sprite_index->width : 60;
    c.sprite_part(sprite_index, 0, 0, 0, cap_w, cap_h, x - cap_w * cap_scale / 2, cap_top, cap_scale, 1);
    if (return_cue_ > 0) draw_return_cue(c, cap_top);
}

// As a real machine's return lamps do: amber arrows chase down the lane to the lever, and a lit
// plate over the resting ball says the ball is back ("VUELTA"), blinking, while the cue lasts.
void palanca::draw_return_cue(engine::canvas& c, double cap_top) const {
    const int amber = engine::make_color_rgb(255, 176, 32), dark = engine::make_color_rgb(40, 22, 4),
              glow = engine::make_color_rgb(255, 236, 150);
    const int t = return_cue_frames - return_cue_;
    const double fade = std::min(1.0, return_cue_ / 30.0);
    constexpr int arrows = 6;
    constexpr double arrow_step = 80, arrow_half = 34;
    const double first = cap_top - 190;  // the lowest arrow, above the plate
    // A dark strip under the arrows, so they read over the lane's own art.
    c.round_rect(x - 44, first - (arrows - 1) * arrow_step - 34, x + 44, first + 26, 14, dark, 0.6 * fade, false);
    for (int k = 0; k < arrows; ++k) {
        // The lit arrow runs from the top of the lane down; the two after it still glow.
        const int lit = (t / 6) % arrows;
        const int behind = (arrows - 1 - k - lit + arrows) % arrows;
        const double a = fade * (behind == 0 ? 1.0 : behind == 1 ? 0.6 : behind == 2 ? 0.35 : 0.15);
        const double ay = first - k * arrow_step;
        c.line(x - arrow_half, ay - 18, x, ay + 12, 7, behind == 0 ? glow : amber, a);
        c.line(x + arrow_half, ay - 18, x, ay + 12, 7, behind == 0 ? glow : amber, a);
    }
    const bool on = (t / 15) % 2 == 0;
    const double py = cap_top - 100;
    c.round_rect(x - 66, py - 24, x + 66, py + 24, 10, dark, 0.9 * fade, false);
    c.round_rect(x - 66, py - 24, x + 66, py + 24, 10, on ? glow : amber, fade, true);
    const engine::draw_state saved = c.state;
    c.state.font = "Monster";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text(x, py + 1, "VUELTA", 0.85, 0.95, 0, on ? glow : amber, fade);
    c.state = saved;
}

// Menu rooms: the lever there is pulled by grabbing it and follows the finger by speed.
void palanca::on_pressed() {
    if (!in_menu_room()) return;
    if (game().exists<obj_modal_reward>()) return;
    click = 1;
}

void palanca::on_global_held() {
    if (!in_menu_room() || click != 1) return;
    auto& gm = game();
    const double ty = gm.input.ptr.room_y;
    const double rest = rest_y();
    frt = (y - rest) / spring_height;
    if (ty > rest - spring_height && ty < rest) {
        vspeed = ((ty + spring_height) - y) / 2;
        if (vspeed != 0 && !gm.audio.is_playing("spring")) {
            gm.audio.set_pitch("spring", 0.5 + frt);
            gm.audio.play("spring", 1, false);
        }
    } else if (ty > rest) {
        vspeed = ((rest + spring_height) - y) / 2;
    } else if (ty < rest - spring_height) {
        vspeed = (rest - y) / 2;
    }
    fuerza = full_force * frt;
}

void palanca::on_global_released() {
    if (!in_menu_room()) return;
    release();
}

void palanca::fields(engine::field_visitor& v) {
    room_controller::fields(v);
    v.num("frt", frt);
    v.num("fuerza", fuerza);
    v.num("fuerzaball", fuerzaball);
    v.num("click", click);
    v.num("_pull_start_y", _pull_start_y);
}
