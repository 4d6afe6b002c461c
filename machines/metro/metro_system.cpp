#include "machines/metro/metro_system.h"

#include "core/by_name.h"
#include "core/game.h"
#include "holes/hueco.h"

void metro_system(pinball_game& game, hueco& other) {
    const int idd = static_cast<int>(other.idd);
    if (idd >= 1 && idd <= 20) game.g.idmetro[idd] = 1;
    set_alarm_named("logica_metro", 1, 1);
}
