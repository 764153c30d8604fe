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

    static SqlStatus Bring(Database& db, const LocalServiceOptions& options, double now);
    static int64_t EventId(int slot, int64_t n) { return (n + 1) * 10 + slot; }
    static const Slot* Slots(int& count);

private:
    static SqlStatus Create(Database& db, const LocalServiceOptions& options, int slot, int64_t n,
                            double anchor, double now);
};

}  // namespace bix::localservice
