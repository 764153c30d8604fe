// Frame cost of the menu's games page at phone size in the software renderer: resting, and with the
// game card open over it (dim, card, ranking rows).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/achievements/Logros.h"
#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"

namespace {
using namespace bix;

void BM_MenuGamesPageFrame(benchmark::State& state) {
    const bool card = state.range(0) != 0;
    auto dir = std::filesystem::temp_directory_path() / "bix-bench-menu";
    std::filesystem::remove_all(dir);
    EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frame measured includes its drawing
    o.dataDir = dir.string();
    o.width = 540;
    o.height = 960;
    o.seed = 1;
    Engine engine(o);
    GameObject& vore = World::Get().CreatePersistent("Vore");
    Bix& bix = vore.Add<Bix>(ProfileSetup::Load());
    World::Get().CreatePersistent("Logros").Add<Logros>(Logros::Load());
    engine.RunFrames(20);
    bix.status = "init";
    bix.vidas = 3;
    bix.level = 6;
    for (auto& g : bix.tha_games) g.isUnlocked = g.unlockLevel <= bix.level;
    Prefs::SetInt("MENU", 3);
    Prefs::SetInt("MenuGoTo", 3);
    SceneManager::LoadScene(kMenuScene);
    engine.RunFrames(180);  // past the slide-in and the first rasterising of every drawing
    if (card) {
        GameObject* button =
            World::Get().Find("UI Root/Menu/Games/GamesMenu/Scroll/Content/Grid/000000", true);
        std::string why;
        if (!button || !ScriptHooks::Get().tap || !ScriptHooks::Get().tap(*button, why)) {
            state.SkipWithError(("no game button to open the card: " + why).c_str());
            return;
        }
        engine.RunFrames(180);
    }
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetLabel(card ? "card open" : "games page");
}
BENCHMARK(BM_MenuGamesPageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
