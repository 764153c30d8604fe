// Toucans jungle's how-to-play slides: the leaves show on the board for a moment; they fade and the
// exit the ball will take is tapped; the ball bounces off the hidden leaves into the lifesaver.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr int kOrder = 510;
constexpr float kCell = 110;

std::string Art(const char* name) {
    return std::string("Games/Toucans/") + name + ".svg";
}

// The 3 x 3 board with its ring of slots, centred on the picture.
void Board(Transform* t) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            BuildKit::MakeSprite(
                t, "Box", Art("box"), {104, 104},
                {(static_cast<float>(c) - 1) * kCell, (1 - static_cast<float>(r)) * kCell, 0}, kOrder + 1);
    for (int i = 0; i < 3; ++i) {
        const float v = (static_cast<float>(i) - 1) * kCell;
        for (Vector3 at : {Vector3{v, 2 * kCell, 0}, Vector3{v, -2 * kCell, 0}, Vector3{-2 * kCell, v, 0},
                           Vector3{2 * kCell, v, 0}})
            BuildKit::MakeSprite(t, "Slot", Art("slot"), {80, 80}, at, kOrder + 2);
    }
}

// A leaf in its own group, so a timeline can fade it; `plus` lies "/", otherwise "\".
void Leaf(Transform* t, const char* name, Vector3 at, bool plus) {
    GameObject& g = BuildKit::Node(t, name, at);
    g.Add<AlphaGroup>();
    Sprite& s = BuildKit::MakeSprite(&g.transform(), "Leaf", Art("bouncer"), {100, 100}, {}, kOrder + 3);
    if (!plus) s.transform().localScale = {-1, 1, 1};
}

void Toucan(Transform* t) {
    // Above the entry at the top of the left column, beak down, the ball in it.
    GameObject& bird = BuildKit::Node(t, "Toucan", {-110, 300, 0});
    bird.transform().localEulerAngles = {0, 0, -90};
    BuildKit::MakeSprite(&bird.transform(), "Bird", Art("toucan"), {150, 150}, {-35, -5, 0}, kOrder + 4);
}

void BuildToucansIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Toucans jungle", 3, {5, 6, 6}, "anim/intro/toucans.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0", {0, -10, 0});
    Transform* t0 = &s0.transform();
    Board(t0);
    Leaf(t0, "LeafA", {-110, 0, 0}, false);
    Leaf(t0, "LeafB", {110, 0, 0}, true);

    GameObject& s1 = BuildKit::Node(pics, "Slide1", {0, -10, 0});
    Transform* t1 = &s1.transform();
    Board(t1);
    Leaf(t1, "LeafA", {-110, 0, 0}, false);
    Leaf(t1, "LeafB", {110, 0, 0}, true);
    Toucan(t1);
    GameObject& fed = BuildKit::Node(t1, "Lifesaver", {110, 220, 0});
    BuildKit::MakeSprite(&fed.transform(), "Ring", Art("lifesaver"), {100, 100}, {}, kOrder + 5);
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {330, -330, 0}, kOrder + 7);

    GameObject& s2 = BuildKit::Node(pics, "Slide2", {0, -10, 0});
    Transform* t2 = &s2.transform();
    Board(t2);
    Leaf(t2, "LeafA", {-110, 0, 0}, false);
    Leaf(t2, "LeafB", {110, 0, 0}, true);
    GameObject& fed2 = BuildKit::Node(t2, "Lifesaver", {110, 220, 0});
    BuildKit::MakeSprite(&fed2.transform(), "Ring", Art("lifesaver"), {100, 100}, {}, kOrder + 5);
    Sprite& caught = BuildKit::MakeSprite(&fed2.transform(), "Bix", Art("ball"), {64, 64}, {}, kOrder + 6);
    caught.color.a = 0;
    BuildKit::MakeSprite(t2, "Ball", Art("ball"), {66, 66}, {-110, 220, 0}, kOrder + 6);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/3", BuildToucansIntro);

}  // namespace bix
