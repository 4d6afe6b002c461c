/*
 * Plugs landing_test into the hole_touch hook during static initialisation. When a ball settles,
 * land_ball marks the hole, swaps the ball for a falsa_pelotita, then runs scoring and the ball
 * rule. The still ball slides towards the hole on each collision until its alarm replaces it with
 * an estampa_pelotita.
 */
#include "core/landing.h"

#include <array>

#include "core/ball.h"
#include "core/ball_rule.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/round_services.h"
#include "core/table_hooks.h"

ENGINE_REGISTER_OBJECT(falsa_pelotita)
ENGINE_REGISTER_OBJECT(estampa_pelotita)

namespace {

constexpr double settle_band = 0.2;

// The landing plugs into the ball's response to a hole.
[[maybe_unused]] const bool plugged = [] {
    hooks().hole_touch = [](ball& b, hueco& hole) { landing_test(game(), b, hole); };
    return true;
}();

}  // namespace

bool settles(double vspeed, double estado) {
    // Both limits are exclusive, and sideways speed is not considered.
    return vspeed > -settle_band && vspeed < settle_band && estado == 0;
}

void landing_test(pinball_game& game, ball& b, hueco& hole) {
    // A ball that already settled this frame takes no second hole.
    if (b.removed()) return;
    if (settles(b.vspeed, hole.estado)) land_ball(game, b, hole);
}

void land_ball(pinball_game& game, ball& b, hueco& hole) {
    const double skin = b.skin();
    game.audio.play("caida", 0, false);
    hole.temporal = skin;
    // From here settles() refuses this hole, so another ball touching it in the same frame cannot
    // land too.
    hole.estado = 1;
    auto& still = game.create<falsa_pelotita>(b.x, b.y, hole.depth - 1);
    still.temporal = skin;
    round_services& s = services();
    if (s.time_balls_off) s.time_balls_off(game);
    b.destroy();
    // Scoring sees the hole already filled and the ball already destroyed.
    if (s.score) s.score(game, hole);
    hole.rot_feik = 1;
    hole.alarm[0] = 1;  // the number voice
    run_ball_rule(game, hole);
}

void falsa_pelotita::on_create() {
    set_sprite("sball");
    image_speed = 0;
    alarm[0] = stamp_after;
    // Fallback stamp position, used if no collision supplies the hole's.
    x_x = x;
    y_y = y;
}

void falsa_pelotita::on_alarm(int n) {
    if (n != 0) return;
    destroy();
    auto& stamp = game().create<estampa_pelotita>(x_x, y_y, depth);
    stamp.temporal = temporal;
    // The stamp has no draw override, so its skin must also be set as the frame.
    stamp.image_index = temporal;
}

void falsa_pelotita::on_draw(engine::canvas& c) {
    c.sprite(sprite_index, temporal, x, y, image_xscale, image_yscale, 0, engine::c_white, 1);
}

std::span<const engine::object_type* const> falsa_pelotita::collision_types() const {
    static const std::array<const engine::object_type*, 1> types{&engine::type_of<hueco>()};
    return types;
}

void falsa_pelotita::on_collision(engine::instance& other) {
    auto& hole = static_cast<hueco&>(other);
    // Closes 30% of the remaining gap each time: 10 px becomes 7, then 4.9. The stamp uses the
    // hole's exact position instead.
    x += (hole.x - x) * slide;
    y += (hole.y - y) * slide;
    x_x = hole.x;
    y_y = hole.y;
    temporal = hole.temporal;
}

void falsa_pelotita::fields(engine::field_visitor& v) {
    v.num("temporal", temporal);
    v.num("x_x", x_x);
    v.num("y_y", y_y);
}

void estampa_pelotita::on_create() {
    set_sprite("sball");
    image_speed = 0;
}
