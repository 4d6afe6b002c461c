#pragma once
// Pieces that several machines' descriptors share.
#include "core/machine.h"

class pinball_game;
class botones;

// Arms every hole's random-bonus draw (its alarm 1) 61 frames after the round start.
void arm_random_bonus_draw(pinball_game& game, botones& play_button);
// Arms alarm `alarm` of every instance of `object` with `frames`.
void arm_all_named(pinball_game& game, const char* object, int alarm, int frames);

// The lines of the scoring sheets that several machines share: Monkey's (Dracula and Dinosaurs
// have them too) and 777's (Metro's).
const sheet_lines& monkey_lines();
const sheet_lines& lines_777();
