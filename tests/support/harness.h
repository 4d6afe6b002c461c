#pragma once
// test::harness: a whole game on the headless platform, for gameplay tests.
//
//   #include "tests/support/harness.h"
//
//   TEST(Lever, ShootsTheBall) {
//       test::harness h;                      // fresh temporary storage folder, seed 12345,
//                                             // 2026-03-10 (a Tuesday) 12:00, frame clock,
//                                             // simulated adverts ("fill"), fake web transport
//       h.write_file("savedata.ini", "...");  // a returning player's save, before start()
//       h.start();                            // the game's first room, as the app starts it
//       h.goto_room("Pinball_Monkey");        // straight into a room through the engine
//       h.run(30);                            // 30 frames
//       h.drag(600, 2500, 600, 2700, 10);     // press, 10 frames of moves, release (room coords)
//       h.run_until([&] { return h.count<hueco>() > 0; }, 600);
//       EXPECT_EQ(h.g().bolas, 1);            // globals by member...
//       EXPECT_EQ(h.num("fruta_3"), 1);       // ...or by the game's name
//       EXPECT_TRUE(h.log_has("SAVE >> "));
//   }
//
// Frames. frame() runs one whole frame (platform events, the frame, sound) exactly as the app
// does; run(n) runs n. Input calls run the frames they need, so that the event has been seen
// when they return: press/move/release/key/type/resume one frame each, tap two (press frame,
// release frame), drag n + 2. The queue_* calls only queue, for several events in one frame.
// Pointer positions are room coordinates; the *_layer calls take screen-layer coordinates
// (1200 x 2732; the same as the room's in every room but Pinball_Poker).
//
// Rooms. start() enters the run's first room ("Seleccion" when it exists, else "rm_Loading",
// else the first room found) and runs its game-start events and start-up; start(name) starts in
// that room instead. goto_room(name) asks the engine for the room and runs the one frame at
// whose end the change happens: when it returns, room() is that room, its instances and room
// code have run and none of its frames has. The game's own goto_room_safe goes through the
// loading room; call it yourself for that road.
//
// Services. ads() is the simulated advertising service (script loads, close adverts, read
// counters); web() the fake web transport (set_reply, recorded requests); game().opened_urls
// the browser. For online tests against a loopback server (cpp-httplib on 127.0.0.1), set
// options.real_web and options.settings.server_url: requests then go through libcurl and
// web() is not there. Only one harness (one game) may exist at a time.
//
// Pictures. By default frames draw on the offscreen SDL canvas without painting (draw events
// run and text is measured with the real fonts); screenshot(path) paints one more frame and
// writes it as PNG at the room's size. options.pictures paints every frame (screenshot then
// writes the last frame without running one); options.offscreen = false uses the engine's
// null canvas instead (fastest; text widths are estimates).
//
// Storage and log. The storage folder is removed when the harness goes away (unless
// keep_storage). Debug lines are captured: log(), log_has(); PINBALL_TEST_LOG=1 also prints
// them to standard error.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/state.h"
#include "core/game.h"
#include "engine/engine.h"
#include "engine/platform.h"

namespace test {

struct harness_options {
    std::uint64_t seed = 12345;
    int year = 2026, month = 3, day = 10;  // a Tuesday
    int hour = 12, minute = 0;
    engine::ads_mode ads = engine::ads_mode::fill;
    bool network = true;
    bool real_web = false;   // the libcurl transport instead of the fake one
    bool offscreen = true;   // the SDL offscreen canvas; false: the engine's null canvas
    bool pictures = false;   // paint every frame
    bool load_rooms = true;  // resources/rooms
    std::string storage_dir;  // "" : a fresh temporary folder
    bool keep_storage = false;
    game_settings settings;
};

class harness {
public:
    explicit harness(harness_options o = {});
    ~harness();
    harness(const harness&) = delete;
    harness& operator=(const harness&) = delete;

    // ---- the game and its services
    pinball_game& game() { return *game_; }
    engine::runtime& rt() { return *game_; }
    globals& g() { return game_->g; }
    engine::simulated_ads& ads() { return *ads_; }
    engine::fake_web_transport& web();  // the fake transport (not with real_web)
    engine::platform& platform() { return *platform_; }
    engine::input_state& input() { return game_->input; }

    // ---- rooms
    void start(const std::string& room = "");
    void goto_room(const std::string& room);
    const std::string& room() const { return game_->room(); }

    // ---- frames
    void frame();
    void run(int frames);
    // Runs frames until `done` holds (tested before each frame), at most max_frames; true when
    // it came to hold.
    bool run_until(const std::function<bool()>& done, int max_frames);
    std::int64_t frame_number() const { return game_->frame(); }

    // ---- pointer, room coordinates
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);
    void drag(double x1, double y1, double x2, double y2, int frames = 10);
    // ---- pointer, screen-layer coordinates
    void press_layer(double gx, double gy);
    void move_layer(double gx, double gy);
    void release_layer(double gx, double gy);
    void tap_layer(double gx, double gy);
    // ---- queue only (room coordinates)
    void queue_press(double x, double y);
    void queue_move(double x, double y);
    void queue_release(double x, double y);

    // ---- keys and text
    void key(engine::key k);             // a key release, one frame
    void key(const std::string& name);   // "up", "enter", "backspace", ...
    // Typed text, as the keyboard types it (only while the game shows its keyboard), one frame.
    void type(const std::string& utf8);
    void resume();                       // the app back in the foreground, one frame

    // ---- instances
    template <class T>
    T* first() { return game_->first<T>(); }
    template <class T>
    std::vector<T*> each() { return game_->each<T>(); }
    template <class T>
    int count() { return game_->count<T>(); }

    // ---- globals by the game's names
    std::optional<app::global_value> global(std::string_view name);
    // A numeric global; fails the test (and gives NaN) when there is none of that name.
    double num(std::string_view name);
    // A text global; fails the test (and gives "") when there is none of that name.
    std::string text(std::string_view name);
    // The whole --state document.
    nlohmann::json state();

    // ---- storage
    const std::string& storage_dir() const { return dir_; }
    std::string path(const std::string& file) const;
    bool has_file(const std::string& file) const;
    std::optional<std::string> file(const std::string& file) const;
    void write_file(const std::string& file, const std::string& text);
    void remove_file(const std::string& file);

    // ---- debug log
    const std::vector<std::string>& log() const;
    bool log_has(std::string_view needle) const;
    void clear_log();

    // ---- pictures
    bool screenshot(const std::string& png_path);

private:
    harness_options opt_;
    std::string dir_;
    bool temp_dir_ = false;
    std::unique_ptr<engine::platform> platform_;
    std::unique_ptr<pinball_game> game_;
    engine::simulated_ads* ads_ = nullptr;
    engine::fake_web_transport* web_ = nullptr;
    bool started_ = false;

    void queue_layer(engine::pointer_event::kind_t kind, double gx, double gy);
    void queue_room(engine::pointer_event::kind_t kind, double x, double y);
};

}  // namespace test
