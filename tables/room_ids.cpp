/*
 * Builds one table of machine rooms from the registered machine descriptors and answers lookups by
 * room, object and field with linear searches. The pointers returned lead into function-local
 * static storage, so they outlast the call.
 */
#include "tables/room_ids.h"

#include "core/machine.h"

namespace tables {

std::vector<int> id_range(int first, int last) {
    std::vector<int> v;
    // Empty when first is greater than last.
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

const std::vector<machine_room>& machine_rooms() {
    // Built at the first question, once every machine has registered.
    static const std::vector<machine_room> rooms = [] {
        std::vector<machine_room> v;
        for (const machine_descriptor* d : machines()) {
            // A machine without a room name or pieces gets no entry, so lookups for its room
            // return nullptr.
            if (d->room.empty() || !d->pieces) continue;
            machine_room m;
            // The assignment fills only the base part, so room and mesa are set separately below.
            static_cast<room_spec&>(m) = *d->pieces;
            m.room = d->room;
            m.mesa = d->mesa;
            v.push_back(std::move(m));
        }
        return v;
    }();
    return rooms;
}

const machine_room* find_machine_room(std::string_view room) {
    for (const auto& m : machine_rooms())
        if (m.room == room) return &m;
    return nullptr;
}

const id_list* find_ids(std::string_view room, std::string_view object, std::string_view field) {
    const machine_room* m = find_machine_room(room);
    if (!m) return nullptr;
    for (const auto& l : m->ids)
        if (l.object == object && l.field == field) return &l;
    return nullptr;
}

const std::vector<std::string_view>& id_field_names() {
    static const std::vector<std::string_view> names = {"idd", "ide", "ida",   "idhe",        "l",      "n",
                                                        "c",   "r",   "s",     "nim",         "idexd",  "swi",
                                                        "luz_interna", "moding", "idddd"};
    return names;
}

}  // namespace tables
