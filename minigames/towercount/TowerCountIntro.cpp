// Tower count's how-to-play slides: remember the moon's number, add or take away the steps, and the
// true total after a mistake.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base draw order of the slides: moons sit at +1, bubbles and displays at +2, numbers at +4 and
// the hand at +6, so the hand passes over the numbers.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");

// Makes a bold label whose default order keeps it above the slide art.
Label& Number(Transform* parent, const std::string& name, const std::string& text, float px, Vector3 at,
              Color c, int order = kOrder + 4) {
    Label& l = BuildKit::MakeLabel(parent, name, text, px, at, order, c);
    l.style = FontStyle::Bold;
    return l;
}

void BuildTowerCountIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Tower count", 3, {5, 6, 6}, "anim/intro/towercount.json");
    Transform* pics = frame.picturesRoot;

    // The first slide shows the start number alone; the label is a child of the moon node, so it
    // moves with the art.
    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    GameObject& moon = BuildKit::Node(&s0.transform(), "Moon", {0, 20, 0});
    BuildKit::MakeSprite(&moon.transform(), "Art", "Games/TowerCount/moon.svg", {420, 420}, {}, kOrder + 1);
    Number(&moon.transform(), "Start", "5", 170, {0, -4, 0}, kInk);

    // The second slide works one step through: 5 on the moon, + 3 in the bubble, 8 typed.
    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    BuildKit::MakeSprite(t1, "Moon", "Games/TowerCount/moon.svg", {240, 240}, {-200, 150, 0}, kOrder + 1);
    Number(t1, "Start", "5", 96, {-200, 148, 0}, kInk);
    GameObject& bubble = BuildKit::Node(t1, "Bubble", {150, 160, 0});
    BuildKit::MakeSprite(&bubble.transform(), "Art", "Games/TowerCount/bubble.svg", {300, 205}, {},
                         kOrder + 2);
    // The position is relative to the bubble node, so {0, 20} lands at {150, 180} on the slide.
    Number(&bubble.transform(), "Step", "+ 3", 96, {0, 20, 0}, Color::FromHex("#2F9E44"));
    BuildKit::MakeSprite(t1, "Display", "Games/TowerCount/display.svg", {480, 112}, {0, -120, 0}, kOrder + 2);
    Number(t1, "Typed", "8", 80, {0, -117, 0}, Color::white());
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {250, -330, 0}, kOrder + 6);

    // Names such as Moon, Bubble and Step repeat from the second slide, so a node is told apart by
    // its slide parent.
    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    BuildKit::MakeSprite(t2, "Moon", "Games/TowerCount/moon.svg", {240, 240}, {-200, 150, 0}, kOrder + 1);
    // The old and the true total are two labels on the same spot; shown together they would
    // overlap.
    Number(t2, "MoonStart", "5", 96, {-200, 148, 0}, kInk);
    Number(t2, "MoonTotal", "8", 96, {-200, 148, 0}, kInk);
    GameObject& bubble2 = BuildKit::Node(t2, "Bubble", {150, 160, 0});
    BuildKit::MakeSprite(&bubble2.transform(), "Art", "Games/TowerCount/bubble.svg", {300, 205}, {},
                         kOrder + 2);
    Number(&bubble2.transform(), "Step", "+ 3", 96, {0, 20, 0}, Color::FromHex("#2F9E44"));
    BuildKit::MakeSprite(t2, "Display", "Games/TowerCount/display.svg", {480, 112}, {0, -120, 0}, kOrder + 2);
    // The mistake is 9 where 5 + 3 makes 8, the number MoonTotal holds.
    Number(t2, "Wrong", "9", 80, {0, -117, 0}, Color::FromHex("#FF8787"));
}

}  // namespace

// The slides share the number 2 with the game's own template, Games/2.
BIX_REGISTER_PREFAB("Intro/2", BuildTowerCountIntro);

}  // namespace bix
