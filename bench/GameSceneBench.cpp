// Frame cost of a game scene while a game plays, drawn at phone size in the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/startup/SceneNames.h"
#include "platform/app/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace {
using namespace bix;

void BM_GameSceneFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bix-bench-game";
    std::filesystem::remove_all(dir);
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = dir.string();
    o.width = 540;
    o.height = 960;
    Engine engine(o);
    Prefs::SetInt("gameID", static_cast<int>(state.range(0)));
    Prefs::SetInt("REPLAY", 1);
    SceneManager::LoadScene(kGameScene);
    engine.RunFrames(120);  // past the loads and the first rasterising of every drawing
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetLabel(state.range(0) == 1 ? "Simon" : "Tower count");
}
BENCHMARK(BM_GameSceneFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
