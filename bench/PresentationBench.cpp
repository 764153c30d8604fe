// Frame render of the widget gallery in the software renderer, and the drawing cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/app/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/Renderer.h"

namespace {
using namespace bix;

std::string TempDir() {
    auto d = std::filesystem::temp_directory_path() / ("bix-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
}

void GalleryFrame(benchmark::State& state) {
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = TempDir();
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    Engine engine(o);
    SceneManager::LoadScene("gallery");
    engine.RunFrames(10);  // drawings rasterised, springs settled
    for (auto _ : state) engine.StepFixed();
    state.counters["draws"] = Renderer::Get() ? Renderer::Get()->lastDrawCount() : 0;
}
BENCHMARK(GalleryFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The cache of a running headless engine, so it rasterises into the software renderer.
EngineOptions SmallHeadless() {
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = TempDir();
    o.width = 64;
    o.height = 64;
    return o;
}

struct Canvas {
    Engine engine{SmallHeadless()};
    DrawingCache& cache() { return *Renderer::Get()->drawings(); }
};

void DrawingCacheHit(benchmark::State& state) {
    Canvas c;
    DrawingCache& cache = c.cache();
    cache.Get("ui/coin.svg", 128, 128);
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get("ui/coin.svg", 128, 128));
}
BENCHMARK(DrawingCacheHit);

void DrawingCacheMiss(benchmark::State& state) {
    Canvas c;
    DrawingCache& cache = c.cache();
    int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Get("ui/coin.svg", size, size));
        state.PauseTiming();
        cache.Clear();  // the next lookup rasterises again (the file is reread too)
        state.ResumeTiming();
    }
}
BENCHMARK(DrawingCacheMiss)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
