// The look record: slot values from outside moved to values that draw soundly, the stock limits, the
// palettes covering every colour the wardrobe can store, and the drawing of every item it lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatar_Ctrl.h"
#include "avatar/renderer/CostumeTable.h"
#include "core/profile/AvatarLook.h"
#include "platform/core/Paths.h"

namespace bix::test {
namespace {

// The arguments follow the slot numbers 0 to 8 used by Get and Set, so a row of a table reads as
// the stored record.
AvatarLook Look(int body, int p1, int p2, int hair, int clothing, int head, int costume, int acc,
                int island) {
    return AvatarLook{body, p1, p2, hair, clothing, head, costume, acc, island};
}

// Each slot is corrected by itself: a bad costume leaves the hair and face beside it alone. For
// most slots -1 means empty and is the fallback for a value out of range. The body must have a
// colour, so it falls back to 0 instead.
TEST(AvatarLookTest, SoundValuesTable) {
    // The limits are counts, so the highest sound value is one less: hair 20 stays while hair 21
    // becomes -1.
    const LookLimits limits;  // 12 colours, 21 hair slots, 24 faces, 25 costumes, 6 islands
    struct Case {
        const char* name;
        AvatarLook in, out;
    } cases[] = {
        {"in range stays", Look(3, 4, 11, 20, 2, 23, 24, 5, 5), Look(3, 4, 11, 20, 2, 23, 24, 5, 5)},
        {"empty slots stay empty", Look(0, -1, -1, -1, -1, -1, -1, -1, -1),
         Look(0, -1, -1, -1, -1, -1, -1, -1, -1)},
        {"body past the palette is colour 0", Look(12, -1, -1, -1, -1, -1, -1, -1, 0),
         Look(0, -1, -1, -1, -1, -1, -1, -1, 0)},
        {"negative body is colour 0", Look(-7, -1, -1, -1, -1, -1, -1, -1, 0),
         Look(0, -1, -1, -1, -1, -1, -1, -1, 0)},
        {"patches outside take the body's", Look(2, 12, -9, -1, -1, -1, -1, -1, 0),
         Look(2, -1, -1, -1, -1, -1, -1, -1, 0)},
        {"hair past the hats is none", Look(0, -1, -1, 21, -1, -1, -1, -1, 0),
         Look(0, -1, -1, -1, -1, -1, -1, -1, 0)},
        {"hair below -1 is none", Look(0, -1, -1, -5, -1, -1, -1, -1, 0),
         Look(0, -1, -1, -1, -1, -1, -1, -1, 0)},
        {"face past the list is none", Look(0, -1, -1, 3, -1, 24, -1, -1, 0),
         Look(0, -1, -1, 3, -1, -1, -1, -1, 0)},
        {"costume 25 and -2 are none", Look(0, -1, -1, 3, -1, 2, 25, -1, 0),
         Look(0, -1, -1, 3, -1, 2, -1, -1, 0)},
        {"costume -2 is none", Look(0, -1, -1, 3, -1, 2, -2, -1, 0), Look(0, -1, -1, 3, -1, 2, -1, -1, 0)},
        {"island past the list is none", Look(0, -1, -1, -1, -1, -1, -1, -1, 6),
         Look(0, -1, -1, -1, -1, -1, -1, -1, -1)},
        {"island below -1 is none", Look(0, -1, -1, -1, -1, -1, -1, -1, -4),
         Look(0, -1, -1, -1, -1, -1, -1, -1, -1)},
        {"clothing and accessory checked too", Look(0, -1, -1, -1, 6, -1, -1, -3, 0),
         Look(0, -1, -1, -1, -1, -1, -1, -1, 0)},
    };
    // Sound returns the corrected look instead of changing its input, so each row can hold both
    // sides.
    for (const auto& c : cases) EXPECT_EQ(limits.Sound(c.in), c.out) << c.name;
}

TEST(AvatarLookTest, SlotsByNumber) {
    AvatarLook l;
    // Nine different values make a swapped pair of slots visible. They also lie far outside the
    // wardrobe's lists, which shows that Set stores what it is given and leaves the limits to
    // Sound.
    for (int s = 0; s < AvatarLook::kSlots; ++s) l.Set(s, 100 + s);
    EXPECT_EQ(l, Look(100, 101, 102, 103, 104, 105, 106, 107, 108));
    for (int s = 0; s < AvatarLook::kSlots; ++s) EXPECT_EQ(l.Get(s), 100 + s);
    // Slot numbers run from 0 to 8. Set ignores others and Get answers 0 for them, which is also a
    // valid value, so a caller cannot tell a wrong slot number from the result.
    l.Set(9, 5);
    l.Set(-1, 5);
    EXPECT_EQ(l.Get(9), 0);
    EXPECT_EQ(l.Get(-1), 0);
    // Comparing the whole record proves that the two ignored writes did not land in a neighbouring
    // slot.
    EXPECT_EQ(l, Look(100, 101, 102, 103, 104, 105, 106, 107, 108));
}

TEST(AvatarLookTest, NewLookAndNoProfile) {
    // A new look starts on island 0, while Sound turns a bad island into -1, so the two must not
    // be mixed up. A missing profile gives the same look as a new one.
    EXPECT_EQ(AvatarLook{}, Look(0, -1, -1, -1, -1, -1, -1, -1, 0));
    EXPECT_EQ(AvatarLook::OfProfile(nullptr), AvatarLook{});
}

TEST(AvatarLookTest, StockLimitsAreTheWardrobeLists) {
    const LookLimits& s = LookLimits::Stock();
    EXPECT_EQ(s.colours, 12);
    EXPECT_EQ(s.hairs, 21);
    EXPECT_EQ(s.faces, 24);
    // Tied to the table's own count, so that adding a costume without raising the limit, or the
    // reverse, fails here.
    EXPECT_EQ(s.costumes, CostumeTable::kCount);
    EXPECT_EQ(s.islands, 6);
}

TEST(AvatarLookTest, PalettesHoldEveryWardrobeColour) {
    const auto p = BixAvatar_Ctrl::Load(BixAvatar_Ctrl::kPath);
    // A palette may be longer than the wardrobe's list but not shorter: At would draw each missing
    // colour as the first one, with no error to show it.
    const size_t n = static_cast<size_t>(LookLimits::Stock().colours);
    EXPECT_GE(p.body.size(), n);
    EXPECT_GE(p.patch.size(), n);
    EXPECT_GE(p.mouth.size(), n);
}

TEST(AvatarLookTest, PaletteIndexNeverReadsPastTheList) {
    const std::vector<Color> list = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    EXPECT_EQ(BixAvatar_Ctrl::At(list, 1), list[1]);
    // Any index outside the list gives the first colour, so -1 does not count back from the end.
    // An empty list has no first colour and gives white.
    EXPECT_EQ(BixAvatar_Ctrl::At(list, 2), list[0]);
    EXPECT_EQ(BixAvatar_Ctrl::At(list, -1), list[0]);
    EXPECT_EQ(BixAvatar_Ctrl::At({}, 0), Color::white());
    // Text that is not JSON gives empty palettes rather than an exception, and At then answers
    // white for them.
    EXPECT_TRUE(BixAvatar_Ctrl::Parse("not json", "t").body.empty());
}

// Looks only for a regular file under the resource folder, with the .svg ending that the path
// functions leave out. It does not open the drawing, so a broken file still passes.
bool Drawn(const std::string& path) {
    return std::filesystem::is_regular_file(Paths::Resource(path + ".svg"));
}

TEST(AvatarLookTest, EveryHairHatAndFaceTheWardrobeListsHasADrawing) {
    // Hair and hats share one slot. Number 8 is still hair, padded to two digits, and 9 is already
    // a hat, with its number unpadded.
    EXPECT_EQ(BixAvatar::HairPath(8), "Avatar/Pelo/hair_08");
    EXPECT_EQ(BixAvatar::HairPath(9), "Avatar/Hat/hat_9");
    EXPECT_EQ(BixAvatar::FacePath(3), "Avatar/Face/face_3");
    for (int h = 0; h < LookLimits::Stock().hairs; ++h) EXPECT_TRUE(Drawn(BixAvatar::HairPath(h))) << h;
    // Both lie above the stock limit, whose last hair slot is 20, so Sound would clear them from a
    // saved look and the loop above does not reach them.
    for (int h : {22, 23}) EXPECT_TRUE(Drawn(BixAvatar::HairPath(h))) << h;  // the aviator's and the biker's
    for (int f = 0; f < LookLimits::Stock().faces; ++f) EXPECT_TRUE(Drawn(BixAvatar::FacePath(f))) << f;
}

TEST(AvatarLookTest, EveryCostumeAndIslandHasItsDrawings) {
    for (int c = 0; c < CostumeTable::kCount; ++c) {
        const auto e = CostumeTable::Find(c);
        // The entry is read through on the next lines, so a gap in the table has to end the test
        // here.
        ASSERT_TRUE(e) << c;
        // Only the animal kind follows the fixed set of four endings. Drawings for other kinds
        // have names of their own and are listed one by one further down.
        if (e->kind != CostumeTable::Kind::Animal) continue;
        for (const char* ending : {"_head", "_head_outline", "_belly", "_front_leg"})
            EXPECT_TRUE(Drawn(BixAvatar::CostumePath(e->name, ending))) << c << ending;
        // The table marks a costume without a tail with the word "null", not with a null pointer.
        // A tail has its own name, which need not be the costume's.
        if (std::string(e->tail) != "null") {
            EXPECT_TRUE(Drawn(BixAvatar::CostumePath(e->tail, "_tail"))) << c;
        }
    }
    // Costume numbers run from 0 to 24, so these are the nearest wrong ones on either side.
    EXPECT_FALSE(CostumeTable::Find(25));
    EXPECT_FALSE(CostumeTable::Find(-1));
    // These paths are spelled out in full because no rule over the table yields them all. A
    // renamed drawing must be changed here as well.
    for (const char* special : {"astronaut/astronaut_helmet",
                                "astronaut/astronaut_helmet_outline",
                                "astronaut/astronaut_belly",
                                "aviator/aviator_scarf",
                                "bikers/biker_scarf",
                                "mummy/mummy_head",
                                "mummy/mummy_head_outline",
                                "mummy/mummy_belly",
                                "ninja/ninja_hut",
                                "ninja/ninja_belly",
                                "ninja/ninja_stick",
                                "shaman/shaman_crown",
                                "shaman/shaman_hut_2",
                                "shaman/shaman_belly",
                                "shaman/shaman_stick",
                                "zanui/zanuis_head",
                                "zanui/zanuis_head_outline",
                                "zanui/zanuis_belly",
                                "elephant/elephant_head",
                                "elephant/elephant_head_outline",
                                "elephant/elephant_belly",
                                "elephant/elephant_front_leg"})
        EXPECT_TRUE(Drawn(std::string("Avatar/Disfraz/") + special)) << special;
    // Islands are numbered from 0, so six of them need isla_0 to isla_5.
    for (int i = 0; i < LookLimits::Stock().islands; ++i)
        EXPECT_TRUE(Drawn("Avatar/Islas/isla_" + std::to_string(i))) << i;
}

}  // namespace
}  // namespace bix::test
