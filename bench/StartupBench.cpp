// Start-up: from a new engine to the first frame of the menu, headless, with the embedded local
// service answering the status check. The splash holds 4.5 s on the virtual clock, so the time is the
// work of the boot frames, not the designed wait; "frames" says how many it took.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/app/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneNames.h"

namespace {
using namespace bix;
namespace fs = std::filesystem;

bool InMenu() {
    int s = SceneManager::activeIndex();
    return s == kTutorialMenuScene || s == kMenuScene;
}

// One boot; the frames it took, or -1 when the menu never came.
int BootToMenu(const fs::path& dir) {
    EngineOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seed = 1;
    Engine engine(o);
    if (!SceneManager::LoadScene(kBootScene)) return -1;
    // A minute of virtual time is far beyond any boot; replies from the service arrive in real time.
    const int limit = 60 * 60;
    int frames = 0;
    while (!InMenu() && frames < limit) {
        engine.StepFixed();
        ++frames;
    }
    if (!InMenu()) return -1;
    engine.StepFixed();  // the menu's first drawn frame
    return frames + 1;
}

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A first start: no save, no preferences. The first iteration also starts the embedded service,
// which then stays up for the process, as it does in the game.
void StartupFirstRun(benchmark::State& state) {
    int frames = 0, run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = FreshDir("bix-bench-startup-first-" + std::to_string(run));
        state.ResumeTiming();
        frames = BootToMenu(dir);
        state.PauseTiming();
        // The service keeps its database in the first folder; the others can go.
        if (run++ > 0) fs::remove_all(dir);
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the boot never reached the menu");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartupFirstRun)->Unit(benchmark::kMillisecond)->Iterations(5);

// A later start over the data the first one left.
void StartupReturning(benchmark::State& state) {
    fs::path dir = FreshDir("bix-bench-startup-again");
    if (BootToMenu(dir) < 0) {
        state.SkipWithError("the boot never reached the menu");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        frames = BootToMenu(dir);
        if (frames < 0) {
            state.SkipWithError("the boot never reached the menu");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartupReturning)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first picture: engine, boot scene and its first drawn frame, over the data of an earlier start.
void StartupFirstFrame(benchmark::State& state) {
    fs::path dir = FreshDir("bix-bench-startup-frame");
    if (BootToMenu(dir) < 0) {
        state.SkipWithError("the boot never reached the menu");
        return;
    }
    for (auto _ : state) {
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.seed = 1;
        Engine engine(o);
        SceneManager::LoadScene(kBootScene);
        engine.StepFixed();
    }
}
BENCHMARK(StartupFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
