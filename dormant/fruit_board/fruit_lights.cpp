// The running lights: the main light, the bonus lights and the two multiplier lights.
#include <cmath>

#include "core/game.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"

ENGINE_REGISTER_OBJECT(obj_luzcuad)
ENGINE_REGISTER_OBJECT(obj_luzregalo)
ENGINE_REGISTER_OBJECT(obj_luzrect)

namespace {

// The draw of a light's target; a main light's strawberry cell is marked at once.
template <class Light>
void draw_target(pinball_game& gm, Light& l, bool bonus) {
    if (l.stop != 0) return;
    const fruit::draw_result d = fruit::draw(fruit::board(gm), bonus, gm.rng);
    l.casilla = d.cell;
    l.premio = d.prize.code;
    l.menor = d.prize.small ? 1 : 0;
    if (d.prize.strawberry > 0) gm.g.ojitofresa[d.prize.strawberry] = d.prize.strawberry;
}

void remove_all_stopped_main_lights(pinball_game& gm) {
    for (obj_luzfinal* f : gm.each<obj_luzfinal>()) f->destroy();
}

// The speed of a light after one move: it speeds up to a move every 2 frames, and once the
// slow-down has begun it slows over one lap.
template <class Light>
void next_speed(Light& l) {
    if (l.stop == 0) {
        if (l.mspeed > 1) l.mspeed -= 1;
    } else {
        if (l.mspeed < 10) l.mspeed += 0.04 * l.plus;
        l.plus += 1;
    }
}

// Both multiplier lights take one new position, and with it the multipliers the next payout uses.
void move_multipliers(pinball_game& gm) {
    const double pos = static_cast<double>(gm.rng.irandom_range(1, 3));
    for (obj_luzrect* r : gm.each<obj_luzrect>()) {
        r->pos = pos;
        r->on_step();
    }
}

int cell_under(pinball_game& gm, double x, double y) {
    obj_fruta* f = gm.nearest<obj_fruta>(x, y);
    return f ? static_cast<int>(f->fruta) : 0;
}

// Counts a pass over the target; true when the light has come to its stop.
template <class Light>
bool count_pass(pinball_game& gm, Light& l) {
    const int cell = cell_under(gm, l.x, l.y);
    if (cell == l.casilla && l.vueltas < l.totalvueltas) l.vueltas += 1;
    if (cell == l.casilla && l.vueltas == l.totalvueltas + 2) return true;
    if (l.vueltas >= l.totalvueltas && l.vueltas < l.totalvueltas + 2) {
        l.vueltas += 1;
        l.stop = 1;
    }
    return false;
}

template <class Light>
void light_fields(engine::field_visitor& v, Light& l) {
    v.num("casilla", l.casilla);
    v.num("premio", l.premio);
    v.num("menor", l.menor);
    v.num("totalvueltas", l.totalvueltas);
    v.num("vueltas", l.vueltas);
    v.num("mspeed", l.mspeed);
    v.num("ciclo", l.ciclo);
    v.num("stop", l.stop);
    v.num("plus", l.plus);
}

}  // namespace

// ---------------------------------------------------------------- main light

void obj_luzcuad::on_create() {
    auto& gm = game();
    set_sprite("sluzcuad");
    image_speed = 0;
    gm.rng.randomize();
    gm.audio.set_pitch("vuelta", 1);
    totalvueltas = static_cast<double>(gm.rng.irandom_range(3, 5));
    prev_x = prev2_x = x;
    prev_y = prev2_y = y;
    draw_target(gm, *this, false);
    if (!gm.exists<obj_luzrect>()) {
        gm.create<obj_luzrect>(474, fruit::multiplier_y).side = 1;
        gm.create<obj_luzrect>(730, fruit::multiplier_y).side = 2;
    }
    remove_all_stopped_main_lights(gm);
}

void obj_luzcuad::on_step() {
    auto& gm = game();
    auto& g = gm.g;
    g.especial_count = static_cast<double>(gm.rng.irandom(100));
    if (ciclo < mspeed) {
        ciclo += 1;
        return;
    }
    ciclo = 0;
    next_speed(*this);
    g.apuesta_apostado = g.apuesta_apostado >= 5 ? 2 : g.apuesta_apostado + 1;
    prev2_x = prev_x;
    prev2_y = prev_y;
    prev_x = x;
    prev_y = y;
    const fruit::point p = fruit::next_point({x, y});
    x = p.x;
    y = p.y;
    moves += 1;
    gm.audio.play("vuelta", 1, false);
    move_multipliers(gm);
    if (count_pass(gm, *this)) {
        destroy();
        auto& f = gm.create<obj_luzfinal>(x, y, depth);
        f.premio = premio;
        f.menor = menor;
    }
}

void obj_luzcuad::fields(engine::field_visitor& v) {
    light_fields(v, *this);
    v.num("moves", moves);
}

// ---------------------------------------------------------------- bonus lights

void obj_luzregalo::on_create() {
    auto& gm = game();
    set_sprite("sluzregalo");
    image_speed = 0;
    totalvueltas = static_cast<double>(gm.rng.irandom_range(2, 5));
    draw_target(gm, *this, true);
    remove_all_stopped_main_lights(gm);
    for (obj_luzregalo* o : gm.each<obj_luzregalo>())
        if (o != this && o->x == x && o->y == y) {
            destroy();
            return;
        }
}

void obj_luzregalo::on_step() {
    auto& gm = game();
    if (ciclo < mspeed) {
        ciclo += 1;
        return;
    }
    ciclo = 0;
    next_speed(*this);
    const fruit::point p = fruit::next_point({x, y});
    x = p.x;
    y = p.y;
    move_multipliers(gm);
    if (!count_pass(gm, *this)) return;
    bool taken = false;
    for (obj_luzfinalpremio* s : gm.each<obj_luzfinalpremio>())
        if (s->x == x && s->y == y) taken = true;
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

void obj_luzregalo::fields(engine::field_visitor& v) { light_fields(v, *this); }

// ---------------------------------------------------------------- multiplier lights

void obj_luzrect::on_create() {
    set_sprite("luzrect");
    image_speed = 0;
    image_xscale = image_yscale = 0.8;
    pos = static_cast<double>(game().rng.irandom_range(1, 3));
}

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
