// Frame cost of the menu's games page at phone size in the software renderer: resting, and with the
// game card open over it (dim, card, ranking rows). Still frames draw their still bottom from a
// composed texture, so two more cases show frames that change: the card's title blinking (the page
// and the dim under the card stay composed) and the page's list moving every frame (nothing stays).
// And frames of the settings over the home page (its mascot idling), whose panel hides what lies
// inside it, and of the credits rolling over both, whose opaque sky hides everything under it.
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

// A profile at level 6 on the menu's page `page`, past its slide-in and first rasterising.
struct MenuBench {
    explicit MenuBench(int page) : engine(Options()) {
        GameObject& vore = World::Get().CreatePersistent("Vore");
        Bix& bix = vore.Add<Bix>(ProfileSetup::Load());
        World::Get().CreatePersistent("Logros").Add<Logros>(Logros::Load());
        engine.RunFrames(20);
        bix.status = "init";
        bix.vidas = 3;
        bix.level = 6;
        for (auto& g : bix.tha_games) g.isUnlocked = g.unlockLevel <= bix.level;
        Prefs::SetInt("MENU", page);
        Prefs::SetInt("MenuGoTo", page);
        SceneManager::LoadScene(kMenuScene);
        engine.RunFrames(180);  // past the slide-in and the first rasterising of every drawing
    }
    static EngineOptions Options() {
        auto dir = std::filesystem::temp_directory_path() / "bix-bench-menu";
        std::filesystem::remove_all(dir);
        EngineOptions o;
        o.headless = true;
        o.drawEveryFrame = true;  // the frame measured includes its drawing
        o.dataDir = dir.string();
        o.width = 540;
        o.height = 960;
        o.seed = 1;
        return o;
    }
    bool Tap(const char* path, std::string& why) {
        GameObject* button = World::Get().Find(path, true);
        if (!button) why = std::string("no ") + path;
        return button && ScriptHooks::Get().tap && ScriptHooks::Get().tap(*button, why);
    }
    // BIX_BENCH_NO_COMPOSE=1 draws every item every frame, to see what composing the still bottom
    // saves; BIX_BENCH_NO_OCCLUDE=1 draws what opaque items cover too.
    static void Switches() {
        Renderer* r = Renderer::Get();
        if (!r) return;
        if (const char* off = std::getenv("BIX_BENCH_NO_COMPOSE"); off && *off == '1')
            r->composeStill = false;
        if (const char* off = std::getenv("BIX_BENCH_NO_OCCLUDE"); off && *off == '1') r->occlude = false;
    }
    Engine engine;
};

void BM_MenuGamesPageFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const bool card = mode == 1 || mode == 2;
    MenuBench bench(3);
    Engine& engine = bench.engine;
    if (card) {
        std::string why;
        if (!bench.Tap("UI Root/Menu/Games/GamesMenu/Scroll/Content/Grid/000000", why)) {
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
    MenuBench::Switches();
    int frame = 0;
    long covered = 0;
    for (auto _ : state) {
        ++frame;
        if (mode == 2) blink->color.a = frame % 2 ? 0.98f : 1.0f;
        if (mode == 3) list->transform().localPosition.y += frame % 2 ? 3.0f : -3.0f;
        engine.Step(1.0 / 60);
        covered += Renderer::Get() ? Renderer::Get()->lastCovered() : 0;
    }
    state.counters["covered"] = frame ? static_cast<double>(covered) / frame : 0;
    const char* labels[] = {"games page", "card open", "card open, its title blinking", "games list moving"};
    state.SetLabel(labels[mode]);
}
BENCHMARK(BM_MenuGamesPageFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The settings pop-up over the home page (its mascot idling under the panel), and the credits
// rolling over both: the roll moves every frame, so no still bottom is composed over it; the sky
// under the roll is opaque and fills the screen.
void BM_SettingsOverMenuFrame(benchmark::State& state) {
    const bool credits = state.range(0) == 1;
    MenuBench bench(2);
    std::string why;
    if (!bench.Tap("UI Root/Menu/Home/HomePage/Profile/Settings", why)) {
        state.SkipWithError(("no settings button: " + why).c_str());
        return;
    }
    bench.engine.RunFrames(60);
    if (credits && !bench.Tap("UI Root/Pop/Settings/Page/Credits", why)) {
        state.SkipWithError(("no credits button: " + why).c_str());
        return;
    }
    bench.engine.RunFrames(60);
    MenuBench::Switches();
    long covered = 0, frames = 0;
    for (auto _ : state) {
        bench.engine.Step(1.0 / 60);
        covered += Renderer::Get() ? Renderer::Get()->lastCovered() : 0;
        ++frames;
    }
    state.counters["covered"] = frames ? static_cast<double>(covered) / static_cast<double>(frames) : 0;
    state.counters["draws"] = Renderer::Get() ? Renderer::Get()->lastDrawCount() : 0;
    state.SetLabel(credits ? "credits over the home page" : "settings over the home page");
}
BENCHMARK(BM_SettingsOverMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
