// The advert placeholder and the banner as the player sees them (written beside the build).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/harness.h"
#include "tests/support/png.h"

namespace {

TEST(advert_picture, PlaceholderCountdownCloseButtonAndBanner) {
    test::harness h;
    h.start("Menu");
    h.run(2);
    auto& ads = h.ads();
    ads.set_show_frames(120);
    ads.script(engine::ad_kind::rewarded, {{true, 1}});
    ads.load(engine::ad_kind::rewarded);
    // The menu's own entry may have asked for a video already: wait for whichever load is first.
    h.run_until([&] { return ads.is_loaded(engine::ad_kind::rewarded); }, 600);
    ASSERT_TRUE(ads.show(engine::ad_kind::rewarded));
    h.run(10);
    const std::string dir = PINBALL_BUILD_DIR;
    EXPECT_TRUE(h.screenshot(dir + "/advert_countdown.png"));
    h.run(130);
    EXPECT_TRUE(h.screenshot(dir + "/advert_close.png"));
    h.tap_layer(1200 - 130, 190);
    EXPECT_FALSE(ads.showing());
    ads.banner_create(6, true);
    EXPECT_TRUE(h.screenshot(dir + "/advert_banner.png"));
    // Counting down: the number's dark disc, the bar not yet full, no close button; then the close
    // button and the full bar.
    const auto dark = [](const test::pixel& p) { return p.brightness() < 120; };
    test::expect_looks(dir + "/advert_countdown.png", 1200, 2732,
                       {{600, 1380, "the countdown disc", dark},
                        {930, 1626, "the bar's unfilled end", dark},
                        {1068, 180, "no close button", dark}});
    test::expect_looks(dir + "/advert_close.png", 1200, 2732,
                       {{930, 1626, "the full bar", test::colour::gold}, {1068, 180, "the close button", test::colour::lit}});
}

}  // namespace
