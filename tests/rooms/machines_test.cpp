// The machine descriptors: one per machine number and room, and the rooms' set-up takes its
// machine number from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/machine.h"
#include "tables/room_ids.h"

namespace {

// The registry of machine descriptors is queried by number, by room and as a whole, and compared
// with the separate table of machine rooms. Fifteen machines with a room and four without make up
// the nineteen counted. The tests share one registry, so the duplicates that later tests try to
// register must leave it unchanged, or these counts would depend on test order.
TEST(Machines, EveryRoomHasItsDescriptor) {
    struct room_case { const char* room; int mesa; };
    const room_case cases[] = {
        {"Pinball_Monkey", 1},   {"Pinball_Jungle", 2},    {"Pinball_777", 3},        {"Pinball_Payaso", 4},
        {"Pinball_Halloween", 5}, {"Pinball_Misterio", 13}, {"Pinball_Dracula", 15},   {"Pinball_Metro", 16},
        {"Pinball_Poker", 17},   {"Pinball_Alien", 18},    {"Pinball_Dinosaurs", 19}, {"Pinball_Cute", 20},
        {"Pinball_Rock", 21},    {"Pinball_PAC", 22},      {"Pinball_Carnaval", 23},
    };
    for (const room_case& c : cases) {
        SCOPED_TRACE(c.room);
        const machine_descriptor* m = machine_of_room(c.room);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->mesa, c.mesa);
        // Compared by address: both lookups must reach the same descriptor, not an equal copy.
        EXPECT_EQ(machine_of(c.mesa), m);
        const tables::machine_room* r = tables::find_machine_room(c.room);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->mesa, c.mesa);
    }
    // The dormant machines have a descriptor and no room.
    for (int mesa : {12, 14, 101, 102}) {
        const machine_descriptor* m = machine_of(mesa);
        ASSERT_NE(m, nullptr) << mesa;
        EXPECT_TRUE(m->room.empty()) << mesa;
    }
    EXPECT_EQ(machines().size(), 19u);
    EXPECT_EQ(machine_of(0), nullptr);
    // Truncating 16.5 would find machine 16, so a fractional number must match nothing.
    EXPECT_EQ(machine_of(16.5), nullptr);
    EXPECT_EQ(machine_of_room("Menu"), nullptr);
}

TEST(Machines, TilesAreTheFifteenRoomsOnce) {
    std::set<int> tiles;
    for (const machine_descriptor* m : machines()) {
        // A negative tile means the machine has none.
        if (m->tile < 0) continue;
        EXPECT_FALSE(m->room.empty()) << m->name;
        EXPECT_FALSE(m->title.empty()) << m->name;
        EXPECT_TRUE(tiles.insert(m->tile).second) << "tile " << m->tile << " twice";
    }
    EXPECT_EQ(tiles, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(Machines, ASecondDescriptorForANumberOrARoomIsRefused) {
    EXPECT_THROW(register_machine({.mesa = 17, .name = "copy"}), std::logic_error);
    // The number is free and only the room is taken, so this refusal rests on the room alone.
    EXPECT_THROW(register_machine({.mesa = 999, .name = "copy", .room = "Pinball_Poker"}), std::logic_error);
    EXPECT_EQ(machine_of(999), nullptr);
    EXPECT_EQ(machine_of(17)->name, "Poker");
}

// A table filled from the descriptors sees every machine once, however late it asks, and never
// one the registry refused.
TEST(Machines, AListenerSeesEveryMachineOnce) {
    // Shared ownership keeps the list alive for as long as the listener's own copy exists, even
    // past this test.
    auto seen = std::make_shared<std::vector<int>>();
    for_each_machine([seen](const machine_descriptor& m) { seen->push_back(m.mesa); });
    std::vector<int> want;
    for (const machine_descriptor* m : machines()) want.push_back(m->mesa);
    std::vector<int> got = *seen;
    // Only the received numbers are sorted, so the comparison also requires machines() to be in
    // ascending order of mesa.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    EXPECT_THROW(register_machine({.mesa = 17, .name = "copy"}), std::logic_error);
    EXPECT_EQ(seen->size(), want.size());
}

}  // namespace
