/*
 * Maps a category code to its words, its id prefix, and the profile fields for its worn item and
 * its stock. The name table and both pointer arrays are indexed by the same code, so their order
 * must follow the Code enum. Codes outside the enum give empty text or null, and Wear builds on
 * that to ignore them.
 */
#include "core/profile/AvatarCategory.h"

#include <array>

#include "core/profile/AvatarLook.h"
#include "core/profile/Bix.h"

namespace bix::AvatarCategory {

namespace {
struct Names {
    std::string_view word, product, prefix;
};
// A new category needs a row here at its enum position, plus an entry in Slot and in Stock.
constexpr std::array<Names, kCount> kNames{{
    {"COLOR_CUERPO", "Color_cuerpo", "colorC_"},
    {"COLOR_MANCHA1", "Color_mancha1", "colorMI_"},
    {"COLOR_MANCHA2", "Color_mancha2", "colorMD_"},
    {"PELO", "Pelo", "cabeza_"},
    {"ROPA", "Ropa", ""},
    {"CABEZA", "Cabeza", "cara_"},
    {"DISFRAZ", "Disfraz", "disfraz_"},
    {"ACCESORIO", "Item", ""},
    {"ISLA", "Isla", "isla_"},
}};
bool Known(int code) {
    return code >= 0 && code < kCount;
}
}  // namespace

std::string_view Word(int code, int idx) {
    if (!Known(code)) return {};
    // Hair and hats share one slot, split by index: Word(kHair, 8) gives "PELO" and Word(kHair, 9)
    // gives "HAT".
    if (code == kHair && idx >= AvatarLook::kHairDrawings) return "HAT";
    return kNames[static_cast<size_t>(code)].word;
}

std::string_view Product(int code) {
    return Known(code) ? kNames[static_cast<size_t>(code)].product : std::string_view{};
}

std::string IslandArt(int idx) {
    return "Avatar/Islas/isla_" + std::to_string(idx) + ".svg";
}

std::string_view ItemPrefix(int code) {
    return Known(code) ? kNames[static_cast<size_t>(code)].prefix : std::string_view{};
}

std::optional<int> OfWord(std::string_view word) {
    // "HAT" has no row in the table, so the loop would not find it.
    if (word == "HAT") return kHair;
    for (int c = 0; c < kCount; ++c)
        if (kNames[static_cast<size_t>(c)].word == word) return c;
    return std::nullopt;
}

std::optional<int> OfProduct(std::string_view product) {
    for (int c = 0; c < kCount; ++c)
        if (kNames[static_cast<size_t>(c)].product == product) return c;
    return std::nullopt;
}

int* Slot(Bix& b, int code) {
    // The array is built before the code is checked, which is harmless because it is only indexed
    // once Known has passed.
    int* slots[kCount] = {&b.av_color_cuerpo, &b.av_color_mancha1, &b.av_color_mancha2,
                          &b.av_pelo,         &b.av_ropa,          &b.av_cabeza,
                          &b.av_disfraz,      &b.av_accesorio,     &b.av_isla};
    return Known(code) ? slots[code] : nullptr;
}

std::vector<AvatarItem>* Stock(Bix& b, int code) {
    std::vector<AvatarItem>* lists[kCount] = {
        &b.stock_color_cuerpo, &b.stock_color_mancha1, &b.stock_color_mancha2, &b.stock_pelo, &b.stock_ropa,
        &b.stock_cabeza,       &b.stock_disfraz,       &b.stock_accesorio,     &b.stock_isla};
    return Known(code) ? lists[code] : nullptr;
}

// The index is stored as given, with no check against the stock list or ownership.
void Wear(Bix& b, int code, int idx) {
    int* slot = Slot(b, code);
    if (!slot) return;
    *slot = idx;
    if (code == kHair || code == kFace || code == kClothing) b.av_disfraz = -1;
}

}  // namespace bix::AvatarCategory
