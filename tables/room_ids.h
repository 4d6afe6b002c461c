#pragma once
// The machine rooms and the ids every one hands to its placed pieces, gathered from the machines'
// descriptors: the rooms' code, the layout generator and the tests all read them from here. The
// positions of the pieces are the layouts' business, not this table's.
#include <string>
#include <string_view>
#include <vector>

#include "core/room_spec.h"

namespace tables {

using ::id_list;
using ::sprite_override;

struct machine_room : room_spec {
    std::string_view room;
    int mesa = 0;  // the machine number, from the machine's descriptor
};

// The machine rooms, by increasing machine number.
const std::vector<machine_room>& machine_rooms();
const machine_room* find_machine_room(std::string_view room);
// The ids of one (object, field) in a room, or nullptr when the room hands out none.
const id_list* find_ids(std::string_view room, std::string_view object, std::string_view field);

// a..b, each once.
std::vector<int> id_range(int first, int last);
// Every field name that serves as a placed-instance id.
const std::vector<std::string_view>& id_field_names();

}  // namespace tables
