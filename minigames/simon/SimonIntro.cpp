// Simon's how-to-play slides: listen behind the curtains, repeat on the pads, the pads change places.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base draw order of the slides: faces and curtains at +1, lights at +2, signs at +3 with their
// text at +4, notes at +5 and the hand at +6.
constexpr int kOrder = 510;

// The node's name and the drawing's number are independent: the node Pad1 below shows pad4.svg.
void Pad(Transform* parent, const std::string& name, int pad, Vector3 at, const char* light) {
    GameObject& p = BuildKit::Node(parent, name, at);
    BuildKit::MakeSprite(&p.transform(), "Face", "Games/Simon/pad" + std::to_string(pad) + ".svg", {190, 190},
                         {}, kOrder + 1);
    Sprite& glow = BuildKit::MakeSprite(&p.transform(), "Light", "Games/Simon/pad_glow.svg", {270, 270},
                                        {0, 6, 0}, kOrder + 2);
    glow.color = Color::FromHex(light);
    // Set after the colour, which carries an alpha of its own; the light starts invisible.
    glow.set_alpha(0);
}

void Sign(Transform* parent, const char* text) {
    BuildKit::MakeSprite(parent, "Sign", "Games/Simon/sign.svg", {380, 120}, {0, 220, 0}, kOrder + 3);
    Label& l =
        BuildKit::MakeLabel(parent, "SignText", text, 54, {0, 222, 0}, kOrder + 4, Color::FromHex("#FFE066"));
    l.style = FontStyle::Bold;
}

void BuildSimonIntro(GameObject& root) {
    // The 3 has to agree with the nodes built below, Slide0 to Slide2.
    auto frame = SlidesBuilder::Build(root, "Simon", 3, {5, 5, 5}, "anim/intro/simon.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    // The two halves overlap in the middle: 260 wide and centred at -120 and 120, they reach x =
    // 10 and x = -10.
    BuildKit::MakeSprite(t0, "CurtainL", "Games/Simon/curtain_left.svg", {260, 520}, {-120, -40, 0},
                         kOrder + 1);
    BuildKit::MakeSprite(t0, "CurtainR", "Games/Simon/curtain_right.svg", {260, 520}, {120, -40, 0},
                         kOrder + 1);
    Sign(t0, "Listen!");
    BuildKit::MakeSprite(t0, "Notes", "Intro/notes.svg", {170, 170}, {40, 40, 0}, kOrder + 5);
    BuildKit::MakeSprite(t0, "Notes2", "Intro/notes.svg", {110, 110}, {-170, 150, 0}, kOrder + 5);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Sign(t1, "Repeat!");
    // Steps of 210 between pads 190 wide leave gaps of 20.
    Pad(t1, "Pad0", 0, {-200, -40, 0}, "#FF8787");
    Pad(t1, "Pad1", 4, {10, -40, 0}, "#74C0FC");
    Pad(t1, "Pad2", 2, {220, -40, 0}, "#FFE066");
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {60, -250, 0}, kOrder + 6);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    // Centres 340 apart leave 150 between the two faces, with the swap drawing above the gap.
    Pad(t2, "PadA", 1, {-170, -60, 0}, "#FFC078");
    Pad(t2, "PadB", 5, {170, -60, 0}, "#E599F7");
    BuildKit::MakeSprite(t2, "Swap", "Intro/swap.svg", {200, 120}, {0, 160, 0}, kOrder + 3);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/1", BuildSimonIntro);

}  // namespace bix
