// Pointer, keys, typed text, and the advert overlay's hold on input.
#include "tests/engine/engine_test_objects.h"

using namespace etest;
using engine::pointer_event;

namespace {

// Feeds pointer, key and text input into the runtime and checks which events reach instances and
// what state is left behind. A test queues raw events on rt->input, then runs a frame;
// frame_events clears the shared trace, steps once and returns what one tag recorded. Queued
// events wait for a frame, and a press and its release are spread over two. The typed text tests
// use a bare input_state or the text helpers, with no room or frame.
class input : public engine_test {
protected:
    // The pointer events of one tag in the frame just run.
    std::string frame_events(const std::string& tag) {
        // Each call advances the game by one frame and discards the earlier trace, so two calls in
        // a row describe two successive frames, and asking about two tags this way would not
        // describe the same frame. Step and draw events are dropped because they would otherwise
        // appear in each expectation.
        trace().clear();
        rt->step_frame();
        std::vector<std::string> out;
        for (const auto& e : of(tag))
            if (e != "step" && e != "end_step" && e != "draw" && e != "draw_gui") out.push_back(e);
        return joined(out);
    }
};

TEST_F(input, PressAndReleaseBetweenTwoFramesBecomeTwoFrames) {
    enter();
    auto& b = make<t_rec>("b", 600, 600, box100());
    rt->input.queue_pointer({pointer_event::down, 600, 600});
    rt->input.queue_pointer({pointer_event::up, 600, 600});
    EXPECT_EQ(frame_events("b"), "pressed global_pressed held global_held");
    // The press frame already counts as held, and the release frame no longer does, so a tap
    // shorter than one frame still shows the game a held frame.
    EXPECT_TRUE(rt->input.ptr.pressed && rt->input.ptr.held);
    EXPECT_EQ(frame_events("b"), "released global_released");
    EXPECT_TRUE(rt->input.ptr.released && !rt->input.ptr.held);
    EXPECT_EQ(frame_events("b"), "");
    (void)b;
}

// The two taps need four frames, one for each change of state, and six are run to leave room for
// extras. The last release finds the pointer already up and yields no event.
TEST_F(input, DoubleTapQueuedAtOnceIsNeitherLostNorDoubled) {
    enter();
    make<t_rec>("b", 600, 600, box100());
    for (int i = 0; i < 2; ++i) {
        rt->input.queue_pointer({pointer_event::down, 600, 600});
        rt->input.queue_pointer({pointer_event::up, 600, 600});
    }
    rt->input.queue_pointer({pointer_event::up, 600, 600});  // a stray second release
    int presses = 0, releases = 0;
    for (int f = 0; f < 6; ++f) {
        std::string e = frame_events("b");
        // The comparison adds 0 or 1, so this counts the frames in which a press was seen.
        presses += e.find("global_pressed") != std::string::npos;
        releases += e.find("global_released") != std::string::npos;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(input, ReleaseOnTheInstanceWhereverThePressBeganAndLeaveWhenTheFingerMovesOff) {
    enter();
    make<t_rec>("b", 600, 600, box100());  // box 550..650
    rt->input.queue_pointer({pointer_event::down, 100, 100});
    // The press lands outside the box, so the instance gets only the global events.
    EXPECT_EQ(frame_events("b"), "global_pressed global_held");
    rt->input.queue_pointer({pointer_event::move, 600, 600});
    EXPECT_EQ(frame_events("b"), "held global_held");
    rt->input.queue_pointer({pointer_event::move, 900, 900});
    EXPECT_EQ(frame_events("b"), "leave global_held");
    // A move followed by a release fits into one frame, unlike a press followed by a release. The
    // release is tested at the new position, inside the box, so the instance gets it although the
    // press began at (100, 100).
    rt->input.queue_pointer({pointer_event::move, 610, 610});
    rt->input.queue_pointer({pointer_event::up, 610, 610});
    EXPECT_EQ(frame_events("b"), "released global_released");
    EXPECT_DOUBLE_EQ(rt->input.ptr.room_x, 610);  // the last position stays known while up
}

TEST_F(input, EmptyMaskTakesNoTouchInvisibleStillDoesDeactivatedDoesNot) {
    enter();
    auto& none = make<t_rec>("none", 600, 600, box100());
    none.mask_index = mask_none();
    auto& hidden = make<t_rec>("hidden", 600, 600, box100());
    hidden.visible = false;
    auto& asleep = make<t_rec>("asleep", 600, 600, box100());
    rt->deactivate(asleep);
    rt->input.queue_pointer({pointer_event::down, 600, 600});
    // One frame has to serve all three tags, and the step and draw events matter here, so the
    // trace is read directly and not through frame_events.
    trace().clear();
    rt->step_frame();
    // An empty mask costs only the events that need the pointer over the shape; the global ones
    // still arrive. An invisible instance is the reverse: it keeps its touches and loses both draw
    // events.
    EXPECT_EQ(joined(of("none")), "global_pressed global_held step end_step draw draw_gui");
    EXPECT_EQ(joined(of("hidden")), "pressed global_pressed held global_held step end_step");
    EXPECT_TRUE(of("asleep").empty());
}

TEST_F(input, PointerMapsToRoomCoordinatesInALargerRoom) {
    enter("t_big", 1500, 3500);
    // The 1500 x 3500 room fills the layer's height: scale 2732 / 3500, centred across.
    rt->input.queue_pointer({pointer_event::move, 600, 1366});
    rt->step_frame();
    // The scale is about 0.7806, so y 1366 becomes 1366 / 0.7806 = 1750, and the layer's middle
    // maps to the room's middle, (750, 1750). The gui position keeps the unscaled layer
    // coordinate.
    EXPECT_NEAR(rt->input.ptr.room_x, 750, 1e-9);
    EXPECT_NEAR(rt->input.ptr.room_y, 1750, 1e-9);
    EXPECT_DOUBLE_EQ(rt->input.ptr.gui_x, 600);
}

TEST_F(input, KeyReleasesReachEveryHandlerInCreationOrder) {
    enter();
    auto& a = rec("a");
    auto& b = rec("b");
    // Recorders trace key releases only when this is set.
    a.keys = b.keys = true;
    rt->input.queue_key_release(engine::key::up);
    trace().clear();
    rt->step_frame();
    std::vector<std::string> keys;
    for (const auto& e : trace())
        if (e.find(":key") != std::string::npos) keys.push_back(e);
    EXPECT_EQ(joined(keys), "a:key1 b:key1");
    EXPECT_EQ(engine::key_from_name("Up"), engine::key::up);
    // "return" is accepted as a second name for the enter key.
    EXPECT_EQ(engine::key_from_name("return"), engine::key::enter);
}

TEST_F(input, FullScreenAdvertBlocksThePointerAndItsClosingPress) {
    enter();
    make<t_rec>("b", 1070, 190, box100());  // under the advert's close button
    // The close button appears only once the advert has been up for its 3 frames. The early tap
    // uses two frames and two more follow, so the later press finds the button.
    ads->set_show_frames(3);
    ads->script(engine::ad_kind::interstitial, {{true, 1}});
    ads->load(engine::ad_kind::interstitial);
    // The scripted load needs its one frame to complete before show can succeed.
    rt->step_frame();
    ASSERT_TRUE(ads->show(engine::ad_kind::interstitial));
    rt->input.queue_pointer({pointer_event::down, 1070, 190});  // too early: no close button yet
    rt->input.queue_pointer({pointer_event::up, 1070, 190});
    EXPECT_EQ(frame_events("b"), "");
    EXPECT_EQ(frame_events("b"), "");
    EXPECT_TRUE(ads->showing());
    rt->step_frame();
    rt->step_frame();
    rt->input.queue_pointer({pointer_event::down, 1070, 190});  // closes it
    EXPECT_EQ(frame_events("b"), "");
    EXPECT_FALSE(ads->showing());
    // The press that closed the advert belongs to the advert, so its release is withheld too, even
    // though the advert has gone by then. Otherwise the instance underneath would see a release
    // with no press. The next full press reaches it normally.
    rt->input.queue_pointer({pointer_event::up, 1070, 190});
    EXPECT_EQ(frame_events("b"), "");  // the closing press's release is not the game's
    rt->input.queue_pointer({pointer_event::down, 1070, 190});
    EXPECT_EQ(frame_events("b"), "pressed global_pressed held global_held");
}

// ---------------------------------------------------------------- typed text

TEST(typed_text, ControlCharactersAndBrokenBytesNeverEnterTheBuffer) {
    struct text_case {
        std::string typed, buffer;
    };
    // The literal "\x7f" "d" is split because a hex escape would swallow the d as another digit,
    // and the string with a zero byte is given its length because it would otherwise end at that
    // byte. Malformed sequences are dropped whole while the valid text around them is kept, as in
    // "ok!".
    const text_case cases[] = {
        {"Ana", "Ana"},
        {"Jos\xC3\xA9 \xC3\xB1", "Jos\xC3\xA9 \xC3\xB1"},
        {"a\nb\r\tc\x7f" "d", "abcd"},
        {std::string("x\0y", 3), "xy"},
        {"\xC3", ""},                   // cut-off sequence
        {"\xC0\xAF", ""},               // overlong "/"
        {"\xED\xA0\x80", ""},           // surrogate
        {"ok\xFF!", "ok!"},
        {"\xF0\x9F\x8E\xB0", "\xF0\x9F\x8E\xB0"},  // outside the BMP
    };
    for (const auto& c : cases) {
        // A new state for each case keeps the buffers from running together, and the keyboard has
        // to be showing or the text would be dropped.
        engine::input_state in;
        in.keyboard_visible = true;
        in.type_text(c.typed);
        EXPECT_EQ(in.keyboard_string, c.buffer);
    }
}

TEST(typed_text, OnlyWhileTheKeyboardShowsAndBackspaceRemovesOneCharacter) {
    engine::input_state in;
    in.type_text("hidden");
    // Text typed while the keyboard is hidden is discarded, not kept for later: it does not turn
    // up once the keyboard shows.
    EXPECT_EQ(in.keyboard_string, "");
    in.keyboard_visible = true;
    in.type_text("ni\xC3\xB1o\xC3\xB1");
    // The last character takes two bytes and both must go, since removing one byte would leave a
    // broken sequence. Backspace on an empty buffer does nothing.
    in.backspace();
    EXPECT_EQ(in.keyboard_string, "ni\xC3\xB1o");
    in.backspace();
    in.backspace();
    EXPECT_EQ(in.keyboard_string, "ni");
    in.keyboard_string.clear();
    in.backspace();
    EXPECT_EQ(in.keyboard_string, "");
}

TEST(typed_text, LengthsCountCharactersNotBytes) {
    // Seven bytes but six characters, because the accented letter takes two.
    EXPECT_EQ(engine::utf8_length("C\xC3\xB3" "digo"), 6u);
    // The limit of 2 keeps four bytes, cutting between characters and never inside one. A limit
    // beyond the end returns the text unchanged.
    EXPECT_EQ(engine::utf8_truncate("\xC3\xB1\xC3\xB1\xC3\xB1", 2), "\xC3\xB1\xC3\xB1");
    EXPECT_EQ(engine::utf8_truncate("abc", 5), "abc");
    EXPECT_EQ(engine::utf8_truncate("abc", 0), "");
    EXPECT_EQ(engine::strip_control("a\r\nb\x7f"), "ab");
}

TEST_F(input, KeyboardShowAndHide) {
    enter();
    rt->keyboard_show(4);
    EXPECT_TRUE(rt->input.keyboard_visible);
    EXPECT_EQ(rt->input.keyboard_kind, 4);
    rt->input.type_text("12");
    rt->keyboard_hide();
    rt->input.type_text("3");
    // Hiding stops further typing but keeps what was entered, so the text can be read after the
    // keyboard closes.
    EXPECT_EQ(rt->keyboard_string(), "12");
}

}  // namespace

namespace {

// Whether the finger is over an instance is worked out again each frame from the current shape,
// even with no pointer event queued. The box starts at 150..250, away from the finger at 600.
// Moved to x 610 it covers 560..660 and is held, but not pressed, since the press happened
// earlier.
TEST_F(input, AnInstanceMovingUnderAStillFingerIsHeldThenLeft) {
    enter();
    auto& b = make<t_rec>("b", 200, 600, box100());
    rt->input.queue_pointer({pointer_event::down, 600, 600});
    EXPECT_EQ(frame_events("b"), "global_pressed global_held");
    EXPECT_EQ(frame_events("b"), "global_held");  // the finger stays; nothing under it
    b.x = 610;                                      // the piece comes under the finger
    EXPECT_EQ(frame_events("b"), "held global_held");
    EXPECT_EQ(frame_events("b"), "held global_held");
    // The box is now 605..615, so the finger at 600 is outside and one leave is sent.
    b.image_xscale = 0.1;  // shrinks off it (10 px wide about x 610)
    EXPECT_EQ(frame_events("b"), "leave global_held");
    b.image_xscale = 1;
    // Full size returns in the same frame as the empty mask, so the instance stays untouched, and
    // no second leave comes because it had already been left.
    b.mask_index = mask_none();  // an empty mask takes no touch
    EXPECT_EQ(frame_events("b"), "global_held");
    b.mask_index = nullptr;
    EXPECT_EQ(frame_events("b"), "held global_held");
}

}  // namespace
