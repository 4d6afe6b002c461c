// The loader state per advert kind, its requests and the retry back-off, counted in frames.
#include <cmath>
#include <limits>
#include <vector>

#include "tests/adverts/ads_fixture.h"

namespace adverts_test {
namespace {

TEST(Backoff, SecondsByFailuresClampedAtBothEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double n, seconds;
    } rows[] = {{-3, 30}, {0, 30}, {1, 30}, {2, 60}, {3, 120}, {4, 240}, {5, 300}, {6, 300}, {1e9, 300}, {nan, 30}};
    for (const auto& r : rows) EXPECT_EQ(scr_admob_backoff(r.n), r.seconds) << "n=" << r.n;
}

TEST(LoaderInit, CreatesOnlyWhatIsMissing) {
    test::harness h;
    h.g()._interstitial_fail_count.reset();
    h.g()._rewarded_fail_count = 3.0;
    h.g()._app_open_loaded = true;
    h.g()._rewarded_loading.reset();
    scr_admob_loader_init(h.game());
    EXPECT_EQ(h.g()._interstitial_fail_count, 0.0);
    EXPECT_EQ(h.g()._rewarded_fail_count, 3.0);
    EXPECT_EQ(h.g()._app_open_loaded, true);
    EXPECT_EQ(h.g()._rewarded_loading, false);
}

class Loader : public ads_fixture {};

TEST_F(Loader, UnknownKindRequestsNothing) {
    boot();
    for (const char* k : {"", "banner", "Rewarded", "app-open"}) scr_admob_request_load(gm(), k);
    for (ad_kind k : {ad_kind::interstitial, ad_kind::rewarded, ad_kind::app_open}) EXPECT_EQ(ads().loads(k), 0);
}

// Every kind through idle -> loading -> loaded -> idle, with requests that must not stack.
struct kind_row {
    const char* name;
    ad_kind kind;
    std::optional<bool> globals::*loading;
    std::optional<bool> globals::*loaded;
    std::optional<double> globals::*fails;  // nullptr: app-open counts no failures
    int retry_alarm;
    int first_retry_frames;
    bool reload_on_dismiss;
};
const kind_row kinds[] = {
    {"interstitial", ad_kind::interstitial, &globals::_interstitial_loading, &globals::_interstitial_loaded,
     &globals::_interstitial_fail_count, 7, 1800, true},
    {"rewarded", ad_kind::rewarded, &globals::_rewarded_loading, &globals::_rewarded_loaded,
     &globals::_rewarded_fail_count, 6, 1800, true},
    {"app_open", ad_kind::app_open, &globals::_app_open_loading, &globals::_app_open_loaded, nullptr, 8, 3600,
     false},
};

void PrintTo(const kind_row& r, std::ostream* os) { *os << r.name; }

class LoaderKinds : public ads_fixture, public ::testing::WithParamInterface<kind_row> {};

TEST_P(LoaderKinds, StateTable) {
    const kind_row& r = GetParam();
    boot();
    ads().set_show_frames(1);
    ads().set_resume_after_close(false);  // the resume has tests of its own
    ads().script(r.kind, {{true, 5}, {false, 3}, {true, 5}});
    auto loading = [&] { return (g().*r.loading).value_or(false); };
    auto loaded = [&] { return (g().*r.loaded).value_or(false); };

    // idle -> loading; a second request while loading changes nothing.
    scr_admob_request_load(gm(), r.name);
    EXPECT_TRUE(loading());
    EXPECT_FALSE(loaded());
    scr_admob_request_load(gm(), r.name);
    EXPECT_EQ(ads().loads(r.kind), 1);
    EXPECT_TRUE(h->log_has(std::string("ADS >> Cargando ") + r.name));

    // loading -> loaded: the failure count starts again.
    if (r.fails) g().*r.fails = 2.0;
    h->run(5);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(loaded());
    if (r.fails) {
        EXPECT_EQ(g().*r.fails, 0.0);
    }
    EXPECT_TRUE(h->log_has(std::string("ADS >> Async event: ") + r.name + "_loaded"));
    scr_admob_request_load(gm(), r.name);
    EXPECT_EQ(ads().loads(r.kind), 1);

    // loaded -> idle when it has been shown and closed; interstitials and videos load again at once.
    ASSERT_TRUE(ads().show(r.kind));
    h->run(2);
    ads().close_now();
    h->frame();
    EXPECT_FALSE(loaded());
    EXPECT_EQ(ads().loads(r.kind), r.reload_on_dismiss ? 2 : 1);
    EXPECT_EQ(loading(), r.reload_on_dismiss);
    // The block starts at 108000 and the lever's step of the same frame takes the first one off.
    if (r.reload_on_dismiss) {
        EXPECT_EQ(g()._app_open_block, app_open_block_frames - 1);
    }

    // loading -> idle on a failure, with the retry armed on the lever.
    if (!r.reload_on_dismiss) scr_admob_request_load(gm(), r.name);
    h->run(3);
    EXPECT_FALSE(loading());
    EXPECT_FALSE(loaded());
    if (r.fails) {
        EXPECT_EQ(g().*r.fails, 1.0);
    }
    EXPECT_EQ(lever().alarm[r.retry_alarm], r.first_retry_frames);
    for (int other : {6, 7, 8}) {
        if (other != r.retry_alarm) {
            EXPECT_EQ(lever().alarm[other], -1);
        }
    }

    // The retry asks again, and the next success is kept.
    const int before = ads().loads(r.kind);
    ASSERT_TRUE(run_until_loads(r.kind, before + 1, r.first_retry_frames + 2));
    h->run(5);
    EXPECT_TRUE(loaded());
    if (r.fails) {
        EXPECT_EQ(g().*r.fails, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoaderKinds, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The service answers a failure one frame after the request; every retry then comes exactly
// the back-off later: 30 s, 1, 2, 4 and 5 minutes, and 5 minutes for ever after.
TEST_F(Loader, RewardedRetriesAtTheBackoffFrames) {
    boot();
    std::vector<outcome> script(7, outcome{false, 1});
    script.push_back(outcome{true, 1});
    ads().script(ad_kind::rewarded, script);
    scr_admob_request_load(gm(), "rewarded");
    const int seconds[] = {30, 60, 120, 240, 300, 300, 300};
    for (int n = 0; n < 7; ++n) {
        h->frame();  // the failure arrives
        EXPECT_EQ(g()._rewarded_fail_count, std::min(n + 1, 5)) << "failure " << n + 1;
        EXPECT_EQ(lever().alarm[6], 60 * seconds[n]) << "failure " << n + 1;
        ASSERT_TRUE(run_until_loads(ad_kind::rewarded, n + 2, 60 * seconds[n] + 1));
        const auto& at = ads().load_frames[idx(ad_kind::rewarded)];
        EXPECT_EQ(at[n + 1] - at[n], 1 + 60 * seconds[n]) << "retry " << n + 1;
    }
    EXPECT_TRUE(h->log_has("ADS >> Reintento de rewarded en 1800 frames"));
    EXPECT_TRUE(h->log_has("ADS >> Reintento de rewarded en 18000 frames"));
    h->frame();  // this one fills
    EXPECT_EQ(g()._rewarded_loaded, true);
    EXPECT_EQ(g()._rewarded_fail_count, 0.0);
    EXPECT_EQ(lever().alarm[6], -1);
}

TEST_F(Loader, InitialisedPreloadsEveryKindAndHandsOverTheAppOpenUnit) {
    boot();
    ads().complete_init();
    h->frame();
    EXPECT_TRUE(h->log_has("ADS >> Async event: initialized"));
    EXPECT_TRUE(h->log_has("ADS >> Servicio listo, precargando anuncios"));
    for (ad_kind k : {ad_kind::interstitial, ad_kind::rewarded, ad_kind::app_open}) EXPECT_EQ(ads().loads(k), 1);
    EXPECT_EQ(ads().last_app_open_unit, gm().settings.ad_unit_app_open);
    // A second initialised callback stacks no loads.
    callback(ad_callback::initialized);
    for (ad_kind k : {ad_kind::interstitial, ad_kind::rewarded, ad_kind::app_open}) EXPECT_EQ(ads().loads(k), 1);
}

// A loaded advert the service has let expire must not keep its kind "loaded" for the run.
TEST_F(Loader, ExpiredAdvertIsLoadedAgain) {
    boot();
    ads().set_expiry(100);
    ads().script(ad_kind::rewarded, {{true, 1}, {true, 1}});
    ads().script(ad_kind::interstitial, {{true, 1}, {true, 1}});
    scr_admob_request_load(gm(), "rewarded");
    scr_admob_request_load(gm(), "interstitial");
    h->run(2);
    ASSERT_EQ(g()._rewarded_loaded, true);
    ASSERT_TRUE(scr_admob_interstitial_ready(gm()));
    h->run(120);
    EXPECT_FALSE(scr_admob_rewarded_ready(gm()));
    // The notice dialog's request on its creation loads a new video.
    scr_admob_request_load(gm(), "rewarded");
    EXPECT_EQ(ads().loads(ad_kind::rewarded), 2);
    // The round end finds nothing to show: the flag is cleared and a new interstitial asked for.
    EXPECT_FALSE(scr_admob_show_interstitial(gm()));
    EXPECT_EQ(ads().shows(ad_kind::interstitial), 0);
    EXPECT_EQ(ads().loads(ad_kind::interstitial), 2);
    h->run(2);
    EXPECT_TRUE(scr_admob_rewarded_ready(gm()));
    EXPECT_TRUE(scr_admob_interstitial_ready(gm()));
    EXPECT_TRUE(scr_admob_show_interstitial(gm()));
    EXPECT_FALSE(scr_admob_interstitial_ready(gm()));
    EXPECT_EQ(ads().shows(ad_kind::interstitial), 1);
}

}  // namespace
}  // namespace adverts_test
