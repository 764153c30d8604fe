// The orbit game's how-to-play slides: planets ride the orbit around the sun; the cannon of a
// planet's colour shoots it; each cannon has few shots.
#include <cmath>

#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base sorting order of the slides; the parts add 1 to 9 to it, from the sky at the back to the
// hand in front.
constexpr int kOrder = 510;
const Color kBlue = Color::FromHex("#3D8BF2");
const Color kGreen = Color::FromHex("#4CC35A");
const Color kRed = Color::FromHex("#F2453D");

std::string Art(const char* name) {
    return std::string("Games/Orbit/") + name + ".svg";
}

// The aspect is released so that the sky fills the whole 760 by 640 area whatever the drawing's
// proportions.
void Sky(Transform* t) {
    BuildKit::MakeSprite(t, "Sky", Art("sky"), {760, 640}, {}, kOrder + 1).preserveAspect = false;
}

// One drawing serves every planet, and the tint alone makes it blue, green or red.
Sprite& Planet(Transform* t, const std::string& name, Vector3 at, Color c, float d = 90) {
    Sprite& s = BuildKit::MakeSprite(t, name, Art("planet"), {d, d}, at, kOrder + 4);
    s.color = c;
    return s;
}

// Builds the cannon under one node, so moving or scaling that node takes ring, barrel, base and
// count along. The base is layered over the barrel, and the count over the base.
GameObject& Cannon(Transform* t, const std::string& name, float x, const char* barrel, Color ring,
                   int shots) {
    GameObject& c = BuildKit::Node(t, name, {x, -230, 0});
    Transform* ct = &c.transform();
    Sprite& r = BuildKit::MakeSprite(ct, "Ring", Art("cannon_ring"), {150, 150}, {0, 10, 0}, kOrder + 3);
    // The same 0.85 alpha that the game gives a cannon's tinted parts.
    r.color = Color(ring.r, ring.g, ring.b, 0.85f);
    BuildKit::MakeSprite(ct, "Barrel", Art(barrel), {80, 120}, {0, 50, 0}, kOrder + 4);
    BuildKit::MakeSprite(ct, "Base", Art("cannon_base"), {140, 80}, {0, -30, 0}, kOrder + 5);
    Label& l = BuildKit::MakeLabel(ct, "Count", std::to_string(shots), 34, {0, -31, 0}, kOrder + 6,
                                   Color::FromHex("#FFF6E5"));
    l.style = FontStyle::Bold;
    return c;
}

void BuildOrbitIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Orbit", 3, {5, 6, 5}, "anim/intro/orbit.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    Sky(t0);
    BuildKit::MakeSprite(t0, "Path", Art("orbit_path"), {420, 420}, {0, 20, 0}, kOrder + 2);
    BuildKit::MakeSprite(t0, "Sun", Art("sun"), {150, 150}, {0, 20, 0}, kOrder + 3);
    // Centred on the sun at (0, 20), so turning this one node carries all its planets around it.
    GameObject& orbit = BuildKit::Node(t0, "Orbit", {0, 20, 0});
    const Color ring[6] = {kBlue, kGreen, kRed, kBlue, kGreen, kRed};
    for (int i = 0; i < 6; ++i) {
        // Six equal steps of 60 degrees on a radius of 200: planet 1 sits at about (100, 173). As
        // the colours repeat after three, planets of one colour face each other across the sun.
        const float a = 6.2831853f * static_cast<float>(i) / 6;
        Planet(&orbit.transform(), "P" + std::to_string(i), {200 * std::cos(a), 200 * std::sin(a), 0},
               ring[i], 80);
    }

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Sky(t1);
    Planet(t1, "Target", {-200, 170, 0}, kBlue);
    Planet(t1, "Other", {200, 170, 0}, kGreen);
    // Shares x -200 with the blue planet and the blue cannon, so a straight upward path leads from
    // one to the other.
    BuildKit::MakeSprite(t1, "Shot", Art("shot_0"), {36, 58}, {-200, -150, 0}, kOrder + 4);
    Cannon(t1, "Blue", -200, "blaster_0", kBlue, 9);
    Cannon(t1, "Green", 200, "blaster_1", kGreen, 9);
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 9);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    Sky(t2);
    Planet(t2, "A", {-120, 150, 0}, kRed, 80);
    Planet(t2, "B", {60, 190, 0}, kRed, 80);
    GameObject& c = Cannon(t2, "Red", 0, "blaster_2", kRed, 2);
    // Enlarges the whole cannon, so its count of 2, the point of this slide, grows by 1.3 too.
    c.transform().localScale = {1.3f, 1.3f, 1};
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/6", BuildOrbitIntro);

}  // namespace bix
