// The emotion game's how-to-play slides: choose an emotion, collect the stickers that show it, and what
// costs time (another emotion, a bar that runs out).
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base sorting order of the slide art; the parts add 1 to 6 to it, with the hand on top.
constexpr int kOrder = 510;
const std::string kArt = "Games/EmotionStickers/";

void Button(Transform* parent, const std::string& name, const std::string& icon, Vector3 at, float size) {
    GameObject& b = BuildKit::Node(parent, name, at);
    BuildKit::MakeSprite(&b.transform(), "Off", kArt + "button_off.svg", {size, size}, {}, kOrder + 1);
    // The lit look lies over the idle one but starts fully transparent, so the button reads as
    // idle until this sprite's alpha is raised.
    Sprite& on =
        BuildKit::MakeSprite(&b.transform(), "On", kArt + "button_on.svg", {size, size}, {}, kOrder + 2);
    on.set_alpha(0);
    BuildKit::MakeSprite(&b.transform(), "Icon", kArt + "icon_" + icon + ".svg", {size * 0.62f, size * 0.62f},
                         {0, size * 0.03f, 0}, kOrder + 3);
}

// Draws a sticker in slide units, with a time bar below it only when bar is set. The tilt goes on
// the face alone, so the bar stays level.
void Sticker(Transform* parent, const std::string& name, const std::string& look, Vector3 at, float angle,
             bool bar) {
    GameObject& s = BuildKit::Node(parent, name, at);
    Sprite& face =
        BuildKit::MakeSprite(&s.transform(), "Face", kArt + look + ".svg", {220, 220}, {}, kOrder + 1);
    face.transform().localEulerAngles.z = angle;
    if (!bar) return;
    Sprite& back = BuildKit::MakeSprite(&s.transform(), "BarBack", "ui/bar_back.svg", {190, 30}, {0, -135, 0},
                                        kOrder + 2);
    back.preserveAspect = false;
    back.color = Color::FromHex("#2B2350");
    // The pivot sits on the bar's left edge and the fill is centred 95 to its right, so the fill
    // spans -95 to 95. Scaling the pivot's x to 0.5 leaves -95 to 0: the bar shrinks towards the
    // left.
    GameObject& pivot = BuildKit::Node(&s.transform(), "Time", {-95, -135, 0});
    Sprite& fill = BuildKit::MakeSprite(&pivot.transform(), "Fill", "ui/bar_fill.svg", {190, 30}, {95, 0, 0},
                                        kOrder + 3);
    fill.preserveAspect = false;
    fill.color = Color::FromHex("#4CC35A");
}

void BuildEmotionStickersIntro(GameObject& root) {
    auto frame =
        SlidesBuilder::Build(root, "Emotion stickers", 3, {5, 6, 6}, "anim/intro/emotionstickers.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    Sticker(t0, "Sticker", "happy_2", {0, 120, 0}, -5, false);
    const char* icons[] = {"happy", "sad", "angry", "surprised"};
    // The centres fall at -255, -85, 85 and 255, symmetric about the middle, with 20 units between
    // buttons 150 wide.
    for (int i = 0; i < 4; ++i)
        Button(t0, "Btn" + std::to_string(i), icons[i], {-255 + 170.0f * static_cast<float>(i), -150, 0},
               150);
    BuildKit::MakeSprite(t0, "Hand", "Intro/hand.svg", {120, 150}, {150, -330, 0}, kOrder + 6);

    // Second slide: the happy button stands below one sticker that matches it and one that does
    // not, both with running-time bars.
    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Sticker(t1, "Happy", "happy_1", {-170, 110, 0}, -6, true);
    Sticker(t1, "Sad", "sad_1", {170, 130, 0}, 5, true);
    Button(t1, "Chosen", "happy", {0, -170, 0}, 140);
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {120, -300, 0}, kOrder + 6);

    // Third slide: neither sticker shows the happy emotion of the button below, so this is the
    // picture for what costs time.
    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    Sticker(t2, "Angry", "angry_2", {-170, 110, 0}, 4, true);
    Sticker(t2, "Surprised", "surprised_1", {170, 120, 0}, -5, true);
    Button(t2, "Chosen", "happy", {0, -170, 0}, 140);
    BuildKit::MakeSprite(t2, "Hand", "Intro/hand.svg", {120, 150}, {120, -300, 0}, kOrder + 6);
}

}  // namespace

// The key carries the same number as the game's own template, "Games/7"; keep the two in step when
// renumbering.
BIX_REGISTER_PREFAB("Intro/7", BuildEmotionStickersIntro);

}  // namespace bix
