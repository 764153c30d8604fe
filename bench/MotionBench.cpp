// Frame cost of the moving parts: physics with sensors, animators, tweens and particles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
using namespace bix;

// Each case starts an engine from these options, with no display opened, fills its world with one
// kind of moving part and times only the stepping. Physics, animators and particles are stepped
// directly, which leaves out the rest of the frame; the tweens are timed through whole engine
// steps. The data folder carries the process id, so runs side by side don't share it.
EngineOptions Logic() {
    EngineOptions o;
    o.headless = true;
    o.openDisplay = false;
    auto d = std::filesystem::temp_directory_path() / ("bix-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    o.dataDir = d.string();
    return o;
}

// Obstacles moved by their Transforms across lanes of sensors, as a busy mini-game has them.
void PhysicsStep(benchmark::State& state) {
    Engine engine(Logic());
    World& w = World::Get();
    const int n = static_cast<int>(state.range(0));
    std::vector<Transform*> movers;
    for (int i = 0; i < n; ++i) {
        GameObject& go = w.Create("Obstacle");
        // Ten to a row, 0.1 apart, with integer division picking the row: obstacle 23 sits at x =
        // -0.2, y = -0.8.
        go.transform().localPosition = {static_cast<float>(i % 10) * 0.1f - 0.5f,
                                        static_cast<float>(i / 10) * 0.1f - 1, 0};
        go.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
        go.Add<CircleCollider2D>(0.04f);
        movers.push_back(&go.transform());
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& s = w.Create("Lane");
        // The lanes stand at the same ten x positions as the obstacle columns, so each obstacle
        // starts over a lane.
        s.transform().localPosition = {static_cast<float>(i) * 0.1f - 0.5f, 0, 0};
        s.Add<BoxCollider2D>(Vector2{0.05f, 2}, true);
    }
    float dx = 0.01f;
    for (auto _ : state) {
        for (Transform* t : movers) t->localPosition.x += dx;
        // Turning round after each step moves the obstacles 0.01 out and back, so they stay over
        // their lanes however many iterations run.
        dx = -dx;
        PhysicsWorld2D::Get().Step(1.0f / 60);
    }
    state.counters["pairs"] = static_cast<double>(PhysicsWorld2D::Get().touchingTriggerPairs());
}
BENCHMARK(PhysicsStep)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

void AnimatorTick(benchmark::State& state) {
    Engine engine(Logic());
    auto c = std::make_shared<AnimatorController>();
    std::string err;
    // The controller is parsed once and shared by all the animators. Only Idle has tracks, and
    // nothing here fires PRESS, so the transition from Idle to Press isn't taken during the run.
    AnimatorController::FromText(R"({"parameters": {"PRESS": "trigger"}, "layers": [{"states": [
        {"name": "Idle", "length": 1, "loop": true,
         "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [1.1, 1.1, 1]], [1, [1, 1, 1]]]},
                    {"property": "rotation", "keys": [[0, 0], [1, 10]]}]},
        {"name": "Press", "length": 0.3}],
        "transitions": [{"from": "Idle", "to": "Press", "when": {"param": "PRESS"}},
                        {"from": "Press", "to": "Idle", "exitTime": 1}]}]})",
                                 *c, &err);
    std::vector<Animator*> anims;
    for (int i = 0; i < state.range(0); ++i) anims.push_back(&World::Get().Create("A").Add<Animator>(c));
    for (auto _ : state)
        for (Animator* a : anims) a->Tick(1.0f / 60);
}
BENCHMARK(AnimatorTick)->Arg(100)->Unit(benchmark::kMicrosecond);

void TweenFrame(benchmark::State& state) {
    Engine engine(Logic());
    for (int i = 0; i < state.range(0); ++i) {
        auto& t = World::Get().Create("T").Add<TweenPosition>();
        t.to = {1, 1, 0};
        // Going back and forth keeps the tweens busy for as long as the loop runs; played once,
        // they would finish and leave idle frames to be timed.
        t.style = TweenStyle::PingPong;
        t.PlayForward();
    }
    for (auto _ : state) engine.StepFixed();
}
BENCHMARK(TweenFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

void ParticleSimulate(benchmark::State& state) {
    Engine engine(Logic());
    auto& e = World::Get().Create("Sparkles").Add<ParticleEmitter>();
    e.maxParticles = static_cast<int>(state.range(0));
    // With a lifetime of 1 s, a rate equal to the cap settles at about the full count: 1000 born
    // per second, each living one second.
    e.rate = static_cast<float>(state.range(0));
    e.lifetime = 1;
    e.gravity = {0, -1};
    e.Play();
    // 90 steps are 1.5 s, longer than one lifetime, so particles are already dying as fast as new
    // ones appear when timing starts.
    for (int i = 0; i < 90; ++i) e.Simulate(1.0f / 60);
    for (auto _ : state) e.Simulate(1.0f / 60);
    state.counters["particles"] = e.particleCount();
}
BENCHMARK(ParticleSimulate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
