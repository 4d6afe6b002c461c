#include "machines/carnival/carnival_end.h"

#include "core/by_name.h"
#include "core/game.h"

void carnaval_end_after_steps(pinball_game& /*game*/, int frames) {
    set_alarm_named("carnaval_ruleta", 2, frames);
}
