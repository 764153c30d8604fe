/*
 * Draws the prize for a bean from fixed odds tables and the stock lists. DrawBeanPrize first rolls
 * for zanuis, then tries random categories through FindItem, and falls back to the zanuis prize
 * when its tries run out. All rolls go through one PrizeDice passed by reference, so adding,
 * removing or reordering a roll changes what a given seed yields.
 */
#include "localservice/BeanPrizes.h"

#include <array>

namespace bix::localservice {

// A zero state would stay zero through the shifts and xors, so a zero seed is replaced by a fixed
// constant.
PrizeDice::PrizeDice(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

int PrizeDice::Below(int n) {
    // Returns without advancing the state, so an empty range uses up no roll.
    if (n <= 0) return 0;
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    const uint64_t x = s_ * 0x2545F4914F6CDD1Dull;
    // The low 11 bits are dropped before the remainder is taken.
    return static_cast<int>((x >> 11) % static_cast<uint64_t>(n));
}

int BeanRules::TierFromRoll(int r) {
    if (r < 60) return 0;
    if (r < 90) return 1;
    return 2;
}

double BeanRules::GrowthSeconds(int tier) {
    // Tier 2 gives 3 * 10800 = 32400 seconds, which is nine hours.
    return tier >= 0 && tier < kTiers ? (tier + 1) * kGrowthStep : 0;
}

BeanRules::Odds BeanRules::PrizeOdds(int tier) {
    switch (tier) {
        case 0:
            // 60 of the 70 rolls pay 50 zanuis; the other 10 go on to look for an item.
            return {70, 60, 50};
        case 1:
            return {65, 50, 100};
        case 2:
            return {65, 40, 300};
        default:
            return {0, 0, 0};
    }
}

int BeanRules::CategoryCode(int draw) {
    // Code 4 is left out, so draw 4 gives code 5 and draw 5 gives code 6.
    static constexpr std::array<int, 6> kCodes = {0, 1, 2, 3, 5, 6};
    return draw >= 0 && draw < 6 ? kCodes[static_cast<size_t>(draw)] : -1;
}

int BeanRules::ItemTier(int draw, int tier) {
    // The -10 equals no price FindItem accepts, since it requires a price above zero.
    if (tier < 0 || tier >= kTiers || draw < 0 || draw >= 6) return -10;
    if (draw <= 2) return tier + 1;  // colours: 1, 2, 3
    if (draw <= 4) return tier + 2;  // hair and hats, faces: 2, 3, 4
    return tier == 2 ? 5 : -10;      // costumes only from a gold bean
}

int BeanRules::OwnedPayout(int price) {
    static constexpr std::array<int, 6> kPay = {500, 1000, 2000, 3500, 8000, 12000};
    return price >= 1 && price <= 6 ? kPay[static_cast<size_t>(price - 1)] : 0;
}

std::string BeanPrize::Text() const {
    switch (kind) {
        case Kind::Zanuis:
            return "zanuis," + std::to_string(zanuis);
        case Kind::Item:
            return "item," + std::to_string(tipo) + "," + std::to_string(idx);
        case Kind::Paid:
            return "pagado," + std::to_string(tipo) + "," + std::to_string(idx) + "," +
                   std::to_string(zanuis);
        case Kind::None:
            break;
    }
    return {};
}

namespace {

// Up to as many picks as the list has entries, repeats allowed: the first free-to-win entry of the
// tier is the prize, the first owned priced entry pays its value.
std::optional<BeanPrize> FindItem(int tipo, int tier, const std::vector<StockEntry>& list,
                                  const std::function<bool(int, int)>& owned, PrizeDice& dice) {
    // An empty list gives no picks and so no prize. Because picks can repeat, a matching entry may
    // be missed; the caller makes up for that by drawing again.
    const int n = static_cast<int>(list.size());
    for (int pick = 0; pick < n; ++pick) {
        const int i = dice.Below(n);
        const StockEntry& e = list[static_cast<size_t>(i)];
        // Ownership is tested first, so an owned entry pays out or is passed over, and is not
        // handed out again as an item.
        if (owned(tipo, i)) {
            if (int pay = BeanRules::OwnedPayout(e.price); pay > 0)
                return BeanPrize{BeanPrize::Kind::Paid, pay, tipo, i};
            continue;
        }
        if (e.isAvailable && e.price == tier && e.price > 0)
            return BeanPrize{BeanPrize::Kind::Item, 0, tipo, i};
    }
    return std::nullopt;
}

}  // namespace

BeanPrize DrawBeanPrize(int tier, const Stocks& stocks, const std::function<bool(int, int)>& owned,
                        PrizeDice& dice) {
    const BeanRules::Odds odds = BeanRules::PrizeOdds(tier);
    // An unknown tier yields a prize of kind None, whose text is empty.
    if (odds.range == 0) return {};
    for (int whole = 0; whole < BeanRules::kRedraws; ++whole) {
        // Rolled again on each redraw, so a long search for an item can still end in zanuis.
        if (dice.Below(odds.range) < odds.zanuisBelow) return {BeanPrize::Kind::Zanuis, odds.zanuis};
        for (int d = 0; d < BeanRules::kItemDraws; ++d) {
            const int draw = dice.Below(6);
            const int tipo = BeanRules::CategoryCode(draw);
            // The draw is 0 to 5, so tipo is a real code and not -1; the lists must therefore
            // reach index 6.
            if (auto p = FindItem(tipo, BeanRules::ItemTier(draw, tier), stocks[static_cast<size_t>(tipo)],
                                  owned, dice))
                return *p;
        }
    }
    return {BeanPrize::Kind::Zanuis, odds.zanuis};  // nothing left to win: never a bean without a prize
}

}  // namespace bix::localservice
