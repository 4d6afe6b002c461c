/*
 * Sets up the fixed pieces of the playfield, mostly by giving each its sprite and its solidity
 * once at creation. The pin and the gate also look at the ball on each step: the pin to go idle,
 * the gate to open or close. The ball number is drawn straight from the global count.
 */
#include "core/playfield.h"

#include <string>

#include "core/ball.h"
#include "core/game.h"
#include "core/machine.h"

ENGINE_REGISTER_OBJECT(punta)
ENGINE_REGISTER_OBJECT(limitante)
ENGINE_REGISTER_OBJECT(rebote)
ENGINE_REGISTER_OBJECT(esquina)
ENGINE_REGISTER_OBJECT(esquina_poker)
ENGINE_REGISTER_OBJECT(cuadro)
ENGINE_REGISTER_OBJECT(contball16)

namespace {
constexpr double wake_distance = 50;
}

void punta::on_create() {
    if (!sprite_index) set_sprite("spunta");
    solid = true;
    image_speed = 0;
}

void punta::on_step() {
    auto& gm = game();
    if (card_field(gm)) return;  // the card field's pins never sleep
    // Having no ball at all also puts the pin to sleep.
    if (!gm.exists<ball>() || gm.distance_to<ball>(*this) > wake_distance) {
        gm.deactivate(*this);
        visible = false;
    }
}

void punta::on_alarm(int n) {
    if (n == 0) solid = true;
}

void limitante::on_create() {
    if (!sprite_index) set_sprite("s_limitante");
    solid = true;
    image_speed = 0;
}

void limitante::on_step() {
    ball* b = game().first<ball>();
    if (!b) return;  // keeps its last state
    // Both tests are strict: with the gate at x 500, a ball above it is stopped at 539 and let
    // through at 540. The mask is switched together with solid.
    if (b->y < y && b->x < x + lane_side) {
        solid = true;
        set_mask("s_limitante");
    } else {
        solid = false;
        set_mask("mask_none");
    }
}

void rebote::on_create() {
    if (!sprite_index) set_sprite("srebote");
    solid = true;
    image_speed = 0;
}

void esquina::on_create() {
    if (!sprite_index) set_sprite("sesquina");
    solid = true;
    image_speed = 0;
}

void esquina_poker::on_create() {
    if (!sprite_index) set_sprite("sesquina_poker");
    solid = false;
    image_speed = 0;
}

void cuadro::on_create() {
    if (!sprite_index) set_sprite("scuadro");
    solid = false;
    image_speed = 0;
}

void contball16::on_draw(engine::canvas& c) {
    const double bolas = game().g.bolas;
    std::string text;
    // Counts 0 to 7 show the next ball, 1 to 8; a count of 8 stays on "8" instead of moving to 9.
    if (bolas < 8)
        text = engine::num_text(bolas + 1);
    else if (bolas == 8)
        text = "8";
    else
        return;
    c.state.font = "digits";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text(x, y, text, 1, 1, 0, engine::c_red, 1);
}
