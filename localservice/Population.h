#pragma once
#include <cstdint>

#include "localservice/LocalServiceOptions.h"
#include "platform/sql/Database.h"

namespace bix::localservice {

// The other players of the world: a few hundred seeded accounts with looks, profiles and plays spread
// over the last weeks, so rankings, ranks and averages have something to stand against. The same seed
// always gives the same players and plays.
class Population {
public:
    // Seeds once per database (remembered in settings), then on every later open slides the seeded
    // plays forward by the time that passed, so "this week" keeps having players.
    static SqlStatus Ensure(Database& db, const LocalServiceOptions& options, double now);

    // Seeded plays cover the last 21 weeks: the evolution charts look 20 weeks back.
    static constexpr double kSpanDays = 147;

private:
    static SqlStatus Seed(Database& db, const LocalServiceOptions& options, double now);
};

}  // namespace bix::localservice
