// Pictures of the five level menus and of the levels chart, left in the build folder: each
// level menu shows a backdrop of its own, and the chart shows its eight cards over the ranking.
#include "frontend/levels.h"
#include "frontend/online/ranking.h"
#include "front_fixture.h"
#include "tests/support/png.h"

namespace front_test {
namespace {

std::string shot(const std::string& name) { return std::string(PINBALL_BUILD_DIR) + "/" + name; }

class level_pictures : public front {};

TEST_F(level_pictures, every_level_menu_has_a_backdrop_of_its_own) {
    const char* rooms[] = {"Menu", "Menu_Pro", "Menu_Master", "Menu_Desquiciado", "Menu_Dioses"};
    std::vector<test::pixel> backdrop;
    boot(named_save());
    for (const char* room : rooms) {
        h->goto_room(room);
        g().player_dif = 1;  // nobody moves on
        h->run(3);
        const std::string file = shot(std::string("level_menu_") + room + ".png");
        ASSERT_TRUE(h->screenshot(file)) << room;
        const test::picture pic = test::read_png(file);
        ASSERT_TRUE(pic.ok()) << room;
        backdrop.push_back(pic.around(40, 1300, 3));  // beside a tile, clear of the bars
    }
    for (std::size_t a = 0; a < backdrop.size(); ++a)
        for (std::size_t b = a + 1; b < backdrop.size(); ++b)
            EXPECT_GT(test::distance(backdrop[a], backdrop[b]), 40)
                << rooms[a] << " " << backdrop[a] << " and " << rooms[b] << " " << backdrop[b];
}

TEST_F(level_pictures, the_chart_stands_over_the_ranking) {
    at_menu();
    game().create<niveles>(1205, 50, niveles::chart_depth);
    open_ranking(game());
    h->tap(1100, 100);
    h->run(45);
    const std::string file = shot("levels_chart.png");
    ASSERT_TRUE(h->screenshot(file));
    const test::picture pic = test::read_png(file);
    ASSERT_TRUE(pic.ok());
    const test::pixel pro = pic.around(170, 1000, 3);   // the level-2 card, blue
    const test::pixel fire = pic.around(170, 1500, 3);  // the level-4 card, orange
    EXPECT_GT(pro.b, pro.r + 40) << pro;
    EXPECT_GT(fire.r, fire.b + 80) << fire;
}

}  // namespace
}  // namespace front_test
