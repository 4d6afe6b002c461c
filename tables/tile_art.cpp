/*
 * Holds one tile look per machine, found by number.
 */
#include "tables/tile_art.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace tables {
namespace {
// Built on first use, as static registrars may run earlier; push_back on a deque keeps pointers
// already handed out valid.
std::deque<tile_look>& looks() {
    static std::deque<tile_look> l;
    return l;
}
}  // namespace

void register_tile_look(const tile_look& t) {
    if (tile_look_of(t.mesa)) throw std::logic_error("a second tile look for machine " + std::to_string(t.mesa));
    looks().push_back(t);
}

const tile_look* tile_look_of(int mesa) {
    for (const tile_look& t : looks())
        if (t.mesa == mesa) return &t;
    return nullptr;
}

}  // namespace tables
