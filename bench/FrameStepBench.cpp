// Frame step cost with many objects, updates, delayed calls and steps in flight.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/app/Engine.h"
#include "platform/core/World.h"

namespace {
using namespace bix;

// Every object gets one component that gives the frame three kinds of work: a turn in Update, a
// delayed call that books itself again and, on one object in four, a coroutine that waits a tenth
// of a second over and over. The engine is then stepped by hand, a sixtieth of a second at a time.
class Spinner : public Component {
public:
    void Update() override { transform().localEulerAngles.z += 1.0f; }
    void Tick() { Invoke("Tick", 0.25f); }
    Routine Loop() {
        for (;;) co_await WaitForSeconds(0.1f);
    }
    const MethodTable& Methods() const override {
        static const auto t = MethodTable::Of<Spinner>({{"Tick", &Spinner::Tick}});
        return t;
    }
};

void BM_FrameStep(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bix-bench-frame";
    EngineOptions o;
    o.headless = true;
    o.openDisplay = false;
    o.dataDir = dir.string();
    Engine engine(o);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& go = World::Get().Create("obj" + std::to_string(i));
        auto& s = go.Add<Spinner>();
        // First delays of 0 to 0.24 s spread the repeating calls over many frames; object 30, for
        // one, waits 0.05 s.
        s.Invoke("Tick", 0.01f * static_cast<float>(i % 25));
        if (i % 4 == 0) s.StartCoroutine(s.Loop());
    }
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
