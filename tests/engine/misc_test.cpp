// Resources, the drawing state, game end, the test transport and the advert overlay.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tests/engine/engine_test_objects.h"

using namespace etest;
using engine::pointer_event;

namespace {

class misc : public engine_test {};

// Records what is drawn, and the state it was drawn with.
class text_canvas : public engine::null_canvas {
public:
    // Grows over every frame until a test clears it, so drew() answers for all frames since the
    // last clear, not for the latest one.
    std::vector<std::string> texts;
    // rain_before_sprites stays -1 until a line arrives while no sprite has been drawn; if a
    // sprite comes first it remains -1 for good, because sprites is never reset.
    int rects = 0, lines = 0, circles = 0, rain_before_sprites = -1, sprites = 0;
    void text(double, double, std::string_view s, double, double, double, int, double) override {
        texts.emplace_back(s);
    }
    void rect(double, double, double, double, int, double, bool) override { ++rects; }
    void circle(double, double, double, int, double, bool) override { ++circles; }
    void line(double, double, double, double, double, int, double) override {
        ++lines;
        if (sprites == 0 && rain_before_sprites < 0) rain_before_sprites = 1;
    }
    void sprite(const engine::sprite_def*, double, double, double, double, double, double, int, double) override {
        ++sprites;
    }
    // Matches a fragment anywhere in a text, so drew("2") is also true for a longer text that
    // contains a 2.
    bool drew(std::string_view s) const {
        for (const auto& t : texts)
            if (t.find(s) != std::string::npos) return true;
        return false;
    }
};

TEST_F(misc, DrawingStateStaysAcrossFramesAndCanvases) {
    enter();
    rt->draw().state.font = "digits";
    rt->draw().state.color = engine::c_red;
    rt->draw().state.h = engine::halign::center;
    rt->step_frame();
    text_canvas c;
    // The values were set while another canvas was installed, so they pass only if the swap
    // carries the state over.
    rt->set_canvas(&c);
    EXPECT_EQ(rt->draw().state.font, "digits");
    EXPECT_EQ(rt->draw().state.color, engine::c_red);
    rt->step_frame();
    // c is a local, so the runtime must let go of it before the scope ends; the state has to
    // survive this swap as well.
    rt->set_canvas(nullptr);
    EXPECT_EQ(rt->draw().state.h, engine::halign::center);
}

TEST_F(misc, DrawingStateStartsWhiteOpaqueLeftTopInTheDefaultFont) {
    // Built without a runtime, so these are the type's own initial values and no earlier test can
    // have changed them.
    engine::draw_state st;
    EXPECT_EQ(st.font, "");
    EXPECT_EQ(st.color, engine::c_white);
    EXPECT_DOUBLE_EQ(st.alpha, 1);
    EXPECT_EQ(st.h, engine::halign::left);
    EXPECT_EQ(st.v, engine::valign::top);
}

TEST_F(misc, NullCanvasMeasuresTextByCharacters) {
    engine::null_canvas c;
    double one = c.text_width("a");
    EXPECT_GT(one, 0);
    // The accented letter takes two bytes in UTF-8, making 7 bytes but 6 characters. The literal
    // is split because a hex escape swallows every hex digit after it, and the d of "digo" is one.
    EXPECT_DOUBLE_EQ(c.text_width("C\xC3\xB3" "digo"), 6 * one);  // characters, not bytes
    EXPECT_DOUBLE_EQ(c.text_width("abc\nabcdef"), 6 * one);     // the widest line
    // One line break makes two lines, and the height grows by a full line for each.
    EXPECT_DOUBLE_EQ(c.text_height("a\nb"), 2 * c.text_height("a"));
}

TEST_F(misc, GameEndLetsTheFrameFinishThenNothingRuns) {
    enter();
    auto& a = rec("a");
    // Ends the game in the middle of a frame: end_step, draw and draw_gui still have to follow for
    // this instance.
    a.step = [&](t_rec&) { rt->end_game(); };
    // Drops the events of the set-up so that the comparison holds exactly one frame.
    trace().clear();
    rt->step_frame();
    EXPECT_TRUE(rt->ended());
    EXPECT_EQ(joined(of("a")), "step end_step draw draw_gui");
    trace().clear();
    rt->step_frame();
    EXPECT_TRUE(trace().empty());
}

TEST_F(misc, UnknownRoomIsRefusedWithADebugLineAndTheRoomStays) {
    enter("t_here");
    // The request is only taken up when the frame ends, so the step is needed before the refusal
    // can be seen.
    rt->goto_room("t_nowhere");
    rt->step_frame();
    EXPECT_EQ(rt->room(), "t_here");
    EXPECT_TRUE(engine::log_contains("t_nowhere"));
}

TEST_F(misc, RoomCodeAloneMakesARoomOfTheDefaultSize) {
    // No room_def is registered under this name; the code alone has to be enough for start() and
    // for the list of names.
    engine::register_room_code("t_code_only", [](engine::runtime& r) { r.create<t_rec>(0, 0).tag = "made"; });
    rt->start("t_code_only");
    EXPECT_EQ(rt->room(), "t_code_only");
    EXPECT_EQ(rt->room_width(), 1200);
    EXPECT_EQ(rt->room_height(), 2732);
    EXPECT_EQ(rt->count<t_rec>(), 1);
    auto names = engine::room_names();
    EXPECT_NE(std::find(names.begin(), names.end(), "t_code_only"), names.end());
}

TEST_F(misc, AFingerHeldAcrossARoomChangeIsNotANewPress) {
    enter("t_hold_1");
    engine::room_def b;
    b.name = "t_hold_2";
    engine::register_room(b);
    // The press is taken in the old room's last frame and no release follows, so the finger is
    // still down when the new room begins.
    rt->input.queue_pointer({pointer_event::down, 100, 100});
    rt->goto_room("t_hold_2");
    rt->step_frame();
    // Made after the change, so this instance belongs to the new room and has seen none of the
    // earlier input.
    auto& a = rec("a");
    trace().clear();
    rt->step_frame();
    // global_held without a press event before it: the pointer's state is carried over rather than
    // started afresh.
    EXPECT_EQ(joined(of("a")), "global_held step end_step draw draw_gui");
    (void)a;
}

TEST_F(misc, RemovedBetweenFramesRunsOneDestroyAndNeverTakesAnotherEvent) {
    enter();
    auto& a = rec("a");
    trace().clear();
    a.destroy();
    a.destroy();
    // Compared before any frame has run, so the destroy event happens inside the first destroy()
    // call and the second call adds nothing.
    EXPECT_EQ(joined(trace()), "a:destroy");
    trace().clear();
    rt->step_frame();
    EXPECT_TRUE(trace().empty());
    EXPECT_EQ(rt->count<t_rec>(), 0);
    EXPECT_TRUE(rt->all_instances().empty());
}

TEST_F(misc, IdsAreUniqueAndNeverReused) {
    enter();
    // The id is copied out because the instance is destroyed on the next line.
    auto a = rec("a").id;
    rt->first<t_rec>()->destroy();
    // A whole frame passes before the next instance is made, which gives the engine the chance to
    // hand the old id out again.
    rt->step_frame();
    auto b = rec("b").id;
    // Ids grow, so one kept from a removed instance can't come to mean a later one.
    EXPECT_GT(b, a);
    EXPECT_FALSE(rt->exists(a));
    EXPECT_EQ(rt->find(a), nullptr);
    EXPECT_TRUE(rt->exists(b));
}

TEST_F(misc, RainIsDrawnBelowTheInstancesForAWhile) {
    enter();
    // Gives the frame a sprite; without one there would be nothing to compare the rain's order
    // with.
    make<t_rec>("a", 10, 10, box100());
    text_canvas c;
    rt->set_canvas(&c);
    rt->effect_rain(engine::c_silver);
    rt->step_frame();
    EXPECT_EQ(c.rain_before_sprites, 1);
    EXPECT_GT(c.lines, 0);
    // With the frame above this makes 61 frames, after which one more must leave the line count
    // unchanged.
    for (int i = 0; i < 60; ++i) rt->step_frame();
    int lines = c.lines;
    rt->step_frame();
    EXPECT_EQ(c.lines, lines);  // over by then
    rt->set_canvas(nullptr);
}

// ---------------------------------------------------------------- resources

TEST(resources, RegistriesKeepTheirAddressesAndFallBackToTheDefaultFont) {
    engine::sprite_def s;
    s.name = "t_res_sprite";
    s.frames = 0;
    // Keeps the address of the stored definition, not of the local s; the checks below need it to
    // stay valid through later registrations.
    const auto* p = &engine::register_sprite(s);
    EXPECT_EQ(p->frames, 1);  // never zero frames
    // Enough entries to make a plain growing array move its elements, which would leave p
    // dangling.
    for (int i = 0; i < 200; ++i) {
        engine::sprite_def f;
        f.name = "t_res_filler_" + std::to_string(i);
        engine::register_sprite(f);
    }
    s.width = 40;
    EXPECT_EQ(&engine::register_sprite(s), p);  // replaced in place
    EXPECT_EQ(engine::find_sprite("t_res_sprite")->width, 40);
    EXPECT_EQ(engine::find_sprite("t_res_missing"), nullptr);

    engine::sound_def track;
    track.name = "t_res_track";
    track.number = 917;
    engine::register_sound(track);
    ASSERT_NE(engine::find_sound_number(917), nullptr);
    EXPECT_EQ(engine::find_sound_number(917)->name, "t_res_track");
    EXPECT_EQ(engine::find_sound_number(-1), nullptr);

    const auto* f = engine::find_font("t_res_no_such_font");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name, "");
    EXPECT_FALSE(engine::resource_dir().empty());
}

// ---------------------------------------------------------------- the test transport

namespace {
// Shares its object name with the class below on purpose, to set up the clash.
class first_of_a_name : public engine::instance {
public:
    static constexpr const char* engine_object_name = "t_one_name";
    const engine::object_type& type() const override { return engine::type_of<first_of_a_name>(); }
};
class second_of_a_name : public engine::instance {
public:
    static constexpr const char* engine_object_name = "t_one_name";
    const engine::object_type& type() const override { return engine::type_of<second_of_a_name>(); }
};
}  // namespace

// One name, one class: a second class under a taken name is refused where it registers, so no
// room or lookup can make the wrong one; the same class again is the first registration.
TEST(object_registry, RefusesASecondClassForAName) {
    const engine::object_type& t = engine::type_of<first_of_a_name>();
    EXPECT_EQ(engine::find_object("t_one_name"), &t);
    // Registering the same class again hands back the existing entry; the null factory passed here
    // must not replace the real one, which the last check of the test calls.
    EXPECT_EQ(&engine::register_object("t_one_name", typeid(first_of_a_name), nullptr), &t);
    // The refusal comes out of type_of itself, so merely asking for the second class's type is
    // enough to meet it.
    EXPECT_THROW(engine::type_of<second_of_a_name>(), std::logic_error);
    EXPECT_THROW(engine::register_object("t_one_name", typeid(second_of_a_name), nullptr), std::logic_error);
    EXPECT_EQ(engine::find_object("t_one_name"), &t);
    EXPECT_NE(dynamic_cast<first_of_a_name*>(t.factory().get()), nullptr);
}

TEST(fake_web, RepliesAfterTheirPollsIncludingInProgressAndAHandler) {
    engine::fake_web_transport w;
    // The third value is the number of polls until the reply: this one is missing from the first
    // poll and comes with the second, with status 1 for in progress.
    w.set_reply("https://a.example/1", {1, "", 2});
    w.set_reply("https://a.example/2", {0, "old", 1});
    w.set_reply("https://a.example/2", {0, "new", 1});  // the latest script wins
    // Answers by pattern; returning nullopt leaves the request to the scripted replies, which is
    // how the first two URLs get theirs.
    w.handler = [](const engine::web_request& r) -> std::optional<engine::fake_web_transport::reply> {
        if (r.url.ends_with(".ini")) return engine::fake_web_transport::reply{0, "[s]\n", 1, 404};
        return std::nullopt;
    };
    w.start({1, false, "https://a.example/1", ""});
    w.start({2, false, "https://a.example/2", ""});
    w.start({3, false, "https://a.example/x.ini", ""});
    // Neither scripted nor matched by the handler, so it fails with status -1 on the first poll.
    w.start({4, true, "https://a.example/none", "a=b"});
    auto first = w.poll();
    // Requests 2, 3 and 4 are due after one poll and come in the order they were started; request
    // 1 is still waiting.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].id, 2);
    EXPECT_EQ(first[0].result, "new");
    EXPECT_EQ(first[1].http_status, 404);  // an error page is still "done"
    EXPECT_EQ(first[1].status, 0);
    EXPECT_EQ(first[2].status, -1);
    auto second = w.poll();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].status, 1);
    EXPECT_TRUE(w.poll().empty());
    EXPECT_EQ(w.requests.size(), 4u);
}

// ---------------------------------------------------------------- the advert overlay

TEST_F(misc, OverlayDrawsThePlaceholderAndLeavesTheDrawingStateAlone) {
    enter();
    text_canvas c;
    rt->set_canvas(&c);
    // Values other than the defaults, so that a font or alignment left behind by the overlay would
    // show at the end.
    rt->draw().state.font = "Monster";
    rt->draw().state.h = engine::halign::right;
    ads->set_show_frames(120);
    ads->script(engine::ad_kind::app_open, {{true, 1}});
    ads->load(engine::ad_kind::app_open);
    // The scripted load needs a frame to complete before show() can succeed.
    rt->step_frame();
    ASSERT_TRUE(ads->show(engine::ad_kind::app_open));
    rt->step_frame();
    EXPECT_TRUE(c.drew("ANUNCIO"));
    EXPECT_TRUE(c.drew("2"));  // two seconds left
    EXPECT_FALSE(c.drew("CERRAR"));
    // Outlasts the 120 frames of the countdown, after which the close button's text appears.
    for (int i = 0; i < 120; ++i) rt->step_frame();
    EXPECT_TRUE(c.drew("CERRAR"));
    EXPECT_EQ(rt->draw().state.font, "Monster");
    EXPECT_EQ(rt->draw().state.h, engine::halign::right);
    // Without this the CERRAR recorded earlier would still be found after the advert has closed.
    c.texts.clear();
    ads->close_now();
    ads->banner_create(6, true);
    rt->step_frame();
    EXPECT_FALSE(c.drew("CERRAR"));
    EXPECT_TRUE(c.drew("ANUNCIO"));  // the banner strip
    rt->set_canvas(nullptr);
}

TEST_F(misc, ModesFailAndNoneAndInitialisationByHand) {
    enter();
    auto& lever = rec("lever");
    lever.ads = true;
    ads->set_mode(engine::ads_mode::fail);
    // A negative delay means that initialisation never completes by itself; the 40 frames below
    // show it, and complete_init() does it by hand.
    ads->set_init_delay(-1);
    ads->initialize();
    ads->load(engine::ad_kind::interstitial);
    for (int i = 0; i < 40; ++i) rt->step_frame();
    EXPECT_FALSE(ads->initialized());
    ads->complete_init();
    ads->set_mode(engine::ads_mode::none);
    // In this mode a load brings neither success nor failure, not even within 1000 frames.
    ads->load(engine::ad_kind::rewarded);
    for (int i = 0; i < 1000; ++i) rt->step_frame();
    std::vector<std::string> got;
    for (const auto& e : of("lever"))
        if (e.rfind("ad:", 0) == 0) got.push_back(e);
    // The failure arrives first, during the 40 frames, so a load is answered even before
    // initialisation is done.
    EXPECT_EQ(joined(got), "ad:interstitial_failed ad:initialized");
    EXPECT_EQ(ads->load_frames[1].size(), 1u);
    // The rewarded load was requested after 40 frames; it's recorded although no callback ever
    // answers it.
    EXPECT_EQ(ads->load_frames[1][0], 40);
}

}  // namespace

namespace {

TEST_F(misc, NotANumberInDepthOrFrameNeverBreaksAFrame) {
    enter();
    for (int k = 0; k < 40; ++k) {
        auto& a = make<t_rec>("n" + std::to_string(k), 10, 10, box100());
        a.quiet = true;
        // NaN compares false with everything, so a plain less-than on depth is no valid order for
        // a sort. It goes to k = 0, 3, 6 and so on, mixed among ordinary depths.
        a.depth = k % 3 == 0 ? std::nan("") : k;
        a.image_speed = k % 5 == 0 ? std::nan("") : 1;
    }
    for (int i = 0; i < 3; ++i) rt->step_frame();
    // Adding a NaN speed would turn image_index into NaN for good, so such a speed must not reach
    // it.
    for (auto* a : rt->each<t_rec>()) EXPECT_TRUE(std::isfinite(a->image_index));
}

}  // namespace

namespace {

// Texts are measured in the state's font whatever was measured before: another font, a font
// registered after it was asked for (the default stood in), a font registered again.
TEST(text_measure, FollowsTheStatesFontAndEveryRegistration) {
    engine::null_canvas c;
    c.state.font = "";
    const double base = c.text_width("a");
    c.state.font = "t_measure_late";  // unknown: the default font stands in
    EXPECT_DOUBLE_EQ(c.text_width("a"), base);
    engine::register_font({"t_measure_late", "DejaVuSans.ttf", engine::find_font("")->size * 2});
    EXPECT_DOUBLE_EQ(c.text_width("a"), 2 * base);
    // Measures the default font on a canvas of its own, because c is set to the late font by now.
    EXPECT_DOUBLE_EQ(c.text_height("a"), 2 * [&] {
        engine::null_canvas d;
        return d.text_height("a");
    }());
    c.state.font = "";
    EXPECT_DOUBLE_EQ(c.text_width("a"), base);
    c.state.font = "t_measure_late";
    EXPECT_DOUBLE_EQ(c.text_width("a"), 2 * base);
    // The state's font name doesn't change here, so a width remembered by name alone would still
    // give 2 * base.
    engine::register_font({"t_measure_late", "DejaVuSans.ttf", engine::find_font("")->size * 3});
    EXPECT_DOUBLE_EQ(c.text_width("a"), 3 * base);
}

}  // namespace
