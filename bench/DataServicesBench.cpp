// Costs of the data layer: database writes with and without a transaction, reads mapped to records,
// localised lookups and counter formatting (done every frame by rolling counters).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/sql/Database.h"
#include "platform/sql/Transaction.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"

namespace {
using namespace bix;

// The database cases each get a fresh file built from this schema step, whose one row takes Id 1,
// the row the updates address. Opening the file and filling the localisation table happen before
// the timed loops, so only the statements, lookups and formatting are measured. The last two cases
// use no database.
const std::vector<SchemaStep> kSchema = {
    {1,
     "CREATE TABLE User (Id INTEGER PRIMARY KEY, idServer INTEGER, alias TEXT, vidas INTEGER, escudo TEXT);"
     "INSERT INTO User (idServer, alias, vidas, escudo) VALUES (7, 'Bixi', 3, '0');"}};

Database OpenBenchDb(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    // A file left by an earlier run would bring its own rows and schema state along, so it goes
    // first; removing a file that isn't there does nothing.
    std::filesystem::remove(path);
    return std::move(Database::Open(path.string(), kSchema)).value();
}

void BM_DatabaseUpdateAutocommit(benchmark::State& state) {
    Database db = OpenBenchDb("bix-bench-autocommit.db");
    int64_t n = 0;
    for (auto _ : state) db.Execute("UPDATE User SET vidas=? WHERE Id=1", {n++ % 5});
}
BENCHMARK(BM_DatabaseUpdateAutocommit);

void BM_DatabaseTwoUpdatesInOneTransaction(benchmark::State& state) {
    Database db = OpenBenchDb("bix-bench-tx.db");
    int64_t n = 0;
    for (auto _ : state) {
        Transaction tx(db);
        db.Execute("UPDATE User SET vidas=? WHERE Id=1", {n % 5});
        // n moves on only here, so both updates of a round use the same number: at n = 7 vidas
        // becomes 2 and escudo "7".
        db.Execute("UPDATE User SET escudo=? WHERE Id=1", {std::to_string(n++)});
        tx.Commit();
    }
}
BENCHMARK(BM_DatabaseTwoUpdatesInOneTransaction);

void BM_DatabaseReadRow(benchmark::State& state) {
    Database db = OpenBenchDb("bix-bench-read.db");
    for (auto _ : state) {
        auto row =
            db.QueryFirst<std::string>("SELECT alias FROM User", {}, [](const Row& r) { return r.Text(0); });
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_DatabaseReadRow);

void BM_LocalizationGet(benchmark::State& state) {
    std::string tsv = "Term\tSpanish\tEnglish\tPolski\tItaliano\n";
    for (int i = 0; i < 2000; ++i) tsv += "Area/term" + std::to_string(i) + "\tuno\tone\tjeden\tuno\n";
    Localization::Use(LocalizationTable::Parse(tsv));
    Localization::SetCurrentLanguage("English");
    for (auto _ : state) benchmark::DoNotOptimize(Localization::Get("Area/term1234"));
}
BENCHMARK(BM_LocalizationGet);

void BM_FormatCounter(benchmark::State& state) {
    double v = 12345.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberFormat::N(NumberFormat::RoundHalfEven(v), 0));
        // Steps of 1.25 take the fraction through .5, .75, .0 and .25, so a tie such as 12345.5
        // comes up every fourth round.
        v += 1.25;
    }
}
BENCHMARK(BM_FormatCounter);

}  // namespace
