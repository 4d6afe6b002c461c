// The painter at the sizes the game paints at load time: a whole 1200 x 2732 background.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/paint.h"

using engine::image;
using engine::rgba;

namespace {

// A background as the tables paint them: a gradient, a grid of diagonal lines, rings and
// bulbs, a few big translucent shapes.
void paint_background(image& im) {
    im.vertical_gradient(0, 0, 1200, 2732, rgba{20, 10, 60, 255}, rgba{90, 20, 40, 255});
    for (int i = -30; i < 30; ++i) im.line(i * 80.0, 0, i * 80.0 + 1200, 2732, 3, rgba{255, 255, 255, 40});
    for (int i = 0; i < 40; ++i) im.stroke_circle(600, 1366, 40.0 + i * 30, 6, rgba{255, 200, 0, 60});
    for (int i = 0; i < 200; ++i) im.shaded_circle(30 + (i % 20) * 60, 40 + (i / 20) * 270, 18, rgba{255, 60, 60, 255});
    im.fill_round_rect(100, 200, 1000, 600, 60, rgba{0, 0, 0, 120});
    im.fill_polygon({{0, 2732}, {600, 1800}, {1200, 2732}}, rgba{40, 200, 90, 160});
    im.radial_gradient(600, 1366, 900, rgba{255, 255, 255, 60}, rgba{255, 255, 255, 0});
}

void BM_Background(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        image im(1200, 2732, scale);
        paint_background(im);
        benchmark::DoNotOptimize(im.pixels().data());
    }
}
BENCHMARK(BM_Background)->Arg(100)->Arg(45)->Unit(benchmark::kMillisecond);

void BM_FullGradient(benchmark::State& state) {
    image im(1200, 2732);
    for (auto _ : state) {
        im.vertical_gradient(0, 0, 1200, 2732, rgba{0, 0, 0, 255}, rgba{255, 255, 255, 255});
        benchmark::DoNotOptimize(im.pixels().data());
    }
}
BENCHMARK(BM_FullGradient)->Unit(benchmark::kMillisecond);

void BM_Ball(benchmark::State& state) {
    image im(120, 120);
    for (auto _ : state) {
        im.shaded_circle(60, 60, 58, rgba{200, 200, 210, 255});
        benchmark::DoNotOptimize(im.pixels().data());
    }
}
BENCHMARK(BM_Ball)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
