// The slingshot game's how-to-play slides: tap to turn the rider; dodge the bullets and the crocodile;
// ride through the castaways to rescue them, and through a shield to be safe for a while.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base draw order for all three slides. Sprites add a small offset: sea +1, islands +2, hazards
// and pickups +3, board +4, mascot +5 and hand +9, so a new piece needs an offset that keeps it
// above the sea and below the rider.
constexpr int kOrder = 510;

std::string Art(const char* name) {
    return std::string("Games/Slingshot/") + name + ".svg";
}

// Keeping the aspect is switched off so that the art is stretched to the full 760 by 640.
void Sea(Transform* t) {
    BuildKit::MakeSprite(t, "Sea", Art("sea"), {760, 640}, {}, kOrder + 1).preserveAspect = false;
}

// Board and mascot hang under one node, so `at` places both and their own offsets stay relative to
// it.
GameObject& Rider(Transform* t, Vector3 at) {
    GameObject& r = BuildKit::Node(t, "Rider", at);
    BuildKit::MakeSprite(&r.transform(), "Board", Art("board"), {70, 190}, {}, kOrder + 4);
    BuildKit::MakeSprite(&r.transform(), "Bix", Art("rider"), {115, 115}, {0, 6, 0}, kOrder + 5);
    return r;
}

void BuildSlingshotIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Slingshot surf", 3, {5, 6, 5}, "anim/intro/slingshot.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    Sea(t0);
    BuildKit::MakeSprite(t0, "Top", Art("island_top"), {300, 140}, {0, 250, 0}, kOrder + 2);
    BuildKit::MakeSprite(t0, "Bottom", Art("island_bottom"), {300, 140}, {0, -250, 0}, kOrder + 2);
    Rider(t0, {0, -100, 0});
    BuildKit::MakeSprite(t0, "Hand", "Intro/hand.svg", {120, 150}, {250, -250, 0}, kOrder + 9);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Sea(t1);
    BuildKit::MakeSprite(t1, "LauncherL", Art("launcher"), {90, 90}, {-320, 170, 0}, kOrder + 3);
    // The art is a child of the bullet's node, so the quarter turn below affects the picture alone
    // and the node keeps unrotated axes. Turning by -90 points upright art to the right, away from
    // the launcher at x -320.
    GameObject& bullet = BuildKit::Node(t1, "Bullet", {-250, 170, 0});
    Sprite& b = BuildKit::MakeSprite(&bullet.transform(), "Art", Art("bullet"), {40, 70}, {}, kOrder + 3);
    b.transform().localEulerAngles = {0, 0, -90};
    BuildKit::MakeSprite(t1, "Croc", Art("crocodile"), {210, 95}, {-200, -200, 0}, kOrder + 3);
    Rider(t1, {0, -40, 0});

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    Sea(t2);
    BuildKit::MakeSprite(t2, "Rescue", Art("rescue"), {110, 110}, {0, 160, 0}, kOrder + 3);
    BuildKit::MakeSprite(t2, "Shield", Art("shield_pickup"), {100, 100}, {220, 40, 0}, kOrder + 3);
    Rider(t2, {0, -160, 0});
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/11", BuildSlingshotIntro);

}  // namespace bix
