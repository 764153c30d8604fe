// The prison game's how-to-play slides: the lights show the prisoners' colours and the wanted poster;
// in the dark the hand frees the wanted one; a wrong one gets a shock while the guard laughs.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Base sorting order of the slides. Parts are stacked by small offsets from it: wall +1, shelf +2,
// bodies +3, faces and rims +4, shackles +5, poster paper and guard +6, zap +7 and the hand +9, so
// the hand passes in front of everything.
constexpr int kOrder = 510;
const Color kRed = Color::FromHex("#F2453D");
const Color kBlue = Color::FromHex("#3D8BF2");
const Color kYellow = Color::FromHex("#FFC928");

std::string Art(const char* name) {
    return std::string("Games/PrisonBreak/") + name + ".svg";
}

// A prisoner standing on its feet at `at`, lit in its colour or dark.
GameObject& Figure(Transform* parent, const std::string& name, Vector3 at, Color color, bool lit) {
    GameObject& f = BuildKit::Node(parent, name, at);
    Transform* t = &f.transform();
    // The 175-high body is centred 88 above the node, which puts its bottom edge at the node's
    // origin. Placing a figure therefore means giving the spot where its feet go.
    BuildKit::MakeSprite(t, "Body", Art("prisoner_body"), {154, 175}, {0, 88, 0}, kOrder + 3).color =
        lit ? color : Color::black();
    if (lit) {
        BuildKit::MakeSprite(t, "Face", Art("prisoner_face"), {112, 77}, {0, 123, 0}, kOrder + 4);
    } else {
        // With the body painted black, the rim and the dark eyes take the place of the face and
        // are what still shows.
        BuildKit::MakeSprite(t, "Rim", Art("prisoner_rim"), {154, 175}, {0, 88, 0}, kOrder + 4);
        BuildKit::MakeSprite(t, "Eyes", Art("eyes_dark"), {84, 35}, {0, 133, 0}, kOrder + 5);
    }
    for (float x : {-38.0f, 38.0f})
        BuildKit::MakeSprite(t, "Shackle", Art("shackle"), {56, 42}, {x, 14, 0}, kOrder + 5).color =
            lit ? Color::white() : Color::black();
    return f;
}

void Room(Transform* t) {
    // Aspect is not preserved here or on the shelf, so both drawings stretch to the exact size
    // given.
    BuildKit::MakeSprite(t, "Wall", Art("cellblock"), {760, 640}, {}, kOrder + 1).preserveAspect = false;
    BuildKit::MakeSprite(t, "Shelf", Art("shelf"), {720, 40}, {0, -130, 0}, kOrder + 2).preserveAspect =
        false;
}

// Four figures 180 apart, at x -270, -90, 90 and 270. Their feet at -112 meet the shelf, whose top
// is at -130 + 20 = -110. Taking the array by reference to exactly four colours makes a list of
// another size fail to compile.
void Row(Transform* t, const char* prefix, const Color (&colors)[4], bool lit) {
    for (int i = 0; i < 4; ++i)
        Figure(t, prefix + std::to_string(i), {-270.0f + 180.0f * static_cast<float>(i), -112, 0}, colors[i],
               lit);
}

void BuildPrisonBreakIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Prison break", 3, {5, 6, 6}, "anim/intro/prisonbreak.json");
    Transform* pics = frame.picturesRoot;
    const Color colors[4] = {kBlue, kRed, kYellow, kRed};

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    Room(t0);
    Sprite& light = BuildKit::MakeSprite(t0, "Light", Art("room_light"), {760, 600}, {0, 20, 0}, kOrder + 2);
    light.preserveAspect = false;
    Row(t0, "Lit", colors, true);
    GameObject& poster = BuildKit::Node(t0, "Poster", {-270, 190, 0});
    BuildKit::MakeSprite(&poster.transform(), "Paper", Art("poster"), {170, 200}, {}, kOrder + 6);
    // The poster's figure is red, matching indices 1 and 3 of the row, so the slide shows two
    // wanted prisoners.
    BuildKit::MakeSprite(&poster.transform(), "Body", Art("prisoner_body"), {100, 115}, {0, -25, 0},
                         kOrder + 7)
        .color = kRed;
    BuildKit::MakeSprite(&poster.transform(), "Face", Art("prisoner_face"), {72, 50}, {0, -3, 0}, kOrder + 8);
    Label& wanted = BuildKit::MakeLabel(&poster.transform(), "Wanted", Localization::Get("Juego/PB_Wanted"),
                                        26, {0, 70, 0}, kOrder + 8, Color::FromHex("#2B2350"));
    // The text is localized, so its length varies; shrinking within 150 by 34 keeps it on the
    // 170-wide paper.
    wanted.style = FontStyle::Bold;
    wanted.maxWidth = 150;
    wanted.shrinkToFit = true;
    wanted.maxHeight = 34;

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Room(t1);
    const Color dark[4] = {kBlue, kRed, kYellow, kRed};
    for (int i = 0; i < 4; ++i) {
        // Index 1 stands at x -90; Freed and Cover fill that place below.
        if (i == 1) continue;
        Figure(t1, "Dark" + std::to_string(i), {-270.0f + 180.0f * static_cast<float>(i), -112, 0}, dark[i],
               false);
    }
    // The second prisoner: dark until the hand frees it.
    GameObject& freed = BuildKit::Node(t1, "Freed", {-90, -112, 0});
    BuildKit::MakeSprite(&freed.transform(), "Glow", Art("glow"), {260, 260}, {0, 90, 0}, kOrder + 2);
    Figure(&freed.transform(), "Bix", {}, kRed, true);
    // Cover, the dark look, stands exactly where the lit figure under Freed does, so going from
    // one to the other needs no movement. Move both together.
    Figure(t1, "Cover", {-90, -112, 0}, kRed, false);
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 9);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    Room(t2);
    // Only three prisoners here: the fourth place, x 270, belongs to the guard.
    for (int i = 0; i < 3; ++i)
        Figure(t2, "Dark" + std::to_string(i), {-270.0f + 180.0f * static_cast<float>(i), -112, 0}, dark[i],
               false);
    // Centred on the first prisoner's body (-112 + 88 is about -25). That one is blue, not the
    // poster's red, so it is the wrong choice being shown.
    BuildKit::MakeSprite(t2, "Zap", Art("zap"), {230, 230}, {-270, -25, 0}, kOrder + 7);
    GameObject& guard = BuildKit::Node(t2, "Guard", {270, -200, 0});
    BuildKit::MakeSprite(&guard.transform(), "Art", Art("guard"), {216, 252}, {0, 126, 0}, kOrder + 6);
    BuildKit::MakeSprite(t2, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 9);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/8", BuildPrisonBreakIntro);

}  // namespace bix
