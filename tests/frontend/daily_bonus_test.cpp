// The daily bonus, day by day.
#include "front_fixture.h"

namespace front_test {
namespace {

class daily : public front {
protected:
    void SetUp() override { opt.ads = engine::ads_mode::none; }  // no video unless a test loads one
    obj_daily_bonus* panel() { return h->first<obj_daily_bonus>(); }
    void tap_panel() { h->tap_layer(600, obj_daily_bonus::panel_y); }
    void set_day(int y, int m, int d) {
        opt.year = y;
        opt.month = m;
        opt.day = d;
    }
    std::string title_shown() {
        obj_modal_reward* r = h->first<obj_modal_reward>();
        return r ? r->titulo : "";
    }
    void close_dialogs() {
        for (auto* d : h->each<obj_modal_reward>()) d->destroy();
    }
};

TEST_F(daily, first_day_ever_the_tap_grants_200_at_once_and_records_the_day) {
    set_day(2026, 3, 10);
    at_menu();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->disponible);
    const double saldo = g().saldo;
    tap_panel();
    EXPECT_DOUBLE_EQ(g().saldo, saldo + 200);
    EXPECT_FALSE(panel()->disponible);
    EXPECT_EQ(title_shown(), "BONUS DIARIO");
    EXPECT_EQ(h->first<obj_modal_reward>()->subtitulo, "Recibiste 200 monedas gratis");
    EXPECT_DOUBLE_EQ(saved("save1", "daily_bonus_day", -1), 20260310);
    EXPECT_DOUBLE_EQ(saved("save1", "saldo 1", -1), saldo + 200);
    // A second tap while the notice is open does nothing; after it, "already claimed".
    tap_panel();
    EXPECT_EQ(h->count<obj_modal_reward>(), 1);
    close_dialogs();
    tap_panel();
    EXPECT_EQ(title_shown(), "YA RECLAMADO");
    EXPECT_DOUBLE_EQ(g().saldo, saldo + 200);
}

TEST_F(daily, by_date_same_day_next_day_and_a_day_back) {
    struct row {
        int saved_day;
        int y, m, d;
        bool available;
    };
    const row rows[] = {
        {20260310, 2026, 3, 10, false},  // same day
        {20260310, 2026, 3, 11, true},   // next day
        {20260310, 2026, 3, 9, true},    // the device's date set back
        {20251231, 2026, 1, 1, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.saved_day);
        set_day(r.y, r.m, r.d);
        boot("[save1]\ndaily_bonus_day=" + std::to_string(r.saved_day) + "\n");
        at_menu();
        EXPECT_EQ(panel()->disponible, r.available);
        h->run(40);
        EXPECT_NEAR(panel()->opacidad, r.available ? 1 : 0.5, 1e-9);
        h.reset();
    }
}

TEST_F(daily, with_a_video_the_tap_offers_500_for_it) {
    opt.ads = engine::ads_mode::fill;
    at_menu();
    ASSERT_TRUE(h->run_until([&] { return h->ads().is_loaded(engine::ad_kind::rewarded); }, 300));
    const double saldo = g().saldo;
    tap_panel();
    ASSERT_EQ(h->count<obj_modal_reward>(), 1);
    EXPECT_EQ(h->first<obj_modal_reward>()->reward_type, "daily");
    EXPECT_EQ(h->first<obj_modal_reward>()->subtitulo, "Mira un video y recibe 500 monedas");
    EXPECT_DOUBLE_EQ(g().saldo, saldo);
    EXPECT_TRUE(panel()->disponible);  // until the video has been watched
}

TEST_F(daily, no_automatic_offer_before_a_round_has_ended) {
    at_menu();
    h->run(80);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    EXPECT_TRUE(panel()->disponible);
    EXPECT_DOUBLE_EQ(g()._partidas_jugadas.value_or(-1), 0);  // made on the 60th step
}

TEST_F(daily, after_a_round_the_panel_offers_by_itself_on_its_60th_step) {
    // No video: 200 coins at once with the notice.
    boot();
    g()._partidas_jugadas = 1.0;
    const double saldo = g().saldo;
    h->goto_room("Menu");
    h->run_until([&] { return panel()->contador >= 59; }, 100);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    h->run(1);
    EXPECT_EQ(title_shown(), "BONUS DIARIO");
    EXPECT_EQ(h->first<obj_modal_reward>()->subtitulo, "Recibe 200 monedas gratis");
    EXPECT_DOUBLE_EQ(g().saldo, saldo + 200);
    EXPECT_FALSE(panel()->disponible);
}

TEST_F(daily, after_a_round_with_a_video_the_offer_is_doubled) {
    opt.ads = engine::ads_mode::fill;
    boot();
    ASSERT_TRUE(h->run_until([&] { return h->ads().is_loaded(engine::ad_kind::rewarded); }, 300));
    g()._partidas_jugadas = 3.0;
    h->goto_room("Menu");
    h->run(60);
    ASSERT_EQ(h->count<obj_modal_reward>(), 1);
    EXPECT_EQ(title_shown(), "BONUS DIARIO x2");
    EXPECT_EQ(h->first<obj_modal_reward>()->reward_type, "daily_2x");
}

TEST_F(daily, an_open_notice_at_the_60th_step_suppresses_the_offer_until_the_next_entry) {
    boot();
    g()._partidas_jugadas = 1.0;
    h->goto_room("Menu");
    open_modal_reward("AVISO", "texto", "");
    h->run(62);
    close_dialogs();
    h->run(200);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    EXPECT_TRUE(panel()->disponible);
    // The next visit brings a fresh panel, which tries again one second after the entry.
    h->goto_room("Tienda");
    h->goto_room("Menu");
    h->run(60);
    EXPECT_EQ(title_shown(), "BONUS DIARIO");
}

TEST_F(daily, the_offer_comes_one_second_after_returning_from_a_table) {
    opt.ads = engine::ads_mode::fill;
    set_day(2026, 3, 10);
    at_menu();  // the first visit, before any round: the panel makes no offer
    ASSERT_TRUE(h->run_until([&] { return h->ads().is_loaded(engine::ad_kind::rewarded); }, 300));
    h->run(80);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    h->goto_room("Pinball_Monkey");
    g()._partidas_jugadas = 1.0;  // a round ended on the table
    h->goto_room("Menu");
    h->run(59);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    h->run(1);
    ASSERT_EQ(title_shown(), "BONUS DIARIO x2");
    EXPECT_EQ(h->first<obj_modal_reward>()->reward_type, "daily_2x");
    // The watched video pays 1,000 and records the day.
    const double saldo = g().saldo;
    close_dialogs();
    g().reward_pending = "daily_2x";
    game().queue_ad_event(engine::ad_event{engine::ad_callback::reward_earned});
    h->run(2);
    EXPECT_DOUBLE_EQ(g().saldo, saldo + 1000);
    EXPECT_DOUBLE_EQ(saved("save1", "daily_bonus_day", -1), 20260310);
    EXPECT_FALSE(panel()->disponible);
    // Back again the same day: the fresh panel reads the claim and offers nothing.
    h->goto_room("Tienda");
    h->goto_room("Menu");
    EXPECT_FALSE(panel()->disponible);
    h->run(80);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
}

TEST_F(daily, no_offer_on_any_entry_before_a_round_or_once_claimed_today) {
    struct row {
        const char* what;
        std::string save;
        double rounds;
    };
    const row rows[] = {
        {"never claimed, no round yet", "", 0},
        {"claimed today, rounds played", "[save1]\ndaily_bonus_day=20260310\n", 2},
    };
    opt.ads = engine::ads_mode::fill;
    set_day(2026, 3, 10);
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        boot(r.save);
        g()._partidas_jugadas = r.rounds;
        for (int entry = 0; entry < 3; ++entry) {
            h->goto_room(entry % 2 ? "Pinball_Monkey" : "Tienda");
            h->goto_room("Menu");
            h->run(90);
            EXPECT_EQ(h->count<obj_modal_reward>(), 0) << "entry " << entry;
        }
        h.reset();
    }
}

TEST_F(daily, the_tap_ignores_the_guard_only_a_notice_blocks_it) {
    at_menu();
    open_modal_confirm("Salir del juego?", "salir_juego");
    const double saldo = g().saldo;
    tap_panel();
    EXPECT_DOUBLE_EQ(g().saldo, saldo + 200);
}

TEST_F(daily, the_panel_goes_with_the_menu_and_keeps_the_pointer_state_from_its_first_frame) {
    at_menu();
    h->goto_room("Tienda");
    const double saldo = g().saldo;
    tap_panel();
    EXPECT_DOUBLE_EQ(g().saldo, saldo);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // A finger held from the room before is lifted on the menu's first frame: the press
        // right after is a new one and the tile under it takes it.
        h->press(200, 570);
        h->goto_room("Menu");
        EXPECT_TRUE(g()._sel_touch_prev);
        h->release(200, 570);
        EXPECT_FALSE(g()._sel_touch_prev);
        h->press(200, 570);
        EXPECT_TRUE(g()._sel_touch_prev);
        EXPECT_EQ(h->room(), "rm_Loading");
        EXPECT_EQ(g()._tg_target_room.value_or(""), "Pinball_Monkey");
        h->release(200, 570);
        h->goto_room("Tienda");
    }
}

TEST_F(daily, the_video_reward_marks_the_panel_claimed) {
    at_menu();
    // The loader's grant of a watched "daily" video.
    g().reward_pending = "daily";
    game().queue_ad_event(engine::ad_event{engine::ad_callback::reward_earned});
    h->run(2);
    EXPECT_FALSE(panel()->disponible);
}

}  // namespace
}  // namespace front_test
