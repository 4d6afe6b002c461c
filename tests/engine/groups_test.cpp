// Texture groups, queries, shapes, the simulated adverts.
#include <cmath>

#include "tests/engine/engine_test_objects.h"

using namespace etest;

namespace {

// Checks the runtime reached through rt, and the simulated adverts reached through ads, by driving
// them from a test body and reading back status, query results or the shared trace. Tests that
// need instances or frames call enter() first. Time passes only through step_frame(), so group
// loads, advert delays and expiry are counted in frames. Queries and shape checks need no frame:
// they answer from the current position, angle, scale and mask as soon as these are changed.
class groups : public engine_test {};

// Status goes 0 (not requested), 1 (requested), 2 (partly loaded), 3 (fetched). With a slice of 2,
// the three sprites take two frames: 2, then 1. The canvas's loaded and unloaded lists show that a
// repeated prefetch or unload adds no further canvas calls.
TEST_F(groups, StatusRisesToFetchedASliceAtATimeAndRepeatsAreHarmless) {
    enter();
    counting_canvas c;
    rt->set_canvas(&c);
    rt->tg_set_slice(2);
    EXPECT_EQ(rt->tg_status("TG_Test"), 0);
    rt->tg_prefetch("TG_Test");  // three sprites
    rt->tg_prefetch("TG_Test");
    EXPECT_EQ(rt->tg_status("TG_Test"), 1);
    rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Test"), 2);
    EXPECT_EQ(c.loaded.size(), 2u);
    rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Test"), 3);
    EXPECT_EQ(c.loaded.size(), 3u);
    rt->tg_prefetch("TG_Test");  // fetched: not loaded twice
    rt->step_frame();
    EXPECT_EQ(c.loaded.size(), 3u);
    rt->tg_unload("TG_Test");
    rt->tg_unload("TG_Test");
    EXPECT_EQ(rt->tg_status("TG_Test"), 0);
    EXPECT_EQ(c.unloaded.size(), 3u);
    // The canvas is a local of this test, so it is detached before it goes out of scope and rt is
    // left holding no pointer to it.
    rt->set_canvas(nullptr);
}

// A delay of n frames leaves the status at 1 for n frames and lets the load finish on frame n + 1:
// delay 10 gives 3 on the eleventh frame, delay 2 on the third. A delay of -1 never finishes, and
// only an unload brings the status back to 0.
TEST_F(groups, ScriptedDelaysIncludingNeverAndUnloadCancels) {
    enter();
    rt->tg_set_delay("TG_Slow", 10);
    rt->tg_set_delay("TG_Never", -1);
    rt->tg_prefetch("TG_Slow");
    rt->tg_prefetch("TG_Never");
    for (int i = 0; i < 10; ++i) rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Slow"), 1);
    rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Slow"), 3);  // no sprites: fetched once its wait is over
    for (int i = 0; i < 300; ++i) rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Never"), 1);
    rt->tg_unload("TG_Never");
    EXPECT_EQ(rt->tg_status("TG_Never"), 0);
    // A cancelled load starts again from the beginning.
    rt->tg_set_delay("TG_Never", 2);
    rt->tg_prefetch("TG_Never");
    rt->step_frame();
    rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Never"), 1);
    rt->step_frame();
    EXPECT_EQ(rt->tg_status("TG_Never"), 3);
}

// ---------------------------------------------------------------- queries

TEST_F(groups, NearestTiesGoToTheFirstAndSkipRemovedAndAsleep) {
    enter();
    auto& a = make<t_pad>("a", 100, 0);
    auto& b = make<t_pad>("b", -100, 0);
    auto& c = make<t_pad>("c", 50, 0);
    EXPECT_EQ(rt->nearest<t_pad>(0, 0), &c);
    // Destroying takes effect for queries at once, with no frame in between. That leaves a and b,
    // both 100 away.
    c.destroy();
    EXPECT_EQ(rt->nearest<t_pad>(0, 0), &a);  // a and b tie: the first created
    rt->deactivate(a);
    EXPECT_EQ(rt->nearest<t_pad>(0, 0), &b);
    // Of the three pads, c is destroyed and a is asleep, so count and first see b alone.
    EXPECT_EQ(rt->count<t_pad>(), 1);
    EXPECT_EQ(rt->first<t_pad>(), &b);
    EXPECT_EQ(rt->nearest<t_hole>(0, 0), nullptr);
}

// Lookup by name uses the object's registered name, not the tag given to make. A name that no
// object has is an ordinary empty answer, not an error, so callers may ask for objects that do not
// exist.
TEST_F(groups, QueriesByObjectName) {
    enter();
    auto& a = make<t_pad>("a", 0, 0);
    make<t_pad>("b", 0, 0);
    make<t_hole>("h", 0, 0);
    EXPECT_EQ(rt->count_named("t_pad"), 2);
    EXPECT_EQ(rt->first_named("t_pad"), &a);
    EXPECT_TRUE(rt->exists_named("t_hole"));
    EXPECT_FALSE(rt->exists_named("obj_not_written_yet"));
    EXPECT_TRUE(rt->each_named("obj_not_written_yet").empty());
    a.destroy();
    EXPECT_EQ(rt->each_named("t_pad").size(), 1u);
}

TEST_F(groups, DistanceBetweenBoundingBoxes) {
    enter();
    auto& pin = make<t_pad>("pin", 0, 0, circle60());  // box -30..30
    // With no t_mover in the room the distance is the large value 1e9, so a "closer than"
    // comparison fails without a separate existence check.
    EXPECT_DOUBLE_EQ(rt->distance_to<t_mover>(pin), 1e9);
    auto& ball = make<t_mover>("ball", 140, 0, circle60());  // box 110..170
    // The gap runs from the pin's right edge at 30 to the ball's left edge at 110, not between the
    // centres, which are 140 apart.
    EXPECT_DOUBLE_EQ(rt->distance_to<t_mover>(pin), 80);
    ball.x = 100;
    ball.y = 100;  // box 70..130 both ways: 40 across, 40 down
    // Gaps on both axes combine as a diagonal: sqrt(40 * 40 + 40 * 40), about 56.6. When the boxes
    // touch or overlap the result stays at 0 and does not go negative.
    EXPECT_NEAR(rt->distance_to<t_mover>(pin), std::sqrt(3200.0), 1e-9);
    ball.x = 60;
    ball.y = 0;  // touching
    EXPECT_DOUBLE_EQ(rt->distance_to<t_mover>(pin), 0);
    ball.x = 10;  // overlapping
    EXPECT_DOUBLE_EQ(rt->distance_to<t_mover>(pin), 0);
}

TEST_F(groups, PointAndRectangleQueriesUseTheExactShape) {
    enter();
    auto& ball = make<t_mover>("ball", 500, 500, circle60());
    // The rectangle clips the circle's bounding box corner but not the circle.
    EXPECT_EQ(rt->collision_rectangle<t_mover>(525, 525, 600, 600), nullptr);
    EXPECT_EQ(rt->collision_rectangle<t_mover>(520, 490, 600, 600), &ball);
    EXPECT_EQ(rt->collision_rectangle<t_mover>(530, 400, 600, 600), &ball);  // touching counts
    EXPECT_EQ(rt->at_point<t_mover>(525, 525), nullptr);
    // This point is 20 across and 10 down from the centre, about 22.4 away and so inside the
    // radius of 30.
    EXPECT_EQ(rt->at_point<t_mover>(520, 510), &ball);
}

// One probe of the bar placed at the room's origin: angle in degrees, the two scales, then the
// point to test and whether the bar should contain it. The text in what is printed on failure to
// tell the cases apart.
struct shape_case {
    const char* what;
    double angle, xs, ys;
    double px, py;
    bool inside;
};

TEST_F(groups, ShapesFollowScaleAngleAndOrigin) {
    enter();
    engine::sprite_def bar;
    bar.name = "t_bar";
    bar.width = 200;
    bar.height = 20;
    // With its origin at the middle of its left end, the unturned bar covers x 0..200 and y
    // -10..10. Mirroring moves it to x -200..0, doubling xscale stretches it to 400, and halving
    // yscale leaves y -5..5, which excludes 7. Room y grows downwards, so a counterclockwise
    // quarter turn points the bar at negative y.
    bar.xorigin = 0;
    bar.yorigin = 10;
    const auto* barp = &engine::register_sprite(bar);
    const shape_case cases[] = {
        {"along the bar", 0, 1, 1, 150, 0, true},
        {"behind the origin", 0, 1, 1, -5, 0, false},
        {"mirrored", 0, -1, 1, -150, 0, true},
        {"turned 90 ccw points up", 90, 1, 1, 0, -150, true},
        {"turned 90: not along x", 90, 1, 1, 150, 0, false},
        {"turned 45", 45, 1, 1, 100 * std::sqrt(0.5), -100 * std::sqrt(0.5), true},
        {"scaled twice", 0, 2, 1, 350, 0, true},
        {"thin scaled", 0, 1, 0.5, 100, 7, false},
    };
    for (const auto& c : cases) {
        auto& i = make<t_rec>("s", 0, 0, barp);
        i.image_angle = c.angle;
        i.image_xscale = c.xs;
        i.image_yscale = c.ys;
        EXPECT_EQ(i.contains_point(c.px, c.py), c.inside) << c.what;
        i.destroy();
    }
    // A circle scales by the larger absolute scale.
    auto& ci = make<t_rec>("c", 0, 0, circle60());
    // The scales -0.5 and 2 give a factor of 2, so the radius grows from 30 to 60; the sign has no
    // effect. Points at 59 and 61 sit on either side of that edge.
    ci.image_xscale = -0.5;
    ci.image_yscale = 2;
    EXPECT_TRUE(ci.contains_point(59, 0));
    EXPECT_FALSE(ci.contains_point(61, 0));
    auto b = ci.bounding_box();
    EXPECT_DOUBLE_EQ(b.left, -60);
    EXPECT_DOUBLE_EQ(b.bottom, 60);
    // An empty mask meets nothing; its box sits at its origin.
    ci.mask_index = mask_none();
    auto& other = make<t_rec>("o", 0, 0, circle60());
    EXPECT_FALSE(ci.meets(other));
    EXPECT_FALSE(ci.contains_point(0, 0));
    EXPECT_DOUBLE_EQ(ci.bounding_box().right, 0);
    // A null mask is different from the empty mask: it falls back to the sprite's own shape, so
    // the circle collides again.
    ci.mask_index = nullptr;
    EXPECT_TRUE(ci.meets(other));
}

// The unturned boxes reach 50 from their centres, so b at 115 starts at x 65. Turning a by 45
// degrees pushes its corner to 70.7, past 65 but short of the 75 where b starts once moved to 125.
// Unlike collision_rectangle, meets does not count shared edges.
TEST_F(groups, TurnedBoxesMeetOnlyWhereTheyReallyOverlap) {
    enter();
    auto& a = make<t_rec>("a", 0, 0, box100());
    auto& b = make<t_rec>("b", 115, 0, box100());
    EXPECT_FALSE(a.meets(b));
    a.image_angle = 45;  // a's corner now reaches 70.7 across
    EXPECT_TRUE(a.meets(b));
    b.x = 125;
    EXPECT_FALSE(a.meets(b));
    b.x = 100;  // edge to edge unturned: touching is not a collision
    a.image_angle = 0;
    EXPECT_FALSE(a.meets(b));
}

// ---------------------------------------------------------------- adverts

TEST_F(groups, SimulatedAdvertsFillFailAndExpire) {
    enter();
    auto& lever = rec("lever");
    // The recorder notes advert events in its trace only with this set, so it comes before
    // anything that can raise one.
    lever.ads = true;
    ads->initialize();
    // Each started load takes the next entry: filled after 5 frames, then failed after 2. The
    // repeated load below uses up no entry, which is why the load after expiry is the one that
    // fails.
    ads->script(engine::ad_kind::rewarded, {{true, 5}, {false, 2}});
    ads->load(engine::ad_kind::rewarded);
    ads->load(engine::ad_kind::rewarded);  // already loading: counted, not started again
    EXPECT_EQ(ads->loads(engine::ad_kind::rewarded), 2);
    for (int i = 0; i < 10; ++i) rt->step_frame();
    EXPECT_TRUE(ads->initialized());
    EXPECT_TRUE(ads->is_loaded(engine::ad_kind::rewarded));
    ads->set_expiry(20);
    for (int i = 0; i < 20; ++i) rt->step_frame();
    // Expiry raises no event of its own; the trace at the end shows only the load, the
    // initialisation and the failure. Callers learn of it from is_loaded, or from show returning
    // false.
    EXPECT_FALSE(ads->is_loaded(engine::ad_kind::rewarded));
    EXPECT_FALSE(ads->show(engine::ad_kind::rewarded));
    ads->load(engine::ad_kind::rewarded);
    for (int i = 0; i < 3; ++i) rt->step_frame();
    std::vector<std::string> got;
    for (const auto& e : of("lever"))
        if (e.rfind("ad:", 0) == 0) got.push_back(e);
    // Initialised after its 10 frames, so after the 5-frame load.
    EXPECT_EQ(joined(got), "ad:rewarded_loaded ad:initialized ad:rewarded_failed");
}

TEST_F(groups, RewardBeforeOrAfterDismissedOnlyForAWatchedVideo) {
    for (bool first : {true, false}) {
        // Both passes share one trace, so the first pass's events are cleared before the second
        // order is checked.
        trace().clear();
        enter("t_ads_" + std::to_string(first));
        auto& lever = rec("lever");
        lever.ads = true;
        ads->set_reward_before_dismiss(first);
        // The two frames stepped after show let the video run its full length before close_now,
        // which is what earns the reward. One more frame is run before the trace is read.
        ads->set_show_frames(2);
        ads->script(engine::ad_kind::rewarded, {{true, 1}});
        ads->load(engine::ad_kind::rewarded);
        rt->step_frame();
        ASSERT_TRUE(ads->show(engine::ad_kind::rewarded));
        EXPECT_TRUE(ads->showing());
        rt->step_frame();
        rt->step_frame();
        ads->close_now();
        rt->step_frame();
        std::vector<std::string> got;
        for (const auto& e : of("lever"))
            if (e.rfind("ad:", 0) == 0) got.push_back(e);
        EXPECT_EQ(joined(got), first ? "ad:rewarded_loaded ad:reward_earned ad:rewarded_dismissed"
                                     : "ad:rewarded_loaded ad:rewarded_dismissed ad:reward_earned");
        // The show count lives in ads and carries over from the first pass, hence 2 on the second.
        EXPECT_EQ(ads->shows(engine::ad_kind::rewarded), first ? 1 : 2);
    }
}

// Hiding or showing before creation does not bring a banner into being. Creating twice still
// leaves one that a single hide makes invisible, and hiding keeps it in existence.
TEST_F(groups, BannerCallsAreSafeInAnyState) {
    ads->banner_hide();
    ads->banner_show();
    EXPECT_FALSE(ads->banner_exists());
    ads->banner_create(6, true);
    ads->banner_create(6, true);
    EXPECT_TRUE(ads->banner_visible());
    ads->banner_hide();
    EXPECT_TRUE(ads->banner_exists());
    EXPECT_FALSE(ads->banner_visible());
    engine::ads_mode m;
    EXPECT_TRUE(engine::parse_ads_mode("slow", m));
    EXPECT_EQ(m, engine::ads_mode::slow);
    EXPECT_FALSE(engine::parse_ads_mode("lots", m));
}

}  // namespace
