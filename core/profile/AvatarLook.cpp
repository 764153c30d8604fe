/*
 * Copies the mascot's look between the profile and a plain record, and checks looks against the
 * size of the stock lists. OfProfile and WriteTo are field-by-field mirrors, so a new slot must be
 * added to both and to SlotOf. The limits are counted from the stock files on first use, and Sound
 * applies them to a copy, leaving its input unchanged.
 */
#include "core/profile/AvatarLook.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/profile/Bix.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {

// The one place where a slot number meets its field; Get and Set both rely on its null for unknown
// numbers.
int* SlotOf(AvatarLook& l, int slot) {
    switch (slot) {
        case AvatarLook::kBody:
            return &l.av_body;
        case AvatarLook::kPatch1:
            return &l.av_patch1;
        case AvatarLook::kPatch2:
            return &l.av_patch2;
        case AvatarLook::kHair:
            return &l.av_hair;
        case AvatarLook::kClothing:
            return &l.av_clothing;
        case AvatarLook::kHead:
            return &l.av_head;
        case AvatarLook::kCostume:
            return &l.av_costume;
        case AvatarLook::kAcc:
            return &l.av_acc;
        case AvatarLook::kIsland:
            return &l.av_island;
        default:
            return nullptr;
    }
}

int CountOf(const char* list, int fallback) {
    auto text = AtomicFile::Read(Paths::Resource(std::string("data/stock/") + list + ".json"));
    if (!text) return fallback;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    // An empty array counts as 0 and not as the fallback, so Within then rejects every value for
    // that list.
    return doc.is_array() ? static_cast<int>(doc.size()) : fallback;
}

}  // namespace

int AvatarLook::Get(int slot) const {
    // The const_cast lets reading share SlotOf with writing; nothing is modified through the
    // pointer here.
    const int* p = SlotOf(const_cast<AvatarLook&>(*this), slot);
    return p ? *p : 0;
}

void AvatarLook::Set(int slot, int value) {
    if (int* p = SlotOf(*this, slot)) *p = value;
}

AvatarLook AvatarLook::OfProfile(const Bix* bix) {
    AvatarLook l;
    if (!bix) return l;
    // Only the body is corrected, as -1 is a valid empty value for the other slots. Writing the
    // look back therefore turns a negative body in the profile into 0.
    l.av_body = bix->av_color_cuerpo < 0 ? 0 : bix->av_color_cuerpo;
    l.av_patch1 = bix->av_color_mancha1;
    l.av_patch2 = bix->av_color_mancha2;
    l.av_hair = bix->av_pelo;
    l.av_clothing = bix->av_ropa;
    l.av_head = bix->av_cabeza;
    l.av_costume = bix->av_disfraz;
    l.av_acc = bix->av_accesorio;
    l.av_island = bix->av_isla;
    return l;
}

void AvatarLook::WriteTo(Bix& bix) const {
    bix.av_color_cuerpo = av_body;
    bix.av_color_mancha1 = av_patch1;
    bix.av_color_mancha2 = av_patch2;
    bix.av_pelo = av_hair;
    bix.av_ropa = av_clothing;
    bix.av_cabeza = av_head;
    bix.av_disfraz = av_costume;
    bix.av_accesorio = av_acc;
    bix.av_isla = av_island;
}

const LookLimits& LookLimits::Stock() {
    // Runs once per process, so a stock file changed later has no effect until a restart.
    static const LookLimits limits = [] {
        LookLimits l;
        // Patches share this count, so the body colour list sets the range for all three colour
        // slots.
        l.colours = CountOf("color_cuerpo", l.colours);
        l.hairs = CountOf("pelo", l.hairs);
        l.faces = CountOf("cabeza", l.faces);
        l.costumes = CountOf("disfraz", l.costumes);
        l.islands = CountOf("isla", l.islands);
        l.clothes = CountOf("ropa", l.clothes);
        l.accessories = CountOf("accesorio", l.accessories);
        return l;
    }();
    return limits;
}

AvatarLook LookLimits::Sound(const AvatarLook& in) const {
    AvatarLook l = in;
    auto orNone = [](int v, int count) { return Within(v, count) ? v : -1; };
    // The body has no empty state, so it falls back to colour 0. With 12 colours, a body of 12
    // becomes 0 while a patch of 12 becomes -1.
    if (!Within(l.av_body, colours)) l.av_body = 0;
    l.av_patch1 = orNone(l.av_patch1, colours);
    l.av_patch2 = orNone(l.av_patch2, colours);
    l.av_hair = orNone(l.av_hair, hairs);
    l.av_clothing = orNone(l.av_clothing, clothes);
    l.av_head = orNone(l.av_head, faces);
    l.av_costume = orNone(l.av_costume, costumes);
    l.av_acc = orNone(l.av_acc, accessories);
    l.av_island = orNone(l.av_island, islands);
    return l;
}

}  // namespace bix
