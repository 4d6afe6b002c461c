#include "core/buttons.h"

#include "core/game.h"

ENGINE_REGISTER_OBJECT(botones)

namespace {
// The time balls belong to the dormant time-ball table, which may not be built in.
bool time_ball_exists() {
    const engine::object_type* t = engine::find_object("bola_tiempo");
    if (!t) return false;
    for (engine::instance* i : game().all_instances())
        if (i->is(*t)) return true;
    return false;
}
}  // namespace

void botones::on_create() {
    auto& g = game().g;
    set_sprite("sbotones");
    image_speed = 0;
    suma = 10;
    paso = 0;
    vueltas = 0;
    xx = image_xscale;
    yy = image_yscale;
    // Entering a table: the first stake is the minimum one.
    g.inekite = 0;
    g.lastapuesta = 0;
    g.chancesperror = 2;
}

int botones::role_frame() const {
    switch (static_cast<int>(idd)) {
        case 1: return 1;
        case 2: return 0;
        case 3: return 2;
        case 4: return 3;
        case 8: return game().g.chancesperror > 0 && time_ball_exists() ? 4 : 3;
        default: return -1;
    }
}

void botones::on_draw(engine::canvas& c) {
    xx += (image_xscale - xx) * 0.3;
    yy += (image_yscale - yy) * 0.3;
    const int f = role_frame();
    if (f < 0) return;
    c.sprite(sprite_index, f, x, y, xx, yy, 0, engine::c_white, 1);
}

void botones::fields(engine::field_visitor& v) {
    v.num("idd", idd);
    v.num("suma", suma);
    v.num("paso", paso);
    v.num("vueltas", vueltas);
    v.num("xx", xx);
    v.num("yy", yy);
}
