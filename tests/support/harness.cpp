/*
 * Drives one headless game for a test, from setting it up to deleting its storage folder. The
 * constructor builds the platform, the services and the game, then fixes the seed and the clock so
 * that runs can be repeated. Input calls queue an event and then call frame(), the common path
 * that steps the game and presents the result, and that starts the game first if nothing has yet.
 * Misuse is reported through ADD_FAILURE, which marks the test as failed but lets it go on, so
 * such calls still return something usable.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/run.h"

namespace test {

namespace {

std::string make_temp_dir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable copy that ends in a
    // NUL; the finished name is read back from that buffer.
    std::string tmpl = (std::filesystem::temp_directory_path() / "pinball-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("harness: cannot create a temporary folder");
    return std::string(buf.data());
}

// Unset, empty and "0" count as off; any other value is on, "false" included.
bool env_on(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::string(v) != "0";
}

}  // namespace

harness::harness(harness_options o) : opt_(std::move(o)) {
    if (opt_.storage_dir.empty()) {
        dir_ = make_temp_dir();
        // Only a folder made here may be deleted at the end. A folder given by the caller leaves
        // temp_dir_ false and stays, whatever keep_storage says.
        temp_dir_ = !opt_.keep_storage;
    } else {
        dir_ = opt_.storage_dir;
        std::filesystem::create_directories(dir_);
    }
    engine::set_log_capture(true);
    // The captured log is shared by the whole process, so lines of an earlier harness are dropped
    // before log_has() could find them.
    engine::clear_captured_log();
    engine::set_log_stderr(env_on("PINBALL_TEST_LOG"));
    engine::set_log_file((std::filesystem::path(dir_) / "game.log").string());

    platform_ = engine::make_headless_platform(opt_.offscreen);
    platform_->set_picture(opt_.pictures);

    // The raw pointer is kept before ownership moves into the runtime options; moving a unique_ptr
    // leaves the object at the same address.
    auto ads = std::make_unique<engine::simulated_ads>(opt_.ads);
    ads_ = ads.get();
    engine::runtime_options ro;
    if (opt_.real_web) {
        ro.web = engine::make_curl_transport();
    } else {
        // web_ is set only on this branch, and web() relies on it being null when the real
        // transport is used.
        auto web = std::make_unique<engine::fake_web_transport>();
        web_ = web.get();
        ro.web = std::move(web);
    }
    ro.storage_dir = dir_;
    ro.frame_clock = true;
    ro.ads = std::move(ads);
    ro.network = opt_.network;
    game_ = std::make_unique<pinball_game>(std::move(ro), opt_.settings);
    // Seed, date and time are set before start(), so the first room's start-up code already runs
    // with the fixed values.
    game_->rng.seed(opt_.seed);
    game_->clock.fix_date(opt_.year, opt_.month, opt_.day);
    game_->clock.fix_time(opt_.hour, opt_.minute);
    game_->clock.use_frame_clock(true);
    game_->audio.set_muted(true);
    game_->set_canvas(&platform_->get_canvas());

    if (opt_.load_rooms) {
        std::string error;
        if (!app::load_rooms(error)) ADD_FAILURE() << "harness: rooms not loaded: " << error;
    }
}

harness::~harness() {
    // The canvas belongs to platform_, so the game lets go of it and is destroyed before the
    // platform.
    if (game_) game_->set_canvas(nullptr);
    game_.reset();
    platform_.reset();
    engine::set_log_file("");
    if (temp_dir_) {
        // With an error_code, a folder that cannot be removed is ignored instead of throwing out
        // of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

engine::fake_web_transport& harness::web() {
    if (!web_) {
        ADD_FAILURE() << "harness: web() is the fake transport; this harness uses the real one (real_web)";
        // Gives the caller a valid reference after the failure; no game is connected to this
        // object, so replies set on it reach nobody.
        static engine::fake_web_transport unused;
        return unused;
    }
    return *web_;
}

// ---- rooms

void harness::start(const std::string& room) {
    if (started_) {
        ADD_FAILURE() << "harness: start() called twice";
        return;
    }
    std::string r = room.empty() ? app::first_room() : room;
    if (r.empty()) {
        ADD_FAILURE() << "harness: no room to start in";
        return;
    }
    if (!engine::find_room(r)) ADD_FAILURE() << "harness: unknown room '" << r << "'";
    started_ = true;
    game_->start(r);
}

void harness::goto_room(const std::string& room) {
    // A harness not yet started enters `room` directly, without passing through the first room;
    // the request below is then made all the same.
    if (!started_) start(room);
    if (!engine::find_room(room)) ADD_FAILURE() << "harness: unknown room '" << room << "'";
    game_->goto_room(room);
    frame();
    if (game_->room() != room)
        ADD_FAILURE() << "harness: asked for room '" << room << "' but the game is in '" << game_->room() << "'";
}

// ---- frames

void harness::frame() {
    if (!started_) start();
    app::step(*game_, *platform_);
    platform_->present(*game_);
}

void harness::run(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

// The condition is tested once more after the last frame: with max_frames = 2 the order is test,
// frame, test, frame, test. With 0 it is tested once and no frame runs.
bool harness::run_until(const std::function<bool()>& done, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

// ---- pointer

void harness::queue_layer(engine::pointer_event::kind_t kind, double gx, double gy) {
    engine::pointer_event e;
    e.kind = kind;
    e.gui_x = gx;
    e.gui_y = gy;
    game_->input.queue_pointer(e);
}

void harness::queue_room(engine::pointer_event::kind_t kind, double x, double y) {
    double gx, gy;
    // The conversion uses the game as it is when the event is queued, before the frame that reads
    // it, so the target room should already be entered.
    app::room_to_layer(*game_, x, y, gx, gy);
    queue_layer(kind, gx, gy);
}

void harness::queue_press(double x, double y) { queue_room(engine::pointer_event::down, x, y); }
void harness::queue_move(double x, double y) { queue_room(engine::pointer_event::move, x, y); }
void harness::queue_release(double x, double y) { queue_room(engine::pointer_event::up, x, y); }

void harness::press(double x, double y) {
    queue_press(x, y);
    frame();
}
void harness::move(double x, double y) {
    queue_move(x, y);
    frame();
}
void harness::release(double x, double y) {
    queue_release(x, y);
    frame();
}
void harness::tap(double x, double y) {
    press(x, y);
    release(x, y);
}
// The last move lands exactly on the end point: from x1 = 0 to x2 = 100 with frames = 4, the moves
// go to 25, 50, 75 and 100, and the release is at 100. With frames = 0 the loop is skipped, so
// nothing is divided by zero.
void harness::drag(double x1, double y1, double x2, double y2, int frames) {
    press(x1, y1);
    for (int i = 1; i <= frames; ++i)
        move(x1 + (x2 - x1) * i / frames, y1 + (y2 - y1) * i / frames);
    release(x2, y2);
}

void harness::press_layer(double gx, double gy) {
    queue_layer(engine::pointer_event::down, gx, gy);
    frame();
}
void harness::move_layer(double gx, double gy) {
    queue_layer(engine::pointer_event::move, gx, gy);
    frame();
}
void harness::release_layer(double gx, double gy) {
    queue_layer(engine::pointer_event::up, gx, gy);
    frame();
}
void harness::tap_layer(double gx, double gy) {
    press_layer(gx, gy);
    release_layer(gx, gy);
}

// ---- keys and text

void harness::key(engine::key k) {
    game_->key_typed(k);
    frame();
}

void harness::key(const std::string& name) {
    engine::key k = app::key_code(name);
    // An unknown name fails the test and returns without running a frame.
    if (k == engine::key::none) {
        ADD_FAILURE() << "harness: unknown key '" << name << "'";
        return;
    }
    key(k);
}

void harness::type(const std::string& utf8) {
    game_->input.type_text(utf8);
    frame();
}

void harness::resume() {
    game_->queue_system_event(engine::system_event{engine::system_event::resume, "resume"});
    frame();
}

// ---- globals

std::optional<app::global_value> harness::global(std::string_view name) { return app::read_global(*game_, name); }

double harness::num(std::string_view name) {
    auto v = global(name);
    // The type must match too: a global that holds text fails here even though the name exists.
    // NaN equals nothing, so a later equality check on the result fails as well.
    if (!v || !std::holds_alternative<double>(*v)) {
        ADD_FAILURE() << "harness: no numeric global '" << name << "'";
        return std::nan("");
    }
    return std::get<double>(*v);
}

std::string harness::text(std::string_view name) {
    auto v = global(name);
    if (!v || !std::holds_alternative<std::string>(*v)) {
        ADD_FAILURE() << "harness: no text global '" << name << "'";
        return {};
    }
    return std::get<std::string>(*v);
}

nlohmann::json harness::state() { return app::state_object(*game_); }

// ---- storage

std::string harness::path(const std::string& file) const { return (std::filesystem::path(dir_) / file).string(); }

bool harness::has_file(const std::string& file) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path(file), ec);
}

std::optional<std::string> harness::file(const std::string& file) const {
    std::ifstream f(path(file), std::ios::binary);
    // nullopt means the file could not be opened; an empty file gives an empty string instead.
    if (!f) return std::nullopt;
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void harness::write_file(const std::string& file, const std::string& text) {
    std::ofstream f(path(file), std::ios::binary | std::ios::trunc);
    f << text;
    // Flushing here brings buffered write errors to light before the check. A failed open is
    // caught as well, for instance when `file` names a subfolder that does not exist, since
    // ofstream creates no folders.
    if (!f.flush()) ADD_FAILURE() << "harness: cannot write " << path(file);
}

void harness::remove_file(const std::string& file) {
    // Removing a file that is not there is no failure.
    std::error_code ec;
    std::filesystem::remove(path(file), ec);
}

// ---- log

const std::vector<std::string>& harness::log() const { return engine::captured_log(); }
bool harness::log_has(std::string_view needle) const { return engine::log_contains(needle); }
void harness::clear_log() { engine::clear_captured_log(); }

// ---- pictures

bool harness::screenshot(const std::string& png_path) {
    if (!opt_.offscreen) {
        ADD_FAILURE() << "harness: screenshot() needs the offscreen canvas (options.offscreen)";
        return false;
    }
    if (!started_) start();
    if (!opt_.pictures) {
        // Painting has to be on before the step that draws. The result is kept in `ok` so that the
        // frame is still presented and painting switched off again when the picture could not be
        // written.
        platform_->set_picture(true);
        app::step(*game_, *platform_);
        bool ok = platform_->screenshot(png_path);
        platform_->present(*game_);
        platform_->set_picture(false);
        return ok;
    }
    return platform_->screenshot(png_path);
}

}  // namespace test
