/*
 * Takes the program from parsed options to an exit status. main_entry parses the command line and
 * calls run, which reads the input script, claims the storage folder, loads the rooms, creates the
 * platform and the game, and then runs frames until something sets `quit`. Headless runs step
 * without waiting, windowed ones follow real time at 60 steps a second. A failed check before the
 * loop returns at once, with 2 for bad usage and 1 for other trouble; a failed screenshot or state
 * file only changes the final status.
 */
#include "app/run.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <system_error>
#include <thread>

#include "app/state.h"
#include "core/game.h"
#include "core/loading.h"
#include "core/save_keys.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/room.h"
#include "engine/storage.h"

namespace app {

namespace {

// Ten seconds at 60 steps a second, used when a headless run has neither --frames nor script
// events.
constexpr int default_headless_frames = 600;

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << text;
    // Flushing before the test brings out a write error, such as a full disk, that the buffer
    // would hide until the destructor.
    return static_cast<bool>(f.flush());
}

std::string storage_folder(const options& o) {
    if (!o.data_dir.empty()) return o.data_dir;
    std::string d = engine::default_storage_dir();
    if (!d.empty()) return d;
    // A relative path, so this last resort lands in the working directory.
    return "pinball-data";
}

game_settings settings_for(const options& o) {
    game_settings s;
    // Empty options leave the defaults of game_settings in place.
    if (!o.server.empty()) s.server_url = o.server;
    if (!o.store_url.empty()) s.store_url = o.store_url;
    if (!o.review_url.empty()) s.review_url = o.review_url;
    if (!o.social_url_1.empty()) s.social_url_1 = o.social_url_1;
    if (!o.social_url_2.empty()) s.social_url_2 = o.social_url_2;
    if (!o.group_url.empty()) s.group_url = o.group_url;
    return s;
}

// Screenshots of one frame, by frame number.
struct shot_list {
    // A multimap, because a script may ask for several files of the same frame.
    std::multimap<std::int64_t, std::string> files;
    bool at(std::int64_t f) const { return files.count(f) != 0; }
};

}  // namespace

engine::key key_code(const std::string& n) {
    using engine::key;
    if (n == "up") return key::up;
    if (n == "down") return key::down;
    if (n == "left") return key::left;
    if (n == "right") return key::right;
    if (n == "enter" || n == "return") return key::enter;
    if (n == "backspace") return key::backspace;
    if (n == "escape") return key::escape;
    if (n == "space") return key::space;
    // Every name that known_key_name accepts is matched above; a name added there needs a line
    // here, or its key event arrives as none.
    return key::none;
}

std::string first_room() {
    // The order is the preference. If neither room exists the first listed one serves, and an
    // empty result tells run that there is no room.
    for (const char* r : {"Seleccion", "rm_Loading"})
        if (engine::find_room(r)) return r;
    auto names = engine::room_names();
    return names.empty() ? std::string() : names.front();
}

bool load_rooms(std::string& error) {
    std::string dir = engine::resource_dir() + "/rooms";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "no room folder at " + dir;
        return false;
    }
    try {
        engine::load_rooms_dir(dir);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void room_to_layer(const engine::runtime& rt, double x, double y, double& gx, double& gy) {
    const double lw = engine::runtime::gui_width, lh = engine::runtime::gui_height;
    const double rw = rt.room_width(), rh = rt.room_height();
    // A room without a size would divide by zero below, and one of the layer's own size needs no
    // scaling, so the point passes unchanged.
    if (rw <= 0 || rh <= 0 || (rw == lw && rh == lh)) {
        gx = x;
        gy = y;
        return;
    }
    // The inverse of engine::layer_to_room: the room sits fitted and centred in the layer.
    const double s = std::min(lw / rw, lh / rh);
    // For a 100x100 room in a 200x400 layer, s = min(2, 4) = 2 and the margins are 0 and (400 -
    // 200) / 2 = 100, so (50, 50) becomes (100, 200).
    gx = x * s + (lw - rw * s) / 2;
    gy = y * s + (lh - rh * s) / 2;
}

void feed_event(engine::runtime& rt, const script_event& e) {
    engine::pointer_event p;
    switch (e.kind) {
        case script_event::press:
        case script_event::move:
        case script_event::release:
            p.kind = e.kind == script_event::press ? engine::pointer_event::down
                     : e.kind == script_event::move ? engine::pointer_event::move
                                                    : engine::pointer_event::up;
            // Converted at the moment of feeding, with the size of the room current then, so the
            // same script numbers can mean another layer point after a room change.
            room_to_layer(rt, e.x, e.y, p.gui_x, p.gui_y);
            rt.input.queue_pointer(p);
            break;
        case script_event::key:
            rt.key_typed(key_code(e.arg));
            break;
        case script_event::text: rt.input.type_text(e.arg); break;
        case script_event::resume: rt.queue_system_event(engine::system_event{engine::system_event::resume, "resume"}); break;
        // Nothing to feed: run has collected the shots in a shot_list and takes them after their
        // frame.
        case script_event::shot: break;
    }
}

bool step(engine::runtime& rt, engine::platform& p) {
    // The platform is pumped first; when it returns false no frame runs and the caller has to
    // stop.
    if (!p.pump(rt)) return false;
    rt.step_frame();
    p.audio(rt);
    return true;
}

// Called once after the start and again after each completed frame. It asks for the wanted room,
// and asks again when the game turns out to be elsewhere, until the room is reached or 20 requests
// are used up.
void room_request::update(pinball_game& g, bool first_call) {
    if (done()) return;
    if (g.room() == room_) {
        done_ = true;
        return;
    }
    // Start-up has run once the texture manager's target exists; without start-up code at all
    // give it the first frame and go anyway.
    if (!g.g._tg_target_room.has_value() && first_call) return;
    const bool via_loading = engine::find_room("rm_Loading") != nullptr;
    // Waiting in the loading room with the right target costs no request, so a long load does not
    // use up the 20.
    if (via_loading && asked_ > 0 && g.room_is("rm_Loading") && g.g._tg_target_room == room_) return;  // on its way
    if (asked_ >= 20) {
        engine::debug("ROOM >> no se pudo llegar a " + room_);
        // Giving up also sets done_, so the run goes on in whatever room the game is.
        done_ = true;
        return;
    }
    ++asked_;
    if (via_loading && room_ != "rm_Loading")
        goto_room_safe(g, room_);  // the game's own road: the loading room with its texture groups
    else
        g.goto_room(room_);
}

namespace {

// A folder the game can write in: a probe file is made and removed.
bool folder_writable(const std::string& dir) {
    // mkstemp needs the XXXXXX ending and overwrites it in place with a unique name, hence the
    // mutable string.
    std::string probe = (std::filesystem::path(dir) / ".pinball-probe.XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool log_writable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    // Append mode creates a missing file and keeps what an existing one holds.
    std::ofstream f(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(f);
}

// The storage folder, ready for this run alone: created, writable, locked against a second copy
// of the game, swept of what a killed write left, and with no folder where a save file goes.
// 0 when ready, else the exit status (the message is written).
int prepare_storage(const std::string& storage, engine::folder_lock& lock) {
    std::error_code ec;
    // The error is not looked at because the next test decides: an existing folder is fine, a
    // plain file in its place is not.
    std::filesystem::create_directories(storage, ec);
    if (!std::filesystem::is_directory(storage, ec)) {
        std::cerr << "pinball: cannot create the storage folder '" << storage << "'\n";
        return 1;
    }
    if (!folder_writable(storage)) {
        std::cerr << "pinball: the storage folder '" << storage << "' cannot be written; nothing could be saved\n";
        return 1;
    }
    switch (lock.take(storage)) {
        case engine::folder_lock::result::taken: break;
        case engine::folder_lock::result::busy:
            std::cerr << "pinball: another copy of the game is using the storage folder '" << storage
                      << "'; close it first\n";
            return 1;
        case engine::folder_lock::result::failed:
            std::cerr << "pinball: cannot lock the storage folder '" << storage << "'\n";
            return 1;
    }
    // Swept only once the lock is held; before that, the temporaries could belong to another
    // running copy.
    engine::remove_stale_temporaries(storage);
    for (std::string_view f : {save_keys::savedata, save_keys::backup, save_keys::mesitas}) {
        const auto p = std::filesystem::path(storage) / std::string(f);
        if (std::filesystem::is_directory(p, ec)) {
            std::cerr << "pinball: '" << p.string() << "' is a folder, not a save file; move it away and start again"
                      << (f == save_keys::savedata ? " (savedata.bak is kept)" : "") << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int run(const options& o, const run_observer* watch) {
    // The input script first: a broken one is a usage error, before any window opens; one that
    // cannot be used at all (a folder, unreadable, too large) is a file problem.
    input_script script;
    if (!o.input.empty()) {
        try {
            script = load_input_script(o.input);
        } catch (const script_error& e) {
            std::cerr << "pinball: " << e.what() << "\n";
            return e.line() == 0 ? 1 : 2;
        }
    }

    const std::string storage = storage_folder(o);
    // Declared before the platform and the game, so it is destroyed after both.
    engine::folder_lock lock;
    if (const int st = prepare_storage(storage, lock)) return st;
    const std::string log = o.log.empty() ? (std::filesystem::path(storage) / "game.log").string() : o.log;
    if (!log_writable(log)) {
        std::cerr << "pinball: cannot write the log file '" << log << "'\n";
        return 1;
    }
    engine::set_log_file(log);

    std::string error;
    if (!load_rooms(error)) {
        std::cerr << "pinball: " << error << "\n";
        return 1;
    }
    // Checked this late because find_room can answer only once the rooms are loaded.
    if (!o.room.empty() && !engine::find_room(o.room)) {
        std::cerr << "pinball: unknown room '" << o.room << "' for '--room'\n";
        return 2;
    }
    const std::string start_room = first_room();
    if (start_room.empty()) {
        std::cerr << "pinball: no room in " << engine::resource_dir() << "/rooms\n";
        return 1;
    }
    engine::debug("APP >> Sala inicial: " + start_room);

    std::unique_ptr<engine::platform> plat;
    try {
        if (o.headless) {
            plat = engine::make_headless_platform(true);
        } else {
            engine::sdl_options so;
            so.window_w = o.window_w;
            so.window_h = o.window_h;
            so.fullscreen = o.fullscreen;
            so.mute = o.mute;
            plat = engine::make_sdl_platform(so);
        }
    } catch (const std::exception& e) {
        std::cerr << "pinball: " << e.what() << "\n";
        return 1;
    }

    engine::runtime_options ro;
    ro.storage_dir = storage;
    ro.frame_clock = o.headless;
    ro.web = engine::make_curl_transport();
    ro.ads = std::make_unique<engine::simulated_ads>(o.ads);
    ro.network = !o.offline;
    pinball_game game(std::move(ro), settings_for(o));

    // Seeded before game.start, as the date and time are fixed before it, so start-up code already
    // runs with these values.
    game.rng.seed(o.seed ? *o.seed
                         : static_cast<std::uint64_t>(
                               std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    if (o.date) game.clock.fix_date(o.date->year, o.date->month, o.date->day);
    if (o.time) game.clock.fix_time(o.time->hour, o.time->minute);
    game.clock.use_frame_clock(o.headless);
    game.audio.set_muted(o.mute);
    // The canvas belongs to `plat`, which is declared before the game and so outlives it.
    game.set_canvas(&plat->get_canvas());

    shot_list shots;
    for (const auto& e : script.events)
        if (e.kind == script_event::shot) shots.files.emplace(e.frame, e.arg);

    game.start(start_room);
    room_request goto_req(o.room);
    goto_req.update(game, true);
    if (watch && watch->started) watch->started(game);

    int status = 0;
    // A failed shot is reported and turns the exit status into 1, but the run goes on.
    auto take_shot = [&](const std::string& file) {
        if (!plat->screenshot(file)) {
            std::cerr << "pinball: cannot write the screenshot '" << file << "'\n";
            status = 1;
        }
    };

    std::size_t next_event = 0;
    std::int64_t done_frames = 0;
    // A script whose last event is on frame 120 gives a limit of 121, so one more frame runs after
    // it. A windowed run without --frames has no limit.
    const std::optional<std::int64_t> limit =
        o.frames ? std::optional<std::int64_t>(*o.frames)
        : o.headless ? std::optional<std::int64_t>(script.events.empty() ? default_headless_frames
                                                                         : script.last_frame() + 1)
                     : std::nullopt;
    bool quit = false, final_shot_taken = false;

    // One frame of the run: its scripted input, the frame, its screenshots. The picture is
    // painted only when `picture` says so or a screenshot needs it.
    auto one_frame = [&](bool picture) {
        const std::int64_t n = done_frames + 1;
        if (watch && watch->before_frame) watch->before_frame(game);
        // `<=` also feeds events written for frame 0, which go in before frame 1. One forward
        // index is enough because the script is sorted by frame.
        while (next_event < script.events.size() && script.events[next_event].frame <= n)
            feed_event(game, script.events[next_event++]);
        const bool last = limit && n == *limit;
        plat->set_picture(picture || shots.at(n) || (last && !o.screenshot.empty()));
        if (!step(game, *plat)) {
            quit = true;
            return;
        }
        // Counted only after the step succeeded, so a frame the platform refused is not included.
        done_frames = n;
        auto [a, b] = shots.files.equal_range(n);
        for (auto it = a; it != b; ++it) take_shot(it->second);
        if (last && !o.screenshot.empty()) {
            take_shot(o.screenshot);
            final_shot_taken = true;
        }
        plat->present(game);
        goto_req.update(game, false);
        if (game.ended() || last) quit = true;
        // The observer can end the run by returning true.
        if (watch && watch->after_frame && watch->after_frame(game, picture)) quit = true;
    };

    // With --frames 0 the game is started but no frame runs; a requested screenshot and state file
    // are still attempted below.
    if (limit && *limit == 0) quit = true;
    if (o.headless) {
        while (!quit) one_frame(false);
    } else {
        // Fixed 60 Hz steps as real time asks; the picture of the last step of a turn is shown.
        using clk = std::chrono::steady_clock;
        constexpr double step_s = 1.0 / 60.0;
        auto last_t = clk::now();
        // One step is owed from the beginning, so the first frame does not wait.
        double owed = step_s;
        while (!quit) {
            auto now = clk::now();
            owed += std::chrono::duration<double>(now - last_t).count();
            last_t = now;
            // 0.25 s is 15 steps, the most one turn can run.
            owed = std::min(owed, 0.25);  // after a stall, do not race to catch up
            // With 0.055 s owed, 0.055 * 60 = 3.3, so three steps run, only the third is asked for
            // a picture, and about 0.005 s carries over.
            int due = static_cast<int>(owed / step_s);
            if (due == 0) {
                // Sleeps for at least a millisecond, so the loop does not spin when the next step
                // is almost due.
                std::this_thread::sleep_for(std::chrono::duration<double>(std::max(step_s - owed, 0.001)));
                continue;
            }
            for (int i = 0; i < due && !quit; ++i) {
                owed -= step_s;
                one_frame(i == due - 1);
            }
        }
    }

    // Covers runs that ended before their limit, had none, or ran no frame at all.
    if (!o.screenshot.empty() && !final_shot_taken) take_shot(o.screenshot);
    if (!o.state.empty() && !write_file(o.state, state_json(game))) {
        std::cerr << "pinball: cannot write the state file '" << o.state << "'\n";
        status = 1;
    }
    game.set_canvas(nullptr);
    return status;
}

int main_entry(int argc, char** argv) {
    parse_result r = parse_options(argc, argv);
    if (r.exit_code != 0) {
        std::cerr << r.error << "\n";
        return r.exit_code;
    }
    // Answered before run, so asking for help creates no storage folder and takes no lock.
    if (r.opts.help) {
        std::cout << help_text();
        return 0;
    }
    // Catches what run lets through, so an exception ends in a message and status 1 instead of
    // terminating the process.
    try {
        return run(r.opts);
    } catch (const std::exception& e) {
        std::cerr << "pinball: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
