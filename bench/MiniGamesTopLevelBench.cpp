// Frame cost of the busiest boards of the jungle and the number pairs at their highest level, drawn at
// phone size in the software renderer: the 4 x 6 jungle with its 13 leaves while the ball flies, and
// the 25-target table with 31 tokens, 7 of them spinning.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/startup/SceneNames.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/numbers/NumerosFormas.h"
#include "minigames/toucans/ToucansJungle.h"
#include "minigames/toucans/sPoints_MB.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace {
using namespace bix;

std::unique_ptr<Engine> Open(int game) {
    auto dir = std::filesystem::temp_directory_path() / "bix-bench-minigames";
    std::filesystem::remove_all(dir);
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = dir.string();
    o.width = 540;
    o.height = 960;
    auto engine = std::make_unique<Engine>(o);
    Prefs::SetInt("gameID", game);
    Prefs::SetInt("REPLAY", 1);
    SceneManager::LoadScene(kGameScene);
    engine->RunFrames(60);
    return engine;
}

void BM_ToucansTopBoardInFlight(benchmark::State& state) {
    auto engine = Open(3);
    auto* g = World::Get().FindObjectOfType<ToucansJungle>();
    if (!g) return state.SkipWithError("no jungle game");
    g->nivel = 19;
    g->CancelInvoke();
    g->NextLevel();
    engine->RunFrames(300);  // laid out, leaves shown and faded, the exits open
    auto slots = g->SlotsInUse();
    if (slots.empty() || !slots.front()->clickable) return state.SkipWithError("the exits did not open");
    slots.front()->OnPointerDown(PointerEvent{});
    engine->RunFrames(12);  // the throw is on its way
    for (auto _ : state) {
        if (!g->flying()) {
            state.PauseTiming();
            g->ThrowBix();
            state.ResumeTiming();
        }
        engine->Step(1.0 / 60);
    }
    state.SetLabel("Toucans jungle, 4 x 6, 6 keys + 7 decoys");
}
BENCHMARK(BM_ToucansTopBoardInFlight)->Unit(benchmark::kMillisecond);

void BM_NumbersTopBoard(benchmark::State& state) {
    auto engine = Open(5);
    engine->RunFrames(4 * 60 + 30);  // the count-in
    auto* g = World::Get().FindObjectOfType<NumerosFormas>();
    if (!g) return state.SkipWithError("no number pairs game");
    g->nivel = 14;
    if (g->TOI) g->TOI->nivel = 15;
    g->SetEscenario();
    engine->RunFrames(30);
    for (auto _ : state) engine->Step(1.0 / 60);
    state.SetLabel("Numbers and shapes, row 14: 31 tokens, 7 spinning");
}
BENCHMARK(BM_NumbersTopBoard)->Unit(benchmark::kMillisecond);

}  // namespace
