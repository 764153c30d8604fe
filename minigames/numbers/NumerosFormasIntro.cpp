// Numbers and shapes' how-to-play slides: two tokens of the same shape and colour whose numbers add up
// to 10 make a pair and vanish; the target; two that do not match are a mistake.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base layer of the slides: rings are at +2, shapes at +3, numbers at +4, the cross at +5 and the
// hand on top at +6.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");
const Color kRed = Color::FromHex("#F2453D");
const Color kBlue = Color::FromHex("#3D8BF2");
const Color kYellow = Color::FromHex("#FFC928");
const Color kGreen = Color::FromHex("#4CC35A");

std::string Art(const char* name) {
    return std::string("Games/Numbers/") + name + ".svg";
}

// Builds a still picture of a token from sprites and a label, with none of the game's components,
// so it can't be played.
void Token(Transform* t, const char* name, const char* shape, Color tint, int number, Vector3 at) {
    GameObject& g = BuildKit::Node(t, name, at);
    Sprite& ring = BuildKit::MakeSprite(&g.transform(), "Ring", Art("ring"), {170, 170}, {}, kOrder + 2);
    // Fully transparent at first, so that no token looks chosen when the slide opens.
    ring.color.a = 0;
    Sprite& s = BuildKit::MakeSprite(&g.transform(), "Shape", Art(shape), {130, 130}, {}, kOrder + 3);
    s.color = tint;
    Label& l = BuildKit::MakeLabel(&g.transform(), "Number", std::to_string(number), 60, {0, -2, 0},
                                   kOrder + 4, kInk);
    l.style = FontStyle::Bold;
}

void BuildNumbersIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Numbers and shapes", 3, {5, 5, 6}, "anim/intro/numbers.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    // The two red stars make the pair, 3 + 7 = 10. The blue circle and yellow square also add up
    // to 10, but differ in shape and colour, so they don't count.
    Token(t0, "A", "star", kRed, 3, {-170, 80, 0});
    Token(t0, "B", "star", kRed, 7, {150, -90, 0});
    Token(t0, "C", "circle", kBlue, 4, {140, 150, 0});
    Token(t0, "D", "square", kYellow, 6, {-150, -150, 0});
    BuildKit::MakeSprite(t0, "Hand", "Intro/hand.svg", {120, 150}, {330, -330, 0}, kOrder + 6);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    // Reads as a sum from left to right: 4 and 6 on matching green hexagons, then "= 10".
    Token(t1, "L", "hexagon", kGreen, 4, {-200, 0, 0});
    Token(t1, "R", "hexagon", kGreen, 6, {0, 0, 0});
    GameObject& sum = BuildKit::Node(t1, "Sum", {200, 0, 0});
    Label& eq = BuildKit::MakeLabel(&sum.transform(), "Text", "= 10", 90, {}, kOrder + 4, kInk);
    eq.style = FontStyle::Bold;

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    // The mistake to show: 2 + 8 is 10, yet a blue triangle and a yellow circle are no pair.
    Token(t2, "A", "triangle", kBlue, 2, {-170, 80, 0});
    Token(t2, "B", "circle", kYellow, 8, {150, -90, 0});
    Token(t2, "C", "heart", kRed, 5, {140, 150, 0});
    // Centred over the slide, above the tokens and below the hand.
    BuildKit::MakeSprite(t2, "Cross", Art("cross"), {130, 130}, {0, 0, 0}, kOrder + 5);
    BuildKit::MakeSprite(t2, "Hand", "Intro/hand.svg", {120, 150}, {330, -330, 0}, kOrder + 6);
}

}  // namespace

// The game itself is registered under the same number, as "Games/5".
BIX_REGISTER_PREFAB("Intro/5", BuildNumbersIntro);

}  // namespace bix
