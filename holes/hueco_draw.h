#pragma once
// The hole's drawing. Besides its plain look (empty, or holding a ball), an empty hole tells the
// player what a ball in it would do while fewer balls than the machine's hint limit have settled
// in the round: complete a prize line (the one-short highlight), complete a run of numbers (the
// run hint), take the random bonus, and the machine's own hints (gift holes, Metro stops, Poker
// cards, Rock jackpots, the Carnaval wheel target). Last of all it draws its label.
//
// Drawing writes game state, so every run draws, headless ones included: the highlight angle
// `rot_feik` and, on Dracula and Dinosaurs, the gift-hole mark `sisoyjaja` that the landing reads.
#include <array>

#include "core/machine.h"
#include "engine/canvas.h"

class pinball_game;
class hueco;
struct globals;


// The rule of a machine (its descriptor's), nullptr for a machine whose holes draw nothing (PAC, the dormant ones).
const hole_drawing_rule* hole_drawing_rule_of(int mesa);

// Whether one of the prize lines that hole `idd` raises stands exactly one short of paying.
bool one_short(const globals& g, int mesa, int idd);

// The Rock jackpot sets whose hint hole `idd` shows, Grand first: frame numbers 9 (Grand),
// 8 (Mayor), 7 (Minor), 6 (Mini), as many as apply.
int rock_jackpot_hints(globals& g, int idd, std::array<int, 4>& frames);

// The hole's draw pass, as its draw event runs it.
void hueco_draw(pinball_game& game, hueco& h, engine::canvas& c);

// Run hint of an empty hole whose `reala` is set: the plain empty frame for a number that the
// round gave away, else the run-hint frame at the hole's angle.
void arreglo_num(pinball_game& game, hueco& h, engine::canvas& c);
// Rock's jackpot hints of the hole, each turning it on by 3 degrees.
void Extra_jatppots(pinball_game& game, hueco& h, engine::canvas& c);
