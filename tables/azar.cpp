/*
 * Draws one frame three times and gives that same frame back as a number, so the picture on screen
 * and the result of azar_multiplier both come from image_index.
 */
#include "tables/azar.h"

#include <cmath>

#include "core/game.h"

ENGINE_REGISTER_OBJECT(azar)

void azar::on_create() {
    if (!sprite_index) set_sprite("s_azar");
    // With automatic animation stopped, the frame rests on the drawn value between assignments.
    image_speed = 0;
    image_index = static_cast<double>(game().rng.irandom_range(1, 10));
    emped = 0;
}

void azar::on_step() {
    if (emped != 1) return;
    auto& rng = game().rng;
    rng.randomize();
    image_index = static_cast<double>(rng.irandom_range(1, 10));
}

void azar::on_draw(engine::canvas& c) {
    if (!sprite_index) return;
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, engine::c_white, 1);
    c.sprite(sprite_index, image_index, x - side_offset, y, side_scale, side_scale, 0, engine::c_white, 1);
    c.sprite(sprite_index, image_index, x + side_offset, y, side_scale, side_scale, 0, engine::c_white, 1);
}

namespace tables {

double azar_multiplier(pinball_game& g) {
    const azar* a = g.first<azar>();
    return a ? std::floor(a->image_index) : 0;
}

}  // namespace tables
