// Drawing cost of one frame on SDL's software renderer: a full background plus 200 alpha sprites
// and a few texts, on a 540 x 1229 window (textures painted at the window's scale, so copies
// are 1:1) and on the headless picture at the room's own size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/paint.h"
#include "engine/resources.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_text.h"

namespace {

const engine::sprite_def& background() {
    // The static registers the sprite on the first call only. The benchmark function is entered
    // several times, and later entries reuse the same definition.
    static const engine::sprite_def& d = engine::register_sprite([] {
        engine::sprite_def s;
        s.name = "bench_canvas_background";
        s.width = 1200;
        s.height = 2732;
        s.paint = [](engine::image& img, int) {
            img.vertical_gradient(0, 0, 1200, 2732, engine::rgb(20, 10, 60), engine::rgb(120, 20, 40));
        };
        return s;
    }());
    return d;
}

const engine::sprite_def& ball() {
    static const engine::sprite_def& d = engine::register_sprite([] {
        engine::sprite_def s;
        s.name = "bench_canvas_ball";
        s.width = 60;
        s.height = 60;
        s.xorigin = 30;
        s.yorigin = 30;
        // Radius 28 around (30, 30) leaves a 2-unit margin in the 60-unit picture. With the origin
        // at the centre too, BM_frame's x and y place the middle of the ball.
        s.paint = [](engine::image& img, int) { img.shaded_circle(30, 30, 28, engine::rgb(200, 200, 210)); };
        return s;
    }());
    return d;
}

// Args: output width and height.
void BM_frame(benchmark::State& st) {
    const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
    engine::sdl::font_library fonts;
    auto c = std::make_unique<engine::sdl::sdl_canvas>(fonts);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into the surface's pixels, so no window is needed, but
    // the surface has to outlive the renderer.
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    c->set_renderer(ren);
    const auto* bg = &background();
    const auto* b = &ball();
    int frame = 0;
    for (auto _ : st) {
        c->begin_layer(false, 1200, 2732);
        c->sprite(bg, 0, 0, 0, 1, 1, 0, engine::c_white, 1);
        for (int i = 0; i < 200; ++i) {
            // The remainders keep x in 60 to 1139 and y in 80 to 2679, so each ball lies wholly
            // inside the 1200 x 2732 layer. Ball 1 starts at (157, 211) and moves 3 units right
            // per frame until it wraps.
            double x = 60 + (i * 97 + frame * 3) % 1080, y = 80 + (i * 131) % 2600;
            c->sprite(b, 0, x, y, 1, 1, 0, engine::c_white, 0.8);
        }
        c->begin_layer(true, 1200, 2732);
        c->state.h = engine::halign::center;
        for (int i = 0; i < 6; ++i)
            c->text(600, 200 + i * 300, "SALDO: " + std::to_string(10000 + i), 1, 1, 0, engine::c_yellow, 1);
        c->end_frame();
        ++frame;
    }
    // Read once after the loop and given without a per-iteration flag, so these are the canvas's
    // own counts rather than averages per frame.
    st.counters["sprite_paints"] = static_cast<double>(c->sprite_paints());
    st.counters["text_renders"] = static_cast<double>(c->text_renders());
    // The canvas lets go of the renderer and is destroyed while the renderer still exists; the
    // surface goes last.
    c->set_renderer(nullptr);
    c.reset();
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_frame)->Args({540, 1229})->Args({1200, 2732})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
