/*
 * Stores the lamp layouts that machines register and hands them out by room name, in machine
 * order, or to listeners. Registering and listening may come in either order: a new listener gets
 * the stored rooms at once and later ones as they arrive.
 */
#include "tables/lamp_layout.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "core/machine.h"

namespace tables {

namespace {

struct registry {
    std::deque<lamp_room> rooms;  // as registered, each at one address
    std::vector<std::function<void(const lamp_room&)>> listeners;
    std::vector<lamp_room> by_mesa;  // built at the first question once all have registered
};

// Built on first use, so a registrar running during static initialisation finds it ready.
registry& reg() {
    static registry r;
    return r;
}

// A room with no machine gives 0 and so sorts ahead of positive numbers.
int mesa_of(const lamp_room& r) {
    const machine_descriptor* m = machine_of_room(r.room);
    return m ? m->mesa : 0;
}

}  // namespace

void register_lamp_room(lamp_room r) {
    registry& g = reg();
    for (const lamp_room& o : g.rooms)
        if (o.room == r.room) throw std::logic_error("two lamp layouts for " + r.room);
    const lamp_room& kept = g.rooms.emplace_back(std::move(r));
    for (std::size_t i = 0; i < g.listeners.size(); ++i) g.listeners[i](kept);
}

void for_each_lamp_room(std::function<void(const lamp_room&)> fn) {
    registry& g = reg();
    for (const lamp_room& r : g.rooms) fn(r);
    g.listeners.push_back(std::move(fn));
}

const std::vector<lamp_room>& lamp_rooms() {
    registry& g = reg();
    // Differing counts mean rooms have registered since the last sort; the rebuild overwrites
    // elements that earlier callers may still refer to.
    if (g.by_mesa.size() != g.rooms.size()) {
        g.by_mesa.assign(g.rooms.begin(), g.rooms.end());
        std::stable_sort(g.by_mesa.begin(), g.by_mesa.end(),
                         [](const lamp_room& a, const lamp_room& b) { return mesa_of(a) < mesa_of(b); });
    }
    return g.by_mesa;
}

// Later registrations leave the pointer valid, as appending to a deque moves no elements.
const lamp_room* find_lamp_room(std::string_view room) {
    for (const lamp_room& r : reg().rooms)
        if (r.room == room) return &r;
    return nullptr;
}

}  // namespace tables
