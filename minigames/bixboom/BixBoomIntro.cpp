// Bix boom's how-to-play slides: sticks with words and burning fuses, a word typed on the keypad that
// defuses its stick, and a fuse that burns out and costs time.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Builds three slides of still sprites and labels under the root that SlidesBuilder::Build
// returns, and registers the builder as the prefab "Intro/9". Stick and Key assemble the pieces
// that repeat, and BuildBixBoomIntro places them under one node per slide. Nothing is moved in
// this code: the animation path is passed on to SlidesBuilder. Sorting orders count up from
// kOrder, so the layers within a slide keep their sequence when the base changes.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");

// Parts are placed relative to the stick's node, so one position moves them together. The fuse is
// 96 by 80 around (176, 64), which puts its far corner at (224, 104), where the spark sits. Its
// near edge at x 128 tucks under the dynamite, whose right edge is at 145.
GameObject& Stick(Transform* parent, const std::string& name, const char* word, Vector3 at) {
    GameObject& s = BuildKit::Node(parent, name, at);
    Transform* t = &s.transform();
    BuildKit::MakeSprite(t, "Fuse", "Games/BixBoom/fuse.svg", {96, 80}, {176, 64, 0}, kOrder + 1);
    BuildKit::MakeSprite(t, "Stick", "Games/BixBoom/dynamite.svg", {290, 120}, {}, kOrder + 2);
    Label& l = BuildKit::MakeLabel(t, "Word", word, 48, {0, -3, 0}, kOrder + 3, kInk);
    l.style = FontStyle::Bold;
    BuildKit::MakeSprite(t, "Spark", "Games/BixBoom/spark.svg", {64, 64}, {222, 104, 0}, kOrder + 4);
    return s;
}

// The letter also ends the node's name, so "S" makes "KeyS", and two equal letters under one
// parent would share a name.
void Key(Transform* parent, const char* letter, Vector3 at) {
    GameObject& k = BuildKit::Node(parent, std::string("Key") + letter, at);
    BuildKit::MakeSprite(&k.transform(), "Art", "Games/BixBoom/key.svg", {96, 132}, {}, kOrder + 2);
    Label& l = BuildKit::MakeLabel(&k.transform(), "Text", letter, 60, {0, 8, 0}, kOrder + 3, kInk);
    l.style = FontStyle::Bold;
}

void BuildBixBoomIntro(GameObject& root) {
    // The 3 matches the nodes Slide0 to Slide2 made below, so a new slide has to change both.
    auto frame = SlidesBuilder::Build(root, "Bix boom", 3, {5, 6, 5}, "anim/intro/bixboom.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    BuildKit::MakeSprite(t0, "Bix", "Games/BixBoom/bix.svg", {220, 250}, {-230, -170, 0}, kOrder + 1);
    Stick(t0, "A", "SOL", {60, 150, 0});
    Stick(t0, "B", "MAR", {110, -60, 0});

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Stick(t1, "Stick", "SOL", {0, 190, 0});
    BuildKit::MakeSprite(t1, "InputBox", "Games/BixBoom/display.svg", {420, 90}, {0, 40, 0}, kOrder + 1);
    Label& typed =
        BuildKit::MakeLabel(t1, "Typed", "SOL", 60, {0, 42, 0}, kOrder + 2, Color::FromHex("#FFF6E5"));
    typed.style = FontStyle::Bold;
    Key(t1, "S", {-130, -120, 0});
    Key(t1, "O", {0, -120, 0});
    Key(t1, "L", {130, -120, 0});
    // Drawn above the key art and letters; its top edge at -185 just meets the lower edge of the S
    // key at -186.
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {-100, -260, 0}, kOrder + 6);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    BuildKit::MakeSprite(t2, "Bix", "Games/BixBoom/bix_shock.svg", {220, 250}, {-230, -170, 0}, kOrder + 1);
    Stick(t2, "Stick", "MAR", {80, 90, 0});
    // Shares the stick's centre (80, 90) and draws one order above its spark, so it bursts over
    // the stick.
    Sprite& boom =
        BuildKit::MakeSprite(t2, "Boom", "Games/BixBoom/boom.svg", {360, 360}, {80, 90, 0}, kOrder + 5);
    // Starts inactive, so the slide is built with the stick still whole.
    boom.gameObject().SetActive(false);
    // The clock and the cost share a parent, 50 units to either side of it, so they can move as
    // one.
    GameObject& minus = BuildKit::Node(t2, "Minus", {170, -180, 0});
    BuildKit::MakeSprite(&minus.transform(), "Clock", "UI/Game/watch.svg", {90, 90}, {-50, 0, 0}, kOrder + 5);
    Label& cost = BuildKit::MakeLabel(&minus.transform(), "Cost", "-1 s", 56, {50, 0, 0}, kOrder + 5,
                                      Color::FromHex("#F2453D"));
    cost.style = FontStyle::Bold;
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/9", BuildBixBoomIntro);

}  // namespace bix
