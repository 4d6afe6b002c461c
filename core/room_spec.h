#pragma once
// What a machine's room holds besides its layout's positions: the ids its placed pieces carry,
// the pieces it holds once, the pictures some pieces take by their id. A machine's descriptor
// gives it; the rooms' code, the layout generator's checks and the tests read it.
#include <string>
#include <string_view>
#include <vector>

// The ids one object's instances carry in one field. A value listed twice is carried by two
// instances.
struct id_list {
    std::string_view object;         // the placed object ("hueco")
    std::string_view field;          // the id field ("idd")
    std::vector<int> values;         // one entry per instance carrying the field (numeric ids)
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

struct room_spec {
    bool extra_ball = true;  // holds the extra-ball button (`botones` 3)
    std::vector<id_list> ids;
    // Pieces without ids that the room holds exactly once; `later_pieces` once their owners place them.
    std::vector<std::string_view> pieces;
    std::vector<std::string_view> later_pieces;
    std::vector<sprite_override> sprites;
    int hidden = 0;  // placed pieces hidden from their creation on (Cute's two decorations)
    // The room moves its background to the origin (the Poker table keeps it where it stands).
    bool background_to_origin = true;
};
