// The drinks bar's how-to-play slides: serve the cup that is asked for, close the drink once it is ready,
// then give as many carrots as wanted before the patience bar runs out.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "minigames/drinkbix/CustomerArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr int kOrder = 510;
constexpr float kUnit = 850;  // UI pixels per world unit of the bar's drawings

// The three tools in a column beside the customer, the one in use ringed.
void Tools(Transform* t, int selected) {
    const char* icons[] = {"cup_small.svg", "cup_big.svg", "carrot.svg"};
    for (int i = 0; i < 3; ++i) {
        Vector3 at{240, 190.0f - 190.0f * static_cast<float>(i), 0};
        Sprite& b = BuildKit::MakeSprite(t, "Tool" + std::to_string(i), "Games/DrinkBix/tool_button.svg",
                                         {140, 140}, at, kOrder + 10);
        BuildKit::MakeSprite(&b.transform(), "Icon", std::string("Games/DrinkBix/") + icons[i], {54, 72},
                             {0, 6, 0}, kOrder + 12);
        if (i == selected) {
            b.transform().localScale = {1.12f, 1.12f, 1};
            BuildKit::MakeSprite(&b.transform(), "Ring", "Games/DrinkBix/tool_ring.svg", {162, 162}, {},
                                 kOrder + 11);
        }
    }
}

CustomerArt::Parts Customer(Transform* t) {
    CustomerArt::Parts p = CustomerArt::Build(t, "Customer", {-120, -30, 0}, kUnit, kOrder + 1);
    for (Sprite* s : {p.patchLeft, p.earLeft}) s->color = Color::FromHex("#FF8A1F");
    for (Sprite* s : {p.patchRight, p.earRight}) s->color = Color::FromHex("#4CC35A");
    p.count->set_text("3");
    p.timer->color = Color::FromHex("#C3F0C8");
    p.timerTop->color = Color::FromHex("#4CC35A");
    BuildKit::MakeSprite(t, "Counter", "Games/DrinkBix/counter.svg", {460, 95}, {-120, -215, 0}, kOrder + 9);
    return p;
}

void BuildDrinkBixIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Drink Bix", 3, {5, 5, 6}, "anim/intro/drinkbix.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Customer(&s0.transform()).bigCup->SetActive(false);
    Tools(&s0.transform(), 0);
    BuildKit::MakeSprite(&s0.transform(), "Hand", "Intro/hand.svg", {120, 150}, {110, -250, 0}, kOrder + 20);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Customer(&s1.transform()).bigCup->SetActive(false);
    Tools(&s1.transform(), 0);
    BuildKit::MakeSprite(&s1.transform(), "Hand", "Intro/hand.svg", {120, 150}, {110, -250, 0}, kOrder + 20);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    CustomerArt::Parts p2 = Customer(&s2.transform());
    p2.smallCup->SetActive(false);
    p2.bigCup->SetActive(false);
    p2.number->SetActive(true);
    Tools(&s2.transform(), 2);
    BuildKit::MakeSprite(&s2.transform(), "Hand", "Intro/hand.svg", {120, 150}, {110, -250, 0}, kOrder + 20);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/18", BuildDrinkBixIntro);

}  // namespace bix
