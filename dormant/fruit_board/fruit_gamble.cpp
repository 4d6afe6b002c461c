// The double-up: two side buttons, the gamble light and the digit spinner of the second chance.
#include <cmath>

#include "core/game.h"
#include "core/input_guard.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"

// Plays the double-up on a waiting win, with the shared lapuesta as its state: 0 no gamble, 1 or 2
// the side chosen, 3 a win on show, 4 the digit spinner. A side button sets the side, the light
// hops until it stops, and a miss hands over to the spinner. Light and spinner each watch lapuesta
// in their own step. The stake stays in ganado throughout and is changed only when the light or
// the spinner decides.
ENGINE_REGISTER_OBJECT(obj_apostador)
ENGINE_REGISTER_OBJECT(obj_luzapuesta)
ENGINE_REGISTER_OBJECT(obj_numapuesta)

// ---------------------------------------------------------------- side buttons

void obj_apostador::on_create() {
    set_sprite("sfruta_lado");
    image_speed = 0;
}

void obj_apostador::on_released() {
    auto& gm = game();
    auto& g = gm.g;
    // The pressed frame must still be set here, so a button's own release has to be handled before
    // the global release that clears it.
    if (scr_any_modal_open() || image_index != 1) return;
    gm.audio.play("bote", 1, false);
    // Needs a win to stake and no gamble under way; a second press during a gamble sounds but
    // changes nothing.
    if (!(g.ganado > 0) || g.lapuesta != 0) return;
    g.lapuesta = idd;
    if (obj_luzapuesta* l = gm.first<obj_luzapuesta>()) {
        // A gamble lost at the spinner ends without a restart and leaves the speed at 7 or more;
        // without this call the next light could stop at its first due step.
        l->restart();
        l->side = idd;
    }
}

// ---------------------------------------------------------------- gamble light

void obj_luzapuesta::on_create() {
    set_sprite("sluzapuesta");
    image_speed = 0;
    game().rng.randomize();
    restart();
    // The spot is picked at the first step: the room sets the machine number after creating
    // its pieces, and the spots differ by machine.
    spot = 0;
}

void obj_luzapuesta::restart() {
    speed = 3;
    ciclo = 0;
    show = 60;
}

void obj_luzapuesta::on_step() {
    auto& gm = game();
    auto& g = gm.g;
    const int mesa = fruit::board(gm);
    if (spot == 0) {
        spot = gm.rng.choose(fruit::gamble_spots(mesa));
        remembered = spot;
    }
    gm.rng.randomize();
    if (g.lapuesta == 1 || g.lapuesta == 2) {
        // The speed is a wait in steps, so a larger value is slower: at 3 the light acts on every
        // fourth step.
        if (ciclo < speed) {
            ciclo += 1;
        } else {
            ciclo = 0;
            // Drawn again at each due step, so the stopping point varies. From 3, at 0.2 a hop,
            // the light makes about 20 hops before it can stop, and by a speed of 12 it must.
            const double threshold = static_cast<double>(gm.rng.irandom_range(7, 12));
            if (speed < threshold) {
                speed += 0.2;
                spot = fruit::next_spot(mesa, spot);
                gm.audio.play("bote", 1, false);
            } else if (fruit::side_of_spot(mesa, spot) == static_cast<int>(g.lapuesta)) {
                // On 102 the factor is the value from 2 to 5 that the main light left behind; on
                // 101 it is 2.
                g.ganado *= mesa == fruit::high ? g.apuesta_apostado : 2;
                g.lapuesta = 3;
                remembered = spot;
            } else {
                remembered = spot;
                g.lapuesta = 4;
                if (obj_numapuesta* n = gm.first<obj_numapuesta>()) {
                    n->digit = 0;
                    n->ciclo = 0;
                    n->laps = 0;
                    n->needed = gm.rng.choose({2, 3, 4});
                    n->target = static_cast<double>(gm.rng.irandom(9));
                }
            }
        }
    } else if (g.lapuesta == 3) {
        // The light flickers one spot per step for 60 steps, then returns to the spot that
        // decided. ganado is kept, so once lapuesta is 0 the win can be staked again.
        if (show > 0) {
            show -= 1;
            spot = fruit::next_spot(mesa, spot);
        } else {
            spot = remembered;
            g.lapuesta = 0;
            restart();
        }
    }
    x = spot;
}

void obj_luzapuesta::fields(engine::field_visitor& v) {
    v.num("spot", spot);
    v.num("remembered", remembered);
    v.num("speed", speed);
    v.num("ciclo", ciclo);
    v.num("show", show);
    v.num("side", side);
}

// ---------------------------------------------------------------- digit spinner

void obj_numapuesta::on_create() { image_speed = 0; }

void obj_numapuesta::on_step() {
    auto& g = game().g;
    if (g.lapuesta != 4) return;
    if (ciclo < 2) {
        ciclo += 1;
    } else {
        ciclo = 0;
        // The digit changes every third step, and only the wrap from 9 to 0 counts a lap. With 2
        // laps needed and target 7 it takes 27 changes, or 81 steps.
        if (digit < 9) {
            digit += 1;
        } else if (laps < needed) {
            digit = 0;
            laps += 1;
        }
    }
    // The target counts only after the needed laps; earlier passes over it are ignored.
    if (digit != target || laps < needed) return;
    if (digit == 7) {
        g.ganado *= 2;
        g.lapuesta = 3;
    } else {
        g.ganado = 0;
        g.lapuesta = 0;
        fruit::bets_to_memory(g);
    }
}

void obj_numapuesta::on_draw(engine::canvas& c) {
    c.state.font = "digits";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::top;
    c.text(x, y + 3, "0", 1, 1, 0, engine::c_red, 0.4);
    c.text(x, y + 3, engine::num_text(digit), 1, 1, 0, engine::c_red, 1);
}

void obj_numapuesta::fields(engine::field_visitor& v) {
    v.num("digit", digit);
    v.num("ciclo", ciclo);
    v.num("laps", laps);
    v.num("needed", needed);
    v.num("target", target);
}
