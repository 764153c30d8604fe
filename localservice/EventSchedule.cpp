/*
 * Turns a fixed table of four slots into event rows, working out from one stored anchor time which
 * event of each slot is current. Bring reads or stores the anchor, finds the current index and
 * calls Create for what is missing, all in one transaction. Create inserts the event, enters
 * seeded players and, when the event is already over, settles them through Stars and PrizeFor,
 * which the request handlers use too. Those handlers run Bring before their own queries, so the
 * schedule moves on without a timer.
 */
#include "localservice/EventSchedule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "localservice/CommaWriter.h"
#include "localservice/FormFields.h"

namespace bix::localservice {
namespace {

constexpr double kHour = 3600, kDay = 86400;

// The slots' lengths and offsets put, at the first seeding, one event 20 minutes from its end.
const EventSchedule::Slot kSlots[] = {
    {1, 3 * kDay, 1.5 * kDay, 0, 50, 5, false, {50, 100, 200, 500}, {10, 20, 40, 80}, 1, {0, 0, 0, 0}},
    {1, 1 * kDay, 23 * kHour + 40 * 60, 1, 20, 3, true, {20, 40, 80, 200}, {5, 10, 20, 40}, -1, {0, 0, 0, 0}},
    {0, 2 * kDay, 0.5 * kDay, 2, 30, 3, false, {25, 50, 100, 250}, {5, 10, 20, 50}, -1, {0, 15, 30, 45}},
    {0, 6 * kHour, 2 * kHour, 3, 10, 2, true, {10, 20, 40, 80}, {2, 4, 8, 16}, -1, {0, 10, 25, 40}},
};
// EventId keeps the slot in the last decimal digit, so ids stay distinct only up to ten slots:
// slot 10 with n 0 would give 20, the id of slot 0 with n 1.
constexpr int kSlotCount = sizeof(kSlots) / sizeof(kSlots[0]);
// Every event time derives from the value under this key; with another key Bring would find no
// anchor and store a new one.
constexpr const char* kAnchorKey = "events_anchor";

// A fixed bit mixer with no state: equal inputs give equal outputs, and the unsigned arithmetic
// wraps by definition.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

const EventSchedule::Slot* EventSchedule::Slots(int& count) {
    count = kSlotCount;
    return kSlots;
}

// Only the top threshold is inclusive. With {0, 15, 30, 45}, 15 hits give one star, 16 give two
// and 45 give four.
int EventSchedule::Stars(int64_t a, const int64_t r[4]) {
    if (a >= r[3]) return 4;
    if (a > r[2]) return 3;
    if (a > r[1]) return 2;
    if (a > r[0]) return 1;
    return 0;
}

EventSchedule::Prize EventSchedule::PrizeFor(int64_t tipo, int64_t result, const int64_t p[4],
                                             const int64_t exp[4], int64_t obj) {
    Prize prize;
    if (tipo == 0) {
        // Three stars in slot 2 add up to 5 + 10 + 20 = 35 exp and 25 + 50 + 100 = 175 zanuis.
        for (int64_t i = 0; i < std::clamp<int64_t>(result, 0, 4); ++i) {
            prize.exp += exp[i];
            prize.zanuis += p[i];
        }
        return prize;
    }
    // Tiers index the arrays from the smallest prize up, so the best positions read element 3.
    int tier = result >= 1 && result <= 5     ? 3
               : result >= 6 && result <= 10  ? 2
               : result >= 11 && result <= 20 ? 1
               : result >= 21 && result <= 50 ? 0
                                              : -1;
    if (tier < 0) return prize;
    prize.exp = exp[tier];
    prize.zanuis = p[tier];
    // A negative obj in the slot table becomes 0 here.
    prize.obj = result == 1 ? std::max<int64_t>(obj, 0) : 0;
    return prize;
}

SqlStatus EventSchedule::Bring(Database& db, const LocalServiceOptions& options, double now) {
    // Create takes a remainder by the number of games, so an empty list must stop here.
    if (options.games.empty()) return SqlStatus::Ok();
    auto stored = db.QueryFirst<double>("SELECT value FROM settings WHERE key = ?", {kAnchorKey},
                                        [](const Row& r) { return ParseReal(r.Text(0)).value_or(0); });
    if (!stored) return stored.status();
    double anchor = stored->value_or(now);
    return db.InTransaction([&]() -> SqlStatus {
        if (!stored->has_value())
            if (auto s = db.Execute("INSERT INTO settings(key, value) VALUES(?, ?)",
                                    {kAnchorKey, CommaWriter::FormatReal(now)});
                !s)
                return s;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const Slot& s = kSlots[slot];
            double start = anchor - s.offset - s.length;  // one whole event before the current one
            // At the first seeding now equals anchor, so slot 0 gives (1.5 + 3) / 3 = 1.5 and
            // current is 1; event 0 has already ended.
            int64_t current = static_cast<int64_t>(std::floor((now - start) / s.length));
            // The one before the current event is kept too, so a new world already has an ended one.
            auto last =
                db.QueryFirst<int64_t>("SELECT MAX(id) FROM events WHERE id % 10 = ?", {slot},
                                       [](const Row& r) { return r.IsNull(0) ? int64_t{-1} : r.Int64(0); });
            if (!last) return last.status();
            // Dividing the last id by 10 gives the next n: id 21 is slot 1, n 1, so from is 2. If
            // current is 9 by then, the loop starts at 8 and events 2 to 7 are not created.
            int64_t from = **last < 0 ? current - 1 : **last / 10;  // id = (n + 1) * 10 + slot
            for (int64_t n = std::max<int64_t>(from, current - 1); n <= current; ++n) {
                // A clock set back before the anchor can make n negative, which would also upset
                // the game index in Create.
                if (n < 0) continue;
                if (auto e = Create(db, options, slot, n, anchor, now); !e) return e;
            }
        }
        return SqlStatus::Ok();
    });
}

SqlStatus EventSchedule::Create(Database& db, const LocalServiceOptions& options, int slot, int64_t n,
                                double anchor, double now) {
    const Slot& s = kSlots[slot];
    int64_t id = EventId(slot, n);
    // Must match the start formula in Bring, or the index chosen there would name a different time
    // span.
    double starts = anchor - s.offset - s.length + static_cast<double>(n) * s.length,
           ends = starts + s.length;
    int game =
        options.games[static_cast<size_t>((s.gameIndex + n) % static_cast<int64_t>(options.games.size()))];
    auto e = db.Execute(
        "INSERT OR IGNORE INTO events(id, tipo, juego, inscripcion, starts_at, ends_at, intentos, acumulado, "
        "p1, p2, p3, p4, exp1, exp2, exp3, exp4, obj, r1, r2, r3, r4) "
        "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {id,          s.tipo,   game,   s.inscripcion, starts, ends,     s.intentos,
         s.acumulado, s.p[0],   s.p[1], s.p[2],        s.p[3], s.exp[0], s.exp[1],
         s.exp[2],    s.exp[3], s.obj,  s.r[0],        s.r[1], s.r[2],   s.r[3]});
    // Zero changes means the insert was ignored, so the seeded players are not entered again.
    if (!e || db.changes() == 0) return e;

    // Seeded players join with a share of the event's final or current score; an ended event is
    // closed for them with its position settled.
    auto seeded = db.Query<int64_t>("SELECT id FROM players WHERE seeded = 1 ORDER BY id", {},
                                    [](const Row& r) { return r.Int64(0); });
    if (!seeded) return seeded.status();
    double progress = std::clamp((now - starts) / s.length, 0.0, 1.0);
    bool ended = ends <= now;
    for (int64_t player : *seeded) {
        // The hash depends only on the seed, event and player; different bit ranges of it decide
        // entry, score and join time.
        uint64_t h = Mix(options.populationSeed ^
                         Mix(static_cast<uint64_t>(id) * 1000003u + static_cast<uint64_t>(player)));
        if (h % 100 >= 35) continue;
        // At most 59 hits, or 118 when the event accumulates.
        int full = static_cast<int>((h >> 8) % 60) + (s.acumulado ? static_cast<int>((h >> 20) % 60) : 0);
        int aciertos = static_cast<int>(full * progress);
        // Join times fall within the first half of the event.
        double joined = starts + static_cast<double>((h >> 32) % 1000) / 1000.0 * s.length * 0.5;
        if (joined > now) continue;
        if (auto x = db.Execute("INSERT INTO event_players(evento, player, aciertos, intentos, activo, "
                                "joined_at, updated_at) "
                                "VALUES(?,?,?,?,?,?,?)",
                                {id, player, aciertos, ended ? 0 : s.intentos - 1, ended ? 0 : 1, joined,
                                 std::min(now, ends)});
            !x)
            return x;
    }
    if (!ended) return SqlStatus::Ok();
    // Settle the seeded players' positions (tournament) or stars (challenge).
    struct Entry {
        int64_t player, aciertos;
    };
    // Same tie-breaking as Result in the event requests, so seeded and live positions agree.
    auto order = db.Query<Entry>(
        "SELECT player, aciertos FROM event_players WHERE evento = ? ORDER BY aciertos DESC, updated_at ASC, "
        "player ASC",
        {id}, [](const Row& r) {
            return Entry{r.Int64(0), r.Int64(1)};
        });
    if (!order) return order.status();
    const int64_t r[4] = {s.r[0], s.r[1], s.r[2], s.r[3]}, p[4] = {s.p[0], s.p[1], s.p[2], s.p[3]},
                  exp[4] = {s.exp[0], s.exp[1], s.exp[2], s.exp[3]};
    for (size_t i = 0; i < order->size(); ++i) {
        int64_t result = s.tipo == 1 ? static_cast<int64_t>(i) + 1 : Stars((*order)[i].aciertos, r);
        Prize prize = PrizeFor(s.tipo, result, p, exp, s.obj);
        if (auto x = db.Execute("UPDATE event_players SET pos = ?, exp = ?, zanuis = ? WHERE evento = ? AND "
                                "player = ?",
                                {result, prize.exp, prize.zanuis, id, (*order)[i].player});
            !x)
            return x;
    }
    return SqlStatus::Ok();
}

}  // namespace bix::localservice
