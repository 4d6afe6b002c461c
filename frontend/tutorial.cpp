/*
 * Runs the first-play tutorial as a state machine: `fase` selects the screen, `on_step` moves it
 * on and `on_draw_gui` paints it over a darkened view. Hooks set at start-up open it and report
 * whether it exists and whether it locks input. Moving between screens goes through a short
 * transition that reads no input, hides the screen and resets the counters. The lever screen
 * unlocks input and waits for a real pull; the others wait for a tap. The last phase fades out,
 * records the tutorial as seen and destroys the object.
 */
#include "frontend/tutorial.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/input_guard.h"
#include "core/lever.h"
#include "core/save_keys.h"
#include "core/tutorial_hooks.h"
#include "frontend/menu_common.h"

ENGINE_REGISTER_OBJECT(obj_tutorial)

namespace {
// The constant exists for its initialiser, which installs the hooks during static initialisation.
[[maybe_unused]] const bool guards = [] {
    register_overlay(tutorial_overlay, [](pinball_game& g) { return g.exists<obj_tutorial>(); });
    tutorial_hooks& t = tutorial();
    t.open = [](pinball_game& g) { return g.exists<obj_tutorial>(); };
    // Open and locked differ: on the lever screen the tutorial is still open but lets the lever
    // move.
    t.locks_input = [](pinball_game& g) {
        for (obj_tutorial* o : g.each<obj_tutorial>())
            if (o->bloquear_input) return true;
        return false;
    };
    t.start = [](pinball_game& g) { g.create<obj_tutorial>(0, 0, -9999); };
    return true;
}();
}  // namespace

namespace {

struct screen {
    const char* title;
    const char* text;
    const char* prompt;
    int button_frame;  // frame of `sbotones`, -1 none
    int colour;
};
// Indexed by `fase`, so the order must follow the phases. Phase 4 has no entry.
constexpr std::array<screen, 4> screens{{
    {"PARA AUMENTAR", "tu apuesta", ">>> Toca para continuar <<<", 1, 55295},
    {"PARA INICIAR", "el juego", ">>> Toca para continuar <<<", 0, 8978176},
    {"DESLIZA", "hacia abajo para jalar", "", -1, 16776960},
    {"BOLA EXTRA", "lanza una bola mas", ">>> Toca para finalizar <<<", 2, 16746564},
}};

constexpr double W = engine::runtime::gui_width, H = engine::runtime::gui_height;

}  // namespace

void obj_tutorial::on_create() {
    fase = 0;
    bloquear_input = true;
    alpha_fondo = alpha_texto = 0;
    contador = 0;
    transicion = false;
    contador_transicion = 0;
    puede_tocar = false;
    espera_toque = 0;
    reset_finger();
    // Must follow `reset_finger`, which sets the opacity to 0. The transition into the lever
    // screen resets it again before the finger is first drawn.
    dedo_alpha = 1;
}

void obj_tutorial::reset_finger() {
    dedo_y = 0;
    dedo_fase = 0;
    dedo_pausa = 0;
    dedo_alpha = 0;
}

void obj_tutorial::start_transition() {
    // Callers set the new `fase` first; the transition only delays its screen.
    transicion = true;
    contador_transicion = 0;
}

void obj_tutorial::animate_finger() {
    // One round takes 144 steps: 101 down at 3 pixels each, 26 of pause and 17 back up at 18
    // pixels each.
    if (dedo_fase == 0) {
        dedo_y += 3;
        dedo_alpha = std::min(0.9, dedo_alpha + 0.05);
        if (dedo_y > 300) {
            dedo_fase = 1;
            dedo_pausa = 0;
        }
    } else if (dedo_fase == 1) {
        dedo_pausa += 1;
        // Closes 8 percent of the gap to 0.3 each step, so the finger dims quickly at first and
        // then slowly.
        dedo_alpha += (0.3 - dedo_alpha) * 0.08;
        if (dedo_pausa >= 26) dedo_fase = 2;
    } else {
        dedo_y -= 18;
        dedo_alpha += (0 - dedo_alpha) * 0.15;
        if (dedo_y <= 0) {
            // The last step up overshoots, from 303 to -3 after 17 steps, so the offset is put
            // back to exactly 0.
            dedo_y = 0;
            dedo_alpha = 0;
            dedo_fase = 0;
        }
    }
}

void obj_tutorial::on_step() {
    auto& gm = game();
    alpha_fondo = std::min(0.75, alpha_fondo + 0.03);
    alpha_texto = std::min(1.0, alpha_texto + 0.04);
    contador += 1;
    escala_flecha = 1 + 0.12 * std::sin(contador * 0.08);
    espera_toque += 1;
    // Taps count from the 21st step, so the tap that closed one screen can't skip the next.
    if (espera_toque > tap_delay_steps) puede_tocar = true;

    if (transicion) {
        contador_transicion += 1;
        // The fade-in above has just added up to 0.04, so the net loss is about 0.02 a step. The
        // text is still partly opaque after 16 steps, which is why it is set to 0 below.
        alpha_texto = std::max(0.0, alpha_texto - 0.06);
        if (contador_transicion >= transition_steps) {
            transicion = false;
            contador_transicion = 0;
            alpha_texto = 0;
            contador = 0;
            reset_finger();
            puede_tocar = false;
            espera_toque = 0;
        }
        // Skips the screen logic, so neither a tap nor a pull counts during a transition.
        return;
    }

    if (fase == 2) {
        // Unlocked only here, after the transition has ended, so the lever stays locked until its
        // screen shows.
        bloquear_input = false;
        animate_finger();
        palanca* lever = gm.first<palanca>();
        // Without a lever in the room the screen stays, since taps are not read in this phase.
        if (lever && lever->frt > pull_to_go_on) {
            fase = 3;
            start_transition();
            // Locks the lever again for the last screen and the fade-out.
            bloquear_input = true;
        }
    } else if (puede_tocar && front::pointer_pressed(gm)) {
        if (fase == 0 || fase == 1) {
            fase += 1;
            start_transition();
        } else if (fase == 3) {
            // No transition here: the fade-out below starts in this same step.
            fase = 4;
        }
    }

    if (fase == 4) {
        // Works against the 0.03 added at the top of the step, so the dark ground loses about 0.01
        // a step and takes roughly 72 steps to go.
        alpha_fondo -= 0.04;
        alpha_texto -= 0.06;
        if (alpha_fondo <= 0) {
            // The save is written only once the fade is complete; if the tutorial ends before
            // that, this object records nothing.
            gm.ini.open(save_keys::savedata);
            save_keys::write(gm.ini, save_keys::tutorial_visto, 1);
            gm.ini.close();
            gm.g.tutorial_visto = 1;
            destroy();
        }
    }
}

void obj_tutorial::on_draw_gui(engine::canvas& c) {
    c.rect(0, 0, W, H, engine::c_black, alpha_fondo, false);
    // Also keeps phase 4 from reading past the end of `screens`.
    if (fase >= 4 || transicion) return;
    const auto keep = c.state;
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    if (fase == 2)
        draw_lever_screen(c);
    else
        draw_button_screen(c);
    c.state = keep;
}

void obj_tutorial::draw_button_screen(engine::canvas& c) {
    const screen& s = screens[static_cast<std::size_t>(fase)];
    const double cx = W / 2, cy = H * 0.55;
    // The rings swell and shrink by 20 pixels; `contador` restarts with each screen, so they begin
    // at their middle size.
    const double pulse = 20 * std::sin(contador * 0.06);
    c.circle(cx, cy, 130 + pulse, s.colour, alpha_texto / 4, false);
    for (double r : {110.0, 115.0, 120.0}) c.circle(cx, cy, r + pulse, s.colour, alpha_texto, true);
    c.sprite(engine::find_sprite("sbotones"), s.button_frame, cx, cy, 2.5, 2.5, 0, engine::c_white, alpha_texto);
    const double ay = cy - 160 + 20 * std::sin(contador * 0.1);
    c.sprite(engine::find_sprite("flechames"), 0, cx, ay, 2 * escala_flecha, 2 * escala_flecha, -90, s.colour,
             alpha_texto);
    // Titles stand on their line, so the larger letters never run into the text below.
    c.state.v = engine::valign::bottom;
    c.text(cx + 4, cy - 340 + 5, s.title, 1.5, 1.5, 0, engine::c_black, alpha_texto * 0.6);
    c.text(cx, cy - 340, s.title, 1.5, 1.5, 0, s.colour, alpha_texto);
    c.state.v = engine::valign::middle;
    c.text(cx, cy - 290, s.text, 0.9, 0.9, 0, engine::c_white, alpha_texto);
    // Blinks between 0.05 and 0.75 of the text's opacity, so the prompt dims without quite
    // vanishing.
    const double pa = (0.4 + 0.35 * std::sin(contador * 0.05)) * alpha_texto;
    c.text(cx, prompt_y, s.prompt, 0.7, 0.7, 0, engine::c_white, pa);
}

void obj_tutorial::draw_lever_screen(engine::canvas& c) {
    const screen& s = screens[2];
    const double cx = W / 2, top = H * 0.18, end = H * 0.5;
    const double a = alpha_texto;
    // The track with its dots.
    c.line(cx, top, cx, end, 6, s.colour, a * 0.25);
    for (int k = 0; k < 10; ++k) {
        // Dividing by 9 puts the first of the ten dots on the top of the track and the last on its
        // end.
        const double y = top + (end - top) * k / 9.0;
        const bool passed = y <= top + dedo_y;
        c.circle(cx, y, passed ? 9 : 6, s.colour, a * (passed ? 0.9 : 0.45), false);
    }
    // The lever, squeezed as the finger goes down.
    const double squeeze = 1 - 0.85 * std::clamp(dedo_y / 300, 0.0, 1.0);
    const double lever_bottom = end + 100 + 255 * 1.4;
    // Only the height shrinks: a finger offset of 150 gives 0.575 of it, and 300 or more gives
    // 0.15.
    c.sprite(engine::find_sprite("spalanca"), 0, cx, lever_bottom, 1.4, 1.4 * squeeze, 0, engine::c_white, a);
    // The finger, with its trail while it goes down and two rings while it pauses.
    const double fy = top + dedo_y;
    // Six discs trail above the finger, from radius 45 down to 20, each fainter than the last.
    if (dedo_fase == 0)
        for (int k = 1; k <= 6; ++k)
            c.circle(cx, fy - k * 14, 50 - k * 5, engine::c_white, dedo_alpha * a * (0.25 - k * 0.035), false);
    if (dedo_fase == 1) {
        // The pause counter drives both rings: as it rises they grow and fade, the inner one
        // growing faster and overtaking the other.
        const double grow = dedo_pausa * 3;
        c.circle(cx, end, 40 + grow, s.colour, a * std::max(0.0, 0.6 - dedo_pausa * 0.02), true);
        c.circle(cx, end, 20 + grow * 1.6, s.colour, a * std::max(0.0, 0.5 - dedo_pausa * 0.018), true);
    }
    c.circle(cx, fy, 50, engine::c_white, dedo_alpha * a * 0.85, false);
    c.circle(cx, fy, 50, s.colour, dedo_alpha * a, true);
    c.circle(cx, fy, 56, s.colour, dedo_alpha * a * 0.5, true);
    c.circle(cx, fy, 30, engine::make_color_rgb(220, 230, 240), dedo_alpha * a, false);
    if (dedo_fase == 0) {
        const double ay = fy + 80;
        c.line(cx, ay - 16, cx, ay + 16, 6, s.colour, dedo_alpha * a);
        c.line(cx - 14, ay + 2, cx, ay + 18, 6, s.colour, dedo_alpha * a);
        c.line(cx + 14, ay + 2, cx, ay + 18, 6, s.colour, dedo_alpha * a);
    }
    // The title stands on its line here too, and the setting goes back to middle for the smaller
    // text.
    c.state.v = engine::valign::bottom;
    c.text(cx + 4, top - 100 + 5, s.title, 2, 2, 0, engine::c_black, a * 0.6);
    c.text(cx, top - 100, s.title, 2, 2, 0, s.colour, a);
    c.state.v = engine::valign::middle;
    c.text(cx, top - 50, s.text, 0.9, 0.9, 0, engine::c_white, a);
}

void obj_tutorial::fields(engine::field_visitor& v) {
    v.num("fase", fase);
    v.flag("bloquear_input", bloquear_input);
    v.num("alpha_fondo", alpha_fondo);
    v.num("alpha_texto", alpha_texto);
    v.num("contador", contador);
    v.flag("transicion", transicion);
    v.num("contador_transicion", contador_transicion);
    v.flag("puede_tocar", puede_tocar);
    v.num("espera_toque", espera_toque);
    v.num("dedo_y", dedo_y);
    v.num("dedo_fase", dedo_fase);
}
