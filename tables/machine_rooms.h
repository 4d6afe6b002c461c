#pragma once
// The start of the fifteen machine rooms: the room code that runs once every placed piece exists
// (finishing the pieces' set-up, hiding the banner, silencing the game, the machine number and the
// machine's own resets). Registered with the engine for each room by name.
#include <string_view>

class pinball_game;

namespace tables {

struct machine_room;

// The room code of one machine room, as the engine runs it at the room's start.
void start_machine_room(pinball_game& g, const machine_room& m);
// The machine's own resets at room start (gift holes, stations, cards, number lights, PAC light).
void reset_machine(pinball_game& g, int mesa);

}  // namespace tables

