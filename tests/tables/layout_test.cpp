// Every machine room can be played: a short run of the playability check on each table (the
// full check, 500 balls a table, is build/table_drop itself).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json drop(const std::string& room, int balls, int seed) {
    const std::string cmd = std::string(PINBALL_BUILD_DIR) + "/table_drop --room " + room + " --balls " +
                            std::to_string(balls) + " --seed " + std::to_string(seed) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return {};
    std::string out;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p.get())) out += buf.data();
    return nlohmann::json::parse(out, nullptr, false);
}

class table_layout : public ::testing::TestWithParam<const char*> {};

TEST_P(table_layout, balls_come_to_rest_without_the_free_ball_button) {
    const nlohmann::json d = drop(GetParam(), 60, 3);
    ASSERT_TRUE(d.is_object()) << "table_drop gave no result for " << GetParam();
    const double settled = d["settled"];
    EXPECT_GE(settled, 59);
    EXPECT_EQ(d["stuck"], 0);  // no ball froze where only the free-ball button would free it
    EXPECT_LE(d["launches"].get<double>() / std::max(1.0, settled), 2.0);
    EXPECT_LT(d["mean_frames"].get<double>(), 900);
}

INSTANTIATE_TEST_SUITE_P(rooms, table_layout,
                         ::testing::Values("Pinball_Monkey", "Pinball_Jungle", "Pinball_777", "Pinball_Payaso",
                                           "Pinball_Halloween", "Pinball_Misterio", "Pinball_Dracula",
                                           "Pinball_Metro", "Pinball_Poker", "Pinball_Alien", "Pinball_Dinosaurs",
                                           "Pinball_Cute", "Pinball_Rock", "Pinball_PAC", "Pinball_Carnaval"));

// What differs by table comes from its descriptor: the Poker holes count by their card id, the PAC
// table (no ball rule) by the entrance a shot takes, each shot a round of its own.
TEST(table_drop, counts_each_table_by_the_ids_its_descriptor_gives) {
    struct row {
        const char* room;
        int first, last;  // the ids a settled ball is counted under
        bool shot_rounds;
    };
    for (const row& r : {row{"Pinball_Poker", 1, 53, false}, row{"Pinball_PAC", 1, 12, true}, row{"Pinball_Monkey", 1, 20, false}}) {
        const nlohmann::json d = drop(r.room, 30, 4);
        ASSERT_TRUE(d.is_object()) << r.room;
        int counted = 0;
        for (const auto& [id, balls] : d["holes"].items()) {
            EXPECT_GE(std::stoi(id), r.first) << r.room;
            EXPECT_LE(std::stoi(id), r.last) << r.room;
            counted += balls.get<int>();
        }
        EXPECT_EQ(counted, d["settled"].get<int>()) << r.room;
        EXPECT_GT(d["settled"].get<int>(), 25) << r.room;
        if (r.shot_rounds)
            EXPECT_EQ(d["rounds"], 30) << r.room;
        else
            EXPECT_LT(d["rounds"].get<int>(), 30) << r.room;
    }
}

}  // namespace
