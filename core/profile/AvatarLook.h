#pragma once
#include <array>
#include <string_view>

namespace bix {

class Bix;

// The mascot's look: nine slot numbers, as the profile keeps them, the backend stores them and other
// players' ranking rows carry them. -1 is an empty slot.
struct AvatarLook {
    enum Slot : int { kBody, kPatch1, kPatch2, kHair, kClothing, kHead, kCostume, kAcc, kIsland, kSlots };

    int av_body = 0;
    int av_patch1 = -1;
    int av_patch2 = -1;
    int av_hair = -1;  // 0..8 hair, 9 and above a hat
    int av_clothing = -1;
    int av_head = -1;  // the face drawing
    int av_costume = -1;
    int av_acc = -1;
    int av_island = 0;

    // Slot by number; a number outside 0..8 reads as 0 and writes nothing.
    int Get(int slot) const;
    void Set(int slot, int value);

    // The player's nine slots, a body below 0 read as 0; the default look without a profile.
    static AvatarLook OfProfile(const Bix* bix);
    void WriteTo(Bix& bix) const;

    bool operator==(const AvatarLook&) const = default;

    static constexpr int kHairDrawings = 9;  // hair 0..8 is a hair drawing, tinted; above it a hat
};

// How many entries each slot's list has (the wardrobe's stock lists), so a value from outside can be
// checked before it names a colour or a drawing.
struct LookLimits {
    int colours = 12;   // body and patch colours
    int hairs = 21;     // hair drawings and hats in the hair slot
    int faces = 24;     // face drawings
    int costumes = 25;  // costume numbers
    int islands = 6;
    int clothes = 6;
    int accessories = 6;

    // Counted from resources/data/stock/ once; the defaults above when a list cannot be read.
    static const LookLimits& Stock();

    // Every slot moved to the nearest value that draws soundly: a body colour outside the palette is
    // colour 0; a patch outside it takes the body's patch colour (-1); hair, face, costume, clothing
    // and accessory outside their lists are none (-1); an island below -1 or past the list is none.
    AvatarLook Sound(const AvatarLook& look) const;

    static bool Within(int value, int count) { return value >= 0 && value < count; }
};

}  // namespace bix
