// The window's start-up and a scripted minute in it, on the display named by DISPLAY (a virtual
// one does: `Xvfb :93 &` then `DISPLAY=:93 build/bench_window_start`).
//
//   bench_window_start [start] [ROOM ...]   a run sent to each room (default: Menu, Pinball_Poker):
//                                           start-up to the first frame shown (the welcome
//                                           screen), to the first frame shown in the room, and the
//                                           run's peak memory until then; five fresh starts each,
//                                           medians printed
//   bench_window_start play [SECONDS]       a round of play in the window (default 60 s) with
//                                           dialogs opening and closing; frame cost p50/p99/max
//
// Every run is a new process with the game's default settings (its own empty storage folder
// aside), so the figures include loading the program and opening the window.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run.h"
#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/modals.h"
#include "frontend/daily_bonus.h"

namespace {

double mono_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string fresh_storage(const std::string& tag) {
    auto d = std::filesystem::temp_directory_path() / ("pinball_bench_window_" + tag + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d.string();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto k = static_cast<std::size_t>(std::min<double>(v.size() - 1, p * (v.size() - 1) + 0.5));
    return v[k];
}

// Child: the game as the command line starts it, sent to `room`; writes the times of the first
// frame shown and of the first frame shown in the room to `out_fd`, and ends there.
int child_start(const std::string& room, int out_fd) {
    std::string storage = fresh_storage("start");
    app::options o;
    o.data_dir = storage;
    o.room = room == "Seleccion" ? "" : room;
    app::run_observer w;
    double times[2] = {0, 0};
    w.after_frame = [&](pinball_game& g, bool shown) {
        if (!shown) return false;
        if (times[0] == 0) times[0] = mono_ms();
        if (g.room() != room) return false;
        times[1] = mono_ms();
        if (write(out_fd, times, sizeof times) != sizeof times) std::perror("write");
        return true;
    };
    int rc = app::run(o, &w);
    std::filesystem::remove_all(storage);
    return rc;
}

struct start_figure {
    double first_ms = 0, room_ms = 0, peak_mb = 0;
    bool ok = false;
};

start_figure start_once(const char* self, const std::string& room) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    double t0 = mono_ms();
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
        execl(self, self, "--child-start", room.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    start_figure f;
    double t[2] = {0, 0};
    f.ok = read(fds[0], t, sizeof t) == sizeof t;
    close(fds[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    f.first_ms = t[0] - t0;
    f.room_ms = t[1] - t0;
    f.peak_mb = ru.ru_maxrss / 1024.0;  // kilobytes on Linux
    f.ok = f.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return f;
}

int bench_start(const char* self, std::vector<std::string> rooms) {
    if (rooms.empty()) rooms = {"Menu", "Pinball_Poker"};
    constexpr int runs = 5;
    std::printf("%-16s %12s %12s %12s   (medians of %d fresh starts)\n", "room", "first frame", "in the room",
                "peak memory", runs);
    for (const auto& room : rooms) {
        std::vector<double> first, in_room, mb;
        for (int i = 0; i < runs; ++i) {
            start_figure f = start_once(self, room);
            if (!f.ok) {
                std::printf("%-16s   failed to start or to reach the room\n", room.c_str());
                return 1;
            }
            first.push_back(f.first_ms);
            in_room.push_back(f.room_ms);
            mb.push_back(f.peak_mb);
        }
        std::printf("%-16s %9.0f ms %9.0f ms %9.1f MB   (first frame %.0f..%.0f ms)\n", room.c_str(), median(first),
                    median(in_room), median(mb), *std::min_element(first.begin(), first.end()),
                    *std::max_element(first.begin(), first.end()));
    }
    return 0;
}

// A minute of play: the menu, then Monkey with balls shot one after another; every few seconds
// a dialog opens over the table and closes again, and the daily panel shows on the menu.
int bench_play(double seconds) {
    std::string storage = fresh_storage("play");
    app::options o;
    o.data_dir = storage;
    o.room = "Pinball_Monkey";
    o.mute = true;
    std::vector<double> shown_ms, all_ms;
    double began = 0, t_start = 0;
    int dialogs = 0;
    long frame = 0;
    app::run_observer w;
    w.started = [&](pinball_game&) { t_start = mono_ms(); };
    w.before_frame = [&](pinball_game&) { began = mono_ms(); };
    w.after_frame = [&](pinball_game& g, bool shown) {
        // The frame's own work: its steps, drawing and presenting, not the loop's sleep.
        double now = mono_ms();
        all_ms.push_back(now - began);
        if (shown) shown_ms.push_back(now - began);
        ++frame;
        if (g.room() == "Pinball_Monkey") {
            g.g.tutorial_visto = 1;
            if (auto* d = g.first<disepensador>(); d && !g.exists<ball>()) d->preparado = 1;
            // Keep the ball in flight over the pins, as if shot again and again.
            if (ball* b = g.first<ball>(); b && (b->y > g.room_height() - 400 || b->deteccionultravegnica > 200)) {
                b->x = 150 + (frame * 137) % static_cast<long>(g.room_width() - 300);
                b->y = 1000;
                b->hspeed = b->vspeed = 0;
            }
            const long phase = frame % 600;  // ten seconds at 60 frames a second
            if (phase == 120) {
                ++dialogs;
                switch (dialogs % 3) {
                    case 0: open_modal_confirm("Quieres salir del juego?", "salir_juego", ""); break;
                    case 1: open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas"); break;
                    default: open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0); break;
                }
            }
            if (phase == 360) {
                for (auto* m : g.each<obj_modal_confirm>()) m->destroy();
                for (auto* m : g.each<obj_modal_reward>()) m->destroy();
                for (auto* m : g.each<obj_modal_input>()) m->destroy();
                g.keyboard_hide();
            }
        }
        return now - t_start > seconds * 1000;
    };
    int rc = app::run(o, &w);
    std::filesystem::remove_all(storage);
    if (rc != 0) return rc;
    std::printf("frames %zu (shown %zu), dialogs opened %d\n", all_ms.size(), shown_ms.size(), dialogs);
    std::printf("shown frames: p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", percentile(shown_ms, 0.5),
                percentile(shown_ms, 0.99), percentile(shown_ms, 1.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--child-start") return child_start(args[1], std::atoi(args[2].c_str()));
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_window_start: no display (start one: Xvfb :93 & export DISPLAY=:93)\n");
        return 1;
    }
    if (!args.empty() && args[0] == "play") return bench_play(args.size() > 1 ? std::atof(args[1].c_str()) : 60);
    if (!args.empty() && args[0] == "start") args.erase(args.begin());
    return bench_start(argv[0], args);
}
