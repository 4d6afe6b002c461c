#pragma once
// Which ids every machine room hands to its placed pieces, kept in one place: the rooms' code,
// the layout generator and the tests all read them from here. A value listed twice is carried by
// two instances. The positions of the pieces are the layouts' business, not this table's.
#include <string>
#include <string_view>
#include <vector>

namespace tables {

struct id_list {
    std::string_view object;       // the placed object ("hueco")
    std::string_view field;        // the id field ("idd")
    std::vector<int> values;       // one entry per instance carrying the field (numeric ids)
    std::vector<std::string> texts;  // the same for text ids (`moding`)
    // Pieces of the lamp, panel and feature issues: their layouts may not be placed yet.
    bool later = false;
};

// A picture given to some pieces of one object by their id ("logica_dracula" 12..15).
struct sprite_override {
    std::string_view object, field;
    std::vector<int> values;
    std::string_view sprite;
};

struct machine_room {
    std::string_view room;
    int mesa = 0;  // the machine number, from the machine's descriptor
    bool extra_ball = true;  // holds the extra-ball button (`botones` 3)
    std::vector<id_list> ids;
    // Pieces without ids that the room holds exactly once; `later_pieces` once their owners place them.
    std::vector<std::string_view> pieces;
    std::vector<std::string_view> later_pieces;
    std::vector<sprite_override> sprites;
    int hidden = 0;  // placed pieces hidden from their creation on (Cute's two decorations)
};

// The fifteen machine rooms.
const std::vector<machine_room>& machine_rooms();
const machine_room* find_machine_room(std::string_view room);
// The ids of one (object, field) in a room, or nullptr when the room hands out none.
const id_list* find_ids(std::string_view room, std::string_view object, std::string_view field);

// a..b, each once.
std::vector<int> id_range(int first, int last);
// Every field name that serves as a placed-instance id.
const std::vector<std::string_view>& id_field_names();

}  // namespace tables
