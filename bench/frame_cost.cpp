// What a drawn frame of the game costs against a bare SDL frame, on SDL's software renderer at
// the window's default 540 x 1229: the bare frame copies a background and 200 alpha sprites
// (the budget the game is built for); the game's frame is a whole frame of every room, and of
// every dialog over its room, steps and drawing included. The two alternate frame by frame in
// one run, so the ratios hold on a busy machine.
//
//   bench_frame_cost [FRAMES] [NAME-FILTER]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/modals.h"
#include "engine/engine.h"
#include "engine/paint.h"
#include "frontend/tutorial.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_text.h"
#include "tables/room_ids.h"

namespace {

// The 1200 x 2732 room at 0.45: 540 wide, and 1229.4 high cut to 1229.
constexpr int out_w = 540, out_h = 1229;

double now_ms() {
    using namespace std::chrono;
    // A steady clock can't jump when the system time is set. Only differences between two readings
    // mean anything.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Works on its own copy, so sorting leaves the caller's samples in order. With an even count it
// takes the upper of the two middle values: index 100 of 200. No samples give 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

SDL_Texture* upload(SDL_Renderer* r, engine::image& img) {
    // This surface borrows the image's pixels instead of copying them, so the image must live
    // until the texture has been made. The texture holds its own copy, and the caller has to
    // destroy it. Rows are packed, hence the pitch of 4 bytes times the width.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.pixels().data(), img.width(), img.height(), 32,
                                                        img.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The bare frame: a window-sized background and 200 translucent balls, as a plain SDL program
// would draw them.
class bare_frame {
public:
    explicit bare_frame(SDL_Renderer* r) : r_(r) {
        // 540 / 1200 = 0.45. Painting both pictures at that scale up front makes the 60-unit ball
        // about 27 pixels wide, so draw() copies it without scaling.
        const double k = out_w / 1200.0;
        engine::image bg(1200, 2732, k);
        bg.vertical_gradient(0, 0, 1200, 2732, engine::rgb(20, 10, 60), engine::rgb(120, 20, 40));
        bg_ = upload(r, bg);
        engine::image ball(60, 60, k);
        ball.shaded_circle(30, 30, 28, engine::rgb(200, 200, 210));
        ball_ = upload(r, ball);
        // The real pixel size is asked of the texture, since the rounding is up to the image
        // class; draw() needs it to place the balls.
        SDL_QueryTexture(ball_, nullptr, nullptr, &bw_, &bh_);
    }
    ~bare_frame() {
        SDL_DestroyTexture(bg_);
        SDL_DestroyTexture(ball_);
    }
    void draw(int frame) {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        SDL_RenderCopy(r_, bg_, nullptr, nullptr);
        // 204 of 255 is an opacity of 0.8, which makes every copy a blend rather than a plain
        // overwrite.
        SDL_SetTextureAlphaMod(ball_, 204);
        for (int i = 0; i < 200; ++i) {
            // Taking the remainder by the output size less the ball's keeps the whole ball on
            // screen, so clipping never makes a copy cheaper. With a 27-pixel ball, i = 10 at
            // frame 0 gives x = 970 % 513 = 457.
            SDL_Rect d{(i * 97 + frame * 3) % (out_w - bw_), (i * 131) % (out_h - bh_), bw_, bh_};
            SDL_RenderCopy(r_, ball_, nullptr, &d);
        }
        SDL_RenderPresent(r_);
    }

private:
    SDL_Renderer* r_;
    SDL_Texture *bg_ = nullptr, *ball_ = nullptr;
    int bw_ = 0, bh_ = 0;
};

// One line of the result table. An empty `open` means the bare room, and main tests for that
// before calling it.
struct scene {
    std::string name;
    std::string room;
    std::function<void(pinball_game&)> open;  // what shows over the room (a dialog), or nothing
};

std::vector<scene> scenes() {
    std::vector<scene> v;
    // The plain rooms come from the engine's list, so the room files must have been loaded before
    // this is called.
    for (const auto& r : engine::room_names()) v.push_back({r, r, {}});
    const std::string table = "Pinball_Monkey";
    v.push_back({"confirm", table, [](pinball_game&) {
                     open_modal_confirm("Quieres 10,000,000 Monedas por solo escribir una resena?", "url_open",
                                        "https://example.com");
                 }});
    v.push_back({"input", table, [](pinball_game&) {
                     open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
                 }});
    v.push_back({"notice", table, [](pinball_game&) {
                     open_modal_reward("VALOR INVALIDO", "Coloca un valor entre 1 y 1,000,000", "");
                 }});
    v.push_back({"video offer", table, [](pinball_game&) {
                     open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
                 }});
    v.push_back({"tutorial", table, [](pinball_game& g) {
                     // main has already set this to 1 for every scene, so it is put back to 0
                     // before the tutorial is created.
                     g.g.tutorial_visto = 0;
                     g.create<obj_tutorial>(0, 0, -9999);
                 }});
    v.push_back({"daily bonus", "Menu", [](pinball_game& g) {
                     g.g.tutorial_visto = 1;  // the menu's own panel shows by itself on a new day
                 }});
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, so such an argument ends up as the minimum of 20
    // frames, as does any smaller number.
    const int frames = argc > 1 ? std::max(20, std::atoi(argv[1])) : 200;
    const std::string filter = argc > 2 ? argv[2] : "";
    // Set before anything here uses SDL, so the run needs neither a display nor a sound device;
    // the 1 overrides values from the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::set_log_stderr(false);
    engine::load_rooms_dir(engine::resource_dir() + "/rooms");

    // The window's surface format on X11.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    engine::sdl::font_library fonts;
    engine::set_text_rasterizer(&fonts);
    bare_frame bare(ren);

    std::printf("%-18s %10s %10s %8s   (medians of %d frames each, alternated, %dx%d software renderer)\n", "scene",
                "game ms", "bare ms", "ratio", frames, out_w, out_h);
    double worst = 0;
    std::string worst_name;
    // Runs on across scenes, so the bare frame's balls keep moving rather than starting over with
    // each scene.
    int fi = 0;
    for (const scene& sc : scenes()) {
        // A case-sensitive search in the scene's name, not its room: "bonus" picks "daily bonus",
        // while "Pinball_Monkey" does not pick the dialogs opened over that room.
        if (!filter.empty() && sc.name.find(filter) == std::string::npos) continue;
        auto dir = std::filesystem::temp_directory_path() / "pinball_bench_frame_cost";
        // Each scene starts with empty storage, so nothing saved by an earlier scene or an
        // interrupted run changes what it shows.
        std::filesystem::remove_all(dir);
        engine::runtime_options o;
        o.storage_dir = dir.string();
        o.frame_clock = true;
        auto canvas = std::make_unique<engine::sdl::sdl_canvas>(fonts);
        canvas->set_renderer(ren, [surface] { return surface; });
        canvas->set_preload(true);  // as the window does
        canvas->set_steady_scales(true);
        {
            // The inner block ends the game's life before the canvas drops its renderer and the
            // storage directory is deleted.
            pinball_game g(std::move(o));
            // A fixed seed and date take chance and the calendar out of the comparison between
            // runs.
            g.rng.seed(5);
            g.clock.fix_date(2026, 3, 14);
            g.set_canvas(canvas.get());
            g.start("Seleccion");
            g.g.tutorial_visto = 1;
            // Set before the room change, so the room finds its table already chosen. Rooms that
            // are not machine rooms give null and leave mesa alone.
            if (const auto* m = tables::find_machine_room(sc.room)) g.g.mesa = m->mesa;
            g.goto_room(sc.room);
            auto one = [&] {
                g.step_frame();
                SDL_RenderPresent(ren);
                canvas->end_frame();
            };
            // The requested room gets one frame before a dialog is opened over it.
            one();
            if (sc.open) sc.open(g);
            for (int i = 0; i < 60; ++i) one();  // painted, faded in
            std::vector<double> game_ms, bare_ms;
            for (int i = 0; i < frames; ++i) {
                double t0 = now_ms();
                bare.draw(fi++);
                // This reading closes the bare frame and opens the game's, so the two intervals
                // touch. Storing the samples comes after t2 and is not timed.
                double t1 = now_ms();
                one();
                double t2 = now_ms();
                bare_ms.push_back(t1 - t0);
                game_ms.push_back(t2 - t1);
            }
            // Above 1 the game's frame is the dearer one: 6.5 ms against 5 ms gives 1.30 and is
            // marked, while exactly 1.2 is not.
            double gm = median(game_ms), bm = median(bare_ms), ratio = gm / bm;
            std::printf("%-18s %10.2f %10.2f %8.2f%s\n", sc.name.c_str(), gm, bm, ratio, ratio > 1.2 ? "   over 1.2" : "");
            if (ratio > worst) {
                worst = ratio;
                worst_name = sc.name;
            }
            // Detached while both still exist, so the game holds no canvas when it is destroyed.
            g.set_canvas(nullptr);
        }
        canvas->set_renderer(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::printf("worst: %s at %.2f x the bare frame\n", worst_name.c_str(), worst);
    // The font library is a local of main, so the engine's pointer to it is cleared before it goes
    // out of scope.
    engine::set_text_rasterizer(nullptr);
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
    // The status does not depend on the ratios: a scene over 1.2 is marked in the table but does
    // not fail the run.
    return 0;
}
