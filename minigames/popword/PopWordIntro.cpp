// Pop the word's how-to-play slides: balloons with letters, popped in alphabetical order, and a
// wrong balloon that costs time.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// The base sorting order of the slides. Above it come the clown at + 1, balloons at + 2, letters
// at + 3, bursts at + 4, the time cost at + 5 and the hand at + 6.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");

// Position belongs to the parent node, so drawing and letter move as one. The drawing sits 30 down
// and the letter 10 up, which puts the letter 40 above the drawing's middle.
void Balloon(Transform* parent, const std::string& name, const char* letter, Vector3 at, const char* color) {
    GameObject& b = BuildKit::Node(parent, name, at);
    Sprite& art = BuildKit::MakeSprite(&b.transform(), "Art", "Games/PopWord/balloon.svg", {170, 255},
                                       {0, -30, 0}, kOrder + 2);
    art.color = Color::FromHex(color);
    Label& l = BuildKit::MakeLabel(&b.transform(), "Text", letter, 96, {0, 10, 0}, kOrder + 3, kInk);
    l.style = FontStyle::Bold;
}

void BuildPopWordIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Pop the word", 3, {5, 6, 5}, "anim/intro/popword.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    // The letters stand as B, A, C from left to right, so the slide shows that the alphabet
    // decides and not the position.
    Balloon(t0, "B", "B", {-220, 40, 0}, "#46A6E3");
    Balloon(t0, "A", "A", {0, 90, 0}, "#FF5C8A");
    Balloon(t0, "C", "C", {220, 20, 0}, "#FFC928");
    BuildKit::MakeSprite(t0, "Clown", "Games/PopWord/clown.svg", {210, 176}, {0, -200, 0}, kOrder + 1);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    struct Spot {
        const char* letter;
        Vector3 at;
        const char* color;
    } spots[] = {
        {"A", {30, 60, 0}, "#4CC35A"}, {"B", {-190, 10, 0}, "#FF8A1F"}, {"C", {250, -10, 0}, "#B48CF0"}};
    for (const Spot& s : spots) {
        Balloon(t1, s.letter, s.letter, s.at, s.color);
        // Each burst is named after its letter, as in "ABurst", and lies 10 above its balloon's
        // position: A at (30, 60) bursts at (30, 70). Its order puts it over the letter too.
        Sprite& burst = BuildKit::MakeSprite(t1, std::string(s.letter) + "Burst", "Games/PopWord/burst.svg",
                                             {220, 220}, s.at + Vector3{0, 10, 0}, kOrder + 4);
        // The bursts start hidden, so the slide opens with whole balloons.
        burst.gameObject().SetActive(false);
    }
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {60, -300, 0}, kOrder + 6);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    Balloon(t2, "Right", "A", {-150, 60, 0}, "#3FD0D4");
    Balloon(t2, "Wrong", "D", {160, 60, 0}, "#FF5C8A");
    BuildKit::MakeSprite(t2, "Clown", "Games/PopWord/clown.svg", {210, 176}, {-230, -200, 0}, kOrder + 1);
    // Clock and cost share this node and sit 50 to either side of it, so they can be moved or
    // hidden together.
    GameObject& minus = BuildKit::Node(t2, "Minus", {230, 220, 0});
    BuildKit::MakeSprite(&minus.transform(), "Clock", "UI/Game/watch.svg", {90, 90}, {-50, 0, 0}, kOrder + 5);
    // The cost is fixed text and does not follow the penalties in the game's levels.
    Label& cost = BuildKit::MakeLabel(&minus.transform(), "Cost", "-2 s", 56, {50, 0, 0}, kOrder + 5,
                                      Color::FromHex("#F2453D"));
    cost.style = FontStyle::Bold;
    BuildKit::MakeSprite(t2, "Hand", "Intro/hand.svg", {120, 150}, {220, -320, 0}, kOrder + 6);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/15", BuildPopWordIntro);

}  // namespace bix
