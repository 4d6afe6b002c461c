// The window platform on SDL's dummy video driver: which pointer events count, keys, text
// input while the keyboard is shown, resume after minimise, screenshots of the window.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform.h"
#include "engine/room.h"
#include "engine/runtime.h"

namespace {

// Input tests put hand-made events on SDL's queue, run a frame and read what arrived in the
// runtime's input state, so no display or device is needed. SetUp builds the platform first and
// then a runtime that draws on the platform's canvas, in a bare room that has only a name. A
// pushed event has no effect until the next pump, so checks come after frame() or a direct pump
// and step. Events pushed before the same pump are handled in that one frame.
class Window : public ::testing::Test {
protected:
    std::unique_ptr<engine::platform> plat;
    std::unique_ptr<engine::runtime> rt;

    void SetUp() override {
        // Set before the platform is made, because SDL reads the driver names when it initialises.
        // The 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::room_def r;
        r.name = "test_window_room";
        engine::register_room(r);
        engine::sdl_options o;
        o.mute = true;
        o.window_w = 270;  // small enough that no screen shrinks it
        o.window_h = 614;
        try {
            plat = engine::make_sdl_platform(o);
        } catch (const std::exception& e) {
            // Returns from SetUp with rt still null; the test body is then skipped, but TearDown
            // still runs.
            FAIL() << "no window on the dummy video driver: " << e.what();
        }
        rt = std::make_unique<engine::runtime>();
        rt->set_canvas(&plat->get_canvas());
        rt->start("test_window_room");
    }
    void TearDown() override {
        // The canvas belongs to the platform, so the runtime lets go of it and is destroyed first.
        if (rt) rt->set_canvas(nullptr);
        rt.reset();
        plat.reset();
    }
    // Platform events, then one frame, as the app's loop does.
    void frame() {
        // A failed assertion here leaves frame() only; the calling test carries on.
        ASSERT_TRUE(plat->pump(*rt));
        rt->step_frame();
        plat->present(*rt);
    }
    static void push_mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Positions are fractions of the window from 0 to 1, unlike the pixels of push_mouse.
    static void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = SDL_GetTouchDevice(0);
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void push_key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    static void push_window(Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        SDL_PushEvent(&e);
    }
};

TEST_F(Window, LeftMouseButtonIsThePointerInLayerCoordinates) {
    // The 270 x 614 window shows the 1200 x 2732 layer letterboxed.
    push_mouse(SDL_MOUSEBUTTONDOWN, 135, 307);
    frame();
    EXPECT_TRUE(rt->input.ptr.pressed);
    // The click is the window's centre, so it lands on the layer's centre. The scale is
    // min(270/1200, 614/2732), about 0.2247, so one pixel spans about 4.45 layer units and the
    // tolerance is just over half a pixel.
    EXPECT_NEAR(rt->input.ptr.gui_x, 600, 2.5);
    EXPECT_NEAR(rt->input.ptr.gui_y, 1366, 2.5);
    push_mouse(SDL_MOUSEBUTTONUP, 135, 307);
    frame();
    EXPECT_TRUE(rt->input.ptr.released);
}

TEST_F(Window, SynthesisedMouseEventsAndOtherButtonsAreIgnored) {
    // Each event has one reason to be dropped: this one is a left press with the touch source id,
    // the next a right press from an ordinary mouse.
    push_mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
    push_mouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_RIGHT);
    frame();
    EXPECT_FALSE(rt->input.ptr.pressed);
    EXPECT_FALSE(rt->input.ptr.held);
}

TEST_F(Window, OneFingerOnlyAndItsOwnRelease) {
    push_finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    push_finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);  // a second finger: ignored
    frame();
    EXPECT_TRUE(rt->input.ptr.pressed);
    // Had the second finger taken over, this would be near 120.
    EXPECT_NEAR(rt->input.ptr.gui_x, 600, 2.5);
    push_finger(SDL_FINGERUP, 2, 0.1f, 0.1f);  // not the pointer's finger
    frame();
    EXPECT_TRUE(rt->input.ptr.held);
    EXPECT_FALSE(rt->input.ptr.released);
    push_finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    frame();
    EXPECT_TRUE(rt->input.ptr.released);
}

TEST_F(Window, KeyReleasesReachTheGame) {
    // Both events fall in one frame, and the release must still be listed, once.
    push_key(SDL_KEYDOWN, SDLK_UP);
    push_key(SDL_KEYUP, SDLK_UP);
    frame();
    ASSERT_EQ(rt->input.keys_released.size(), 1u);
    EXPECT_EQ(rt->input.keys_released[0], engine::key::up);
}

TEST_F(Window, TextInputRunsWhileTheKeyboardIsShown) {
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
    rt->keyboard_show(1);
    frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "ñu", sizeof t.text.text);
    SDL_PushEvent(&t);
    frame();
    EXPECT_EQ(rt->keyboard_string(), "ñu");
    push_key(SDL_KEYDOWN, SDLK_BACKSPACE);
    frame();
    EXPECT_EQ(rt->keyboard_string(), "ñ");
    push_key(SDL_KEYDOWN, SDLK_RETURN);  // done: hides the keyboard
    frame();
    EXPECT_FALSE(rt->input.keyboard_visible);
    // SDL's text input is expected to stop by the frame after the keyboard is hidden.
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Window, RestoredAfterMinimiseIsAResume) {
    push_window(SDL_WINDOWEVENT_RESTORED);  // not minimised before: nothing
    frame();
    EXPECT_EQ(rt->held_events(), 0u);
    push_window(SDL_WINDOWEVENT_MINIMIZED);
    frame();
    push_window(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(plat->pump(*rt));
    // No instance of this room handles system events: the resume is held for a room that does.
    rt->step_frame();
    EXPECT_EQ(rt->held_events(), 1u);
}

TEST_F(Window, ScreenshotIsTheWindowsPicture) {
    std::string path = (std::filesystem::temp_directory_path() / "pinball_window_shot.png").string();
    ASSERT_TRUE(plat->pump(*rt));
    rt->step_frame();
    ASSERT_TRUE(plat->screenshot(path));
    plat->present(*rt);
    std::ifstream f(path, std::ios::binary);
    // A PNG holds its width at byte 16 and its height at byte 20, both big-endian. The zeroed
    // buffer turns an absent or empty file into width 0, which fails the first check.
    unsigned char b[24] = {};
    f.read(reinterpret_cast<char*>(b), 24);
    auto be = [&](int i) { return (b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]; };
    EXPECT_GT(be(16), 0);
    EXPECT_GT(be(20), be(16));  // portrait
    std::filesystem::remove(path);
}

TEST_F(Window, BrowserOpensThroughSdl) {
    ASSERT_TRUE(plat->pump(*rt));
    // The opener is only checked for presence, not called, so no browser starts.
    EXPECT_TRUE(static_cast<bool>(rt->url_opener));
}

}  // namespace
