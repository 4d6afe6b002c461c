#include "machines/pac/pac_pieces.h"

#include "core/ball.h"

ENGINE_REGISTER_OBJECT(entrada_paco)
ENGINE_REGISTER_OBJECT(cuadro_paco)

void entrada_paco::on_create() {
    set_sprite("sentrada_paco");
    image_speed = 0;
    solid = false;
}

void cuadro_paco::on_create() {
    set_sprite("scuadro_paco");
    image_speed = 0;
    solid = true;
}

namespace {
// An entrance takes the ball that touches it; a block holds it over the entrance above.
[[maybe_unused]] const bool met = [] {
    register_ball_contact({&engine::type_of<entrada_paco>, [](ball& b, engine::instance& entrance) {
                               entrance.alarm[0] = 1;
                               b.hspeed = 0;
                               b.x += (entrance.x - b.x) * 0.9;
                           }});
    register_ball_contact({&engine::type_of<cuadro_paco>, [](ball& b, engine::instance& block) {
                               b.hspeed = 0;
                               b.vspeed = 0;
                               b.x = block.x;
                           }});
    return true;
}();
}  // namespace
