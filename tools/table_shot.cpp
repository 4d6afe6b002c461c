// Pictures of a table with a ball in play: enters the room on the headless drawing platform,
// releases a ball from the dispenser, lets it come to rest on the lever, pulls the lever with
// a drag of the given length and writes the frame that comes `--after` frames after the
// release. With --after -1 it writes the table before any ball is released.
//
//   table_shot --room Pinball_Monkey --drag 300 --after 25 --out t.png [--seed S]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/run.h"
#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/lever.h"
#include "engine/numtext.h"
#include "engine/platform.h"

int main(int argc, char** argv) {
    std::string room = "Pinball_Monkey", out = "table.png";
    double drag = 300;
    int after = 25;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        std::int64_t frames = 0;
        bool ok = true;
        if (a == "--room") room = v;
        else if (a == "--out") out = v;
        else if (a == "--drag") ok = engine::parse_num(v, drag);
        else if (a == "--after") {
            ok = engine::parse_whole(v, 0, 100000000, frames);
            after = static_cast<int>(frames);
        }
        else if (a == "--seed") ok = engine::parse_whole(v, seed);
        else ok = false;
        if (!ok) {
            std::cerr << "usage: table_shot --room NAME [--drag PX] [--after N] [--out FILE] [--seed S]\n";
            return 2;
        }
    }
    engine::set_log_stderr(false);
    std::string error;
    if (!app::load_rooms(error)) {
        std::cerr << "table_shot: " << error << "\n";
        return 1;
    }
    if (!engine::find_room(room)) {
        std::cerr << "table_shot: no room " << room << "\n";
        return 2;
    }
    auto plat = engine::make_headless_platform(true);
    engine::runtime_options ro;
    ro.storage_dir = (std::filesystem::temp_directory_path() / "pinball_table_shot").string();
    ro.frame_clock = true;
    pinball_game game(std::move(ro));
    game.rng.seed(seed);
    game.g.tutorial_visto = 1;
    game.g.master_audiog = 0;
    game.set_canvas(&plat->get_canvas());
    game.start(room);
    auto frame = [&](bool picture) {
        plat->set_picture(picture);
        app::step(game, *plat);
        plat->present(game);
    };
    for (int i = 0; i < 20; ++i) frame(false);
    int status = 0;
    auto shoot = [&] {
        frame(true);
        if (!plat->screenshot(out)) {
            std::cerr << "table_shot: cannot write " << out << "\n";
            status = 1;
        }
    };
    if (after < 0) {
        shoot();
    } else {
        if (disepensador* d = game.first<disepensador>()) d->preparado = 1;
        for (int i = 0; i < 180; ++i) frame(false);
        palanca* l = game.first<palanca>();
        const double s = std::min(1200.0 / game.room_width(), 2732.0 / game.room_height());
        auto feed = [&](engine::pointer_event::kind_t k, double gy) {
            engine::pointer_event e;
            e.kind = k;
            e.gui_x = 600;
            e.gui_y = gy;
            game.input.queue_pointer(e);
            frame(false);
        };
        if (l) {
            feed(engine::pointer_event::down, 900);
            feed(engine::pointer_event::move, 900 + drag * s);
            feed(engine::pointer_event::up, 900 + drag * s);
        }
        for (int i = 1; i < after; ++i) frame(false);
        shoot();
    }
    game.set_canvas(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "pinball_table_shot", ec);
    return status;
}
