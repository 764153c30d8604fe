/*
 * Works out price texts, rewards, pack numbers and the tutorial's deal from plain numbers, keeping
 * no state between calls.
 */
#include "avatar/shield/ShopRules.h"

#include <cmath>

#include "platform/text/Localization.h"

namespace bix::ShopRules {

std::string PriceLabel(int price, std::string_view language, bool showFree) {
    if (price == 0 && showFree) return language == "English" ? "FREE" : "GRATIS";
    const char sep = language == "English" ? ',' : '.';
    std::string digits = std::to_string(price < 0 ? -price : price), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when the digits still to come are a multiple of three: 1500 gets one
        // at i = 1, as 4 - 1 = 3, giving 1.500. The i > 0 test keeps 150 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return price < 0 ? "-" + out : out;
}

int ExpForShield(float seconds) {
    // The tests are upper bounds and must stay in ascending order: 10800 s fails the first two and
    // gets 3.
    if (seconds <= 3600) return 1;
    if (seconds <= 7200) return 2;
    if (seconds <= 21600) return 3;
    if (seconds <= 86400) return 5;
    if (seconds <= 172800) return 10;
    if (seconds <= 259200) return 13;
    return 15;
}

int BurstFor(float seconds) {
    switch (static_cast<long>(std::lround(seconds))) {
        case 3600:
            return 4;
        case 7200:
            return 8;
        case 21600:
            return 16;
        case 86400:
            return 24;
        case 172800:
            return 48;
        case 259200:
            return 72;
        default:
            return 0;
    }
}

const char* HoursTerm(int hours) {
    const std::string_view form = Localization::PluralForm("Polski", hours);
    if (form == "one") return "Tienda/hora";
    if (form == "few") return "Tienda/horas_2a4";
    return "Tienda/horas";
}

int PackFor(int hours) {
    return hours >= 72 ? 2 : hours >= 48 ? 1 : 0;
}

int TutorialDeal(const std::vector<int>& prices, int balance) {
    int best = -1;
    // The strict comparison keeps the first of equal prices: for 300, 100, 100 the result is 1
    // with a balance of 100 and -1 with 99.
    for (size_t i = 0; i < prices.size(); ++i)
        if (best < 0 || prices[i] < prices[static_cast<size_t>(best)]) best = static_cast<int>(i);
    return best >= 0 && prices[static_cast<size_t>(best)] <= balance ? best : -1;
}

}  // namespace bix::ShopRules
