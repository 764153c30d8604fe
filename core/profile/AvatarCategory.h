#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/AvatarItem.h"

namespace bix {

class Bix;

// The wardrobe's nine categories, numbered as the look's slots (AvatarLook::Slot) and as the data
// service's "tipo": each has a category word (the wardrobe's and its tiles'), a product word (purchases
// and grants) and the prefix of its owned-item id on the game backend.
namespace AvatarCategory {

enum Code : int { kBody, kPatch1, kPatch2, kHair, kClothing, kFace, kCostume, kAccessory, kIsland, kCount };

// "COLOR_CUERPO" ... "ISLA"; hair entries from 9 are hats: "HAT".
std::string_view Word(int code, int idx = 0);
std::string_view Product(int code);  // "Color_cuerpo" ... "Isla"; "" outside 0..8
std::string_view ItemPrefix(int code);
std::string IslandArt(
    int idx);  // the drawing of island idx             // "colorC_" ...; "" for clothing and accessories
std::optional<int> OfWord(std::string_view word);  // "PELO" and "HAT" both give 3
std::optional<int> OfProduct(std::string_view product);

int* Slot(Bix& bix, int code);  // the profile's look slot; null outside 0..8
std::vector<AvatarItem>* Stock(Bix& bix, int code);

// Wearing an item: its slot takes idx; hair, hats, faces and clothing also take the costume off.
void Wear(Bix& bix, int code, int idx);

}  // namespace AvatarCategory
}  // namespace bix
