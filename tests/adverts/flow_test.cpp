// Adverts across rooms and screens: callbacks held through the loading room, retries that
// outlive their room, the resume with its app-open advert, the placeholder that takes every
// touch, and the notice dialog's video from the tap to the saved coins.
#include "core/buttons.h"
#include "core/loading.h"
#include "core/modals.h"
#include "tests/adverts/ads_fixture.h"

namespace adverts_test {
namespace {

class Flow : public ads_fixture {
protected:
    // Leaves the table through the loading room and stops once the loading room is current.
    void enter_loading_room(const std::string& target) {
        goto_room_safe(gm(), target);
        ASSERT_TRUE(h->run_until([&] { return h->room() == "rm_Loading"; }, 5));
    }
    bool arrive(const std::string& room) {
        return h->run_until([&] { return h->room() == room; }, 400);
    }
};

// The loading room has no receiver: what the service answers there waits, in order, for the
// next room's lever. Without that the video would stay "loading" for the whole run.
TEST_F(Flow, CallbacksHeldThroughTheLoadingRoomReachTheNextRoom) {
    boot();
    ads().script(ad_kind::rewarded, {{false, 1}});
    enter_loading_room("Pinball_Jungle");
    ASSERT_EQ(h->first<palanca>(), nullptr);
    h->clear_log();
    ads().complete_init();
    scr_admob_request_load(gm(), "rewarded");
    h->run(2);
    ASSERT_EQ(h->room(), "rm_Loading");
    EXPECT_EQ(h->rt().held_events(), 2u);
    EXPECT_EQ(g()._rewarded_loading, true);  // nothing has been told yet
    EXPECT_FALSE(h->log_has("ADS >> Async event"));

    ASSERT_TRUE(arrive("Pinball_Jungle"));
    h->frame();
    EXPECT_EQ(h->rt().held_events(), 0u);
    // In the order the service sent them: the initialised callback, then the failure.
    const auto& log = h->log();
    auto at = [&](const std::string& s) {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].find(s) != std::string::npos) return static_cast<long>(i);
        return -1L;
    };
    ASSERT_GE(at("ADS >> Async event: initialized"), 0);
    EXPECT_LT(at("ADS >> Async event: initialized"), at("ADS >> Async event: rewarded_failed"));
    EXPECT_EQ(g()._rewarded_loading, false);
    EXPECT_EQ(g()._rewarded_fail_count, 1.0);
    EXPECT_EQ(lever().alarm[6], 1800);
    // The initialised callback did its preloading in the new room; the video, loading when it
    // came, was not asked for twice.
    EXPECT_EQ(ads().loads(ad_kind::interstitial), 1);
    EXPECT_EQ(ads().loads(ad_kind::app_open), 1);
    EXPECT_EQ(ads().loads(ad_kind::rewarded), 1);
    EXPECT_EQ(ads().last_app_open_unit, gm().settings.ad_unit_app_open);
}

TEST_F(Flow, LoadedCallbackHeldThroughTheLoadingRoomMarksTheKindLoaded) {
    boot();
    ads().script(ad_kind::interstitial, {{true, 1}});
    enter_loading_room("Pinball_Jungle");
    scr_admob_request_load(gm(), "interstitial");
    h->run(2);
    EXPECT_EQ(g()._interstitial_loading, true);
    ASSERT_TRUE(arrive("Pinball_Jungle"));
    h->frame();
    EXPECT_EQ(g()._interstitial_loading, false);
    EXPECT_TRUE(scr_admob_interstitial_ready(gm()));
}

// A retry armed on one table must not die with it: the next room's lever arms it anew.
struct rearm_row {
    const char* name;
    double fails;
    bool loading, loaded;
    int rewarded_alarm;  // lever alarm 6 after the room change
};
void PrintTo(const rearm_row& r, std::ostream* os) { *os << r.name; }

const rearm_row rearm_rows[] = {
    {"one_failure", 1, false, false, 1800},
    {"three_failures", 3, false, false, 7200},
    {"five_failures", 5, false, false, 18000},
    {"no_failure", 0, false, false, -1},
    {"loading", 2, true, false, -1},
    {"loaded", 2, false, true, -1},
};

class FlowRearm : public Flow, public ::testing::WithParamInterface<rearm_row> {};

TEST_P(FlowRearm, NewLeverArmsTheRetryOfAnIdleKindWithFailures) {
    const rearm_row& r = GetParam();
    boot();
    g()._rewarded_fail_count = r.fails;
    g()._rewarded_loading = r.loading;
    g()._rewarded_loaded = r.loaded;
    h->goto_room("Pinball_Jungle");
    EXPECT_EQ(lever().alarm[6], r.rewarded_alarm);
    EXPECT_EQ(lever().alarm[7], -1);  // the interstitial never failed
}

INSTANTIATE_TEST_SUITE_P(States, FlowRearm, ::testing::ValuesIn(rearm_rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flow, InterstitialRetryLostWithItsRoomStillComes) {
    boot();
    ads().script(ad_kind::interstitial, {{false, 1}, {true, 1}});
    scr_admob_request_load(gm(), "interstitial");
    h->frame();  // the failure arrives
    ASSERT_EQ(lever().alarm[7], 1800);
    h->run(600);  // the player leaves before the retry
    enter_loading_room("Pinball_Jungle");
    ASSERT_TRUE(arrive("Pinball_Jungle"));
    const auto left = h->frame_number();
    ASSERT_TRUE(run_until_loads(ad_kind::interstitial, 2, 1802));
    EXPECT_EQ(h->frame_number() - left, 1800);
    h->run(2);
    EXPECT_TRUE(scr_admob_interstitial_ready(gm()));
}

// The resume: nothing while the player is onboarding or the block runs; else the loaded
// app-open advert is shown, or one is asked for.
struct resume_row {
    const char* name;
    bool named, waiting_user, input_dialog;
    double block;
    bool app_open_loaded;
    bool shown, requested;
};
void PrintTo(const resume_row& r, std::ostream* os) { *os << r.name; }

const resume_row resume_rows[] = {
    {"shows_the_loaded_advert", true, false, false, 0, true, true, false},
    {"asks_for_one_when_none", true, false, false, 0, false, false, true},
    {"no_name_yet", false, false, false, 0, true, false, false},
    {"name_prompt_waiting", true, true, false, 0, true, false, false},
    {"input_dialog_open", true, false, true, 0, true, false, false},
    {"29_minutes_after_a_video", true, false, false, 108000 - 29 * 3600, true, false, false},
    {"block_just_over", true, false, false, -1, true, true, false},
    {"onboarding_and_none_loaded", false, false, false, 0, false, false, false},
};

class FlowResume : public Flow, public ::testing::WithParamInterface<resume_row> {};

TEST_P(FlowResume, AppOpenOnResume) {
    const resume_row& r = GetParam();
    boot();
    if (r.app_open_loaded) {
        ads().script(ad_kind::app_open, {{true, 1}});
        scr_admob_request_load(gm(), "app_open");
        h->run(2);
        ASSERT_EQ(g()._app_open_loaded, true);
    }
    if (!r.named) g().name = std::string();
    if (r.waiting_user) create_named("usuario")->set_field("_esperando_nombre", 1);
    if (r.input_dialog) open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
    h->frame();
    const int loads = ads().loads(ad_kind::app_open);
    g()._app_open_block = r.block;
    h->resume();
    EXPECT_EQ(ads().shows(ad_kind::app_open), r.shown ? 1 : 0);
    EXPECT_EQ(ads().showing(), r.shown);
    EXPECT_EQ(ads().loads(ad_kind::app_open) - loads, r.requested ? 1 : 0);
    if (r.shown) {
        EXPECT_EQ(g()._app_open_loaded, false);
        EXPECT_GE(*g()._app_open_block, app_open_block_frames - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowResume, ::testing::ValuesIn(resume_rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flow, ResumeUnderAShowingAdvertShowsNothingMore) {
    boot();
    ads().script(ad_kind::interstitial, {{true, 1}});
    ads().script(ad_kind::app_open, {{true, 1}});
    scr_admob_request_load(gm(), "interstitial");
    scr_admob_request_load(gm(), "app_open");
    h->run(2);
    ASSERT_TRUE(scr_admob_show_interstitial(gm()));
    g()._app_open_block = 0.0;
    h->resume();
    EXPECT_EQ(ads().shows(ad_kind::app_open), 0);
    EXPECT_EQ(g()._app_open_loaded, true);  // still there for a later resume
}

TEST_F(Flow, ResumeCreatesAMissingBlock) {
    boot();
    g()._app_open_block.reset();
    // The lever would create it in its own step; the resume must not rely on that.
    scr_admob_handle_resume(gm());
    EXPECT_EQ(g()._app_open_block, 0.0);
}

// Closing an advert brings the app back with a resume, behind the advert's own callbacks: after
// a video the block keeps the app-open advert away.
TEST_F(Flow, ResumeAfterAnAdvertComesBehindItsCallbacks) {
    boot();
    ads().set_show_frames(5);
    ads().script(ad_kind::rewarded, {{true, 1}, {true, 1}});
    ads().script(ad_kind::app_open, {{true, 1}, {true, 1}});
    scr_admob_request_load(gm(), "rewarded");
    scr_admob_request_load(gm(), "app_open");
    h->run(2);
    ASSERT_TRUE(ads().show(ad_kind::rewarded));
    h->run(6);
    ads().close_now();
    h->frame();
    EXPECT_EQ(g()._app_open_block, app_open_block_frames - 1);
    h->frame();
    EXPECT_EQ(ads().shows(ad_kind::app_open), 0);  // the resume found the block set

    // An app-open advert shown by hand sets no block of its own: the resume after it asks for
    // the next one, which proves the resume arrives.
    g()._app_open_block = 0.0;
    ASSERT_TRUE(ads().show(ad_kind::app_open));
    g()._app_open_loaded = false;
    h->run(6);
    ads().close_now();
    h->run(2);
    EXPECT_EQ(ads().loads(ad_kind::app_open), 2);
}

// While the placeholder shows, no touch reaches the game; its close button takes the press that
// closes it, once the countdown is over.
TEST_F(Flow, PlaceholderTakesEveryTouchUntilClosed) {
    boot();
    ads().set_show_frames(60);
    ads().script(ad_kind::interstitial, {{true, 1}});
    scr_admob_request_load(gm(), "interstitial");
    h->run(2);
    ASSERT_TRUE(scr_admob_show_interstitial(gm()));
    h->clear_log();
    const double lx = lever().x;
    h->drag(lx, 1500, lx, 1900, 10);
    EXPECT_EQ(lever().click, 0);
    EXPECT_EQ(lever().frt, 0);
    // Before the countdown has run out the close button is not there.
    h->tap_layer(1200 - 130, 190);
    EXPECT_TRUE(ads().showing());
    h->run(60);
    h->press_layer(1200 - 130, 190);
    EXPECT_FALSE(ads().showing());
    h->release_layer(1200 - 130, 190);
    h->frame();
    EXPECT_EQ(lever().click, 0);
    EXPECT_TRUE(h->log_has("ADS >> Async event: interstitial_dismissed"));
    // Touches reach the game again.
    h->press(lx, 1500);
    EXPECT_EQ(lever().click, 1);
    h->release(lx, 1500);
}

// The coins offer from the tap to the saved balance, as the player plays it.
class FlowCoinsVideo : public Flow {
protected:
    void tap_ver_video() {
        modal_layout L;
        const modal_rect b = L.reward_ver_video();
        h->tap_layer(b.cx, b.cy);
    }
};

TEST_F(FlowCoinsVideo, WatchedVideoGrantsAThousandAndSavesThem) {
    boot("Pinball_Monkey", engine::ads_mode::fill, 0);
    ads().set_show_frames(120);
    h->run(60);  // the service is up and every kind has loaded
    ASSERT_TRUE(scr_admob_rewarded_ready(gm()));
    g().saldo = 0;
    open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    h->run(30);
    tap_ver_video();
    EXPECT_EQ(g().reward_pending, std::string("monedas"));
    EXPECT_TRUE(ads().showing());
    h->run(120);
    h->tap_layer(1200 - 130, 190);
    h->run(3);
    EXPECT_EQ(g().saldo, 1000);
    EXPECT_EQ(saved("save1", "saldo 1"), 1000);
    EXPECT_EQ(g().reward_pending, std::string());
    EXPECT_TRUE(h->log_has("ADS >> 1000 monedas gratis! saldo=1000"));
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    // The next video is already on its way, and the resume showed no app-open advert.
    EXPECT_EQ(ads().loads(ad_kind::rewarded), 2);
    EXPECT_EQ(ads().shows(ad_kind::app_open), 0);
}

TEST_F(FlowCoinsVideo, NoVideoGivesTheFallbackAndTheRetriesGoOn) {
    boot("Pinball_Monkey", engine::ads_mode::fail, 0);
    h->run(60);
    ASSERT_EQ(g()._rewarded_fail_count, 1.0);
    g().saldo = 0;
    open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    h->run(30);
    tap_ver_video();
    EXPECT_EQ(g().saldo, 200);
    EXPECT_EQ(saved("save1", "saldo 1"), 200);
    EXPECT_TRUE(h->log_has("MODAL >> Fallback: dando reward gratis"));
    EXPECT_TRUE(run_until_loads(ad_kind::rewarded, 2, 1900));
}

}  // namespace
}  // namespace adverts_test
