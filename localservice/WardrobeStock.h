#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// One entry of a wardrobe stock list (resources/data/stock/<list>.json), as the game shows it and
// the service sells it.
struct StockEntry {
    int price = 0;  // tier 1..6; -100 promo code only; other values of 0 or less free; above 6 zanuis
    bool isNew = false;
    bool isAvailable = false;
    std::string order;
};

namespace WardrobeStock {
// The entries in file order; an entry that does not read keeps its place, hidden (its position is
// the item's identity).
std::vector<StockEntry> Parse(std::string_view json, const std::string& origin);
std::vector<StockEntry> Load(const std::string& list);  // "pelo", "isla", ...
}  // namespace WardrobeStock

// The zanuis of each price tier (resources/data/wardrobe.json).
struct WardrobePrices {
    static constexpr int kTiers = 6;
    static constexpr int kPromoOnly = -100;
    std::array<int, kTiers> tier{500, 1000, 2000, 3500, 8000, 12000};

    // Tiers 1 to 6 give their price; any other value is the price itself (0 or below: free).
    int Zanuis(int price) const;
    // A file without a readable tier keeps that tier's default.
    static WardrobePrices Parse(std::string_view json);
    static const WardrobePrices& Stock();  // the file, read once
};

// The nine stock lists by category code (body colour, patch 1, patch 2, hair and hats, clothing,
// face, costume, accessory, island) as the service sells them. The patch lists are the body list with
// their first entry at tier 3, as the game builds them.
class WardrobeCatalogue {
public:
    static constexpr int kCategories = 9;
    using Lists = std::array<std::vector<StockEntry>, kCategories>;

    enum class Sale {
        Priced,      // sold for `zanuis`
        Free,        // given to everyone
        CodeOnly,    // only a promo code gives it
        NotOffered,  // not available in the wardrobe
        Unknown,     // no such category or entry
    };
    struct Offer {
        Sale sale = Sale::Unknown;
        int zanuis = 0;
    };

    WardrobeCatalogue(Lists lists, WardrobePrices prices);
    static const WardrobeCatalogue& Stock();  // the stock files, read once
    static Lists LoadLists();
    static Lists WithPatches(Lists lists);  // fills the two patch lists from the body list

    Offer Find(int tipo, int objeto) const;
    const Lists& lists() const { return lists_; }
    const WardrobePrices& prices() const { return prices_; }

private:
    Lists lists_;
    WardrobePrices prices_;
};

}  // namespace bix
