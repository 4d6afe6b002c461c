#pragma once
// Metro stop marks: an empty hole that is a station of its level's current route, all of whose
// other stations have been visited, turns its highlight on by 2 degrees and draws the stop frame.
// The hole's drawing calls the four levels in the order facil, medio, dificil, loco.
#include <vector>

#include "engine/canvas.h"

class pinball_game;
class hueco;
struct globals;

// Whether hole `idd` is the last unvisited station of the current route of a level's table.
bool metro_stop_marked(const globals& g, const std::vector<std::vector<int>>& table, double count, int idd);

void metro_regalos_generic(pinball_game& game, hueco& hole, engine::canvas& c,
                           const std::vector<std::vector<int>>& table, double count);

void regalos_facil_metro(pinball_game& game, hueco& hole, engine::canvas& c);
void regalos_medio_metro(pinball_game& game, hueco& hole, engine::canvas& c);
void regalos_dificil_metro(pinball_game& game, hueco& hole, engine::canvas& c);
void regalos_loco_metro(pinball_game& game, hueco& hole, engine::canvas& c);
