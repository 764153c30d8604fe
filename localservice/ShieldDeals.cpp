/*
 * Reads the shield deals from a JSON resource into a list and matches a requested length and price
 * against it.
 */
#include "localservice/ShieldDeals.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

std::vector<ShieldDeal> ShieldDeal::Parse(std::string_view json) {
    std::vector<ShieldDeal> out;
    // With exceptions off, malformed JSON becomes a discarded value, which fails the object test
    // below and gives an empty list.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("deals") || !doc["deals"].is_array()) return out;
    for (const auto& d : doc["deals"]) {
        if (!d.is_object() || !d.contains("hours") || !d.contains("price")) continue;
        if (!d["hours"].is_number_integer() || !d["price"].is_number_integer()) continue;
        const int hours = d["hours"].get<int>(), price = d["price"].get<int>();
        // Accepts one hour up to 8760 (a year of 365 days); a price of 0 passes.
        if (hours > 0 && hours <= 24 * 365 && price >= 0) out.push_back({hours, price});
    }
    return out;
}

std::vector<ShieldDeal> ShieldDeal::Load() {
    auto text = AtomicFile::Read(Paths::Resource("data/shop.json"));
    if (!text) {
        LogError("no se pudo leer la tienda data/shop.json");
        return {};
    }
    return Parse(*text);
}

// Half a second of tolerance absorbs fractions: 7199.6 seconds matches a 2-hour deal (7200), but
// the price must match exactly.
std::optional<ShieldDeal> ShieldDeal::Find(const std::vector<ShieldDeal>& deals, double seconds, int price) {
    for (const ShieldDeal& d : deals)
        if (std::fabs(d.hours * 3600.0 - seconds) < 0.5 && d.price == price) return d;
    return std::nullopt;
}

}  // namespace bix
