#pragma once
#include <string>
#include <vector>

#include "core/profile/AvatarItem.h"
#include "core/profile/AvatarLook.h"
#include "localservice/WardrobeStock.h"

namespace bix {

// The wardrobe's numbers and choices, apart from any drawing: which entries get a tile, at what price,
// in what order, how the tile's tag reads, what a try-on puts on the rig and what a purchase earns.
namespace WardrobeRules {

struct Tile {
    int idx = 0;    // the entry's number in its list
    int code = 0;   // AvatarCategory
    int price = 0;  // zanuis; -100 code only
    bool owned = false;
    bool isNew = false;
    std::string name;  // the grid's sort key
};

// One tile per entry that is offered or owned, in list order. A free entry (0 or below, not -100) is
// owned by everyone.
std::vector<Tile> Tiles(const std::vector<AvatarItem>& list, int code, const WardrobePrices& prices);
// The grid's order: new entries first, colours by price, the others by their `order`; ties keep the
// list's order.
void Sort(std::vector<Tile>& tiles);

enum class Tag { Owned, Code, Affordable, TooDear };
Tag TagOf(const Tile& tile, int balance);

// The look the try-on rig shows for entry idx of a category over the look it wears.
AvatarLook TryOn(AvatarLook look, int code, int idx);

// Experience for a purchase: below 500 zanuis 1, then 2, 4, 5, 10, 15 and 20 from 12000.
int ExpForPrice(int zanuis);

// "1.500" ("1,500" in English).
std::string PriceText(int zanuis, std::string_view language);

}  // namespace WardrobeRules
}  // namespace bix
