// The profile's one-second step and the local save's writes (each a committed transaction).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/profile/Bix.h"
#include "core/save/DeadlineText.h"
#include "core/save/OfflineSqlScript.h"
#include "core/save/TimeController.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"

namespace {
using namespace bix;

// Shared set-up for the benchmarks below: a headless engine over its own data folder, stepped once
// before the account row is saved.
struct ProfileWorld {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    explicit ProfileWorld(const char* name) {
        // The process id keeps two runs at the same time apart, and the removal after it clears
        // what an earlier process with the same id left.
        dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        EngineOptions o;
        o.headless = true;
        o.openDisplay = false;
        o.dataDir = dir.string();
        engine = std::make_unique<Engine>(o);
        World::Get().Create("DB Manager").Add<OfflineSqlScript>();
        World::Get().Create("TimeController").Add<TimeController>();
        World::Get().Create("Vore").Add<Bix>(ProfileSetup::Load());
        engine->Step(1.0 / 60);
        OfflineSqlScript::_OfflineSave->GuardarData(42, "Bixi", "0");
    }
    ~ProfileWorld() {
        // Without this the engine, being a member, would be destroyed only after the destructor
        // body, when its data folder was already deleted.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

// A quiet second: the countdown moves, nothing is stored.
void BM_ProfileStepQuiet(benchmark::State& state) {
    ProfileWorld w("bix-bench-step");
    Bix& b = *Bix::_bix;
    for (auto _ : state) {
        // Both fields are put back on each pass, so the countdown can't run down over many
        // iterations.
        b.vidas = 1;
        b.next_vida = 3000;
        b.Step();
    }
}
BENCHMARK(BM_ProfileStepQuiet);

// Spending a life: the deadline and the count are written to the save.
void BM_SpendLife(benchmark::State& state) {
    ProfileWorld w("bix-bench-life");
    Bix& b = *Bix::_bix;
    for (auto _ : state) {
        // Each pass spends from the same three lives instead of a falling count.
        b.vidas = 3;
        b.next_vida = 0;
        b.one_down();
    }
}
BENCHMARK(BM_SpendLife)->Unit(benchmark::kMicrosecond);

void BM_ReadAccountRow(benchmark::State& state) {
    ProfileWorld w("bix-bench-read");
    // DoNotOptimize keeps the compiler from dropping a read whose result nothing uses.
    for (auto _ : state) benchmark::DoNotOptimize(OfflineSqlScript::_OfflineSave->GetData());
}
BENCHMARK(BM_ReadAccountRow)->Unit(benchmark::kMicrosecond);

}  // namespace
