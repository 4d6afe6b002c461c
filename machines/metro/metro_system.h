#pragma once
// A ball settling on Metro visits the station of its hole; the route panels check for a
// completed route one frame later.
class pinball_game;
class hueco;

void metro_system(pinball_game& game, hueco& other);
