// How long the room backgrounds take to paint: the loading room paints every table's picture,
// so each must stay well under a frame budget of a few hundred milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "tables/background_art.h"
#include "tables/backgrounds.h"

namespace {

void load_rooms() {
    static const bool done = [] {
        engine::load_rooms_dir(engine::resource_dir() + "/rooms");
        return true;
    }();
    (void)done;
}

// Args: picture index, scale in hundredths (45: a 540 x 1229 window; 100: the room's own size).
void BM_paint_background(benchmark::State& st) {
    load_rooms();
    const auto& pics = tables::pictures();
    const auto& p = pics[static_cast<std::size_t>(st.range(0)) % pics.size()];
    const double k = st.range(1) / 100.0;
    for (auto _ : st) {
        engine::image img = tables::paint_background(p.sprite, k);
        benchmark::DoNotOptimize(img.pixels().data());
    }
    st.SetLabel(std::string(p.sprite));
}

void every_picture(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(tables::pictures().size()); ++i) {
        b->Args({i, 45});
        b->Args({i, 100});
    }
}

BENCHMARK(BM_paint_background)->Apply(every_picture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
