// Every machine room file hands out exactly the ids of the rooms' id table: per object and id
// field the same values the same number of times, no stray id anywhere, no piece of a listed
// object without its id, and the pieces without ids each room needs.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <variant>

#include "tests/rooms/rooms_support.h"

namespace {

using tables::id_list;
using tables::machine_room;

// Each room's layout file is reduced to lists of id values per object and field, which are then
// compared with the room's entry in the id table in both directions. The fixture does this
// reduction before each test, and table entries are turned into the same sorted text form so that
// the two sides can be compared directly. Entries marked as later may still be absent from a file
// and are then printed as pending instead of failing. The closing tests examine the table alone,
// without reading a layout.
std::string show(const std::vector<std::string>& v) {
    std::ostringstream o;
    for (std::size_t i = 0; i < v.size(); ++i) o << (i ? " " : "") << v[i];
    return o.str();
}

// The ids of one room file, per object and field, each value as text ("3", "facil").
struct room_ids {
    // Keyed by object, then field. Repeated values are kept, because some ids are meant to occur
    // twice.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> values;
    std::map<std::string, int> count;  // instances per object
};

std::string as_text(const std::variant<double, std::string>& v) {
    if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    // Table numbers pass through the same num_text, so equal numbers are spelled alike on both
    // sides.
    return engine::num_text(std::get<double>(v));
}

bool is_id_field(std::string_view f) {
    const auto& n = tables::id_field_names();
    return std::find(n.begin(), n.end(), f) != n.end();
}

room_ids collect(const engine::room_def& def) {
    room_ids r;
    for (const auto& p : def.instances) {
        // Counted before the fields are looked at, so a piece without an id still counts as
        // placed.
        r.count[p.object]++;
        for (const auto& [k, v] : p.fields)
            if (is_id_field(k)) r.values[{p.object, k}].push_back(as_text(v));
    }
    // The set differences taken later need both lists in the same order. This is text order, with
    // "10" before "2", and expected_values sorts the same way.
    for (auto& [k, v] : r.values) std::sort(v.begin(), v.end());
    return r;
}

std::vector<std::string> expected_values(const id_list& l) {
    std::vector<std::string> v;
    for (int n : l.values) v.push_back(engine::num_text(n));
    for (const auto& t : l.texts) v.push_back(t);
    std::sort(v.begin(), v.end());
    return v;
}

// Every object that some room gives ids to.
std::set<std::string> objects_with_ids() {
    std::set<std::string> s;
    for (const auto& m : tables::machine_rooms())
        for (const auto& l : m.ids) s.emplace(l.object);
    return s;
}

class RoomFile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        m = tables::find_machine_room(GetParam());
        ASSERT_NE(m, nullptr);
        file = rooms_test::room_file(GetParam());
        ASSERT_TRUE(file.has_value()) << "no layout file for " << GetParam();
        // Points into the fixture's own optional, so it is valid only while file holds this
        // layout.
        def = &*file;
        ids = collect(*def);
    }
    const machine_room* m = nullptr;
    std::optional<engine::room_def> file;
    const engine::room_def* def = nullptr;
    room_ids ids;
};

TEST_P(RoomFile, HoldsExactlyTheIdsOfItsTable) {
    std::vector<std::string> pending;
    for (const id_list& l : m->ids) {
        // Only complete absence is excused: once a single instance of the object is placed, the
        // whole list of ids is required.
        if (l.later && ids.count[std::string(l.object)] == 0) {
            pending.push_back(std::string(l.object) + "." + std::string(l.field));
            continue;
        }
        const auto want = expected_values(l);
        // A key the file never used yields an empty list here, so every wanted id is then reported
        // as missing.
        const auto& got = ids.values[{std::string(l.object), std::string(l.field)}];
        std::vector<std::string> missing, extra;
        // Repeats count in a set difference: wanting {33, 33} and finding {33} leaves one 33
        // missing, so a doubled lamp placed once is caught.
        std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(missing));
        std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(extra));
        EXPECT_TRUE(missing.empty() && extra.empty())
            << l.object << "." << l.field << ": missing {" << show(missing) << "} extra {" << show(extra) << "}";
    }
    if (!pending.empty()) std::cout << "[ pending  ] " << GetParam() << " not placed yet: " << show(pending) << "\n";
}

TEST_P(RoomFile, GivesNoIdTheTableDoesNotList) {
    // The test above goes by the table's entries and never meets a field the table lacks; this one
    // goes by what the file holds.
    for (const auto& [key, values] : ids.values)
        EXPECT_NE(tables::find_ids(GetParam(), key.first, key.second), nullptr)
            << key.first << " carries " << key.second << " {" << show(values) << "}, which this room hands out to none";
}

TEST_P(RoomFile, EveryPieceOfAListedObjectCarriesItsId) {
    // Gathered over all rooms, so an object that has ids elsewhere but is not listed for this room
    // is caught as misplaced.
    const auto listed = objects_with_ids();
    for (const auto& p : def->instances) {
        if (!listed.count(p.object)) continue;
        bool listed_here = false, has = false;
        for (const id_list& l : m->ids) {
            if (l.object != p.object) continue;
            listed_here = true;
            // When an object has several id lists, carrying the field of one of them is enough.
            for (const auto& [k, v] : p.fields) has = has || k == l.field;
        }
        EXPECT_TRUE(listed_here) << p.object << " at (" << p.x << ", " << p.y << ") does not belong in this room";
        // Passes when the piece is not listed here, so a misplaced piece is reported once, by the
        // line above.
        EXPECT_TRUE(!listed_here || has) << p.object << " at (" << p.x << ", " << p.y << ") has no id";
    }
}

TEST_P(RoomFile, HoldsThePiecesWithoutIds) {
    for (auto piece : m->pieces) EXPECT_EQ(ids.count[std::string(piece)], 1) << piece;
    for (auto piece : m->later_pieces) {
        const int n = ids.count[std::string(piece)];
        // A later piece may be absent, but never placed twice.
        EXPECT_LE(n, 1) << piece;
        if (n == 0) std::cout << "[ pending  ] " << GetParam() << " not placed yet: " << piece << "\n";
    }
    // No machine room places a prize-board lamp.
    EXPECT_EQ(ids.count["tablero"], 0);
}

TEST_P(RoomFile, ExtraBallButtonOnlyWhereTheWindowOpens) {
    const auto& b = ids.values[{"botones", "idd"}];
    // Ids are held as text, hence "3". A room with no such buttons has an empty list and counts
    // zero.
    EXPECT_EQ(std::count(b.begin(), b.end(), "3"), m->extra_ball ? 1 : 0);
}

TEST_P(RoomFile, HidesOnlyItsOwnHiddenPieces) {
    int hidden = 0;
    for (const auto& p : def->instances) hidden += p.visible ? 0 : 1;
    // Only the number of hidden pieces is compared, not which ones they are.
    EXPECT_EQ(hidden, m->hidden);
}

INSTANTIATE_TEST_SUITE_P(MachineRooms, RoomFile, ::testing::ValuesIn(rooms_test::machine_room_names()),
                         rooms_test::param_name);

// The table itself: the counts the rooms are known by.
TEST(RoomIdTable, HoleAndLampCounts) {
    struct row {
        const char* room;
        const char* object;
        const char* field;
        std::size_t count;
    };
    const row rows[] = {
        {"Pinball_Cute", "hueco", "idd", 26},          {"Pinball_Monkey", "hueco", "idd", 20},
        {"Pinball_Poker", "hueco", "ide", 53},         {"Pinball_Poker", "luz_poker", "ide", 58},
        {"Pinball_Halloween", "luz_pinball_v2", "l", 60}, {"Pinball_Dracula", "luz_pinball_v2", "l", 48},
        {"Pinball_Metro", "luz_pinball_v2", "l", 48},  {"Pinball_PAC", "cuadro_paco", "s", 16},
        {"Pinball_Poker", "cuadro", "s", 4},           {"Pinball_Carnaval", "luz_pinball_v2", "l", 47},
    };
    for (const row& r : rows) {
        const id_list* l = tables::find_ids(r.room, r.object, r.field);
        ASSERT_NE(l, nullptr) << r.room << " " << r.object;
        // A list may hold numbers, texts or both, so the two sizes are added.
        EXPECT_EQ(l->values.size() + l->texts.size(), r.count) << r.room << " " << r.object << "." << r.field;
    }
    // These are near misses: Poker's holes are listed under ide and Halloween's lamps under l, so
    // room and object alone must not be enough to find a list.
    EXPECT_EQ(tables::find_ids("Pinball_PAC", "hueco", "idd"), nullptr);
    EXPECT_EQ(tables::find_ids("Pinball_Poker", "hueco", "idd"), nullptr);
    EXPECT_EQ(tables::find_ids("Pinball_Halloween", "luz_pinball_v2", "n"), nullptr);
    EXPECT_EQ(tables::machine_rooms().size(), 15u);
}

TEST(RoomIdTable, DoubledLampsOnTheGiftAndMetroTables) {
    for (const char* room : {"Pinball_Dracula", "Pinball_Dinosaurs", "Pinball_Metro"}) {
        const id_list* l = tables::find_ids(room, "luz_pinball_v2", "l");
        ASSERT_NE(l, nullptr);
        for (int id = 1; id <= 44; ++id)
            EXPECT_EQ(std::count(l->values.begin(), l->values.end(), id), id >= 33 && id <= 36 ? 2 : 1)
                << room << " l " << id;
    }
}

}  // namespace
