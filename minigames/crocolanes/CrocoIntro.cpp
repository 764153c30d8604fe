// The crocodile game's how-to-play slides: two lanes with a crocodile each and logs floating down; a
// quick tap switches sides past a log; a held finger dives under a barrel.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base of the drawing order for all slides. The barrel at +6 lies above the crocodile's body and
// rider at +4 and +5, so the crocodile appears to pass beneath it.
constexpr int kOrder = 510;

std::string Art(const char* name) {
    return std::string("Games/CrocoLanes/") + name + ".svg";
}

void River(Transform* t) {
    // Aspect is given up so that the drawing fills the whole 760 by 640 picture.
    BuildKit::MakeSprite(t, "River", Art("river"), {760, 640}, {}, kOrder + 1).preserveAspect = false;
}

GameObject& Croco(Transform* t, const char* name, Vector3 at) {
    // Body and rider hang from one node, so moving that node carries both.
    GameObject& c = BuildKit::Node(t, name, at);
    BuildKit::MakeSprite(&c.transform(), "Body", Art("croco"), {110, 220}, {}, kOrder + 4);
    BuildKit::MakeSprite(&c.transform(), "Rider", Art("rider"), {90, 90}, {0, -16, 0}, kOrder + 5);
    return c;
}

void BuildCrocoIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Crocodile lanes", 3, {5, 6, 6}, "anim/intro/crocolanes.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    River(t0);
    // The left lane's sides are at -92 and -254, the right lane's at 92 and 254. Here each
    // obstacle comes down the side its crocodile is not on.
    BuildKit::MakeSprite(t0, "LogL", Art("log"), {90, 90}, {-92, 330, 0}, kOrder + 3);
    BuildKit::MakeSprite(t0, "LogR", Art("rock"), {90, 90}, {254, 200, 0}, kOrder + 3);
    Croco(t0, "CrocoL", {-254, -180, 0});
    Croco(t0, "CrocoR", {92, -180, 0});

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    River(t1);
    // Shares x -254 with the crocodile, so this slide needs the switch to get past.
    BuildKit::MakeSprite(t1, "Log", Art("log"), {90, 90}, {-254, 330, 0}, kOrder + 3);
    Croco(t1, "Croco", {-254, -180, 0});
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 9);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    River(t2);
    // Centred between the sides at -254 and -92; 250 wide, it reaches from -298 to -48 and blocks
    // both.
    BuildKit::MakeSprite(t2, "Barrel", Art("barrel"), {250, 110}, {-173, 330, 0}, kOrder + 6);
    Croco(t2, "Croco", {-254, -180, 0});
    BuildKit::MakeSprite(t2, "Bubbles", Art("bubbles"), {170, 190}, {-254, -180, 0}, kOrder + 7)
        .gameObject()
        .SetActive(false);
    BuildKit::MakeSprite(t2, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 9);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/10", BuildCrocoIntro);

}  // namespace bix
