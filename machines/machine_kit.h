#pragma once
// Pieces that several machines' descriptors share.
class pinball_game;
class botones;

// Arms every hole's random-bonus draw (its alarm 1) 61 frames after the round start.
void arm_random_bonus_draw(pinball_game& game, botones& play_button);
// Arms alarm `alarm` of every instance of `object` with `frames`.
void arm_all_named(pinball_game& game, const char* object, int alarm, int frames);
