/*
 * Drives a ball from its creation to its removal. Each step turns the drawn angle, caps the fall
 * and wakes the pieces around it, while on_collision gives each kind of piece its own response.
 * collision_types sets which pieces are met and in what order, including those added by
 * register_ball_contact. The step raises deteccionultravegnica and the lever and stoppers put it
 * back to zero, so it measures how long the ball has gone without them.
 */
#include "core/ball.h"

#include <vector>

#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/lever.h"
#include "core/machine.h"
#include "core/playfield.h"
#include "core/table_hooks.h"

ENGINE_REGISTER_OBJECT(ball)

void ball_bounce_sound() {
    auto& a = game().audio;
    if (!a.is_playing("bote")) a.play("bote", 0, false);
}

void ball::on_create() {
    auto& g = game().g;
    gravity = weight;
    image_index = g.pelotitaskin;
    image_speed = 0;
    deteccionultravegnica = 0;
    rot_feik = 0;
    set_sprite("sball");
    // Under the prize boards' glass and the machines' panels, over the lever it rests on.
    depth = ball_depth;
    mask_index = nullptr;  // its own sprite's circle until the first step
    const machine_descriptor* m = current_machine(game());
    if (m && m->shuffles_holes) {
        game().audio.play("aregalo", 0, false);
        for (hueco* h : game().each<hueco>()) {
            h->mister = 1;
            h->alarm[6] = 60;
        }
    }
    if (!game().network_available()) {
        if (!g.net_warned) g.net_warned = false;
        if (!*g.net_warned) {
            engine::debug("NET >> Sin conexion a internet");
            g.net_warned = true;
        }
    }
}

void ball::on_destroy() {
    // Far pins went idle; let each of them decide again.
    game().activate_all();
    const machine_descriptor* m = current_machine(game());
    if (m && m->ball_gone) m->ball_gone(game());
}

void ball::on_step() {
    auto& gm = game();
    // A ball with sideways speed turns by that speed, one without it by half its vertical speed:
    // hspeed 6 takes 6 from the angle, vspeed 8 with hspeed 0 takes 4.
    if (hspeed != 0)
        rot_feik -= hspeed;
    else
        rot_feik -= vspeed / 2;
    if (!card_field(gm) && vspeed > fall_cap) vspeed = fall_cap;
    deteccionultravegnica += 1;
    gm.activate_region(x - 110, y - 110, 400, 400);
    set_mask("sball_60");
    if (const machine_descriptor* m = current_machine(gm); m && m->ball_scale > 0) {
        image_xscale = m->ball_scale;
        image_yscale = m->ball_scale;
    }
}

void ball::on_outside_room() {
    // Back to the dispenser, still flying as it was.
    x = xstart;
    y = ystart;
}

void ball::on_draw(engine::canvas& c) {
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, rot_feik, engine::c_white, 1);
}

namespace {
// Built on first use, so a registrar that runs during the static initialisation of another source
// file finds the list ready, whatever the order.
std::vector<ball_contact>& contacts() {
    static std::vector<ball_contact> c;
    return c;
}
}  // namespace

void register_ball_contact(ball_contact c) { contacts().push_back(c); }

// The list is built at the first call and kept, so contacts must be registered before that; a
// later one would be missing here although on_collision could answer it.
std::span<const engine::object_type* const> ball::collision_types() const {
    // Holes last, so that the settle test sees what a stopper or a corner did this frame.
    static const std::vector<const engine::object_type*> order = [] {
        std::vector<const engine::object_type*> o{
            &engine::type_of<palanca>(), &engine::type_of<punta>(),         &engine::type_of<limitante>(),
            &engine::type_of<esquina>(), &engine::type_of<esquina_poker>(), &engine::type_of<rebote>(),
            &engine::type_of<cuadro>()};
        for (const ball_contact& c : contacts()) o.push_back(&c.type());
        o.push_back(&engine::type_of<hueco>());
        return o;
    }();
    return order;
}

void ball::on_collision(engine::instance& other) {
    auto& gm = game();
    auto& rng = gm.rng;
    const bool poker = card_field(gm);

    if (other.is<punta>()) {
        // A hit reverses and damps the fall: vspeed 10 becomes something between -6.5 and -3.5.
        // The kick goes away from the pin's x, to the left when both are equal.
        vspeed *= rng.random_range(-0.65, -0.35);
        const double kick = rng.random_range(5, 8);
        hspeed = x > other.x ? kick : -kick;
        if (poker) vspeed += rng.random_range(0.5, 1);
        if (other.solid) {
            other.solid = false;
            other.alarm[0] = 1;
        }
        ball_bounce_sound();
    } else if (other.is<esquina>()) {
        // The fall becomes sideways speed of the same size while vspeed stays: at 12, a positive
        // image_xscale gives 12 and a mirrored corner -12.
        hspeed = other.image_xscale > 0 ? vspeed : -vspeed;
        ball_bounce_sound();
    } else if (other.is<esquina_poker>()) {
        // hspeed must be taken before vspeed is cut: a fall of 10 gives 8 sideways and leaves 1
        // down.
        hspeed = 0.8 * vspeed;
        vspeed /= 10;
        ball_bounce_sound();
    } else if (other.is<rebote>()) {
        hspeed *= -0.95;
        ball_bounce_sound();
    } else if (other.is<limitante>()) {
        vspeed *= rng.random_range(-0.6, -0.3);
        hspeed = -rng.random_range(4, 7);
        if (poker) vspeed += rng.random_range(0.4, 0.9);
        ball_bounce_sound();
    } else if (other.is<cuadro>()) {
        // With s 2 the stopper halts the ball, but on Poker pushes it away from its own x at 5;
        // with s 0 it keeps 90% of vspeed on Poker and none elsewhere.
        const double s = static_cast<cuadro&>(other).s;
        if (s == 1) {
            vspeed = 0;
            hspeed = 15;
            rot_feik -= 7;
        } else if (s == 2) {
            if (poker) {
                hspeed = other.x > x ? -5 : 5;
            } else {
                hspeed = 0;
                vspeed = 0;
            }
        } else if (s == 0) {
            if (poker)
                vspeed *= 0.9;
            else
                vspeed = 0;
        }
        // A stopper lets a ball move on (it sinks through, is carried or kicked); one that a
        // solid piece holds still inside it is stuck all the same, and the free-ball button
        // must light for it.
        if (x != xprevious || y != yprevious) deteccionultravegnica = 0;
    } else if (other.is<palanca>()) {
        auto& lever = static_cast<palanca&>(other);
        deteccionultravegnica = 0;
        // A fall above 3 bounces at half speed (10 gives -5) and a slower one takes the lever's
        // fuerzaball; a rising lever overrides both below.
        if (vspeed > 3)
            vspeed = -0.5 * vspeed;
        else
            vspeed = lever.fuerzaball;
        hspeed = 0;
        if (lever.vspeed < 0) {
            vspeed = lever.vspeed;
            if (!gm.audio.is_playing("bote") && lever.frt > 0)
                gm.audio.play("bote", 1, false, -1, 0.2 + lever.frt);
        }
        // The ball is put back on top of the spring at each contact, so it follows the lever as
        // image_yscale changes.
        x = lever.x;
        y = lever.y - (30 + palanca::spring_height * lever.image_yscale);
    } else if (other.is<hueco>()) {
        if (auto& touch = hooks().hole_touch) touch(*this, static_cast<hueco&>(other));
    } else {
        for (const ball_contact& c : contacts())
            if (other.is(c.type())) {
                c.response(*this, other);
                break;
            }
    }
}

void ball::fields(engine::field_visitor& v) {
    v.num("deteccionultravegnica", deteccionultravegnica);
    v.num("rot_feik", rot_feik);
}
