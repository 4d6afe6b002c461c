// The running lights: the main light, the bonus lights and the two multiplier lights.
#include "core/game.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"

// Moves the lights round the track to a target drawn at their creation, then swaps them for the
// stopped lights that pay. On each step move_due() paces the light, and move() takes one cell,
// shifts the multipliers and reports the stop. Main and bonus lights share this motion and differ
// in their draw and in what follows a stop. The moves also leave values in the shared globals, so
// the last one settles the multipliers that the payout reads.
ENGINE_REGISTER_OBJECT(obj_luzcuad)
ENGINE_REGISTER_OBJECT(obj_luzregalo)
ENGINE_REGISTER_OBJECT(obj_luzrect)

namespace {

void remove_all_stopped_main_lights(pinball_game& gm) {
    for (obj_luzfinal* f : gm.each<obj_luzfinal>()) f->destroy();
}

// Both multiplier lights take one new position, and with it the multipliers the next payout uses.
void move_multipliers(pinball_game& gm) {
    const double pos = static_cast<double>(gm.rng.irandom_range(1, 3));
    for (obj_luzrect* r : gm.each<obj_luzrect>()) {
        r->pos = pos;
        // Run at once rather than at the light's own next step, so mt1 and mt2 match the new
        // position within this same move.
        r->on_step();
    }
}

int cell_under(pinball_game& gm, double x, double y) {
    obj_fruta* f = gm.nearest<obj_fruta>(x, y);
    // Cells are numbered from 1, so 0 matches no target.
    return f ? static_cast<int>(f->fruta) : 0;
}

}  // namespace

// ---------------------------------------------------------------- both kinds

void running_light::draw_target(bool bonus) {
    auto& gm = game();
    // Once the slow-down has begun the target must not change.
    if (stop != 0) return;
    const fruit::draw_result d = fruit::draw(fruit::board(gm), bonus, gm.rng);
    casilla = d.cell;
    premio = d.prize.code;
    menor = d.prize.small ? 1 : 0;
    if (d.prize.strawberry > 0) gm.g.ojitofresa[d.prize.strawberry] = d.prize.strawberry;
}

bool running_light::move_due() {
    if (ciclo < mspeed) {
        ciclo += 1;
        return false;
    }
    ciclo = 0;
    return true;
}

bool running_light::move() {
    auto& gm = game();
    // It speeds up to a move every 2 frames; once the slow-down has begun it slows over one lap.
    if (stop == 0) {
        // From 10 the wait drops by one a move, so nine moves bring it to 1.
        if (mspeed > 1) mspeed -= 1;
    } else {
        // The growing plus makes the braking gentle at first: the added waits are 0, 0.04, 0.08
        // and so on, and after 22 such moves the wait has passed 10 and stays there.
        if (mspeed < 10) mspeed += 0.04 * plus;
        plus += 1;
    }
    const fruit::point p = fruit::next_point({x, y});
    x = p.x;
    y = p.y;
    moves += 1;
    move_multipliers(gm);
    // The pass that completes the laps begins the slow-down; one lap later the light stops.
    const int cell = cell_under(gm, x, y);
    // With 3 laps, the third pass makes vueltas 3 and the block below raises it to 4 and sets
    // stop. The next move, off the target, raises it to 5, which is totalvueltas + 2, so the next
    // arrival at the target returns true.
    if (cell == casilla && vueltas < totalvueltas) vueltas += 1;
    if (cell == casilla && vueltas == totalvueltas + 2) return true;
    if (vueltas >= totalvueltas && vueltas < totalvueltas + 2) {
        vueltas += 1;
        stop = 1;
    }
    return false;
}

void running_light::fields(engine::field_visitor& v) {
    v.num("casilla", casilla);
    v.num("premio", premio);
    v.num("menor", menor);
    v.num("totalvueltas", totalvueltas);
    v.num("vueltas", vueltas);
    v.num("mspeed", mspeed);
    v.num("ciclo", ciclo);
    v.num("stop", stop);
    v.num("plus", plus);
    v.num("moves", moves);
}

// ---------------------------------------------------------------- main light

void obj_luzcuad::on_create() {
    auto& gm = game();
    set_sprite("sluzcuad");
    image_speed = 0;
    gm.rng.randomize();
    // The stopped main light may have left this sound at pitch 2 after a win or 0.5 after a loss.
    gm.audio.set_pitch("vuelta", 1);
    totalvueltas = static_cast<double>(gm.rng.irandom_range(3, 5));
    prev_x = prev2_x = x;
    prev_y = prev2_y = y;
    draw_target(false);
    if (!gm.exists<obj_luzrect>()) {
        // The side is set only after creation, so the light cannot place itself in on_create();
        // its step does that.
        gm.create<obj_luzrect>(474, fruit::multiplier_y).side = 1;
        gm.create<obj_luzrect>(730, fruit::multiplier_y).side = 2;
    }
    remove_all_stopped_main_lights(gm);
}

void obj_luzcuad::on_step() {
    auto& gm = game();
    auto& g = gm.g;
    // Drawn on every step, moving or not; the last value stays as the factor for prize code 11 on
    // machine 102.
    g.especial_count = static_cast<double>(gm.rng.irandom(100));
    if (!move_due()) return;
    // Cycles 2, 3, 4, 5 with the moves; where it rests is the gamble's factor on machine 102.
    g.apuesta_apostado = g.apuesta_apostado >= 5 ? 2 : g.apuesta_apostado + 1;
    // The older position is shifted first, or both would end up the same.
    prev2_x = prev_x;
    prev2_y = prev_y;
    prev_x = x;
    prev_y = y;
    gm.audio.play("vuelta", 1, false);
    if (move()) {
        destroy();
        // The prize is filled in after creation; this works because the stopped light pays from an
        // alarm one frame later.
        auto& f = gm.create<obj_luzfinal>(x, y, depth);
        f.premio = premio;
        f.menor = menor;
    }
}

// ---------------------------------------------------------------- bonus lights

void obj_luzregalo::on_create() {
    auto& gm = game();
    set_sprite("sluzregalo");
    image_speed = 0;
    totalvueltas = static_cast<double>(gm.rng.irandom_range(2, 5));
    draw_target(true);
    remove_all_stopped_main_lights(gm);
    // Two bonus lights may be sent to the same point; the later one removes itself, so fewer can
    // run than were drawn.
    for (obj_luzregalo* o : gm.each<obj_luzregalo>())
        if (o != this && o->x == x && o->y == y) {
            destroy();
            return;
        }
}

void obj_luzregalo::on_step() {
    auto& gm = game();
    // move() is reached only on due frames, and the rest of the step runs only at the stop.
    if (!move_due() || !move()) return;
    bool taken = false;
    for (obj_luzfinalpremio* s : gm.each<obj_luzfinalpremio>())
        if (s->x == x && s->y == y) taken = true;
    // Must come before either creation: a new stopped light starts the joint payout only if it
    // finds no bonus light running, and a replacement would remove itself on meeting this one at
    // the same point.
    destroy();
    if (taken) {
        // The cell already holds a stopped bonus light: this one runs another course.
        gm.create<obj_luzregalo>(x, y, depth);
    } else {
        auto& s = gm.create<obj_luzfinalpremio>(x, y, depth);
        s.menor = menor;
        s.premio = premio;
    }
}

// ---------------------------------------------------------------- multiplier lights

void obj_luzrect::on_create() {
    set_sprite("luzrect");
    image_speed = 0;
    image_xscale = image_yscale = 0.8;
    pos = static_cast<double>(game().rng.irandom_range(1, 3));
}

// Turns side and position into the place on screen and the shared multiplier. Repeating it is
// harmless, since the same position gives the same result, and a side other than 1 or 2 sets no
// multiplier.
void obj_luzrect::on_step() {
    auto& gm = game();
    const int s = static_cast<int>(side), p = static_cast<int>(pos);
    x = fruit::multiplier_x(fruit::board(gm), s, p);
    if (s == 1) gm.g.mt1 = fruit::multiplier_value(1, p);
    if (s == 2) gm.g.mt2 = fruit::multiplier_value(2, p);
}

void obj_luzrect::on_draw(engine::canvas& c) {
    // Hidden while a gamble is on: the gamble light shows its side there instead.
    if (game().g.lapuesta > 0) return;
    draw_self(c);
}

void obj_luzrect::fields(engine::field_visitor& v) {
    v.num("side", side);
    v.num("pos", pos);
}
