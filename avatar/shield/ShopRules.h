#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// The shield shop's numbers, apart from any drawing.
namespace ShopRules {

// "1.500" ("1,500" in English); "GRATIS" or "FREE" for 0 when free may show (the deal buttons).
std::string PriceLabel(int price, std::string_view language, bool showFree);
// Experience for shield seconds: up to 1 h 1, 2 h 2, 6 h 3, 24 h 5, 48 h 10, 72 h 13, more 15.
int ExpForShield(float seconds);
// Hearts thrown into the top bar for a purchase: 4, 8, 16, 24, 48 or 72; 0 for any other length.
int BurstFor(float seconds);
// The unit after a number of hours: "Tienda/hora" for 1, "Tienda/horas_2a4" for 2-4, 22-24, 32-34...
// (Polish says "godziny" there and "godzin" from 5), "Tienda/horas" otherwise.
const char* HoursTerm(int hours);
// The shield pack drawn for a deal: 0 (pack_24) below 48 hours, 1 (pack_48) below 72, 2 (pack_72) from 72.
int PackFor(int hours);
// The deal the tutorial's shop step buys, by the deals' prices in page order: the cheapest, the first
// of equal ones, which leaves the most of the tutorial's zanuis; -1 when the balance covers none (or
// there are no deals), and the step goes on without a shield.
int TutorialDeal(const std::vector<int>& prices, int balance);

}  // namespace ShopRules
}  // namespace bix
