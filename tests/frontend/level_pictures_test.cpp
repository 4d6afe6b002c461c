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

namespace front_test {
namespace {

// The menu's disc buttons: every label's letters stand at least 15 room px high (the face's
// capitals at 21 px), whole inside the button's picture.
TEST(disc_buttons, labels_stand_tall_and_whole) {
    test::harness h;
    h.start();
    struct button {
        const char* sprite;
        double rest;
        int frames;
    };
    for (const button b : {button{"s_deco_02", 0.7, 2}, button{"s_deco_03", 1, 1}, button{"s_deco_05", 1, 2},
                           button{"s_deco_06", 0.75, 1}, button{"s_deco_07", 1, 2}, button{"s_cambianombre", 1, 1},
                           button{"s_mute_menu", 0.95, 1}, button{"s_objfps", 0.95, 1}})
        for (int f = 0; f < b.frames; ++f) {
            const engine::sprite_def* s = engine::find_sprite(b.sprite);
            ASSERT_NE(s, nullptr) << b.sprite;
            engine::image im(s->width, s->height, 1);
            s->paint(im, f);
            // The label band: below the disc (its bottom at 95 of the disc's 120 rows).
            const int top = static_cast<int>(96 / b.rest);
            int first = im.height(), last = -1, left = im.width(), right = -1;
            for (int y = top; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x) {
                    const engine::rgba p = im.at(x, y);
                    if (p.a > 200 && p.r > 220 && p.g > 220 && p.b > 220) {
                        first = std::min(first, y);
                        last = std::max(last, y);
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            ASSERT_GE(last, first) << b.sprite << " frame " << f;
            EXPECT_GE((last - first + 1) * b.rest, 15) << b.sprite << " frame " << f;
            EXPECT_GT(left, 0) << b.sprite << " frame " << f;
            EXPECT_LT(right, im.width() - 1) << b.sprite << " frame " << f;
        }
}

}  // namespace
}  // namespace front_test
