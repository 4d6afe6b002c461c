/*
 * Gives the machines' descriptors their shared parts: alarm arming, two scoring sheets, room
 * contents and a lamp layout. A room is put together from id lists: holes and lamps make them,
 * with joins them, and table puts the common objects ahead of them in a room_spec. The helpers
 * keep no state between calls except the two sheets, which are built once and handed out by
 * reference.
 */
#include "machines/machine_kit.h"

#include "core/game.h"
#include "core/hueco.h"
#include "tables/lamp_builder.h"

namespace {
constexpr int random_bonus_draw = 61;
}

void arm_random_bonus_draw(pinball_game& game, botones&) {
    for (hueco* h : game.each<hueco>()) h->alarm[1] = random_bonus_draw;
}

// Overwrites the alarm even if it is already counting, and does nothing when the room has no such
// instance.
void arm_all_named(pinball_game& game, const char* object, int alarm, int frames) {
    for (engine::instance* i : game.each_named(object)) i->alarm[alarm] = frames;
}

const sheet_lines& monkey_lines() {
    // A local static is built at the first call, so a machine's registrar in another file can use
    // the sheet during static initialisation, whatever the order of the files.
    static const sheet_lines lines = {
        {},
        {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
        {1, 8}, {4, 5, 9}, {1, 3, 6, 9}, {1, 2, 3, 9}, {2, 5, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
    };
    return lines;
}

const sheet_lines& lines_777() {
    static const sheet_lines lines = {
        {},
        {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
        {1, 8}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
    };
    return lines;
}

namespace room_kit {

// Takes a by value, so the caller's list is untouched; duplicates are kept, which doubled_lines
// relies on.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

id_list ids(std::string_view object, std::string_view field, std::vector<int> values, bool later) {
    return id_list{object, field, std::move(values), {}, later};
}

id_list lamps(std::string_view field, std::vector<int> values) { return ids("luz_pinball_v2", field, std::move(values)); }

std::vector<id_list> holes(int n) { return {ids("hueco", "idd", id_range(1, n))}; }

std::vector<id_list> with(std::vector<id_list> a, std::vector<id_list> b) {
    for (auto& l : b) a.push_back(std::move(l));
    return a;
}

// Gives 44 + 4 = 48 ids, with 33 to 36 appearing a second time at the end.
std::vector<int> doubled_lines() { return join(id_range(1, 44), id_range(33, 36)); }

room_spec table(bool extra_ball, std::vector<id_list> own, std::vector<int> stoppers) {
    room_spec m;
    m.extra_ball = extra_ball;
    m.ids.push_back(ids("botones", "idd", extra_ball ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}));
    m.ids.push_back(ids("puntajes", "idd", {1, 2, 3}));
    m.ids.push_back(ids("deco_01", "idd", {3, 4}));
    // An empty stopper list adds no entry at all, rather than an entry without ids.
    if (!stoppers.empty()) m.ids.push_back(ids("cuadro", "s", std::move(stoppers)));
    for (auto& l : own) m.ids.push_back(std::move(l));
    m.pieces = {"palanca", "disepensador", "fondos_500", "deco_08"};
    return m;
}

}  // namespace room_kit

tables::lamp_room monkey_lamps(std::string room, std::string theme) {
    using namespace tables;
    using namespace tables::lamp_kit;
    lamp_room r = make(std::move(room), std::move(theme), 1.12);
    builder b(r);
    b.lines(150, 300, "LÍNEAS", "l", nine_lines(plain_pays, false));
    b.numbers(600, 402, 4, 62, "luz_pinball_v2", "n");
    b.finish();
    return r;
}
