// Start-up: from a new engine to the first frame of the menu, headless, with the embedded local
// service answering the status check. The splash holds 4.5 s on the virtual clock, so the time is the
// work of the boot frames, not the designed wait; "frames" says how many it took. Shutting the engine
// down (audio and network threads joining) is not start-up and runs outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/startup/SceneNames.h"
#include "platform/app/Engine.h"
#include "platform/core/SceneManager.h"

namespace {
using namespace bix;
namespace fs = std::filesystem;

bool InMenu() {
    int s = SceneManager::activeIndex();
    return s == kTutorialMenuScene || s == kMenuScene;
}

std::unique_ptr<Engine> StartEngine(const fs::path& dir) {
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = dir.string();
    o.seed = 1;
    auto engine = std::make_unique<Engine>(o);
    if (!SceneManager::LoadScene(kBootScene)) engine.reset();
    return engine;
}

// Steps a started boot to the menu's first drawn frame: the frames it took, or -1 when the menu
// never came. A minute of virtual time is far beyond any boot; the service answers in real time.
int RunToMenu(Engine& engine) {
    const int limit = 60 * 60;
    int frames = 0;
    while (!InMenu() && frames < limit) {
        engine.StepFixed();
        ++frames;
    }
    if (!InMenu()) return -1;
    engine.StepFixed();
    return frames + 1;
}

// One boot with the engine shut down in the untimed part; -1 when the menu never came.
int TimedBoot(benchmark::State& state, const fs::path& dir) {
    auto engine = StartEngine(dir);
    int frames = engine ? RunToMenu(*engine) : -1;
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
    return frames;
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
    // Repetitions share the process and so the service: every folder name is new, and the first stays.
    static int run = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = FreshDir("bix-bench-startup-first-" + std::to_string(run));
        state.ResumeTiming();
        frames = TimedBoot(state, dir);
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
    if (auto engine = StartEngine(dir); !engine || RunToMenu(*engine) < 0) {
        state.SkipWithError("the boot never reached the menu");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        frames = TimedBoot(state, dir);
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
    if (auto engine = StartEngine(dir); !engine || RunToMenu(*engine) < 0) {
        state.SkipWithError("the boot never reached the menu");
        return;
    }
    for (auto _ : state) {
        auto engine = StartEngine(dir);
        if (!engine) {
            state.SkipWithError("no boot scene");
            break;
        }
        engine->StepFixed();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
