#pragma once
// Pieces that several machines' descriptors share.
#include <string>
#include <string_view>
#include <vector>

#include "core/machine.h"
#include "tables/lamp_layout.h"
#include "tables/room_ids.h"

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

// The lamps of Monkey and Jungle: the nine lines and the numbers, in the room's lamp theme.
tables::lamp_room monkey_lamps(std::string room, std::string theme);

// What the machine rooms hold: the buttons, counters and stoppers every table shares, then the
// room's own ids.
namespace room_kit {

using tables::id_range;
std::vector<int> join(std::vector<int> a, const std::vector<int>& b);
id_list ids(std::string_view object, std::string_view field, std::vector<int> values, bool later = false);
// The table lamps (`luz_pinball_v2`) carrying `field`.
id_list lamps(std::string_view field, std::vector<int> values);
// Holes 1..n.
std::vector<id_list> holes(int n);
std::vector<id_list> with(std::vector<id_list> a, std::vector<id_list> b);
// Dracula, Dinosaurs and Metro: lines 1..44, with the four lamps 33..36 doubled.
std::vector<int> doubled_lines();
// A table room with (or without) the extra-ball button, its own ids and its stoppers.
room_spec table(bool extra_ball, std::vector<id_list> own, std::vector<int> stoppers = {1, 2, 2});

}  // namespace room_kit
