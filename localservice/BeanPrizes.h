#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "localservice/WardrobeStock.h"

namespace bix::localservice {

using Stocks = WardrobeCatalogue::Lists;  // the stock lists by category code

// The service's own dice for beans and prizes (xorshift64*): seeded, it draws the same on every
// platform, so a scenario can ask for a bean of each tier.
class PrizeDice {
public:
    explicit PrizeDice(uint64_t seed);
    int Below(int n);  // [0, n); 0 when n <= 0

private:
    uint64_t s_;
};

// What a bean is worth: its tier, how long it grows and the prize it opens into.
struct BeanRules {
    static constexpr double kGrowthStep = 10800;  // a bean of tier t ripens in (t + 1) steps
    static constexpr int kTiers = 3;              // 0 bronze, 1 silver, 2 gold

    // The roulette: r drawn from 0..99 gives bronze below 60, silver below 90, gold otherwise.
    static int TierFromRoll(int r);
    static double GrowthSeconds(int tier);  // 0 for a tier that is not one

    struct Odds {
        int range;        // r drawn from 0..range-1
        int zanuisBelow;  // a zanuis prize when r < zanuisBelow
        int zanuis;       // that prize
    };
    static Odds PrizeOdds(int tier);  // range 0 for a tier that is not one
    // The item kinds by category draw 0..5: the AvatarCategory code and the price tier sought for a
    // bean of `tier` (-10: no entry has it, so the draw can only pay an owned entry).
    static int CategoryCode(int draw);
    static int ItemTier(int draw, int tier);
    // An owned entry drawn on the way pays its own tier: 1..6 → 500, 1000, 2000, 3500, 8000, 12000.
    // Free and code-only entries pay nothing and are passed over.
    static int OwnedPayout(int price);

    static constexpr int kItemDraws = 500;  // category draws before the whole prize is drawn again
    static constexpr int kRedraws = 50;     // whole draws before the tier's zanuis prize is given
};

struct BeanPrize {
    enum class Kind { None, Zanuis, Item, Paid };  // Paid: an owned item, paid in zanuis
    Kind kind = Kind::None;
    int zanuis = 0;
    int tipo = -1;  // AvatarCategory code for Item and Paid
    int idx = -1;   // the entry's position in its list

    // The reply text: "zanuis,N", "item,TIPO,IDX" or "pagado,TIPO,IDX,N".
    std::string Text() const;
};

// The prize of a ripe bean of `tier`, drawn as the pot's pop-up has always drawn it, here on the
// service so the client cannot choose it. `owned(tipo, idx)` says what the player has.
BeanPrize DrawBeanPrize(int tier, const Stocks& stocks, const std::function<bool(int, int)>& owned,
                        PrizeDice& dice);

}  // namespace bix::localservice
