#pragma once
#include <string>
#include <vector>

namespace bix {

// One wardrobe entry of the profile's stock lists.
struct AvatarItem {
    int price = 0;  // tier 1..6; -100 promo code only; other values of 0 or less are free
    bool isNew = false;
    int idx = 0;  // position in its list, numbered at start-up
    bool owned = false;
    bool isAvailable = false;  // offered in the shop
    std::string order;         // sort key

    AvatarItem() = default;
    AvatarItem(int price_, bool isNew_, int idx_, bool isAvailable_)
        : price(price_), isNew(isNew_), idx(idx_), isAvailable(isAvailable_) {}

    static constexpr int kPromoOnly = -100;
    bool isPromoOnly() const { return price == kPromoOnly; }
    bool isFree() const { return price <= 0 && price != kPromoOnly; }
};

// The stock lists as data: resources/data/stock/<list>.json.
class AvatarStock {
public:
    static std::vector<AvatarItem> Load(const std::string& list);  // "pelo", "isla", ...
    static std::vector<AvatarItem> Parse(const std::string& json, const std::string& origin);
};

}  // namespace bix
