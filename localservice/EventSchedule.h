#pragma once
#include <cstdint>

#include "localservice/LocalServiceOptions.h"
#include "platform/sql/Database.h"

namespace bix::localservice {

// Tournaments and challenges run on fixed slots, each a chain of back-to-back events of one length.
// Whenever the world is read, every slot gets the events up to the current one, so there is always
// something running, something about to end and something that ended with its prizes; the seeded
// players take part in each new event with deterministic scores.
class EventSchedule {
public:
    struct Slot {
        int tipo;  // 1 tournament, 0 challenge
        double length;
        double offset;  // where the chain starts, relative to the first seeding
        int gameIndex;  // into options.games
        int inscripcion, intentos;
        bool acumulado;
        int p[4], exp[4];
        int obj;
        int r[4];
    };

    // The one rule of a challenge's stars, shared with the game: with the thresholds r1 (0) < r2 < r3 <
    // r4, reaching r4 is four stars, more than r3 three, more than r2 two, more than r1 one.
    static int Stars(int64_t aciertos, const int64_t r[4]);
    // What a settled result pays: a tournament the one tier of its position (1-5 the top tier, with
    // the object for the winner; 6-10, 11-20, 21-50 the lower ones; nothing past 50), a challenge every
    // tier up to its stars.
    struct Prize {
        int64_t exp = 0, zanuis = 0, obj = 0;
    };
    static Prize PrizeFor(int64_t tipo, int64_t result, const int64_t p[4], const int64_t exp[4],
                          int64_t obj);

    static SqlStatus Bring(Database& db, const LocalServiceOptions& options, double now);
    static int64_t EventId(int slot, int64_t n) { return (n + 1) * 10 + slot; }
    static const Slot* Slots(int& count);

private:
    static SqlStatus Create(Database& db, const LocalServiceOptions& options, int slot, int64_t n,
                            double anchor, double now);
};

}  // namespace bix::localservice
