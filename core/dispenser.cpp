/*
 * Each step turns a set preparado into one ball and clears it; alarms armed elsewhere end the
 * round or call the alien_system hook, if set.
 */
#include "core/dispenser.h"

#include "core/ball.h"
#include "core/game.h"
#include "core/round_end.h"
#include "core/table_hooks.h"

ENGINE_REGISTER_OBJECT(disepensador)

void disepensador::on_create() {
    set_sprite("sdisepensador");
    image_speed = 0;
    preparado = 0;
}

void disepensador::on_step() {
    if (preparado == 1) {
        game().create<ball>(x, y);
        preparado = 0;
    }
}

void disepensador::on_alarm(int n) {
    if (n == 0 || n == 5) {
        game_ending(game());
    } else if (n == 2) {
        if (auto& f = hooks().alien_system) f();
    }
}
