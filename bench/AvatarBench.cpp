// The mascot rig's cost: a frame with twenty ranking-row rigs, a frame with one home-size rig (update
// and software render at 540 × 960), and a look change (the slots set and the rig redrawn).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatarRig.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/UIRoot.h"

namespace {
using namespace bix;

struct Stage {
    explicit Stage(const char* name) {
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.width = 540;
        o.height = 960;
        o.seed = 1;
        o.drawEveryFrame = true;  // the frame measured includes its drawing
        engine = std::make_unique<Engine>(o);
        World::Get().Create("Main Camera").Add<Camera>();
        GameObject& root = World::Get().Create("UI Root");
        root.Add<UIRoot>();
        ui = &root.transform();
    }
    BixAvatar& Rig(Vector2 at, float height, int costume, int hair) {
        GameObject& holder = World::Get().Create("Holder", ui);
        holder.transform().localPosition = Vector3(at.x, at.y, 0);
        LookRigOptions o;
        o.height = height;
        o.ownLook = false;
        o.redrawOnEnable = true;
        BixAvatar& rig = BixAvatarRig::Create(holder.transform(), o);
        AvatarLook l;
        l.av_body = costume % 12;
        l.av_patch1 = (costume + 3) % 12;
        l.av_hair = hair;
        l.av_head = costume % 24;
        l.av_costume = costume;
        rig.SetLook(l);
        rig.Swag();
        return rig;
    }
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    Transform* ui = nullptr;
};

// Twenty rows of the card's ranking, each with its rig; half of them in costume.
void BM_RankingRowRigsFrame(benchmark::State& state) {
    Stage s("bix-bench-avatar-rows");
    for (int i = 0; i < 20; ++i)
        s.Rig({-230, 860 - 90.0f * static_cast<float>(i)}, 90, i % 2 ? i : -1, i % 21);
    s.engine->RunFrames(120);  // every drawing rasterised
    for (auto _ : state) s.engine->Step(1.0 / 60);
}
BENCHMARK(BM_RankingRowRigsFrame)->Unit(benchmark::kMillisecond);

// The home page's mascot: one rig about a third of the screen high, in a costume with a tail.
void BM_HomeRigFrame(benchmark::State& state) {
    Stage s("bix-bench-avatar-home");
    s.Rig({0, -500}, 700, static_cast<int>(state.range(0)), 3);
    s.engine->RunFrames(120);
    for (auto _ : state) s.engine->Step(1.0 / 60);
    state.SetLabel(state.range(0) < 0 ? "plain" : "costume");
}
BENCHMARK(BM_HomeRigFrame)->Arg(-1)->Arg(3)->Unit(benchmark::kMillisecond);

// A look change: new slots and a redraw (paths swapped, tints set), without the frame that shows it.
void BM_LookChange(benchmark::State& state) {
    Stage s("bix-bench-avatar-look");
    BixAvatar& rig = s.Rig({0, 0}, 300, -1, 0);
    s.engine->RunFrames(2);
    int k = 0;
    for (auto _ : state) {
        AvatarLook l = rig.Look();
        l.av_costume = state.range(0) ? k % 26 - 1 : -1;
        l.av_hair = k % 21;
        l.av_head = k % 24;
        l.av_body = k % 12;
        rig.SetLook(l);
        rig.Swag();
        ++k;
    }
}
BENCHMARK(BM_LookChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
