/*
 * Fills the database with made-up players and their past plays, and keeps those plays recent at
 * later starts. Ensure looks for a time anchor in the settings: without one it hands over to Seed,
 * which builds the population from a seeded generator and stores the anchor; with one it moves the
 * seeded plays forward by the time gone by. The anchor has to change together with the plays it
 * dates, so both paths write inside a transaction.
 */
#include "localservice/Population.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "localservice/CommaWriter.h"
#include "localservice/FormFields.h"

namespace bix::localservice {
namespace {

// A small generator of our own: the game's Random is shared state of the main thread.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : s_(seed) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The upper bound is left out: Range(0, 3) gives 0, 1 or 2. An empty range returns a without
    // using up a draw.
    int Range(int a, int b) {
        return b <= a ? a : a + static_cast<int>(Next() % static_cast<uint64_t>(b - a));
    }
    // Keeps the top 53 bits and divides by 2^53, which a double holds exactly, so the result is at
    // least 0 and below 1.
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

private:
    uint64_t s_;
};

constexpr std::array<const char*, 40> kNames = {
    "Lucia",   "Mateo",  "Sofia", "Hugo",   "Martina", "Leo",    "Julia", "Daniel", "Paula", "Pablo",
    "Valeria", "Alvaro", "Emma",  "Manuel", "Daniela", "Adrian", "Carla", "Mario",  "Sara",  "Diego",
    "Noa",     "Javier", "Alba",  "Marcos", "Carmen",  "Bruno",  "Irene", "Lucas",  "Vera",  "Marco",
    "Giulia",  "Anna",   "Piotr", "Zofia",  "Jakub",   "Chiara", "Tomas", "Elena",  "Nora",  "Iker"};
// Indexed by a Range(0, 3) draw in Seed; a shorter list would be read past its end.
constexpr std::array<const char*, 3> kGenders = {"Mujer", "Hombre", "Otro"};

// Two names in three get a number from 1 to 99. Players 0, 17, 34 and so on lose the name only
// after its draws are made, so the sequence for later players does not depend on this rule.
std::string SeededName(SplitMix& r, int i) {
    std::string name = kNames[static_cast<size_t>(r.Range(0, static_cast<int>(kNames.size())))];
    if (r.Range(0, 3) > 0) name += std::to_string(r.Range(1, 100));
    if (i % 17 == 0) name = "vacio";  // some players never named themselves
    return name;
}

constexpr const char* kAnchorKey = "population_anchor";
// The keys of the picker lists ("/Globales/criba").
constexpr int kCountries = 60, kProfessions = 53, kStudies = 8;

}  // namespace

SqlStatus Population::Ensure(Database& db, const LocalServiceOptions& options, double now) {
    auto anchor = db.QueryFirst<double>("SELECT value FROM settings WHERE key = ?", {kAnchorKey},
                                        [](const Row& r) { return ParseReal(r.Text(0)).value_or(0); });
    if (!anchor) return anchor.status();
    if (!anchor->has_value()) return Seed(db, options, now);
    double delta = now - **anchor;
    // Also covers a clock that went backwards, where delta is negative: the plays stay put. With
    // an anchor of 1000 and a now of 4600, they move by 3600 seconds.
    if (delta < 60) return SqlStatus::Ok();
    // If the plays moved but the anchor did not, the next start would add the same delta again.
    return db.InTransaction([&]() -> SqlStatus {
        // Plays of players who are not seeded keep their real times.
        if (auto s = db.Execute("UPDATE plays SET played_at = played_at + ? WHERE player IN (SELECT id FROM "
                                "players WHERE seeded = 1)",
                                {delta});
            !s)
            return s;
        return db.Execute("UPDATE settings SET value = ? WHERE key = ?",
                          {CommaWriter::FormatReal(now), kAnchorKey});
    });
}

// All values come from one generator in sequence, so adding, dropping or reordering a draw changes
// everything after it. The game list counts too, since each game uses draws.
SqlStatus Population::Seed(Database& db, const LocalServiceOptions& options, double now) {
    SplitMix r(options.populationSeed);
    return db.InTransaction([&]() -> SqlStatus {
        auto addPlayer = db.Prepare(
            "INSERT INTO players(nombre, edad, pais, sexo, profesion, estudios, zanuis, exp, av0, av1, av2, "
            "av3, "
            "av4, av5, av6, av7, av8, seeded, created_at) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,1,?)");
        if (!addPlayer) return addPlayer.status();
        auto addPlay = db.Prepare(
            "INSERT INTO plays(player, juego, puntos, tiempo, aciertos, errores, rachas, nivel, zanuis, "
            "principales, "
            "secundarias, played_at) VALUES(?,?,?,?,?,?,0,?,?,'','',?)");
        if (!addPlay) return addPlay.status();

        for (int i = 0; i < options.populationSize; ++i) {
            // Days stop at 28, so every month gives a valid date; the text is month/day/year.
            int year = r.Range(1950, 2016), month = r.Range(1, 13), day = r.Range(1, 29);
            std::string edad = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
            // Squaring leans the population towards low experience: a draw of 0.5 gives 5000, not
            // 10000.
            int exp = static_cast<int>(std::pow(r.Unit(), 2.0) * 20000);
            double skill = 0.3 + 0.7 * r.Unit();  // one player's general strength
            // The first players cover every country, profession and studies key in turn, so every value
            // the comparison filter offers has players to average; the others draw theirs.
            std::string name = SeededName(r, i);
            // Drawn even for the first players, who do not use them, so the number of draws stays
            // the same. Countries take players 0 to 59, professions 0 to 105 (twice round) and
            // studies 0 to 47 (six times round); a population under 60 leaves countries out.
            const int pais = r.Range(0, kCountries), sexo = r.Range(0, 3);
            const int profesion = r.Range(0, kProfessions), estudios = r.Range(0, kStudies);
            SqlParams p = {name,
                           edad,
                           std::to_string(i < kCountries ? i : pais),
                           kGenders[static_cast<size_t>(sexo)],
                           std::to_string(i < kProfessions * 2 ? i % kProfessions : profesion),
                           std::to_string(i < kStudies * 6 ? i % kStudies : estudios),
                           r.Range(0, 5000),
                           exp,
                           r.Range(0, 12),
                           r.Range(-1, 12),
                           r.Range(-1, 12),
                           r.Range(-1, 21),  // hair 0-8 or a hat 9-20
                           r.Range(-1, 10),
                           r.Range(-1, 24),                           // every face
                           r.Range(0, 5) == 0 ? r.Range(0, 25) : -1,  // one in five wears a costume
                           -1,
                           r.Range(0, 6),
                           now - Population::kSpanDays * 86400 - r.Range(0, 300) * 86400.0};
            if (auto s = addPlayer->BindAll(p); !s) return s;
            if (auto s = addPlayer->Run(); !s) return s;
            // The statement is reused for the next player, and SQLite refuses new bindings until
            // it is reset.
            if (auto s = addPlayer->Reset(); !s) return s;
            // Read before any play is inserted, because those inserts change the last row id.
            int64_t id = db.lastInsertRowId();

            for (int game : options.games) {
                if (r.Unit() < 0.35) continue;  // not everyone plays every game
                double gameSkill = std::clamp(skill + (r.Unit() - 0.5) * 0.4, 0.05, 1.0);
                int plays = r.Range(1, 13);
                for (int k = 0; k < plays; ++k) {
                    // With gameSkill 0.5 and a middle draw of 0.5, this is 27 hits: level 1 + 27/6
                    // = 5, score 27 * 10 * 5 = 1350, 0 to 9 errors and a time of 100.5 plus 0 to
                    // 19.
                    int aciertos = std::max(0, static_cast<int>(gameSkill * 55 + (r.Unit() - 0.5) * 20));
                    int errores = r.Range(0, 4 + static_cast<int>((1 - gameSkill) * 12));
                    int nivel = 1 + aciertos / 6;
                    double tiempo = 60 + aciertos * 1.5 + r.Range(0, 20);
                    // Falls within the last kSpanDays, while the player's created_at lies at least
                    // that far back, so no seeded play comes before its player.
                    double at = now - r.Unit() * Population::kSpanDays * 86400;
                    SqlParams q = {id,      game,  aciertos * 10.0 * nivel, tiempo, aciertos,
                                   errores, nivel, r.Range(0, 5000),        at};
                    if (auto s = addPlay->BindAll(q); !s) return s;
                    if (auto s = addPlay->Run(); !s) return s;
                    if (auto s = addPlay->Reset(); !s) return s;
                }
            }
        }
        // Its presence is what tells Ensure that the world exists, so it is stored with the rows
        // and not ahead of them.
        return db.Execute("INSERT INTO settings(key, value) VALUES(?, ?)",
                          {kAnchorKey, CommaWriter::FormatReal(now)});
    });
}

}  // namespace bix::localservice
