// The bag-ordering game's how-to-play slides: the truck brings the bags; green ones from the smallest
// number up; red ones from the largest down.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base drawing order of the slides; each picture adds a small offset to it, so the whole set can
// be moved by changing this one number.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");
// Green and red equal the default colours in DumbBags. The game can load other colours from its
// data, and the slides don't follow those, so a change there has to be repeated here.
const Color kGreen = Color::FromHex("#5BC85F");
const Color kRed = Color::FromHex("#F25A50");

// Every size and offset is a share of w, so a bag keeps its proportions at any width: 200 gives a
// height of 233.2, and 170 gives 198.22.
void Bag(Transform* parent, const std::string& name, int number, Vector3 at, Color tint, float w = 200) {
    GameObject& b = BuildKit::Node(parent, name, at);
    Transform* t = &b.transform();
    const float h = w * 1.166f;
    BuildKit::MakeSprite(t, "Shadow", "Games/DumbBags/shadow.svg", {w * 0.8f, w * 0.2f}, {0, -h * 0.47f, 0},
                         kOrder + 1);
    Sprite& sack = BuildKit::MakeSprite(t, "Sack", "Games/DumbBags/bag.svg", {w, h}, {}, kOrder + 2);
    // The tint goes on the sack alone; face and tag keep their own colours.
    sack.color = tint;
    BuildKit::MakeSprite(t, "Face", "Games/DumbBags/bag_face.svg", {w, h}, {}, kOrder + 3);
    BuildKit::MakeSprite(t, "Tag", "Games/DumbBags/bag_tag.svg", {w * 0.56f, w * 0.31f}, {0, -h * 0.28f, 0},
                         kOrder + 4);
    Label& l = BuildKit::MakeLabel(t, "Number", std::to_string(number), w * 0.25f, {0, -h * 0.275f, 0},
                                   kOrder + 5, kInk);
    l.style = FontStyle::Bold;
}

// Draws the numbers left to right as given and doesn't sort them, so the caller must pass them in
// tapping order. The bags stand at x -220, 0 and 220.
void Row(Transform* t, const int (&numbers)[3], Color tint, bool down) {
    for (int i = 0; i < 3; ++i)
        Bag(t, "Bag" + std::to_string(i), numbers[i], {-220.0f + 220.0f * static_cast<float>(i), -20, 0},
            tint);
    Sprite& arrow =
        BuildKit::MakeSprite(t, "Order", "Games/DumbBags/order_up.svg", {200, 120}, {0, 210, 0}, kOrder + 3);
    arrow.color = tint;
    // The arrow drawing is the same for both directions; swapping the end labels, 1 to 9 or 9 to
    // 1, is what tells them apart.
    Label& lo = BuildKit::MakeLabel(t, "From", down ? "9" : "1", 80, {-190, 214, 0}, kOrder + 4, tint);
    Label& hi = BuildKit::MakeLabel(t, "To", down ? "1" : "9", 80, {190, 214, 0}, kOrder + 4, tint);
    lo.style = hi.style = FontStyle::Bold;
    BuildKit::MakeSprite(t, "Hand", "Intro/hand.svg", {120, 150}, {300, -300, 0}, kOrder + 6);
}

void BuildDumbBagsIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Dumb bags", 3, {5, 6, 6}, "anim/intro/dumbbags.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    BuildKit::MakeSprite(t0, "Truck", "Games/DumbBags/truck.svg", {420, 236}, {0, 170, 0}, kOrder + 2);
    GameObject& bags = BuildKit::Node(t0, "Bags", {0, -130, 0});
    // The numbers 7, 2, 5 are in neither order here; the next two slides show sorted rows.
    Bag(&bags.transform(), "BagA", 7, {-200, 0, 0}, kGreen, 170);
    Bag(&bags.transform(), "BagB", 2, {0, 0, 0}, kGreen, 170);
    Bag(&bags.transform(), "BagC", 5, {200, 0, 0}, kGreen, 170);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Row(&s1.transform(), {2, 5, 8}, kGreen, false);
    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Row(&s2.transform(), {9, 6, 3}, kRed, true);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/17", BuildDumbBagsIntro);

}  // namespace bix
