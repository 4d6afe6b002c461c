#include "tables/room_ids.h"

#include "core/machine.h"

namespace tables {

std::vector<int> id_range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

namespace {

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

id_list ids(std::string_view object, std::string_view field, std::vector<int> values, bool later = false) {
    return id_list{object, field, std::move(values), {}, later};
}
id_list lamps(std::string_view field, std::vector<int> values) {
    return ids("luz_pinball_v2", field, std::move(values));
}

// The buttons, counters and stoppers every table shares, then the room's own ids.
machine_room table(std::string_view room, bool extra_ball, std::vector<id_list> own,
                   std::vector<int> stoppers = {1, 2, 2}) {
    machine_room m;
    m.room = room;
    // The room's machine number is its descriptor's.
    const machine_descriptor* d = machine_of_room(room);
    m.mesa = d ? d->mesa : 0;
    m.extra_ball = extra_ball;
    m.ids.push_back(ids("botones", "idd", extra_ball ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}));
    m.ids.push_back(ids("puntajes", "idd", {1, 2, 3}));
    m.ids.push_back(ids("deco_01", "idd", {3, 4}));
    if (!stoppers.empty()) m.ids.push_back(ids("cuadro", "s", std::move(stoppers)));
    for (auto& l : own) m.ids.push_back(std::move(l));
    m.pieces = {"palanca", "disepensador", "fondos_500", "deco_08"};
    return m;
}

std::vector<id_list> holes(int n) { return {ids("hueco", "idd", id_range(1, n))}; }

std::vector<id_list> with(std::vector<id_list> a, std::vector<id_list> b) {
    for (auto& l : b) a.push_back(std::move(l));
    return a;
}

// Dracula, Dinosaurs and Metro: lines 1..44, with the four lamps 33..36 doubled.
std::vector<int> doubled_lines() { return join(id_range(1, 44), id_range(33, 36)); }

std::vector<id_list> gift_pieces() {
    return {ids("logica_dracula", "ide", id_range(1, 20), true),
            ids("logica_medio_dracula", "ida", id_range(1, 8), true),
            ids("Rodillos_5x5", "idhe", id_range(1, 3), true)};
}
// Holes 12..15 carry no number: their gift lamps show the wall picture.
sprite_override wall_lamps() { return {"logica_dracula", "ide", {12, 13, 14, 15}, "s_logica_mur"}; }

std::vector<machine_room> build() {
    std::vector<machine_room> v;
    v.push_back(table("Pinball_Monkey", false,
                      with(holes(20), {lamps("l", id_range(1, 36)), lamps("n", id_range(1, 16))})));
    v.push_back(table("Pinball_Jungle", true,
                      with(holes(20), {lamps("l", id_range(1, 36)), lamps("n", id_range(1, 16))})));
    v.push_back(table("Pinball_777", true,
                      with(holes(20), {lamps("l", id_range(1, 44)), lamps("n", id_range(1, 16))})));
    {
        machine_room m = table("Pinball_Payaso", true,
                               with(holes(20), {lamps("l", id_range(1, 50)), lamps("n", id_range(1, 16))}));
        m.pieces.push_back("azar");
        v.push_back(std::move(m));
    }
    v.push_back(table("Pinball_Halloween", true,
                      with(holes(20), {lamps("l", join(id_range(1, 44), id_range(51, 66)))})));
    v.push_back(table("Pinball_Misterio", true, with(holes(20), {lamps("l", id_range(1, 20))})));
    {
        machine_room m = table("Pinball_Dracula", false,
                               with(with(holes(20), {lamps("l", doubled_lines())}), gift_pieces()));
        m.sprites = {wall_lamps()};
        v.push_back(std::move(m));
    }
    {
        id_list panels{"logica_metro", "moding", {}, {"facil", "medio", "dificil", "loco"}, true};
        v.push_back(table("Pinball_Metro", true, with(holes(20), {lamps("l", doubled_lines()), panels})));
    }
    {
        // The five bonus cards have a second lamp each.
        machine_room m = table("Pinball_Poker", true,
                               {ids("hueco", "ide", id_range(1, 53)),
                                ids("luz_poker", "ide", join(id_range(1, 53), {9, 12, 15, 33, 36}), true)},
                               {1, 2, 2, 2});
        m.later_pieces = {"controles"};
        v.push_back(std::move(m));
    }
    v.push_back(table("Pinball_Alien", true,
                      with(holes(20), {lamps("l", id_range(1, 4)), ids("numero_detect", "nim", id_range(1, 16)),
                                       ids("numero_detect", "idexd", id_range(1, 8))})));
    {
        machine_room m = table("Pinball_Dinosaurs", true,
                               with(with(holes(20), {lamps("l", doubled_lines())}), gift_pieces()));
        m.sprites = {wall_lamps()};
        v.push_back(std::move(m));
    }
    {
        machine_room m = table("Pinball_Cute", true,
                               with(holes(26), {lamps("c", id_range(1, 66)), lamps("n", id_range(1, 16))}));
        m.hidden = 2;
        v.push_back(std::move(m));
    }
    v.push_back(table("Pinball_Rock", true,
                      with(holes(20), {lamps("r", id_range(1, 57)), lamps("n", id_range(1, 16))})));
    {
        // PAC's sixteen stoppers are its blocks; it has no holes.
        machine_room m = table("Pinball_PAC", false,
                               {ids("cuadro_paco", "s", std::vector<int>(16, 2)),
                                ids("entrada_paco", "swi", id_range(1, 12), true),
                                ids("luz_paco", "luz_interna", id_range(1, 6), true),
                                ids("luz_acumulado_paco", "luz_interna", id_range(1, 5), true)},
                               {});
        m.later_pieces = {"control_pacos"};
        v.push_back(std::move(m));
    }
    {
        machine_room m = table("Pinball_Carnaval", true, with(holes(20), {lamps("l", id_range(1, 47))}));
        m.later_pieces = {"carnaval_ruleta"};
        v.push_back(std::move(m));
    }
    return v;
}

}  // namespace

const std::vector<machine_room>& machine_rooms() {
    static const std::vector<machine_room> rooms = build();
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
