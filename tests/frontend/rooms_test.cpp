// The welcome overlay, the front rooms' entry code and the navigation button.
#include "core/input_guard.h"
#include "front_fixture.h"

namespace front_test {
namespace {

TEST_F(front, first_room_is_the_welcome_overlay_and_start_up_has_run) {
    boot();
    EXPECT_EQ(h->room(), "Seleccion");
    EXPECT_EQ(h->count<anuncio>(), 1);
    EXPECT_TRUE(g().started());
    EXPECT_DOUBLE_EQ(g().saldo, 10000);
    EXPECT_DOUBLE_EQ(g().mesa, 1);
    EXPECT_TRUE(scr_any_modal_open());  // the guard sees the overlay by name
}

TEST_F(front, welcome_ignores_releases_for_thirty_steps_then_leads_to_the_menu) {
    boot();
    anuncio* a = h->first<anuncio>();
    ASSERT_NE(a, nullptr);
    h->tap(600, 1500);
    h->run(20);
    EXPECT_EQ(h->count<anuncio>(), 1);
    EXPECT_GE(a->carguita, 20);
    EXPECT_GT(a->alpha_feik, 1);  // keeps growing, drawn opaque
    ASSERT_TRUE(h->run_until([&] { return a->carguita > anuncio::min_steps; }, 60));
    // A release anywhere: gone in the same frame's step, no fade-out, on to the loading room.
    h->tap(20, 20);
    EXPECT_EQ(h->room(), "rm_Loading");
    EXPECT_EQ(*g()._tg_target_room, "Menu");
    ASSERT_TRUE(reach("Menu"));
    EXPECT_FALSE(scr_any_modal_open());
}

TEST_F(front, welcome_release_on_its_thirtieth_step_is_still_ignored) {
    boot();
    anuncio* a = h->first<anuncio>();
    ASSERT_TRUE(h->run_until([&] { return a->carguita >= anuncio::min_steps - 1; }, 60));
    h->press(600, 600);  // the release comes on step 30
    ASSERT_DOUBLE_EQ(a->carguita, anuncio::min_steps);
    h->release(600, 600);
    EXPECT_EQ(h->room(), "Seleccion");
    EXPECT_EQ(h->count<anuncio>(), 1);
}

TEST_F(front, menu_entry_primes_the_press_filter_music_banner_push_and_panel) {
    boot();
    const int pushes = game().push_inits;
    g().mesa = 7;
    h->goto_room("Menu");
    EXPECT_DOUBLE_EQ(g().mesa, 1);
    EXPECT_TRUE(g()._sel_touch_prev);
    EXPECT_FALSE(g()._sel_touch_consumed);
    EXPECT_NEAR(g()._last_seleccion_time, game().clock.running_ms() - 1000, 1e-9);
    EXPECT_EQ(game().push_inits, pushes + 1);
    EXPECT_TRUE(g().banner_visible.value_or(false));
    EXPECT_TRUE(h->ads().banner_visible());
    EXPECT_GE(g().cancion, 0);
    EXPECT_LE(g().cancion, 9);
    ASSERT_EQ(h->count<obj_daily_bonus>(), 1);
    EXPECT_EQ(h->first<obj_daily_bonus>()->depth, obj_daily_bonus::panel_depth);
}

TEST_F(front, each_menu_entry_makes_one_fresh_panel) {
    at_menu();
    const auto id = h->first<obj_daily_bonus>()->id;
    h->goto_room("Tienda");
    EXPECT_EQ(h->count<obj_daily_bonus>(), 0);  // it went with the menu
    h->goto_room("Menu");
    ASSERT_EQ(h->count<obj_daily_bonus>(), 1);
    EXPECT_NE(h->first<obj_daily_bonus>()->id, id);
    EXPECT_DOUBLE_EQ(h->first<obj_daily_bonus>()->contador, 0);
    h->run(5);
    h->goto_room("Menu");  // straight from the menu into the menu
    ASSERT_EQ(h->count<obj_daily_bonus>(), 1);
    EXPECT_DOUBLE_EQ(h->first<obj_daily_bonus>()->contador, 0);
    // A room that already holds a panel (placed in its data) keeps that one.
    obj_daily_bonus& held = *h->first<obj_daily_bonus>();
    EXPECT_EQ(&obj_daily_bonus::enter_room(game()), &held);
    EXPECT_EQ(h->count<obj_daily_bonus>(), 1);
    EXPECT_GE(game().push_inits, 3);
}

TEST_F(front, menu_entry_asks_for_a_video_only_when_none_is_loaded) {
    boot();
    ASSERT_TRUE(h->run_until([&] { return h->ads().is_loaded(engine::ad_kind::rewarded); }, 300));
    const int loads = h->ads().loads(engine::ad_kind::rewarded);
    h->goto_room("Menu");
    h->run(2);
    EXPECT_EQ(h->ads().loads(engine::ad_kind::rewarded), loads);
}

TEST_F(front, menu_entry_asks_for_a_video_when_none_is_there) {
    opt.ads = engine::ads_mode::fail;
    boot();
    h->run(5);
    g()._rewarded_loading = false;  // the start-up's request has failed and waits for its retry
    const int loads = h->ads().loads(engine::ad_kind::rewarded);
    h->goto_room("Menu");
    EXPECT_EQ(h->ads().loads(engine::ad_kind::rewarded), loads + 1);
}

TEST_F(front, banner_is_created_once_and_shown_again_later) {
    boot();
    EXPECT_TRUE(g().banner_visible.value_or(false));  // the first front room created it
    h->ads().banner_hide();
    h->goto_room("Tienda");
    EXPECT_TRUE(h->ads().banner_visible());
    // The Poker table forgets it: the next front room creates it anew.
    g().banner_visible = false;
    h->ads().banner_hide();
    h->goto_room("Menu");
    EXPECT_TRUE(g().banner_visible.value_or(false));
    EXPECT_TRUE(h->ads().banner_visible());
}

TEST_F(front, navigation_button_acts_on_release_and_respects_only_the_dialogs) {
    at_menu();
    Botones_2_alv* b = h->first<Botones_2_alv>();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->image_index, 1);  // the menu's button leads to the shop
    EXPECT_DOUBLE_EQ(b->press.rest, 0.95);

    // Held: it grows toward 1 with easing; released elsewhere: back to rest.
    h->press(b->x, b->y);
    h->run(10);
    EXPECT_GT(b->press.drawn, 0.99);
    h->move(b->x, b->y - 400);
    h->release(b->x, b->y - 400);
    EXPECT_EQ(h->room(), "Menu");
    EXPECT_DOUBLE_EQ(b->press.target, 0.95);

    open_modal_reward("AVISO", "texto", "");
    h->tap(b->x, b->y);
    EXPECT_EQ(h->room(), "Menu");
    for (auto* d : h->each<obj_modal_reward>()) d->destroy();

    engine::instance* ranking = create_named("obj_ranking");
    ranking->persistent = true;  // as the real overlay: it outlives the room change below
    h->run(1);
    h->tap(b->x, b->y);
    EXPECT_EQ(h->room(), "rm_Loading");
    EXPECT_EQ(*g()._tg_target_room, "Tienda");
    // The overlay may have closed itself by now: found again, not read through the old pointer.
    for (engine::instance* r : h->game().each_named("obj_ranking")) r->destroy();
    ASSERT_TRUE(reach("Tienda"));
    Botones_2_alv* back = h->first<Botones_2_alv>();
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->image_index, 0);
    h->tap(back->x, back->y);
    EXPECT_EQ(*g()._tg_target_room, "Menu");
    EXPECT_TRUE(reach("Menu"));
}

}  // namespace
}  // namespace front_test
