/*
 * Reads the wardrobe's stock lists and price tiers from JSON resources and decides on what terms
 * an item can be had. LoadLists loads one list per category that has a file, then WithPatches
 * derives the two patch lists from the body list. Find looks an item up by category and position
 * and turns its price code into zanuis through WardrobePrices. Unreadable input falls back to
 * empty lists or default prices instead of stopping the program.
 */
#include "localservice/WardrobeStock.h"

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

std::vector<StockEntry> WardrobeStock::Parse(std::string_view json, const std::string& origin) {
    std::vector<StockEntry> out;
    // With exceptions turned off, broken JSON gives a discarded value, which is no array and so
    // ends in the same error and empty list.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        LogError(origin + ": la lista de vestuario no es una lista");
        return out;
    }
    for (const auto& j : doc) {
        try {
            StockEntry e;
            // A missing key keeps the default, but a value of the wrong type, or an entry that is
            // no object, throws into the catch below.
            e.price = j.value("price", e.price);
            e.isNew = j.value("isNew", e.isNew);
            e.isAvailable = j.value("isAvailable", e.isAvailable);
            e.order = j.value("order", e.order);
            out.push_back(std::move(e));
        } catch (const std::exception& e) {
            LogError(origin + ": artículo inválido: " + e.what());
            // The default entry is unavailable, so Find reports it as NotOffered. Skipping it
            // would shift the position of every later item.
            out.push_back(StockEntry{});
        }
    }
    return out;
}

std::vector<StockEntry> WardrobeStock::Load(const std::string& list) {
    const std::string path = "data/stock/" + list + ".json";
    auto text = AtomicFile::Read(Paths::Resource(path));
    if (!text) {
        LogError("no se pudo leer la lista de vestuario " + path);
        return {};
    }
    return Parse(*text, path);
}

int WardrobePrices::Zanuis(int price) const {
    // Tiers count from 1 and the array from 0: with the default prices, 3 reads tier[2] and gives
    // 2000, while 250 is returned as it is.
    if (price >= 1 && price <= kTiers) return tier[static_cast<size_t>(price - 1)];
    return price;
}

WardrobePrices WardrobePrices::Parse(std::string_view json) {
    WardrobePrices p;
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    // The key is checked first because operator[] on a const object must not be used with a
    // missing key.
    if (!doc.is_object() || !doc.contains("tiers") || !doc["tiers"].is_array()) return p;
    const auto& tiers = doc["tiers"];
    for (size_t i = 0; i < tiers.size() && i < p.tier.size(); ++i)
        if (tiers[i].is_number_integer() && tiers[i].get<long long>() > 0 &&
            tiers[i].get<long long>() < 1000000000)
            p.tier[i] = tiers[i].get<int>();
    return p;
}

const WardrobePrices& WardrobePrices::Stock() {
    static const WardrobePrices prices = [] {
        auto text = AtomicFile::Read(Paths::Resource("data/wardrobe.json"));
        if (!text) {
            LogError("no se pudo leer data/wardrobe.json: precios por defecto");
            return WardrobePrices{};
        }
        return Parse(*text);
    }();
    return prices;
}

WardrobeCatalogue::WardrobeCatalogue(Lists lists, WardrobePrices prices)
    : lists_(std::move(lists)), prices_(prices) {}

WardrobeCatalogue::Lists WardrobeCatalogue::WithPatches(Lists lists) {
    for (size_t patch : {size_t{1}, size_t{2}}) {
        // The body list must already be loaded at this point. Emptying order in the copies leaves
        // the body list's own values as they were.
        lists[patch] = lists[0];
        for (StockEntry& e : lists[patch]) e.order.clear();
        if (!lists[patch].empty()) lists[patch][0].price = 3;
    }
    return lists;
}

WardrobeCatalogue::Lists WardrobeCatalogue::LoadLists() {
    Lists lists;
    // The position in this table is the category code. The two null entries are the patch lists,
    // which have no file.
    static const char* const kFiles[kCategories] = {"color_cuerpo", nullptr,   nullptr,     "pelo", "ropa",
                                                    "cabeza",       "disfraz", "accesorio", "isla"};
    for (size_t i = 0; i < lists.size(); ++i)
        if (kFiles[i]) lists[i] = WardrobeStock::Load(kFiles[i]);
    return WithPatches(std::move(lists));
}

const WardrobeCatalogue& WardrobeCatalogue::Stock() {
    static const WardrobeCatalogue catalogue(LoadLists(), WardrobePrices::Stock());
    return catalogue;
}

WardrobeCatalogue::Offer WardrobeCatalogue::Find(int tipo, int objeto) const {
    if (tipo < 0 || tipo >= kCategories || objeto < 0) return {};
    const auto& list = lists_[static_cast<size_t>(tipo)];
    if (static_cast<size_t>(objeto) >= list.size()) return {};
    const StockEntry& e = list[static_cast<size_t>(objeto)];
    // Tested before availability and price: a promo item is CodeOnly even when marked unavailable,
    // and its negative price would otherwise make it Free.
    if (e.price == WardrobePrices::kPromoOnly) return {Sale::CodeOnly, 0};
    if (!e.isAvailable) return {Sale::NotOffered, 0};
    const int zanuis = prices_.Zanuis(e.price);
    if (zanuis <= 0) return {Sale::Free, 0};
    return {Sale::Priced, zanuis};
}

}  // namespace bix
