// The Metro route tables built at start-up.
#include <set>

#include "startup_fixture.h"

using namespace startup_test;

using MetroRoutes = startup_fixture;

TEST_F(MetroRoutes, FourLevelsOfThreeDisjointRouteSets) {
    auto& g = boot().g;
    const std::vector<std::vector<int>>* tables[] = {&g.metro_facil, &g.metro_medio, &g.metro_dificil, &g.metro_loco};
    const double counts[] = {g.metro_facil_count, g.metro_medio_count, g.metro_dificil_count, g.metro_loco_count};
    for (int level = 0; level < 4; ++level) {
        // Every route set within the count exists, so no check can read past the table.
        EXPECT_EQ(counts[level], 3);
        // Sets are numbered from 1, so index 0 is an extra entry and three sets need four.
        ASSERT_EQ(tables[level]->size(), 4u);
        // Levels 0 to 3 have routes of 2, 3, 4 and 5 stations, which is 14 per set.
        for (int set = 1; set <= 3; ++set) EXPECT_EQ((*tables[level])[set].size(), static_cast<std::size_t>(level + 2));
    }
    // The first entry is a filler that keeps the index equal to the set number. Each set leaves
    // out 6 stations.
    const std::set<int> left_out[] = {{}, {5, 7, 13, 16, 17, 20}, {3, 6, 10, 14, 18, 19}, {2, 4, 8, 10, 13, 15}};
    for (int set = 1; set <= 3; ++set) {
        std::set<int> used;
        for (auto* t : tables)
            for (int station : (*t)[set]) {
                // insert() reports false for a station already seen, so this catches repeats
                // across all four levels of a set.
                EXPECT_TRUE(used.insert(station).second) << "set " << set << " station " << station;
                EXPECT_FALSE(left_out[set].count(station)) << "set " << set << " station " << station;
            }
        EXPECT_EQ(used.size(), 14u);
    }
    EXPECT_EQ(g.metro_loco[3], (std::vector<int>{5, 9, 11, 14, 19}));
    EXPECT_EQ(g.metro_facil[2], (std::vector<int>{5, 12}));
}
