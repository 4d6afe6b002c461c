// The loading room: groups unloaded and requested per target, timings, debug lines, the bar.
#include <algorithm>
#include <set>

#include "core/loading.h"
#include "startup_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/png.h"

using namespace startup_test;

namespace {

// A handful of sprites per group, so that every group really has something to paint.
const bool test_sprites = [] {
    // Runs during static initialisation, once for the program: 4 groups of 6 give 24 sprites, with
    // names such as prueba_TG_FX_1.
    for (const char* group : {"TG_Menu", "TG_Mesas", "TG_Tableros", "TG_FX"}) {
        for (int i = 1; i <= 6; ++i) {
            engine::sprite_def d;
            d.name = std::string("prueba_") + group + "_" + std::to_string(i);
            d.width = d.height = 64;
            d.group = group;
            d.paint = [](engine::image& img, int) { img.fill_circle(32, 32, 30, engine::rgb(200, 40, 40)); };
            engine::register_sprite(d);
        }
    }
    return true;
}();

// Index of the first captured line holding `needle`, -1 when none.
int line_of(const std::string& needle) {
    const auto& lines = engine::captured_log();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(needle) != std::string::npos) return static_cast<int>(i);
    // -1 lies below any index, so in an ordering check that starts from -1 and asks for a greater
    // index a missing line fails too.
    return -1;
}

// The helpers work on the fixture's `game`, which is null until boot() makes it, so a test calls
// at_menu() or boot() before via_loading() or controller().
class Loading : public startup_fixture {
protected:
    // Starts the game and lets the first loading room take it to the menu.
    pinball_game& at_menu() {
        auto& g = boot();
        frames_in("rm_Loading");
        EXPECT_EQ(g.room(), "Menu");
        // Start-up has already logged a target, a request for TG_Menu and a completion. Clearing
        // them keeps later checks from matching the first load.
        engine::clear_captured_log();
        return g;
    }
    // Frames spent in the loading room on the way to `room`.
    int via_loading(const std::string& room) {
        // This only asks for the change. The frame that carries it out is not part of the returned
        // count, while the frame that leaves the loading room is.
        goto_room_safe(*game, room);
        game->step_frame();  // the change takes effect at the end of the frame
        EXPECT_EQ(game->room(), "rm_Loading");
        return frames_in("rm_Loading");
    }
    obj_loading_controller* controller() { return game->first<obj_loading_controller>(); }
};

}  // namespace

TEST_F(Loading, FirstEntryOfARunGoesToTheMenu) {
    auto& g = boot();
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(logged("TEXTURE >> Requesting load: TG_Menu (status=0)"));
    EXPECT_TRUE(logged("LOADING >> Groups to load: 1"));
    // 45 is the 30 frames the room stays at least before it reports ready, plus 15 frames of
    // transition.
    EXPECT_EQ(frames_in("rm_Loading"), 45);
    EXPECT_EQ(g.room(), "Menu");
    EXPECT_TRUE(logged("LOADING >> Complete, going to Menu"));
    EXPECT_EQ(g.tg_status("TG_Menu"), 3);
}

TEST_F(Loading, NothingToLoadEntersTheTargetAfterFiveFrames) {
    auto& g = at_menu();
    goto_room_safe(g, "Menu");
    g.step_frame();
    ASSERT_NE(controller(), nullptr);
    // With no groups there is no share to compute: the bar is full at once, and the short
    // five-frame path replaces the 30 + 15 frames, which is why no Ready line is logged.
    EXPECT_TRUE(controller()->_no_groups);
    EXPECT_EQ(controller()->_progress_display, 1);
    EXPECT_EQ(frames_in("rm_Loading"), 5);
    EXPECT_EQ(g.room(), "Menu");
    // The table groups are unloaded all the same, nothing is requested.
    for (const char* group : {"TG_Mesas", "TG_Tableros", "TG_FX"})
        EXPECT_TRUE(logged(std::string("TEXTURE >> Unloaded: ") + group));
    // Holds only because at_menu() cleared the log, since the first load did request TG_Menu.
    EXPECT_FALSE(logged("Requesting load"));
    EXPECT_TRUE(logged("LOADING >> Groups to load: 0"));
    EXPECT_FALSE(logged("LOADING >> Ready"));
}

TEST_F(Loading, TableRoomWithGroupsArrivingQuicklyWaitsFortyFiveFrames) {
    auto& g = at_menu();
    EXPECT_EQ(via_loading("Pinball_Prueba"), 45);
    EXPECT_EQ(g.room(), "Pinball_Prueba");
    EXPECT_EQ(g.tg_status("TG_Menu"), 0);
    for (const char* group : {"TG_Mesas", "TG_Tableros", "TG_FX"}) EXPECT_EQ(g.tg_status(group), 3) << group;

    const std::vector<std::string> in_order = {
        "LOADING >> Target: Pinball_Prueba need_menu=false need_gameplay=true",
        "TEXTURE >> Unloaded: TG_Menu",
        "TEXTURE >> Requesting load: TG_Mesas (status=0)",
        "TEXTURE >> Requesting load: TG_Tableros (status=0)",
        "TEXTURE >> Requesting load: TG_FX (status=0)",
        "LOADING >> Groups to load: 3",
        "(1/3)",
        "(2/3)",
        "(3/3)",
        "LOADING >> Ready (timeout=false timer=30), transitioning in 15 frames",
        "LOADING >> Complete, going to Pinball_Prueba",
    };
    // line_of() gives the first match, and each index must exceed the one before, so the loop
    // proves both presence and order. Unloading comes before the requests, and the count follows
    // the last request.
    int last = -1;
    for (const auto& line : in_order) {
        const int at = line_of(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    // What follows the parenthesis is left unchecked.
    EXPECT_TRUE(logged("TEXTURE >> Fetched: TG_Mesas ("));
}

TEST_F(Loading, BackToTheMenuFromATable) {
    auto& g = at_menu();
    via_loading("Pinball_Prueba");
    // The trip to the table logged its own target and unload lines, which line_of() would find
    // first.
    engine::clear_captured_log();
    EXPECT_EQ(via_loading("Menu"), 45);
    EXPECT_TRUE(logged("LOADING >> Target: Menu need_menu=true need_gameplay=false"));
    // Adjacent lines: the first table group is unloaded straight after the target is announced,
    // before anything is requested.
    EXPECT_EQ(line_of("TEXTURE >> Unloaded: TG_Mesas"), line_of("LOADING >> Target:") + 1);
    EXPECT_EQ(g.tg_status("TG_Menu"), 3);
    for (const char* group : {"TG_Mesas", "TG_Tableros", "TG_FX"}) EXPECT_EQ(g.tg_status(group), 0) << group;
}

struct slow_case {
    // The group held back, the delay given to tg_set_delay(), and the inclusive bounds on the
    // frames spent in the loading room.
    const char* group;
    int delay;
    int min_frames, max_frames;
};

class SlowGroups : public Loading, public ::testing::WithParamInterface<slow_case> {};

TEST_P(SlowGroups, TargetIsEnteredOnceTheGroupsArrive) {
    const auto& c = GetParam();
    auto& g = at_menu();
    g.tg_set_delay(c.group, c.delay);
    const int n = via_loading("Pinball_Prueba");
    EXPECT_GE(n, c.min_frames);
    EXPECT_LE(n, c.max_frames);
    EXPECT_EQ(g.room(), "Pinball_Prueba");
    // n includes the 15 frames of transition, so the timer at the moment of readiness is n - 15:
    // for n = 45 the line says timer=30.
    EXPECT_TRUE(logged("LOADING >> Ready (timeout=false timer=" + std::to_string(n - 15) + ")"));
}

// A delay of 10 disappears within the 30-frame minimum, so it still takes 45. With 170 the upper
// bound equals the 195 frames of a time-out, and there the timeout=false in the log tells the two
// apart.
INSTANTIATE_TEST_SUITE_P(Delays, SlowGroups,
                         ::testing::Values(slow_case{"TG_FX", 10, 45, 45}, slow_case{"TG_FX", 60, 61, 80},
                                           slow_case{"TG_Tableros", 120, 121, 140},
                                           slow_case{"TG_Mesas", 170, 171, 195}));

TEST_F(Loading, AGroupThatNeverArrivesTimesOutAtOneHundredEighty) {
    auto& g = at_menu();
    // A delay of -1 means the group never arrives.
    g.tg_set_delay("TG_Tableros", -1);
    goto_room_safe(g, "Pinball_Prueba");
    g.step_frame();
    auto* lc = controller();
    ASSERT_NE(lc, nullptr);
    int n = 0;
    std::vector<double> shown;  // the bar after the time-out
    // The cap of 400 ends the loop if the time-out itself fails to work.
    while (g.room() == "rm_Loading" && n < 400) {
        g.step_frame();
        ++n;
        // The room is tested again after the step, before `lc` is touched: the controller belongs
        // to the loading room and must not be read once that has been left.
        if (g.room() == "rm_Loading" && lc->_ready) shown.push_back(lc->_progress_display);
    }
    // 180 frames until the time-out plus the 15 of transition. The bar is sampled at frames 180 to
    // 194, which gives 15 values; frame 195 changes the room.
    EXPECT_EQ(n, 195);
    EXPECT_TRUE(logged("LOADING >> Ready (timeout=true timer=180), transitioning in 15 frames"));
    EXPECT_EQ(g.room(), "Pinball_Prueba");
    // Full at the time-out, then sliding back toward the real share (2 of 3).
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown[0], 1);
    // Each frame closes a tenth of the gap to the real share: from 1 toward 2/3 the first step
    // gives about 0.9667.
    EXPECT_NEAR(shown[1], 1 + (2.0 / 3 - 1) * 0.1, 1e-9);
    // Read backwards the values must not fall, so in time the bar never rises again.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    EXPECT_GT(shown.back(), 2.0 / 3);
    // The time-out lets the player in but does not drop the group, which stays on the list as
    // still loading.
    EXPECT_EQ(g.g._tg_loading_list, std::vector<std::string>{"TG_Tableros"});
}

TEST_F(Loading, BarRisesTowardTheShareFetched) {
    auto& g = at_menu();
    // With one of three groups missing for good, the real share stops at 2/3 and gives the bar a
    // fixed ceiling.
    g.tg_set_delay("TG_FX", -1);
    goto_room_safe(g, "Pinball_Prueba");
    g.step_frame();
    auto* lc = controller();
    double before = 0;
    for (int i = 0; i < 29; ++i) {
        g.step_frame();
        EXPECT_GE(lc->_progress_display, before);
        EXPECT_LE(lc->_progress_display, 2.0 / 3);
        before = lc->_progress_display;
    }
    EXPECT_GT(before, 0.5);
    // The real share has reached 2/3 exactly while the displayed one still trails it; the two
    // values are separate.
    EXPECT_NEAR(g.g._tg_progress, 2.0 / 3, 1e-12);
    EXPECT_FALSE(lc->_ready);
}

TEST_F(Loading, GroupsReallyLoadASliceAtATime) {
    auto& g = at_menu();
    g.tg_set_slice(1);
    goto_room_safe(g, "Pinball_Prueba");
    g.step_frame();
    std::set<int> seen;
    while (g.room() == "rm_Loading") {
        // Sampled before each step, so the states between request and arrival are caught as well.
        // With a slice of 1 at least one of the states 1 and 2 must show up before 3.
        seen.insert(g.tg_status("TG_Mesas"));
        g.step_frame();
    }
    EXPECT_TRUE(seen.count(3));
    EXPECT_TRUE(seen.count(1) || seen.count(2));
    EXPECT_EQ(g.tg_status("TG_Mesas"), 3);
}

TEST_F(Loading, RequestsAreNotDoubledAndFetchedGroupsNotCounted) {
    auto& g = at_menu();  // TG_Menu fetched
    // Forgets the counts of the first load but not the groups themselves: TG_Menu is still
    // fetched, so requesting it adds nothing to the total.
    texture_manager_reset_progress(g);
    texture_request_load(g, "TG_Menu");
    EXPECT_EQ(g.g._tg_total_groups, 0);
    // A total of zero does not count as ready, so a caller has to treat "nothing to load" as a
    // case of its own.
    EXPECT_FALSE(texture_manager_all_ready(g));
    g.tg_set_delay("TG_FX", -1);
    texture_request_load(g, "TG_FX");
    texture_request_load(g, "TG_FX");
    EXPECT_EQ(g.g._tg_total_groups, 1);
    EXPECT_EQ(g.g._tg_loading_list, std::vector<std::string>{"TG_FX"});
    texture_manager_poll(g);
    EXPECT_EQ(g.g._tg_progress, 0);
    EXPECT_FALSE(texture_manager_all_ready(g));
}

TEST_F(Loading, GotoTheLoadingRoomItselfIsRefused) {
    auto& g = at_menu();
    // A known value shows that a refused call leaves the stored target alone.
    g.g._tg_target_room = "Menu";
    for (const char* bad : {"rm_Loading", "Sala_Que_No_Existe"}) {
        goto_room_safe(g, bad);
        EXPECT_TRUE(logged(std::string("LOADING >> goto_room_safe rechazado: ") + bad));
        g.step_frame();
        EXPECT_EQ(g.room(), "Menu");
        EXPECT_EQ(*g.g._tg_target_room, "Menu");
    }
}

TEST_F(Loading, AStoredTargetOfTheLoadingRoomLeadsToTheMenu) {
    auto& g = at_menu();
    g.g._tg_target_room = "rm_Loading";
    // Goes round goto_room_safe(), which would refuse this room, so that the bad target reaches
    // the controller. Without its fallback to Menu, the loading room would lead back to itself.
    g.goto_room("rm_Loading");
    g.step_frame();
    EXPECT_TRUE(logged("LOADING >> Target no valido: rm_Loading, usando Menu"));
    frames_in("rm_Loading");
    EXPECT_EQ(g.room(), "Menu");
}

TEST(LoadingPicture, Screenshot) {
    test::harness h;
    h.start("rm_Loading");
    ASSERT_TRUE(h.run_until([&] { return h.room() == "Menu"; }, 300));
    h.rt().tg_set_delay("TG_FX", -1);
    goto_room_safe(h.game(), "Pinball_Monkey");
    // 26 frames are enough to bring the bar past the half, and still fewer than the 30 the room
    // waits at least. TG_FX never arrives, so the bar cannot reach 2/3.
    h.run(26);
    ASSERT_EQ(h.room(), "rm_Loading");
    auto* lc = h.first<obj_loading_controller>();
    ASSERT_NE(lc, nullptr);
    EXPECT_GT(lc->_progress_display, 0.5);  // two of the three groups are in
    EXPECT_LT(lc->_progress_display, 2.0 / 3);
    const std::string path = std::string(PINBALL_BUILD_DIR) + "/startup_loading.png";
    // The samples below share one height: 200 and 560 must be gold and 1000 must not, which places
    // the end of the bar between the last two.
    ASSERT_TRUE(h.screenshot(path));
    // The bar filled to more than half and less than two thirds.
    test::expect_looks(path, 1200, 2732,
                       {{200, 1374, "the filled bar", test::colour::gold},
                        {560, 1374, "the filled bar", test::colour::gold},
                        {1000, 1374, "the empty bar", [](const test::pixel& p) { return !test::colour::gold(p); }}});
}
