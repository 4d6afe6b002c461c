// Start-up on a large save file: savedata.ini with N extra sections of one key each (100,000 make
// about 1.4 MB). Start-up reads and writes the file four times; with indexed sections and keys
// its time grows linearly with N, so the three sizes side by side show the ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/startup.h"
#include "engine/engine.h"

namespace {

std::string big_save(int sections) {
    std::string t = "[Usuario]\nName=\"Ana\"\n[save1]\nsaldo 1=54321\n";
    t.reserve(static_cast<std::size_t>(sections) * 16);
    for (int i = 0; i < sections; ++i) t += "[c" + std::to_string(i) + "]\nk=1\n";
    return t;
}

void startup_with_sections(benchmark::State& state) {
    engine::set_log_stderr(false);
    const int n = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / ("pinball_bench_save_" + std::to_string(n));
    std::filesystem::create_directories(dir);
    const std::string text = big_save(n);
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(dir / "savedata.ini", std::ios::binary | std::ios::trunc) << text;
        engine::runtime_options o;
        o.storage_dir = dir.string();
        o.frame_clock = true;
        auto game = std::make_unique<pinball_game>(std::move(o));
        game->rng.seed(1);
        state.ResumeTiming();
        global_valores(*game);
        benchmark::DoNotOptimize(game->g.saldo);
        state.PauseTiming();
        if (game->g.saldo != 54321) state.SkipWithError("the balance did not survive");
        game.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(startup_with_sections)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
