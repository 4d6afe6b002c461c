// Playability check of a table: plays balls as a player would, on the null canvas, as fast as
// the engine runs. Each ball is released by the dispenser, pulled with the real lever by a drag
// drawn at random, pulled again whenever it lies back on the lever, and followed until it
// settles in a free hole (on a table without a ball rule, PAC's: until it reaches an entrance)
// or 3,600 frames have passed since its first launch. A settled ball is the game's own landing, with its scoring and ball
// rule; a round lasts until the rule asks for no further free ball, and then the round's
// counters are cleared. The holes are emptied after every ball, so that each ball meets a free
// table (with --keep-holes they stay filled for the rest of the round, as in play).
//
//   table_drop --room Pinball_Monkey --balls 500 --seed 1 [--drag-min 60] [--drag-max 400]
//              [--keep-holes] [--trace] [--profile Y] [--rooms DIR]
//
// Prints one JSON object:
//   {"room", "balls", "settled", "launches", "mean_frames", "holes": {id: balls}, "fps", "stuck",
//    "lit", "rounds", "mean_lines": {line: mean counter per round}}
// where "stuck" counts the balls that froze (the same place for 60 frames away from the lever:
// only the free-ball button would free them) and "lit" the balls whose free-ball button lit
// (more than 300 frames without touching a stopper or the lever), frozen or not. --profile Y
// prints to standard error where the balls first crossed the height Y (for laying out rows).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/lever.h"
#include "core/machine.h"
#include "core/table_hooks.h"
#include "engine/numtext.h"
#include "machines/pac/pac_pieces.h"

namespace {

struct options {
    std::string room = "Pinball_Monkey";
    int balls = 500;
    std::uint64_t seed = 1;
    double drag_min = 60, drag_max = 400;  // room pixels; 255 and more is a full pull
    bool trace = false;
    bool keep_holes = false;
    std::string rooms;  // --rooms DIR: room files to try instead of the built-in ones
    double profile_y = -1;
};

// The room's machine number, from its descriptor; the dormant tables' rooms, which no selector
// leads to, by name (Monkey's for a room no machine holds).
double mesa_of(const std::string& room) {
    if (const machine_descriptor* m = machine_of_room(room)) return m->mesa;
    static const std::map<std::string, double> dormant{{"Pinball_Cartas", 12}, {"Pinball_Tiempo", 14}};
    auto it = dormant.find(room);
    return it == dormant.end() ? 1 : it->second;
}

// What the run takes from the room's machine descriptor: the id field its holes carry (the Poker
// holes carry their card, "ide"), and whether it has a ball rule. A table without one settles
// every shot by the entrance the ball takes, and every shot is a round of its own.
struct machine_traits {
    std::string hole_field = "idd";
    bool shot_rounds = false;
};

machine_traits traits_of(double mesa) {
    machine_traits t;
    const machine_descriptor* m = machine_of(mesa);
    if (!m) return t;
    t.shot_rounds = !m->rule;
    if (m->pieces)
        for (const id_list& l : m->pieces->ids)
            if (l.object == "hueco") t.hole_field = std::string(l.field);
    return t;
}

bool parse(int argc, char** argv, options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--trace" || a == "--keep-holes") {
            (a == "--trace" ? o.trace : o.keep_holes) = true;
            continue;
        }
        if (!(v = next())) return false;
        std::int64_t whole = 0;
        bool ok = true;
        if (a == "--room") o.room = v;
        else if (a == "--balls") {
            ok = engine::parse_whole(v, 1, 100000000, whole);
            o.balls = static_cast<int>(whole);
        }
        else if (a == "--seed") ok = engine::parse_whole(v, o.seed);
        else if (a == "--drag-min") ok = engine::parse_num(v, o.drag_min);
        else if (a == "--drag-max") ok = engine::parse_num(v, o.drag_max);
        else if (a == "--profile") ok = engine::parse_num(v, o.profile_y);
        else if (a == "--rooms") o.rooms = v;
        else return false;
        if (!ok) return false;
    }
    return o.balls > 0 && o.drag_max >= o.drag_min;
}

class drop_run {
public:
    explicit drop_run(const options& o) : o_(o) {
        engine::runtime_options ro;
        ro.storage_dir = (std::filesystem::temp_directory_path() / ("table_drop_" + std::to_string(::getpid()))).string();
        ro.frame_clock = true;
        game_ = std::make_unique<pinball_game>(std::move(ro));
        game_->rng.seed(o.seed);
        game_->g.tutorial_visto = 1;  // a player who has seen the first-play tutorial
        engine::set_log_stderr(false);
    }
    ~drop_run() {
        std::error_code ec;
        std::filesystem::remove_all(game_->files.dir(), ec);
    }

    int run() {
        if (!o_.rooms.empty()) engine::load_rooms_dir(o_.rooms);
        if (!engine::find_room(o_.room)) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
        if (!engine::find_room(o_.room)) {
            std::cerr << "table_drop: no room " << o_.room << "\n";
            return 2;
        }
        pinball_game& gm = *game_;
        gm.g.mesa = mesa_of(o_.room);
        gm.start(o_.room);
        gm.g.mesa = mesa_of(o_.room);
        traits_ = traits_of(gm.g.mesa);
        // The game's own landing, watched: a ball it removed in a hole that it filled.
        hooks().hole_touch = [this, land = hooks().hole_touch](ball& b, hueco& h) {
            const bool was_free = h.estado == 0;
            if (land) land(b, h);
            // (the round end of a last ball empties the holes again at once)
            if (was_free && b.removed()) arrive(b, gm_id(h));
        };
        lever_ = gm.first<palanca>();
        disp_ = gm.first<disepensador>();
        if (!lever_ || !disp_) {
            std::cerr << "table_drop: the room has no lever or no dispenser\n";
            return 2;
        }
        // Let the fade-in end first.
        for (int i = 0; i < 20; ++i) gm.step_frame();

        const auto t0 = std::chrono::steady_clock::now();
        long long frames = 0, launches = 0, settled = 0, stuck = 0, lit = 0;
        double settle_frames = 0;
        std::map<int, int> holes;
        std::map<int, double> line_sums;
        long long rounds = 0;
        new_round();
        for (int n = 0; n < o_.balls; ++n) {
            arrived_ = -1;
            if (!o_.keep_holes)
                for (hueco* h : gm.each<hueco>()) h->estado = 0;
            // The ball rule may already have released the next free ball.
            if (gm.count<ball>() == 0) disp_->preparado = 1;
            long long since_launch = -1;
            int pull_stage = 0;
            double drag = 0;
            bool was_stuck = false, was_lit = false, crossed = false;
            double still_x = -1e9, still_y = -1e9;
            int still = 0;
            for (int guard = 0; guard < 20000; ++guard) {
                ball* b = gm.first<ball>();
                if (b && pull_stage == 0 && resting(*b)) {
                    drag = gm.rng.random_range(o_.drag_min, o_.drag_max);
                    pull_stage = 1;
                }
                if (pull_stage > 0) pull_stage = pull(pull_stage, drag, launches, since_launch);
                gm.step_frame();
                ++frames;
                if (since_launch >= 0) ++since_launch;
                if (traits_.shot_rounds && arrived_ < 0) check_entrances();
                b = gm.first<ball>();
                if (b && b->deteccionultravegnica > 300 && !was_lit) {
                    was_lit = true;
                    if (o_.trace) std::cerr << "ball " << n << " lit at " << b->x << "," << b->y << "\n";
                }
                if (b && !resting(*b) && std::abs(b->x - still_x) < 0.5 && std::abs(b->y - still_y) < 0.5) {
                    if (++still == 60) {
                        was_stuck = true;
                        if (o_.trace) std::cerr << "ball " << n << " frozen at " << b->x << "," << b->y << "\n";
                    }
                } else if (b) {
                    still = 0;
                    still_x = b->x;
                    still_y = b->y;
                }
                if (b && o_.profile_y > 0 && !crossed && b->y >= o_.profile_y && b->yprevious < o_.profile_y &&
                    since_launch > 0) {
                    crossed = true;
                    crossings_.push_back(b->x);
                }
                if (arrived_ >= 0) break;
                if (since_launch > 3600) break;
            }
            if (was_stuck) ++stuck;
            if (was_lit) ++lit;
            if (arrived_ >= 0) {
                ++settled;
                settle_frames += static_cast<double>(since_launch);
                holes[arrived_] += 1;
            } else if (o_.trace) {
                ball* b = gm.first<ball>();
                std::cerr << "ball " << n << " unsettled";
                if (b) std::cerr << " at " << b->x << "," << b->y << " v " << b->hspeed << "," << b->vspeed;
                std::cerr << "\n";
            }
            if (arrived_ < 0 || traits_.shot_rounds)
                for (ball* b : gm.each<ball>()) b->destroy();
            // Let the lever spring back (and the dispenser serve the rule) before the next ball.
            for (int i = 0; i < 4; ++i) {
                gm.step_frame();
                ++frames;
            }
            // The round is over once a landing asked for no further free ball.
            if (traits_.shot_rounds || (arrived_ >= 0 && gm.count<ball>() == 0 && disp_->preparado == 0)) {
                ++rounds;
                for (int i = 1; i <= 23; ++i) line_sums[i] += gm.g.fruta[i];
                new_round();
            }
        }
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

        nlohmann::ordered_json out;
        out["room"] = o_.room;
        out["balls"] = o_.balls;
        out["settled"] = settled;
        out["launches"] = launches;
        out["mean_frames"] = settled ? settle_frames / static_cast<double>(settled) : 0.0;
        nlohmann::ordered_json hj = nlohmann::ordered_json::object();
        for (auto& [id, c] : holes) hj[std::to_string(id)] = c;
        out["holes"] = hj;
        out["fps"] = secs > 0 ? static_cast<double>(frames) / secs : 0.0;
        out["stuck"] = stuck;
        out["lit"] = lit;
        out["rounds"] = rounds;
        nlohmann::ordered_json lj = nlohmann::ordered_json::object();
        for (auto& [line, sum] : line_sums)
            if (sum > 0) lj[std::to_string(line)] = sum / static_cast<double>(rounds);
        out["mean_lines"] = lj;
        std::cout << out.dump() << "\n";
        if (o_.profile_y > 0) {
            std::array<int, 12> bins{};
            for (double x : crossings_) bins[std::clamp(static_cast<int>(x / (gm.room_width() / 12)), 0, 11)] += 1;
            std::cerr << "profile at y " << o_.profile_y << ":";
            for (int c : bins) std::cerr << " " << c;
            std::cerr << "\ncrossings:";
            for (double x : crossings_) std::cerr << " " << static_cast<int>(x);
            std::cerr << "\n";
        }
        return 0;
    }

private:
    int gm_id(hueco& h) const { return static_cast<int>(h.get_field(traits_.hole_field).value_or(0)); }

    void arrive(ball& b, int id) {
        if (arrived_ >= 0) return;
        arrived_ = id;
        b.destroy();  // already removed by the landing, but not at an entrance
    }

    // The round flow's clears, without its buttons: empty holes, counters at 0, no window.
    void new_round() {
        auto& g = game_->g;
        for (hueco* h : game_->each<hueco>()) h->estado = 0;
        g.fruta.fill(0);
        g.Numinic.fill(0);
        g.Mini.fill(0);
        g.Minor.fill(0);
        g.Mayor.fill(0);
        g.Grand.fill(0);
        g.bolas = 0;
        g.incierto = 0;
        g.game_final = 0;
        g.aumentador_brutal = 0;
        lever_->alarm[1] = -1;
        disp_->alarm[0] = -1;  // the delayed round ends of Alien and Metro
        disp_->alarm[5] = -1;
    }

    // An entrance takes the ball when the ball has armed its alarm this frame.
    void check_entrances() {
        for (entrada_paco* e : game_->each<entrada_paco>()) {
            if (e->alarm[0] > 0) {
                e->alarm[0] = -1;
                if (ball* b = game_->first<ball>()) arrive(*b, static_cast<int>(e->swi));
                return;
            }
        }
    }

    // Resting on the lever: put there by the lever's response, and not moving.
    bool resting(const ball& b) const {
        const double top = lever_->y - (30 + palanca::spring_height * lever_->image_yscale);
        return lever_->click == 0 && lever_->alarm[0] < 0 && b.x == lever_->x && std::abs(b.y - top) < 0.01 &&
               std::abs(b.vspeed) < 2 && b.hspeed == 0;
    }

    // A pull over three frames: press, drag down, release. Returns the next stage (0 done).
    int pull(int stage, double drag, long long& launches, long long& since_launch) {
        pinball_game& gm = *game_;
        const double s = std::min(1200.0 / gm.room_width(), 2732.0 / gm.room_height());
        const double gx = 600, gy = 900;
        engine::pointer_event e;
        e.gui_x = gx;
        switch (stage) {
            case 1:
                e.kind = engine::pointer_event::down;
                e.gui_y = gy;
                gm.input.queue_pointer(e);
                return 2;
            case 2:
                e.kind = engine::pointer_event::move;
                e.gui_y = gy + drag * s;
                gm.input.queue_pointer(e);
                return 3;
            default:
                e.kind = engine::pointer_event::up;
                e.gui_y = gy + drag * s;
                gm.input.queue_pointer(e);
                ++launches;
                if (since_launch < 0) since_launch = 0;
                return 0;
        }
    }

    options o_;
    std::unique_ptr<pinball_game> game_;
    palanca* lever_ = nullptr;
    disepensador* disp_ = nullptr;
    machine_traits traits_;
    int arrived_ = -1;
    std::vector<double> crossings_;
};

}  // namespace

int main(int argc, char** argv) {
    options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: table_drop --room NAME --balls N --seed S [--drag-min PX] [--drag-max PX] [--keep-holes]"
                     " [--trace] [--profile Y]\n";
        return 2;
    }
    drop_run r(o);
    return r.run();
}
