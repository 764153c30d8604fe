// Food bar's how-to-play slides: an animal and the food on offer, feed or throw away, and the patience
// bar that runs out.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/text/UnicodeText.h"

namespace bix {
namespace {

// Base drawing order for the slides; the small offsets stack the window, animal, plate and text.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");

// Draws a plate with its text one order above it, so the drawing cannot cover the name.
void Plate(Transform* parent, Vector3 at, const char* term) {
    // Translates first and then capitalises, giving the same "# " form that the plate shows in
    // play.
    const std::string food = "# " + UnicodeText::ToUpper(Localization::Get(term));
    GameObject& p = BuildKit::Node(parent, "Plate", at);
    BuildKit::MakeSprite(&p.transform(), "Art", "Games/FoodBar/plate.svg", {420, 172}, {}, kOrder + 3);
    Label& l = BuildKit::MakeLabel(&p.transform(), "Text", food, 48, {0, 8, 0}, kOrder + 4, kInk);
    l.style = FontStyle::Bold;
}

// Each slide gets its own node under picturesRoot, and its pictures are placed relative to that
// node.
void BuildFoodBarIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Food bar", 3, {5, 6, 5}, "anim/intro/foodbar.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    Sprite& window =
        BuildKit::MakeSprite(t0, "Window", "Games/FoodBar/window.svg", {600, 480}, {0, 40, 0}, kOrder + 1);
    // Tints the window in the same way as the game does with an animal's BG_color.
    window.color = Color::FromHex("#FFD6A5");
    BuildKit::MakeSprite(t0, "Animal", "Games/FoodBar/rabbit.svg", {400, 400}, {0, 30, 0}, kOrder + 2);
    // The full term is written out here, while the game's food list leaves out the "Juego/"
    // prefix.
    Plate(t0, {0, -200, 0}, "Juego/FoodBar_Carrot");

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    BuildKit::MakeSprite(t1, "Face", "Games/FoodBar/rabbit_face.svg", {170, 170}, {-250, 180, 0}, kOrder + 2);
    Plate(t1, {60, 180, 0}, "Juego/FoodBar_Carrot");
    BuildKit::MakeSprite(t1, "Feed", "Games/FoodBar/button_feed.svg", {210, 210}, {-130, -60, 0}, kOrder + 3);
    BuildKit::MakeSprite(t1, "Discard", "Games/FoodBar/button_discard.svg", {210, 210}, {130, -60, 0},
                         kOrder + 3);
    // Placed below the feed button, with the highest order on this slide so that it stays in
    // front.
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {-110, -250, 0}, kOrder + 6);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    BuildKit::MakeSprite(t2, "Face", "Games/FoodBar/cat_face.svg", {220, 220}, {0, 130, 0}, kOrder + 2);
    BuildKit::MakeSprite(t2, "Track", "Games/FoodBar/bar_track.svg", {400, 50}, {60, -60, 0}, kOrder + 2);
    // Shares the track's centre and is 20 units narrower, which leaves a 10-unit rim at each end.
    Sprite& bar =
        BuildKit::MakeSprite(t2, "Bar", "Games/FoodBar/bar_fill.svg", {380, 32}, {60, -60, 0}, kOrder + 3);
    // Lets the drawing stretch to the full 380 by 32 box.
    bar.preserveAspect = false;
    bar.color = Color::FromHex("#FF8A1F");
    BuildKit::MakeSprite(t2, "Clock", "UI/Game/watch.svg", {100, 100}, {-220, -60, 0}, kOrder + 3);
}

}  // namespace

// The number matches the game's own "Games/20" prefab.
BIX_REGISTER_PREFAB("Intro/20", BuildFoodBarIntro);

}  // namespace bix
