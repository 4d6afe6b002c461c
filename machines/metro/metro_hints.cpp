/*
 * Draws a turning mark on each hole that is the last one a Metro route still needs. Each level's
 * function passes its route table to a shared one, which asks metro_stop_marked and draws on a
 * yes. The route set and the station states are read from the globals and never changed here.
 */
#include "machines/metro/metro_hints.h"

#include <algorithm>

#include "core/game.h"
#include "core/hueco.h"
#include "holes/hole_art.h"
#include "machines/metro/logica_metro.h"

// With a route of 3, 7 and 12 where 3 and 7 are at 1, hole 12 is marked but hole 3 is not, because
// 12 is still missing.
bool metro_stop_marked(const globals& g, const std::vector<std::vector<int>>& table, double count, int idd) {
    const std::vector<int>* route = metro::current_route(table, count, g.estilometro);
    if (!route || std::find(route->begin(), route->end(), idd) == route->end()) return false;
    for (int station : *route) {
        // The hole's own state is not looked at, only that of the others.
        if (station == idd) continue;
        if (station < 1 || station >= static_cast<int>(g.idmetro.size()) || g.idmetro[station] != 1) return false;
    }
    return true;
}

void metro_regalos_generic(pinball_game& game, hueco& hole, engine::canvas& c,
                           const std::vector<std::vector<int>>& table, double count) {
    const int idd = static_cast<int>(hole.idd);
    // A hole whose id is not a whole number is skipped.
    if (idd != hole.idd || !metro_stop_marked(game.g, table, count, idd)) return;
    // The angle is kept in the hole and grows with each mark drawn, so a hole that completes two
    // levels' routes turns twice as fast.
    hole.rot_feik += 2;
    c.sprite(hole_sprite(game.g.mesa), 4, hole.x, hole.y, 1, 1, hole.rot_feik, engine::c_white, 1);
}

void regalos_facil_metro(pinball_game& game, hueco& hole, engine::canvas& c) {
    metro_regalos_generic(game, hole, c, game.g.metro_facil, game.g.metro_facil_count);
}
void regalos_medio_metro(pinball_game& game, hueco& hole, engine::canvas& c) {
    metro_regalos_generic(game, hole, c, game.g.metro_medio, game.g.metro_medio_count);
}
void regalos_dificil_metro(pinball_game& game, hueco& hole, engine::canvas& c) {
    metro_regalos_generic(game, hole, c, game.g.metro_dificil, game.g.metro_dificil_count);
}
void regalos_loco_metro(pinball_game& game, hueco& hole, engine::canvas& c) {
    metro_regalos_generic(game, hole, c, game.g.metro_loco, game.g.metro_loco_count);
}
