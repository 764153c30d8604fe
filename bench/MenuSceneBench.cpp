// Frame cost of the menu's games page at phone size in the software renderer: resting, and with the
// game card open over it (dim, card, ranking rows). Still frames draw their still bottom from a
// composed texture, so two more cases show frames that change: the card's title blinking (the page
// and the dim under the card stay composed) and the page's list moving every frame (nothing stays).
#include <benchmark/benchmark.h>

#include <cstdlib>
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
#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"
#include "platform/script/ScriptHooks.h"

namespace {
using namespace bix;

void BM_MenuGamesPageFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const bool card = mode == 1 || mode == 2;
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
    GameObject* title = World::Get().Find("UI Root/Pop/GameCardPanel/Title", true);
    GameObject* list = World::Get().Find("UI Root/Menu/Games/GamesMenu/Scroll/Content", true);
    Drawable* blink = title ? title->GetComponent<Drawable>() : nullptr;
    if ((mode == 2 && !blink) || (mode == 3 && !list)) {
        state.SkipWithError("no card title or games list to change");
        return;
    }
    // BIX_BENCH_NO_COMPOSE=1 draws every item every frame, to see what composing the still bottom saves.
    if (const char* off = std::getenv("BIX_BENCH_NO_COMPOSE"); off && *off == '1' && Renderer::Get())
        Renderer::Get()->composeStill = false;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (mode == 2) blink->color.a = frame % 2 ? 0.98f : 1.0f;
        if (mode == 3) list->transform().localPosition.y += frame % 2 ? 3.0f : -3.0f;
        engine.Step(1.0 / 60);
    }
    const char* labels[] = {"games page", "card open", "card open, its title blinking", "games list moving"};
    state.SetLabel(labels[mode]);
}
BENCHMARK(BM_MenuGamesPageFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
