/*
 * Marks stations 1 to 20 as visited, skipping other numbers, then sets alarm 1 on each panel.
 */
#include "machines/metro/metro_system.h"

#include "core/game.h"
#include "core/hueco.h"

void metro_system(pinball_game& game, hueco& other) {
    const int idd = static_cast<int>(other.idd);
    if (idd >= 1 && idd <= 20) game.g.idmetro[idd] = 1;
    for (engine::instance* panel : game.each_named("logica_metro")) panel->alarm[1] = 1;
}
