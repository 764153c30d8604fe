// The mascot rig on its real parts: slot values to drawings and tints, costumes replacing and
// restoring hair and face, drawing order against the base order, the light rig, the three-colour
// tinter, the island backdrop and the animation loop.
#include <gtest/gtest.h>

#include <string>

#include "avatar/renderer/AvatarCaricias.h"
#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatarRig.h"
#include "avatar/renderer/BixAvatar_Colors.h"
#include "avatar/renderer/BixAvatar_Ctrl.h"
#include "avatar/renderer/BixSVG.h"
#include "avatar/renderer/teddy_cheat.h"
#include "component/screens/ScreenFixture.h"
#include "core/ui/IslandBackdrop.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Expected colours come from the same palette the rig uses, so these tests check which entry is
// chosen and not the colour values themselves.
Color Body(int i) {
    return BixAvatar_Ctrl::At(BixAvatar_Ctrl::Body(), i);
}
Color Mouth(int i) {
    return BixAvatar_Ctrl::At(BixAvatar_Ctrl::Mouth(), i);
}
Color Rgb(float r, float g, float b) {
    return Color(r, g, b, 1);
}
bool Near(Color a, Color b) {
    // One step of an 8-bit channel is 1 / 255, about 0.0039, so 0.002 lets rounding through but
    // still catches a colour that is a full step off.
    auto n = [](float x, float y) { return std::fabs(x - y) < 0.002f; };
    return n(a.r, b.r) && n(a.g, b.g) && n(a.b, b.b) && n(a.a, b.a);
}
std::string Str(Color c) {
    // Comparing colours as hex text rounds each channel to 8 bits and makes a failed check
    // readable.
    return c.ToHex();
}
bool Shown(const Ref<Sprite>& s) {
    // A missing sprite counts as not shown. Only the object's own active flag is looked at, so a
    // hidden parent does not change the answer.
    return s && s->gameObject().activeSelf() && s->enabled();
}

class BixAvatarTest : public ScreenTest {
protected:
    BixAvatar& NewRig(int baseOrder = 0, bool ownLook = false) {
        // With ownLook false the rig does not take the player's look, and the test fills the slots
        // itself.
        LookRigOptions o;
        o.base_order = baseOrder;
        o.ownLook = ownLook;
        GameObject& holder = world().Create("Holder");
        return BixAvatarRig::Create(holder.transform(), o);
    }
    BixAvatar& Drawn(AvatarLook look, int baseOrder = 0) {
        BixAvatar& rig = NewRig(baseOrder);
        // SetLook fills the slots and Swag draws them; a test that skips the second step must get
        // its drawing from enabling the rig.
        rig.SetLook(look);
        rig.Swag();
        return rig;
    }
    static AvatarLook With(int body, int hair, int face, int costume = -1) {
        // Patches and island keep the look's defaults, so tests about those slots set them
        // afterwards.
        AvatarLook l;
        l.av_body = body;
        l.av_hair = hair;
        l.av_head = face;
        l.av_costume = costume;
        return l;
    }
};

// The hair slot covers two sets of drawings. Values such as 0, 4 and 8 give a tinted hair two
// above the base, while 9 to 20 give a white hat eight above it. Values past 20 or below zero
// switch the renderer off, which matters because a stranger's look can hold any number.
TEST_F(BixAvatarTest, SlotValuesToDrawingsAndTints) {
    struct Case {
        const char* name;
        AvatarLook look;
        // Body values outside the palette fall back to entry 0, as the cases with 12 and -3 show.
        int colour;        // palette entry the body is drawn in
        const char* hair;  // "" = hair renderer off
        int hairOrder;     // above the base
        bool hairTinted;
        const char* face;  // "" = face renderer off
    } cases[] = {
        {"hair 8 tinted two up", With(2, 8, -1), 2, "Avatar/Pelo/hair_08.svg", 2, true, ""},
        {"hair 0", With(0, 0, -1), 0, "Avatar/Pelo/hair_00.svg", 2, true, ""},
        {"hat 9 white eight up", With(5, 9, -1), 5, "Avatar/Hat/hat_9.svg", 8, false, ""},
        {"hat 20", With(11, 20, 0), 11, "Avatar/Hat/hat_20.svg", 8, false, "Avatar/Face/face_0.svg"},
        {"face 3 no leading zero", With(1, -1, 3), 1, "", 0, false, "Avatar/Face/face_3.svg"},
        {"body past the palette", With(12, 4, -1), 0, "Avatar/Pelo/hair_04.svg", 2, true, ""},
        {"negative body", With(-3, 4, -1), 0, "Avatar/Pelo/hair_04.svg", 2, true, ""},
        {"hair past the hats", With(3, 21, 5), 3, "", 0, false, "Avatar/Face/face_5.svg"},
        {"hair 99 from a stranger", With(3, 99, -1), 3, "", 0, false, ""},
        {"hair -7", With(3, -7, -1), 3, "", 0, false, ""},
        {"face 24 past the list", With(3, 1, 24), 3, "Avatar/Pelo/hair_01.svg", 2, true, ""},
        {"face -9", With(3, 1, -9), 3, "Avatar/Pelo/hair_01.svg", 2, true, ""},
        {"costume 25 draws hair and face", With(4, 2, 6, 25), 4, "Avatar/Pelo/hair_02.svg", 2, true,
         "Avatar/Face/face_6.svg"},
        {"costume -2 draws hair and face", With(4, 12, 6, -2), 4, "Avatar/Hat/hat_12.svg", 8, false,
         "Avatar/Face/face_6.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A base of 100 exposes an order that forgets the base: hair 8 must come out at 102 and
        // hat 9 at 108.
        BixAvatar& rig = Drawn(c.look, 100);
        EXPECT_EQ(Str(rig.body_color->color), Str(Body(c.colour)));
        for (auto& r : rig.base_color) EXPECT_EQ(Str(r->color), Str(Body(c.colour)));
        EXPECT_EQ(Str(rig.mouth->color), Str(Mouth(c.colour)));
        EXPECT_EQ(Str(rig.arm1_color->color), Str(Body(c.colour)));
        EXPECT_EQ(Str(rig.leg2_color->color), Str(Body(c.colour)));
        EXPECT_EQ(Shown(rig.hair), std::string(c.hair) != "");
        // Path, order and tint are compared only while the renderer is on, since nothing of a
        // switched-off one is seen.
        if (*c.hair) {
            EXPECT_EQ(rig.hair->path(), c.hair);
            EXPECT_EQ(rig.hair->sortingOrder, 100 + c.hairOrder);
            EXPECT_EQ(Str(rig.hair->color), Str(c.hairTinted ? Body(c.colour) : Color::white()));
        }
        EXPECT_EQ(Shown(rig.face_item), std::string(c.face) != "");
        if (*c.face) {
            EXPECT_EQ(rig.face_item->path(), c.face);
            EXPECT_EQ(Str(rig.face_item->color), Str(Color::white()));
        }
        // This holds for costumes 25 and -2 too: both lie outside the costume table, so the plain
        // mascot with its ears and arms is drawn.
        EXPECT_FALSE(Shown(rig.head_item));
        EXPECT_TRUE(Shown(rig.ear1));
        EXPECT_TRUE(Shown(rig.arm1_color));
    }
}

// A patch with no usable value takes the patch colour that belongs to the body's entry. A patch
// with the body's own number would vanish into the body, so it gets the body colour times 0.82: a
// channel of 0.5 becomes 0.41. The factor's alpha is 1, which keeps the result opaque.
TEST_F(BixAvatarTest, PatchColours) {
    struct Case {
        const char* name;
        int body, p1, p2;
        Color left, right;
    } cases[] = {
        {"no patches take the body's patch colour", 3, -1, -1, BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 3),
         BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 3)},
        {"own colours", 0, 4, 7, BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 4),
         BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 7)},
        {"the body's colour is darkened, opaque", 2, 2, 5, Body(2) * Rgb(0.82f, 0.82f, 0.82f),
         BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 5)},
        {"a stranger's patch past the palette", 6, 40, -12, BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 6),
         BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AvatarLook l = With(c.body, -1, -1);
        // The first patch slot belongs to the left side and the second to the right; the cases
        // with two different values would show a swap.
        l.av_patch1 = c.p1;
        l.av_patch2 = c.p2;
        BixAvatar& rig = Drawn(l);
        for (auto& r : rig.patch_left_color) EXPECT_TRUE(Near(r->color, c.left)) << Str(r->color);
        for (auto& r : rig.patch_right_color) EXPECT_TRUE(Near(r->color, c.right)) << Str(r->color);
    }
}

// Costumes do not always own all their drawings: 8 wears the tail of the pig, 23 that of the lion,
// and 18 the outline of the mummy's head. A path built from the costume's own folder alone would
// fail on these rows.
TEST_F(BixAvatarTest, CostumeTable) {
    const Color grey = Rgb(0.78f, 0.78f, 0.78f), brown = Rgb(0.43f, 0.2f, 0.01f);
    auto c255 = [](float r, float g, float b) { return Rgb(r / 255, g / 255, b / 255); };
    // The animals' legs are a tenth darker than the body: a red of 187 gives 0.9 * 187 / 255,
    // about 0.66, against 0.73 on the body.
    auto legs255 = [](float r, float g, float b) {
        return Rgb(0.9f * r / 255, 0.9f * g / 255, 0.9f * b / 255);
    };
    struct Case {
        int costume;
        const char* head;  // "" = no costume head
        const char* outline;
        const char* belly;
        const char* arm1;  // "" = plain arm, no item
        const char* tail;  // "" = no tail
        Color body, arms, legs;
    } cases[] = {
        {0, "teddy/teddy_head", "teddy/teddy_head_outline", "teddy/teddy_belly", "teddy/teddy_front_leg", "",
         c255(187, 102, 51), c255(187, 102, 51), legs255(187, 102, 51)},
        {1, "sheep/sheep_head", "sheep/sheep_head_outline", "sheep/sheep_belly", "sheep/sheep_front_leg", "",
         Color::white(), Color::white(), Rgb(0.9f, 0.9f, 0.9f)},
        {3, "lion/lion_head", "lion/lion_head_outline", "lion/lion_belly", "lion/lion_front_leg",
         "lion/lion_tail", c255(221, 170, 85), c255(221, 170, 85), legs255(221, 170, 85)},
        {8, "pig_wild/pig_wild_head", "pig_wild/pig_wild_head_outline", "pig_wild/pig_wild_belly",
         "pig_wild/pig_wild_front_leg", "pig/pig_tail", c255(204, 136, 17), c255(204, 136, 17),
         legs255(204, 136, 17)},
        {13, "black_sheep/black_sheep_head", "black_sheep/black_sheep_head_outline",
         "black_sheep/black_sheep_belly", "black_sheep/black_sheep_front_leg", "", Color::black(),
         Color::black(), Color::black()},
        {23, "lionking/lionking_head", "lionking/lionking_head_outline", "lionking/lionking_belly",
         "lionking/lionking_front_leg", "lion/lion_tail", c255(221, 170, 85), c255(221, 170, 85),
         legs255(221, 170, 85)},
        {14, "astronaut/astronaut_helmet", "astronaut/astronaut_helmet_outline", "astronaut/astronaut_belly",
         "", "", Color::white(), grey, grey},
        {15, "", "", "aviator/aviator_scarf", "", "", Rgb(0.11f, 0.52f, 0.59f), Body(4), brown},
        {16, "", "", "bikers/biker_scarf", "", "", Rgb(0.92f, 0.28f, 0.3f), Body(4), brown},
        {17, "mummy/mummy_head", "mummy/mummy_head_outline", "mummy/mummy_belly", "", "",
         Rgb(0.95f, 0.95f, 0.86f), Rgb(0.95f, 0.95f, 0.86f), Rgb(0.855f, 0.855f, 0.774f)},
        {18, "ninja/ninja_hut", "mummy/mummy_head_outline", "ninja/ninja_belly", "ninja/ninja_stick", "",
         Rgb(0.235f, 0.235f, 0.235f), Rgb(0.235f, 0.235f, 0.235f), Rgb(0.211f, 0.211f, 0.211f)},
        {19, "", "", "shaman/shaman_belly", "shaman/shaman_stick", "", Body(4), Body(4), Body(4)},
        {20, "zanui/zanuis_head", "zanui/zanuis_head_outline", "zanui/zanuis_belly", "", "",
         Rgb(1, 0.46f, 0.1f), Rgb(1, 0.46f, 0.1f), Rgb(0.9f, 0.42f, 0.09f)},
        {24, "elephant/elephant_head", "elephant/elephant_head_outline", "elephant/elephant_belly",
         "elephant/elephant_front_leg", "", c255(204, 221, 255), c255(204, 221, 255), legs255(204, 221, 255)},
    };
    const std::string root = "Avatar/Disfraz/";
    for (const auto& c : cases) {
        SCOPED_TRACE("costume " + std::to_string(c.costume));
        // The body is colour 4, so Body(4) in the table marks parts the costume leaves untinted:
        // the arms of 15 and 16, and everything on 19. Hair 3 and face 2 are set so that the
        // costume has something to replace.
        BixAvatar& rig = Drawn(With(4, 3, 2, c.costume), 50);
        EXPECT_EQ(rig.av_costume, c.costume);
        // The ears go even where the costume brings no head of its own, as with 15, 16 and 19.
        EXPECT_FALSE(Shown(rig.ear1));
        EXPECT_FALSE(Shown(rig.ear2));
        EXPECT_EQ(Shown(rig.head_item), *c.head != 0);
        if (*c.head) {
            // The table holds paths without root and extension; both are added here.
            EXPECT_EQ(rig.head_item->path(), root + c.head + ".svg");
            // The outline is found as the first child of the head item, so a child inserted before
            // it in the rig would break this lookup.
            const Sprite* outline =
                rig.head_item->transform().GetChild(0)->gameObject().GetComponent<Sprite>();
            EXPECT_EQ(outline->path(), root + c.outline + ".svg");
            // Costumes 0 to 13 and 21 to 23 draw the head six above the base, here 56; 14, 17, 18,
            // 20 and 24 draw it one higher, at 57.
            EXPECT_EQ(rig.head_item->sortingOrder,
                      50 + (c.costume <= 13 || (c.costume >= 21 && c.costume <= 23) ? 6 : 7));
        }
        EXPECT_TRUE(Shown(rig.body_item));
        EXPECT_EQ(rig.body_item->path(), root + c.belly + ".svg");
        EXPECT_EQ(Shown(rig.arm1_item), *c.arm1 != 0);
        if (*c.arm1) {
            EXPECT_EQ(rig.arm1_item->path(), root + c.arm1 + ".svg");
            // Only the relation matters here: what the arm wears or holds must be drawn over the
            // arm.
            EXPECT_GT(rig.arm1_item->sortingOrder, rig.arm1_color->sortingOrder);
        }
        EXPECT_EQ(Shown(rig.tail), *c.tail != 0);
        if (*c.tail) {
            EXPECT_EQ(rig.tail->path(), root + c.tail + ".svg");
        }
        // Near is used because fractions such as 0.9 * 187 / 255 need not agree to the last bit.
        EXPECT_TRUE(Near(rig.body_color->color, c.body)) << Str(rig.body_color->color);
        EXPECT_TRUE(Near(rig.arm2_color->color, c.arms)) << Str(rig.arm2_color->color);
        EXPECT_TRUE(Near(rig.leg1_color->color, c.legs)) << Str(rig.leg1_color->color);
        EXPECT_TRUE(Near(rig.leg2_color->color, c.legs)) << Str(rig.leg2_color->color);
    }
}

TEST_F(BixAvatarTest, CostumesTwelveAndTwentyOneDrawAlike) {
    BixAvatar& a = Drawn(With(1, 2, 3, 12));
    BixAvatar& b = Drawn(With(1, 2, 3, 21));
    // Pointers to members let one loop compare the same seven parts on both rigs; a new part is
    // covered by adding it to this list.
    for (auto pick :
         {&BixAvatar::head_item, &BixAvatar::body_item, &BixAvatar::arm1_item, &BixAvatar::arm2_item,
          &BixAvatar::tail, &BixAvatar::body_color, &BixAvatar::leg1_color}) {
        EXPECT_EQ((a.*pick)->path(), (b.*pick)->path());
        EXPECT_EQ(Str((a.*pick)->color), Str((b.*pick)->color));
        EXPECT_EQ(Shown(a.*pick), Shown(b.*pick));
    }
}

TEST_F(BixAvatarTest, SpecialCostumeHatsAndFaces) {
    // The aviator's hat is drawn by the hair renderer, so it takes the place of hair 3 and stands
    // at 10 + 8 = 18, like an ordinary hat. The face item goes, although the face slot still says
    // 2.
    BixAvatar& aviator = Drawn(With(0, 3, 2, 15), 10);
    EXPECT_TRUE(Shown(aviator.hair));
    EXPECT_EQ(aviator.hair->path(), "Avatar/Hat/hat_22.svg");
    EXPECT_EQ(aviator.hair->sortingOrder, 18);
    EXPECT_EQ(Str(aviator.hair->color), Str(Color::white()));
    EXPECT_FALSE(Shown(aviator.face_item));

    BixAvatar& shaman = Drawn(With(0, 3, 2, 19), 10);
    // The shaman borrows both renderers: the crown replaces the hair and a second piece replaces
    // the face. Taking the costume off therefore has to draw both slots afresh.
    EXPECT_EQ(shaman.hair->path(), "Avatar/Disfraz/shaman/shaman_crown.svg");
    EXPECT_EQ(shaman.hair->sortingOrder, 18);
    EXPECT_TRUE(Shown(shaman.face_item));
    EXPECT_EQ(shaman.face_item->path(), "Avatar/Disfraz/shaman/shaman_hut_2.svg");
    // The stick is turned on the first arm's item, an angle the next costume must not inherit.
    EXPECT_FLOAT_EQ(shaman.arm1_item->transform().localEulerAngles.z, -65);
    EXPECT_FALSE(Shown(shaman.arm2_item));

    BixAvatar& astronaut = Drawn(With(0, 3, 2, 14));
    // The pointer stays in use across the costume change below, as the same outline sprite is kept
    // and only its settings change.
    const Sprite* outline = astronaut.head_item->transform().GetChild(0)->gameObject().GetComponent<Sprite>();
    EXPECT_FLOAT_EQ(outline->transform().localScale.x, 1.044f);
    EXPECT_EQ(Str(outline->color), Str(Color::black()));
    // The next costume puts the outline back as it was made.
    astronaut.set_costume(0);
    EXPECT_FLOAT_EQ(outline->transform().localScale.x, 1);
    EXPECT_EQ(Str(outline->color), Str(Color::white()));
}

TEST_F(BixAvatarTest, TakingACostumeOffRestoresHairAndFace) {
    // Each worn costume leaves something different to undo: 15 and 19 take over the hair renderer,
    // 19 also tilts the arm item, 18 darkens the body and 24 mirrors the arm item. The next values
    // -1, 25 and -2 must all mean no costume.
    struct Case {
        const char* name;
        int worn, next;
    } cases[] = {{"animal then none", 5, -1},
                 {"aviator then none", 15, -1},
                 {"shaman then past the table", 19, 25},
                 {"ninja then -2", 18, -2},
                 {"elephant then none", 24, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BixAvatar& rig = Drawn(With(6, 3, 2, c.worn));
        rig.set_costume(c.next);  // directly, as the prize draw does
        EXPECT_TRUE(Shown(rig.hair));
        // Hair 3 and face 2 come from the look given at the start, so the slots must survive while
        // their renderers show costume parts.
        EXPECT_EQ(rig.hair->path(), "Avatar/Pelo/hair_03.svg");
        EXPECT_EQ(Str(rig.hair->color), Str(Body(6)));
        EXPECT_TRUE(Shown(rig.face_item));
        EXPECT_EQ(rig.face_item->path(), "Avatar/Face/face_2.svg");
        EXPECT_TRUE(Shown(rig.ear1));
        EXPECT_FALSE(Shown(rig.head_item));
        EXPECT_FALSE(Shown(rig.body_item));
        EXPECT_FALSE(Shown(rig.arm1_item));
        EXPECT_FALSE(Shown(rig.tail));
        EXPECT_TRUE(Shown(rig.arm1_color));
        EXPECT_TRUE(Shown(rig.arm2_color));
        // Angle and scale are checked although the item is hidden: the shaman's tilt or the
        // elephant's mirrored scale would otherwise show up on the next costume that uses it.
        EXPECT_FLOAT_EQ(rig.arm1_item->transform().localEulerAngles.z, BixAvatar::kArm1Rest);
        EXPECT_FLOAT_EQ(rig.arm1_item->transform().localScale.x, 1);
        for (auto* r : {&rig.body_color, &rig.arm1_color, &rig.arm2_color, &rig.leg1_color})
            EXPECT_EQ(Str((*r)->color), Str(Body(6)));
    }
}

// The aviator tints body and legs but not the arms, and the shaman tints nothing. Going straight
// from one costume to another is right only if the plain tint is put back before the new costume
// adds its own.
TEST_F(BixAvatarTest, DirectCostumeChangeLeavesNoTintBehind) {
    BixAvatar& rig = Drawn(With(1, -1, -1, 18));  // ninja: dark body and arms
    rig.set_costume(15);                          // aviator keeps the arms' plain tint
    EXPECT_EQ(Str(rig.arm1_color->color), Str(Body(1)));
    EXPECT_EQ(Str(rig.arm2_color->color), Str(Body(1)));
    // The aviator has no arm item, so the ninja's stick has to go as well.
    EXPECT_FALSE(Shown(rig.arm1_item));
    rig.set_costume(19);  // the shaman tints nothing
    EXPECT_EQ(Str(rig.body_color->color), Str(Body(1)));
    EXPECT_EQ(Str(rig.leg1_color->color), Str(Body(1)));
}

TEST_F(BixAvatarTest, DrawingOrderStandsOnTheBaseOrder) {
    // With base 0 alone, an order that ignored the base would pass; with 400 the body must be at
    // 401 and the head item at 406.
    for (int base : {0, 400}) {
        SCOPED_TRACE(base);
        BixAvatar& rig = Drawn(With(0, 3, 2), base);
        EXPECT_EQ(rig.body_color->sortingOrder, base + 1);
        // The tail sits on the base itself, one below the body, and is therefore drawn behind it.
        EXPECT_EQ(rig.tail->sortingOrder, base);
        EXPECT_EQ(rig.hair->sortingOrder, base + 2);
        EXPECT_EQ(rig.face_item->sortingOrder, base + 3);
        EXPECT_EQ(rig.arm1_color->sortingOrder, base + 5);
        EXPECT_EQ(rig.head_item->sortingOrder, base + 6);
        // The order is applied once however often the rig redraws.
        rig.Swag();
        rig.Swag();
        EXPECT_EQ(rig.body_color->sortingOrder, base + 1);
        EXPECT_EQ(rig.mouth->sortingOrder, base + 1);
        // The elephant's turned-over leg stands on the rig's own order too.
        rig.set_costume(24);
        EXPECT_EQ(rig.arm1_item->sortingOrder, rig.arm1_color->sortingOrder + 1);
        EXPECT_GE(rig.arm1_item->sortingOrder, base);
        // A negative horizontal scale is what turns the drawing over.
        EXPECT_LT(rig.arm1_item->transform().localScale.x, 0);
        EXPECT_FLOAT_EQ(rig.arm2_item->transform().localEulerAngles.z, BixAvatar::kArm2Rest);
        rig.set_costume(17);
        // The mummy's head goes one above the order checked earlier, so changing costume also
        // changes the order without losing the base.
        EXPECT_EQ(rig.head_item->sortingOrder, base + 7);
    }
}

// Stands in for the home screen's island and writes down each call. It claims the _home place, so
// a rig that moves the backdrop reaches this object without being given it.
class FakeBackdrop : public IslandBackdrop {
public:
    void Awake() override { ClaimSingleton(_home); }
    // Calls are appended, so a repeated or extra call makes the text differ from the expected one.
    void SetThisIsland(int island) override { calls += "island " + std::to_string(island) + ";"; }
    void RemoveIsland() override { calls += "none;"; }
    std::string calls;
};

TEST_F(BixAvatarTest, OnlyTheHomeRigMovesTheIslandBackdrop) {
    FakeBackdrop& home = world().Create("Home").Add<FakeBackdrop>();
    AvatarLook l = With(0, -1, -1);
    // Island 3 is one the backdrop accepts, so the empty record below is due to the rig not
    // driving the island.
    l.av_island = 3;
    Drawn(l);  // a ranking row's rig
    EXPECT_EQ(home.calls, "");
    struct Case {
        int island;
        const char* call;
    } cases[] = {{3, "island 3;"}, {0, "island 0;"}, {-1, "none;"}, {6, "none;"}, {-8, "none;"}};
    // Islands 0 and 3 are passed on; -1, 6 and -8 all lead to the removal call. Zero is a real
    // island and must not be taken for none.
    for (const auto& c : cases) {
        home.calls.clear();
        BixAvatar& rig = NewRig();
        // Set before Swag, because the draw is what moves the backdrop.
        rig.drivesIsland = true;
        l.av_island = c.island;
        rig.SetLook(l);
        rig.Swag();
        EXPECT_EQ(home.calls, c.call) << c.island;
    }
}

// The light rig takes its values from the player's profile, not from a look handed to it. It must
// still follow the full rig's rules for the palette fallback, the split between hair and hats, and
// the patches.
TEST_F(BixAvatarTest, LightRigShowsColoursAndHair) {
    struct Case {
        int body, hair;
        const char* path;
        bool tinted;
    } cases[] = {{2, 4, "Avatar/Pelo/hair_04.svg", true},
                 {2, 12, "Avatar/Hat/hat_12.svg", false},
                 {-3, 0, "Avatar/Pelo/hair_00.svg", true},
                 {5, -1, "", false},
                 {5, 40, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hair);
        bix->av_color_cuerpo = c.body;
        bix->av_pelo = c.hair;
        // The first patch has no colour and must take the one that goes with the body. The second
        // repeats the body's number and must come out darkened, so one pass covers both rules.
        bix->av_color_mancha1 = -1;
        bix->av_color_mancha2 = c.body < 0 ? 0 : c.body;
        GameObject& go = world().Create("Light");
        Sprite& body = world().Create("Body", &go.transform()).Add<Sprite>();
        Sprite& patch1 = world().Create("P1", &go.transform()).Add<Sprite>();
        Sprite& patch2 = world().Create("P2", &go.transform()).Add<Sprite>();
        Sprite& mouth = world().Create("Mouth", &go.transform()).Add<Sprite>();
        Sprite& hair = world().Create("Hair", &go.transform()).Add<Sprite>();
        auto& light = go.Add<BixAvatar_Colors>();
        // The parts are connected by hand and Paint is called directly, so no frame has to run.
        light.base_color = {body};
        light.patch_left_color = {patch1};
        light.patch_right_color = {patch2};
        light.mouth = mouth;
        light.hair = hair;
        light.Paint();
        // Repeats the fallback for a negative body: -3 is expected to paint with entry 0.
        const int b = c.body < 0 ? 0 : c.body;
        EXPECT_EQ(Str(body.color), Str(Body(b)));
        EXPECT_EQ(Str(mouth.color), Str(Mouth(b)));
        EXPECT_EQ(Str(patch1.color), Str(BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), b)));
        EXPECT_TRUE(Near(patch2.color, Body(b) * Rgb(0.82f, 0.82f, 0.82f)));
        EXPECT_EQ(hair.enabled(), *c.path != 0);
        if (*c.path) {
            EXPECT_EQ(hair.path(), c.path);
            EXPECT_EQ(Str(hair.color), Str(c.tinted ? Body(b) : Color::white()));
        }
    }
}

TEST_F(BixAvatarTest, ThreeColourTinter) {
    GameObject& go = world().Create("Drawing");
    Sprite& a = world().Create("A", &go.transform()).Add<Sprite>();
    Sprite& b = world().Create("B", &go.transform()).Add<Sprite>();
    Sprite& c = world().Create("C", &go.transform()).Add<Sprite>();
    Sprite& d = world().Create("D", &go.transform()).Add<Sprite>();
    BixSVG& t = go.Add<BixSVG>();
    t.color1 = {a, b};
    t.color2 = {c};
    t.outline = {d};
    // The colours are set before the first frame, since the tinter applies them when it starts.
    t.primary_color = Rgb(1, 0, 0);
    t.secondary_color = Rgb(0, 1, 0);
    t.outline_color = Rgb(0, 0, 1);
    Frames(1);  // starts
    EXPECT_EQ(Str(a.color), "#FF0000FF");
    EXPECT_EQ(Str(b.color), "#FF0000FF");
    EXPECT_EQ(Str(c.color), "#00FF00FF");
    EXPECT_EQ(Str(d.color), "#0000FFFF");
    t.SetColor2(Rgb(1, 1, 0));
    // No frame runs after SetColor2, so the call itself must repaint the sprite as well as store
    // the colour.
    EXPECT_EQ(Str(c.color), "#FFFF00FF");
    EXPECT_EQ(Str(t.secondary_color), "#FFFF00FF");
}

TEST_F(BixAvatarTest, FirstEnableCopiesThePlayersLookAndDraws) {
    // The profile is filled before the rig exists, because the rig copies it when it is first
    // enabled; later changes would come too late for this check.
    bix->av_color_cuerpo = -1;  // no look yet reads as colour 0
    bix->av_pelo = 7;
    bix->av_cabeza = 4;
    bix->av_disfraz = -1;
    BixAvatar& own = NewRig(0, true);
    EXPECT_EQ(own.av_body, 0);
    // Neither SetLook nor Swag was called, so enabling alone must have drawn this.
    EXPECT_EQ(own.hair->path(), "Avatar/Pelo/hair_07.svg");
    EXPECT_EQ(own.face_item->path(), "Avatar/Face/face_4.svg");
    // A row's rig keeps the slots set from outside and draws them each time it is shown.
    LookRigOptions o;
    o.ownLook = false;
    o.redrawOnEnable = true;
    GameObject& row = world().Create("Row");
    // The parent is hidden before the rig is made under it, so the look can be set first and drawn
    // when the row is shown.
    row.SetActive(false);
    BixAvatar& other = BixAvatarRig::Create(row.transform(), o);
    other.SetLook(With(9, 11, 1));
    row.SetActive(true);
    EXPECT_EQ(other.hair->path(), "Avatar/Hat/hat_11.svg");
    EXPECT_EQ(Str(other.body_color->color), Str(Body(9)));
    row.SetActive(false);
    // The slot changes while the row is hidden; going from a hat to a hair shows that the second
    // enable draws again and not only the first.
    other.set_av_hair(2);
    row.SetActive(true);
    EXPECT_EQ(other.hair->path(), "Avatar/Pelo/hair_02.svg");
}

TEST_F(BixAvatarTest, CheatTogglesACostumeWithoutSaving) {
    bix->av_disfraz = -1;
    BixAvatar& rig = NewRig(0, true);
    GameObject& go = world().Create("Cheat");
    auto& cheat = go.Add<teddy_cheat>();
    cheat.avatar_to_cheat = rig;
    cheat.disfraz_to_cheat = 0;
    // The same call works both ways: it puts the costume on when the rig is not wearing it and
    // takes it off again when it is.
    cheat.CHEAT_ON_TEDDY();
    EXPECT_EQ(rig.av_costume, 0);
    EXPECT_TRUE(Shown(rig.head_item));
    cheat.CHEAT_ON_TEDDY();
    EXPECT_EQ(rig.av_costume, -1);
    EXPECT_FALSE(Shown(rig.head_item));
}

// Counts how often the rig's state machine enters a one-shot state over a stretch of play.
int IdleEntries(BixAvatarTest& t, Animator& anim, int frames, std::function<void(int)> step) {
    int entries = 0;
    std::string last = anim.GetCurrentStateInfo().name;
    for (int f = 0; f < frames; ++f) {
        // Moving a single frame at a time keeps a short one-shot from starting and ending between
        // two looks.
        step(1);
        std::string now = anim.GetCurrentStateInfo().name;
        if (now != last && now != "Idle") ++entries;
        last = now;
    }
    return entries;
}

TEST_F(BixAvatarTest, OneIdleChainPerRig) {
    BixAvatar& rig = NewRig(0, true);
    // The animator is dereferenced below, so the test stops here if the rig has none.
    ASSERT_TRUE(rig.anim);
    Frames(2);  // enable and start both ran
    // One chain fires after 10 s, then every 6 to 10 s: at most 1 + 110 / 6 entries in 120 s.
    const int entries = IdleEntries(*this, *rig.anim, 120 * 60, [this](int n) { Frames(n); });
    // The slowest chain gives 1 + 110 / 10 = 12 entries and the lower bound leaves one spare. The
    // fastest gives 1 + 18 = 19. If enabling and starting each set off a chain, the count could
    // reach 24 or more even at the slowest pace.
    EXPECT_GE(entries, 11);
    EXPECT_LE(entries, 19);
}

TEST_F(BixAvatarTest, OneShotsAndTheIdleLoop) {
    BixAvatar& rig = NewRig(0, true);
    Frames(2);
    rig.GoAnim("DANCE");
    // The block is set by the call itself, while the animator needs a frame before its state name
    // changes.
    EXPECT_TRUE(rig.not_triggerable);
    Frames(1);
    EXPECT_EQ(rig.anim->GetCurrentStateInfo().name, "Dance");
    rig.GoAnim("LOOKUP");  // ignored during the dance
    // With the frame above this makes 31 frames, about 0.52 s, still inside the dance. The 15 that
    // follow bring it to 46 frames, about 0.77 s, which is past the end.
    Frames(30);
    EXPECT_EQ(rig.anim->GetCurrentStateInfo().name, "Dance");
    Frames(15);  // past 0.72 s
    EXPECT_FALSE(rig.not_triggerable);
    rig.GoAnim("LOOKUP");
    Frames(1);
    EXPECT_EQ(rig.anim->GetCurrentStateInfo().name, "LookUp");

    // With the idle loop off, one-shots still play and nothing is re-armed.
    rig.ignoreStep = true;
    // Drops the step already waiting, so that IsInvoking tells only whether the direct call to
    // Step armed a new one.
    rig.CancelInvoke();
    rig.Step();
    EXPECT_FALSE(rig.IsInvoking("Step"));
    // The look up began only one frame earlier, so the rig is reset before the next one-shot is
    // asked for.
    rig.ResetAnim();
    rig.GoAnim("NOSEBOOP");
    Frames(1);
    EXPECT_EQ(rig.anim->GetCurrentStateInfo().name, "NoseBoop");

    // A hidden rig steps once and lets its loop lapse.
    rig.ignoreStep = false;
    rig.CancelInvoke();
    rig.gameObject().SetActive(false);
    rig.Step();
    EXPECT_FALSE(rig.IsInvoking("Step"));
}

TEST_F(BixAvatarTest, PettingArea) {
    struct Case {
        float x, y;
        bool strokes;
    } cases[] = {{-0.1f, 0.2f, true},   {0.1f, 0.2f, false},   {-0.2f, -0.05f, true}, {0, 0.4f, true},
                 {-0.21f, 0.2f, false}, {-0.1f, 0.41f, false}, {-0.1f, -0.06f, false}};
    // The rig stands at 1, 1 and the offsets are added to that, so an area fixed to the world's
    // origin would fail.
    for (const auto& c : cases)
        EXPECT_EQ(AvatarCaricias::Strokes({1, 1, 0}, AvatarCaricias::kReferenceHeight, {1 + c.x, 1 + c.y, 0}),
                  c.strokes)
            << c.x << ", " << c.y;
    // A rig twice as tall is stroked over twice the area.
    EXPECT_TRUE(AvatarCaricias::Strokes({0, 0, 0}, 0.9f, {-0.35f, 0.7f, 0}));
}

}  // namespace
}  // namespace bix::test
