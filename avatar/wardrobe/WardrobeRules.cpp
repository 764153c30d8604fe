/*
 * Works out the wardrobe's tiles, their order, tags, try-on look, experience and price text from
 * plain values, without touching the scene or the profile. Sort relies on the `name` key that
 * Tiles writes, so Tiles has to run first.
 */
#include "avatar/wardrobe/WardrobeRules.h"

#include <algorithm>
#include <cstdio>

#include "avatar/shield/ShopRules.h"
#include "core/profile/AvatarCategory.h"

namespace bix::WardrobeRules {

std::vector<Tile> Tiles(const std::vector<AvatarItem>& list, int code, const WardrobePrices& prices) {
    std::vector<Tile> out;
    const bool colour =
        code == AvatarCategory::kBody || code == AvatarCategory::kPatch1 || code == AvatarCategory::kPatch2;
    for (size_t i = 0; i < list.size(); ++i) {
        const AvatarItem& item = list[i];
        // An entry that is not on offer still gets a tile when the player owns it.
        if (!item.isAvailable && !item.owned) continue;
        Tile t;
        // The number is the place in the full list, so skipped entries leave gaps: without entry 1
        // the tiles are 0, 2, 3.
        t.idx = static_cast<int>(i);
        t.code = code;
        t.price = prices.Zanuis(item.price);
        t.owned = item.owned || (t.price <= 0 && t.price != WardrobePrices::kPromoOnly);
        t.isNew = item.isNew;
        if (item.isNew) {
            t.name = "0";
        } else if (colour) {
            char digits[16];
            // Padding makes text order match number order: 500 becomes 000000500 and sorts before
            // 000001500. The "0" of new entries is a prefix of such keys and so comes first.
            std::snprintf(digits, sizeof digits, "%09d", std::max(0, t.price));
            t.name = digits;
        } else {
            t.name = item.order;
        }
        out.push_back(std::move(t));
    }
    return out;
}

void Sort(std::vector<Tile>& tiles) {
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const Tile& a, const Tile& b) { return a.name < b.name; });
}

Tag TagOf(const Tile& tile, int balance) {
    // Ownership wins over any price. A price equal to the balance still counts as affordable.
    if (tile.owned) return Tag::Owned;
    if (tile.price == WardrobePrices::kPromoOnly) return Tag::Code;
    return tile.price > balance ? Tag::TooDear : Tag::Affordable;
}

AvatarLook TryOn(AvatarLook look, int code, int idx) {
    switch (code) {
        case AvatarCategory::kHair:
            look.av_hair = idx;
            // -1 takes the costume off when hair or a face is tried on; trying a costume leaves
            // those two slots as they are.
            look.av_costume = -1;
            break;
        case AvatarCategory::kFace:
            look.av_head = idx;
            look.av_costume = -1;
            break;
        case AvatarCategory::kClothing:
            look.av_costume = -1;  // clothing is not drawn
            break;
        case AvatarCategory::kCostume:
            look.av_costume = idx;
            break;
        case AvatarCategory::kBody:
            look.av_body = idx;
            break;
        case AvatarCategory::kPatch1:
            look.av_patch1 = idx;
            break;
        case AvatarCategory::kPatch2:
            look.av_patch2 = idx;
            break;
        case AvatarCategory::kIsland:
            look.av_island = idx;
            break;
        default:
            break;
    }
    return look;
}

int ExpForPrice(int zanuis) {
    // Each limit belongs to the next step: 499 gives 1, 500 gives 2.
    if (zanuis < 500) return 1;
    if (zanuis < 1000) return 2;
    if (zanuis < 2000) return 4;
    if (zanuis < 3500) return 5;
    if (zanuis < 8000) return 10;
    if (zanuis < 12000) return 15;
    return 20;
}

std::string PriceText(int zanuis, std::string_view language) {
    return ShopRules::PriceLabel(zanuis, language, false);
}

}  // namespace bix::WardrobeRules
