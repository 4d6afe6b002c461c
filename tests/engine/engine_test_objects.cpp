/*
 * Holds the one trace that the recorders write to, turns lists of entries into text for
 * comparison, and registers the test sprites and objects with the engine. The sprite getters look
 * their sprite up by name on each call, so register_test_sprites has to run first; engine_test
 * does that in its SetUp.
 */
#include "tests/engine/engine_test_objects.h"

namespace etest {

std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) {
        if (!s.empty()) s += ' ';
        s += e;
    }
    return s;
}

void register_test_sprites() {
    static bool done = false;
    // Every engine_test calls this in SetUp, so repeat calls must not register the sprites again.
    if (done) return;
    done = true;
    engine::sprite_def c;
    c.name = "t_circle60";
    c.width = c.height = 60;
    // The origin is the centre: a circle placed at x 500 spans 470 to 530.
    c.xorigin = c.yorigin = 30;
    c.mask = engine::mask_shape::circle;
    c.group = "TG_Test";
    engine::register_sprite(c);
    engine::sprite_def b;
    b.name = "t_box100";
    b.width = b.height = 100;
    b.xorigin = b.yorigin = 50;
    b.frames = 4;
    b.group = "TG_Test";
    engine::register_sprite(b);
    engine::sprite_def n;
    n.name = "t_mask_none";
    n.width = n.height = 10;
    n.mask = engine::mask_shape::none;
    n.group = "TG_Test";
    engine::register_sprite(n);
}

const engine::sprite_def* circle60() { return engine::find_sprite("t_circle60"); }
const engine::sprite_def* box100() { return engine::find_sprite("t_box100"); }
const engine::sprite_def* mask_none() { return engine::find_sprite("t_mask_none"); }

ENGINE_REGISTER_OBJECT(t_rec)
ENGINE_REGISTER_OBJECT(t_wall)
ENGINE_REGISTER_OBJECT(t_pad)
ENGINE_REGISTER_OBJECT(t_hole)
ENGINE_REGISTER_OBJECT(t_mover)

}  // namespace etest
