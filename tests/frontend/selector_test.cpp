// The machine selector: the press filter and the progress per machine.
#include <array>
#include <cmath>

#include "front_fixture.h"
#include "tables/tile_art.h"

namespace front_test {
namespace {

using selector = front;

TEST_F(selector, tiles_show_each_machine_in_order) {
    at_menu();
    ASSERT_EQ(h->count<selector_de_maquinta>(), 15);
    for (int n = 1; n <= 15; ++n) {
        selector_de_maquinta* t = tile(n);
        ASSERT_NE(t, nullptr) << n;
        EXPECT_DOUBLE_EQ(t->image_index, n - 1);
    }
    EXPECT_EQ(selector_machine_of(0)->room, "Pinball_Monkey");
    EXPECT_EQ(selector_machine_of(10)->room, "Pinball_Poker");
    EXPECT_EQ(selector_machine_of(14)->room, "Pinball_Carnaval");
    EXPECT_FALSE(selector_machine_of(15));
    EXPECT_FALSE(selector_machine_of(-1));
}

TEST_F(selector, a_new_tap_on_a_tile_enters_its_machine_through_the_loading_room) {
    at_menu();
    selector_de_maquinta* monkey = tile(1);
    h->tap(monkey->x + 170, monkey->y - 175);  // bounds included
    EXPECT_EQ(h->room(), "rm_Loading");
    EXPECT_EQ(*g()._tg_target_room, "Pinball_Monkey");
    EXPECT_TRUE(h->log_has("SELECTOR >> Press idddd=1 _idx=0 touch=(370,395) obj=(200,570) room=Pinball_Monkey"));
    EXPECT_TRUE(reach("Pinball_Monkey"));
}

TEST_F(selector, progress_per_machine_from_hand_set_flags) {
    boot();
    auto& r = g().respuesta;
    for (int i = 1; i <= 9; ++i) r[i] = 1;  // Monkey: all
    r[28] = 1;                              // 777: only the random-multiplier prize
    for (int i = 29; i <= 33; ++i) r[i] = 1;  // Payaso: 5 of 10
    r[110] = 1;                              // Misterio: 1 of 5
    for (int i = 217; i <= 219; ++i) r[i] = 1;  // PAC: 3 of 6
    r[53] = 1;                               // Poker: 1 of 11
    r[124] = 2;                              // not a set flag: only 1 counts
    h->goto_room("Menu");
    EXPECT_DOUBLE_EQ(tile(1)->valor, 0);  // nothing before the 15th frame
    h->run(16);
    const std::array<double, 16> want{0, 100, 0, 0, 50, 0, 0, 0, 20, 0, 0, 100.0 / 11, 0, 0, 50, 0};
    for (int n = 1; n <= 15; ++n) EXPECT_NEAR(tile(n)->valor, want[static_cast<std::size_t>(n)], 1e-9) << "tile " << n;
    // Won while the menu is shown: not followed until the next visit.
    r[10] = 1;
    h->run(30);
    EXPECT_DOUBLE_EQ(tile(2)->valor, 0);
}

TEST_F(selector, a_finger_still_down_from_the_room_before_starts_nothing) {
    boot(named_save());
    h->press(200, 570);  // where the Monkey tile will be
    h->goto_room("Menu");
    h->run(60);
    EXPECT_EQ(h->room(), "Menu");
    h->release(200, 570);
    h->run(2);
    h->tap(200, 570);
    EXPECT_EQ(*g()._tg_target_room, "Pinball_Monkey");
}

TEST_F(selector, a_second_press_within_300_ms_is_ignored) {
    at_menu();
    // A press a dialog handled a moment ago.
    g()._last_seleccion_time = game().clock.running_ms();
    h->tap(600, 570);  // 2 frames: well within 300 ms
    EXPECT_EQ(h->room(), "Menu");
    h->run(17);         // 19 frames = 316 ms after the dialog's press
    h->tap(600, 570);
    EXPECT_EQ(*g()._tg_target_room, "Pinball_Jungle");
}

TEST_F(selector, the_press_that_closes_a_notice_enters_no_machine) {
    at_menu();
    obj_modal_reward& d = open_modal_reward("AVISO", "texto", "");
    h->run(30);  // unlocked
    const modal_layout L;
    const modal_rect ok = L.notice_ok();
    bool over_a_tile = false;
    for (selector_de_maquinta* t : h->each<selector_de_maquinta>())
        over_a_tile |= std::abs(ok.cx - t->x) <= 175 && std::abs(ok.cy - t->y) <= 175;
    ASSERT_TRUE(over_a_tile);
    h->tap(ok.cx, ok.cy);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    (void)d;
    h->run(30);
    EXPECT_EQ(h->room(), "Menu");
    EXPECT_FALSE(h->log_has("SELECTOR >> Press"));
}

TEST_F(selector, a_drag_onto_a_tile_starts_nothing) {
    at_menu();
    h->drag(600, 390, 600, 975, 20);  // from between the panel and the tiles onto Misterio
    h->run(2);
    EXPECT_EQ(h->room(), "Menu");
}

TEST_F(selector, no_tile_reacts_while_an_overlay_is_shown) {
    at_menu();
    for (const char* overlay : {"obj_ranking", "anuncio", "obj_tutorial"}) {
        SCOPED_TRACE(overlay);
        if (h->room() != "Menu") {
            ASSERT_TRUE(reach("Menu"));
        }
        create_named(overlay);
        h->tap(200, 570);
        EXPECT_EQ(h->room(), "Menu");
        // Leave the welcome overlay's own road to the menu aside: it goes only on its release
        // after 30 steps, and this one is removed first (found again: a tap may have closed it).
        for (engine::instance* o : h->game().each_named(overlay)) o->destroy();
        h->run(20);
    }
}

TEST_F(selector, one_press_over_two_tiles_enters_one_room_the_first_tiles) {
    at_menu();
    // Move Jungle's tile over Monkey's: both hold the press.
    tile(2)->x = tile(1)->x + 60;
    h->tap(230, 570);
    EXPECT_EQ(*g()._tg_target_room, "Pinball_Monkey");
    int lines = 0;
    for (const auto& l : h->log()) lines += l.find("SELECTOR >> Press") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(selector, held_tile_grows_and_shrinks_back_when_the_finger_leaves) {
    at_menu();
    selector_de_maquinta* t = tile(5);
    g()._last_seleccion_time = game().clock.running_ms() + 1e9;  // no room change in this test
    h->press(t->x, t->y);
    h->run(15);
    EXPECT_NEAR(t->press.drawn, 1.1, 0.01);
    h->move(t->x, t->y - 700);
    h->run(15);
    EXPECT_NEAR(t->press.drawn, 1, 0.01);
    h->release(t->x, t->y - 700);
}

TEST_F(selector, progress_label_knows_the_first_thirteen_machines) {
    at_menu();
    for (int i = 1; i <= 9; ++i) g().respuesta[i] = 1;
    for (int i = 217; i <= 222; ++i) g().respuesta[i] = 1;
    auto* label = static_cast<botoncitos_select*>(create_named("botoncitos_select", 600, 300));
    h->run(16);
    EXPECT_DOUBLE_EQ(label->valor, 100);  // the first tile is Monkey's
    // A first tile showing PAC keeps the label's value.
    tile(1)->idddd = 14;
    label->valor = 33;
    label->alarm[0] = 3;  // after the tile has taken its new frame
    h->run(4);
    EXPECT_DOUBLE_EQ(label->valor, 33);
}

// Each machine with a tile registers its card's look in its own folder; the sprite has a frame for
// each tile and frame f wears the look of the machine whose tile is f.
TEST(tile_art, every_tile_frame_wears_its_machines_own_look) {
    const engine::sprite_def* sprite = engine::find_sprite("s_selector_maquinas");
    ASSERT_NE(sprite, nullptr);
    int last = -1, tiles = 0;
    for (const machine_descriptor* m : machines()) {
        if (m->tile < 0) continue;
        ++tiles;
        last = std::max(last, m->tile);
        EXPECT_EQ(machine_of_tile(m->tile), m);
        const tables::tile_look* look = tables::tile_look_of(m->mesa);
        ASSERT_NE(look, nullptr) << m->name;
        engine::image im(sprite->width, sprite->height, 1);
        im.clear();
        sprite->paint(im, m->tile);
        const engine::rgba edge = im.pixels()[static_cast<std::size_t>(160 * im.width() + 13)];  // the card's frame
        const auto rgb_of = [](engine::rgba c) { return std::array<int, 3>{c.r, c.g, c.b}; };
        EXPECT_EQ(rgb_of(edge), rgb_of(look->frame)) << m->name;
    }
    EXPECT_EQ(tiles, 15);
    EXPECT_EQ(sprite->frames, last + 1);
}

TEST(tile_art, a_second_look_for_one_machine_is_refused) {
    const tables::tile_look* monkey = tables::tile_look_of(1);
    ASSERT_NE(monkey, nullptr);
    EXPECT_THROW(tables::register_tile_look({1, monkey->top, monkey->bottom, monkey->frame, monkey->scene}), std::logic_error);
    EXPECT_EQ(tables::tile_look_of(1), monkey);
}

}  // namespace
}  // namespace front_test
