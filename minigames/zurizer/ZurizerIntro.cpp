// Zurizer's how-to-play slides: eggs shown with their flags on one side of the axis; digging the
// mirror hole finds the egg; an empty hole is a miss, and a board done turns the axis.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr int kOrder = 510;
constexpr float kCell = 110;
const Color kMeadow = Color::FromHex("#9BD37F");
const Color kRope = Color::FromHex("#FF8A1F");

std::string Art(const char* name) {
    return std::string("Games/Zurizer/") + name + ".svg";
}

Vector3 At(int row, int col) {
    return {(static_cast<float>(col) - 1.5f) * kCell, (1.5f - static_cast<float>(row)) * kCell, 0};
}

// The 4 x 4 field with its rope across the middle.
void Field(Transform* t) {
    Sprite& floor = BuildKit::MakeSprite(t, "Floor", Art("floor"), {470, 470}, {}, kOrder + 1);
    floor.color = kMeadow;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            BuildKit::MakeSprite(t, "Hole", Art("hole"), {96, 96}, At(r, c), kOrder + 2);
}

Sprite& Rope(Transform* t) {
    Sprite& rope = BuildKit::MakeSprite(t, "Axis", Art("bar"), {480, 18}, {}, kOrder + 3);
    rope.preserveAspect = false;
    rope.color = kRope;
    return rope;
}

// A shown egg with its flag at a hole.
void Flagged(Transform* t, const char* name, int row, int col, const char* egg) {
    GameObject& g = BuildKit::Node(t, name, At(row, col));
    BuildKit::MakeSprite(&g.transform(), "Egg", Art(egg), {58, 70}, {0, 8, 0}, kOrder + 4);
    BuildKit::MakeSprite(&g.transform(), "Flag", Art("flag"), {44, 53}, {30, 26, 0}, kOrder + 5);
    BuildKit::MakeSprite(&g.transform(), "Badge", Art(egg), {11, 13}, {32, 39, 0}, kOrder + 6);
}

// A slide's field with the two eggs shown above the rope.
Transform* ShownEggs(Transform* pics, const char* name) {
    Transform* t = &BuildKit::Node(pics, name).transform();
    Field(t);
    Rope(t);
    Flagged(t, "EggA", 0, 0, "egg0");
    Flagged(t, "EggB", 1, 2, "egg3");
    return t;
}

void BuildZurizerIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Zurizer", 3, {5, 6, 6}, "anim/intro/zurizer.json");
    Transform* pics = frame.picturesRoot;

    ShownEggs(pics, "Slide0");
    Transform* t1 = ShownEggs(pics, "Slide1");
    BuildKit::MakeSprite(t1, "Found", Art("egg3"), {58, 70}, At(2, 2) + Vector3{0, 8, 0}, kOrder + 4);
    BuildKit::MakeSprite(t1, "Ask", Art("qmark"), {60, 60}, At(2, 2) + Vector3{0, 24, 0}, kOrder + 6);
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {330, -330, 0}, kOrder + 7);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    Field(t2);
    Rope(t2);
    BuildKit::MakeSprite(t2, "Miss", Art("miss"), {100, 100}, At(3, 1) + Vector3{0, 12, 0}, kOrder + 6);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/4", BuildZurizerIntro);

}  // namespace bix
