// The tree game's how-to-play slides: ornaments hang on a tree; tapping one that has a twin drops it;
// tapping one without a twin is a mistake.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base drawing order of the slides; the parts are layered by small offsets from it: tree 1,
// ornaments 3, cross 5, hand 6.
constexpr int kOrder = 510;
const Color kRed = Color::FromHex("#F2453D");
const Color kBlue = Color::FromHex("#3D8BF2");
const Color kYellow = Color::FromHex("#FFC928");
const Color kPink = Color::FromHex("#FF5C8A");
const Color kPurple = Color::FromHex("#8E5BD9");

// The height is 1.2 times the width, as for the ornaments in the game: the default 130 gives 130
// by 156.
Sprite& Ornament(Transform* parent, const std::string& name, const char* shape, Color tint, Vector3 at,
                 float w = 130, int order = kOrder + 3) {
    Sprite& s = BuildKit::MakeSprite(parent, name, std::string("Games/TreeDecor/") + shape + ".svg",
                                     {w, w * 1.2f}, at, order);
    s.color = tint;
    return s;
}

// Lays four ornaments 180 apart and centred on the slide, at x -270, -90, 90 and 270, and adds the
// hand below them on the right. The array references make the compiler reject lists that don't
// hold exactly four entries.
void Row(Transform* t, const char* (&shapes)[4], const Color (&tints)[4], const char* (&names)[4]) {
    for (int i = 0; i < 4; ++i)
        Ornament(t, names[i], shapes[i], tints[i], {-270.0f + 180.0f * static_cast<float>(i), -20, 0});
    BuildKit::MakeSprite(t, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 6);
}

// Builds three slides: a decorated tree, a row for the right tap and a row for the mistake.
void BuildTreeDecorIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Tree decor", 3, {5, 6, 6}, "anim/intro/treedecor.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    GameObject& tree = BuildKit::Node(&s0.transform(), "Tree", {0, -10, 0});
    Transform* tt = &tree.transform();
    BuildKit::MakeSprite(tt, "Drawing", "Games/TreeDecor/tree.svg", {420, 559}, {}, kOrder + 1);
    // Two pairs hang here, the red balls A and D and the blue stars B and G. The bell and the drop
    // share yellow but not a shape, so they are no twins.
    Ornament(tt, "A", "ball", kRed, {-40, 130, 0}, 62);
    Ornament(tt, "B", "star", kBlue, {50, 120, 0}, 62);
    Ornament(tt, "C", "bell", kYellow, {-90, 10, 0}, 62);
    Ornament(tt, "D", "ball", kRed, {20, 20, 0}, 62);
    Ornament(tt, "E", "heart", kPink, {100, -10, 0}, 62);
    Ornament(tt, "F", "moon", kPurple, {-130, -120, 0}, 62);
    Ornament(tt, "G", "star", kBlue, {-10, -110, 0}, 62);
    Ornament(tt, "H", "drop", kYellow, {120, -130, 0}, 62);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    // First and last match in both shape and tint, which makes them the pair to tap.
    const char* shapes1[4] = {"ball", "star", "bell", "ball"};
    const Color tints1[4] = {kRed, kBlue, kYellow, kRed};
    const char* names1[4] = {"Pair", "Star", "Bell", "Twin"};
    Row(&s1.transform(), shapes1, tints1, names1);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    // The hearts are the pair here, while the star and the ball have no twin.
    const char* shapes2[4] = {"heart", "star", "ball", "heart"};
    const Color tints2[4] = {kPink, kBlue, kRed, kPink};
    const char* names2[4] = {"Heart", "Lone", "Ball", "Heart2"};
    Row(&s2.transform(), shapes2, tints2, names2);
    // The cross stands at x -90, the second place of the row, so it marks the star as the wrong
    // tap.
    BuildKit::MakeSprite(&s2.transform(), "Cross", "Games/TreeDecor/cross.svg", {110, 110}, {-90, 120, 0},
                         kOrder + 5);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/12", BuildTreeDecorIntro);

}  // namespace bix
