// Frame cost of the busiest of the prison, orbit and crocodile games at its highest level: Prison
// break's largest board (six prisoners on each of five shelves, every prisoner with its drawings,
// shackles and lights), drawn at phone size in the software renderer, with the lights on and off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/startup/SceneNames.h"
#include "minigames/prisonbreak/PrisonBreak.h"
#include "platform/app/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace {
using namespace bix;

void BM_PrisonBreakLargestBoard(benchmark::State& state) {
    const bool lit = state.range(0) == 1;
    auto dir = std::filesystem::temp_directory_path() / "bix-bench-prisonbreak";
    std::filesystem::remove_all(dir);
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = dir.string();
    o.width = 540;
    o.height = 960;
    Engine engine(o);
    Prefs::SetInt("gameID", 8);
    Prefs::SetInt("REPLAY", 1);
    SceneManager::LoadScene(kGameScene);
    engine.RunFrames(5);
    auto* g = World::Get().FindObjectOfType<PrisonBreak>(true);
    if (!g) {
        state.SkipWithError("no Prison break game");
        return;
    }
    // The last layout is dealt at its own level; the levels above keep it with nine targets.
    g->nivel = static_cast<int>(g->grid_info.size()) - 1;
    g->Balance();
    engine.RunFrames(40);  // the first board is dealt
    g->nivel = 18;
    g->Balance();
    if (lit) g->st = 1e6f;             // the lights stay on
    engine.RunFrames(lit ? 60 : 240);  // past the light-up (or the lights out) and every first rasterising
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["prisoners"] = static_cast<double>(g->Prisoners().size());
    state.SetLabel(lit ? "lights on" : "lights out");
}
BENCHMARK(BM_PrisonBreakLargestBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
