// The drinks bar's template: the wall with its shelves, two counters with three seats each, and the three
// tool buttons, tuned by resources/data/games/drinkbix.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/drinkbix/Bixstomer.h"
#include "minigames/drinkbix/CustomerArt.h"
#include "minigames/drinkbix/DrinkBix.h"
#include "minigames/drinkbix/DrinkTools.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Draw orders from back to front: back customers from 20, their counter at 40, front customers
// from 50, their counter at 70 and the tools from 80. A customer takes up to 9 above its base, tap
// area included, so the gaps must stay wider than that.
constexpr int kWall = 0, kRowOrder = 20, kTools = 80;
const std::string kSnd = "audio/games/drinkbix/";

std::vector<std::string> Clips(const char* stem, int n) {
    std::vector<std::string> out;
    // Numbering starts at 0: a stem of "angry" with n = 2 gives angry0.ogg and angry1.ogg.
    for (int i = 0; i < n; ++i) out.push_back(kSnd + stem + std::to_string(i) + ".ogg");
    return out;
}

float At(const nlohmann::json& j, std::size_t i, float fallback) {
    // A missing array, a short one and an entry that is not a number all give the fallback, so a
    // data file may set just some of the values.
    return j.is_array() && i < j.size() && j[i].is_number() ? j[i].get<float>() : fallback;
}

void Customer(DrinkBix& g, Transform* t, int seat, Vector3 at, int order, const nlohmann::json& timer,
              const std::shared_ptr<const AnimatorController>& anim) {
    CustomerArt::Parts p = CustomerArt::Build(t, ("Customer" + std::to_string(seat)).c_str(), at, 1, order);
    GameObject& root = *p.root;
    // CustomerArt only draws. From here its parts are handed to the component that changes them
    // during play.
    auto& c = root.Add<Bixstomer>();
    c.smallCup = Ref<GameObject>(p.smallCup);
    c.bigCup = Ref<GameObject>(p.bigCup);
    c.no_text = Ref<Label>(p.count);
    auto& tw = p.timerTop->gameObject().Add<TweenScale>();
    // Only x shrinks, from full to nothing. Together with the bar's left pivot this empties it
    // from right to left, and Bixstomer sets the duration for each customer.
    tw.from = Vector3::one();
    tw.to = {0, 1, 1};
    c.no_tween = Ref<TweenScale>(tw);
    c.patch_left = Ref<Sprite>(p.patchLeft);
    c.patch_right = Ref<Sprite>(p.patchRight);
    c.ear_left = Ref<Sprite>(p.earLeft);
    c.ear_right = Ref<Sprite>(p.earRight);
    c.hair = Ref<Sprite>(p.hair);
    c.timer_svg = Ref<Sprite>(p.timer);
    c.timer_top_svg = Ref<Sprite>(p.timerTop);
    // The component's own colours are passed in as the defaults for the timer data.
    c.green = GameData::ReadColor(timer, "green", c.green);
    c.light_green = GameData::ReadColor(timer, "light_green", c.light_green);
    c.red = GameData::ReadColor(timer, "red", c.red);
    c.light_red = GameData::ReadColor(timer, "light_red", c.light_red);
    c.snd_enter = kSnd + "enter.ogg";
    c.snd_nono = kSnd + "nono.ogg";
    c.snd_happy = kSnd + "happy.ogg";
    c.snd_slurp = kSnd + "slurp.ogg";
    c.snd_close = kSnd + "close.ogg";
    c.snd_coin = kSnd + "coin.ogg";
    c.snd_angry = Clips("angry", 2);
    c.snd_error = Clips("error", 2);
    c.snd_grab = Clips("grab", 2);
    c.snd_drop = Clips("drop", 2);
    c.animator = Ref<Animator>(root.Add<Animator>(anim));
    // The customer and its bubble are one tap target, above the drawings of its row.
    auto& area = root.Add<TapArea>(TapArea::Shape::Box, Vector2{0.34f, 0.6f});
    area.offset = {0, 0.1f};
    area.useDrawableOrder = false;
    // The highest drawing of a customer is its order plus 8, so plus 9 puts the target just above
    // it and still below the counter in front.
    area.sortingOrder = order + 9;
    root.SetActive(false);  // seats start empty; the game fills them
    // The position in this list is the seat number that DrinkBix::Next picks and activates.
    g.customers.push_back(Ref<Bixstomer>(c));
}

DrinkTools& Tool(Transform* t, int n, const char* icon, Vector2 iconSize, Vector3 at,
                 const std::shared_ptr<const AnimatorController>& anim) {
    GameObject& b = BuildKit::MakeSprite(t, "Tool" + std::to_string(n), "Games/DrinkBix/tool_button.svg",
                                         {0.26f, 0.26f}, at, kTools)
                        .gameObject();
    BuildKit::MakeSprite(&b.transform(), "Icon", std::string("Games/DrinkBix/") + icon, iconSize,
                         {0, 0.01f, 0}, kTools + 2);
    BuildKit::MakeSprite(&b.transform(), "Ring", "Games/DrinkBix/tool_ring.svg", {0.3f, 0.3f}, {0, 0.0f, 0},
                         kTools + 1)
        .gameObject()
        .SetActive(false);
    // Taps land on the button itself; the icon and ring are children that carry no tap area.
    b.Add<TapArea>();
    auto& tool = b.Add<DrinkTools>();
    // The number must agree with what Bixstomer::Tap compares: 0 and 1 are the cup numbers, 2 the
    // carrots.
    tool.this_tool = n;
    tool.tool_snd = kSnd + "tool.ogg";
    tool.animator = Ref<Animator>(b.Add<Animator>(anim));
    return tool;
}

void BuildDrinkBix(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/drinkbix.json");
    // Anything but an object is replaced by an empty one, because value() and lookup by key throw
    // on other JSON types. The bar is then built from the fallbacks, with no seats.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<DrinkBix>();
    g.Apply(GameData::ReadSetup(data.value("setup", nlohmann::json())));
    // Looking up an absent key on this non-const object inserts a null, which fails the array test
    // and leaves the list empty. Bixstomer then keeps the colours its sprites already have.
    if (data["bix_colors"].is_array())
        for (auto& c : data["bix_colors"])
            if (c.is_string()) g.bix_colors.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    if (data["bix_hairs"].is_array())
        for (auto& h : data["bix_hairs"])
            if (h.is_string()) g.bix_hairs.push_back(h.get<std::string>());
    Transform* t = &root.transform();

    // The wall stays on screen behind the score screen, so it is the game's background.
    Sprite& wall = BuildKit::MakeSprite(t, "BG", "Games/DrinkBix/bar.svg", {1.32f, 2.35f}, {}, kWall);
    // The picture is stretched to the given size, so the wall covers its whole area whatever the
    // drawing's own proportions.
    wall.preserveAspect = false;
    g.BG = Ref<GameObject>(wall.gameObject());

    // Each controller is loaded once and shared by the animators of all its seats or buttons.
    auto customerAnim = AnimatorController::Load("anim/games/drinkbix_customer.json");
    auto toolAnim = AnimatorController::Load("anim/games/drinkbix_tool.json");
    const nlohmann::json seats = data.value("seats", nlohmann::json::array());
    const nlohmann::json counters = data.value("counters", nlohmann::json::array());
    const nlohmann::json timer = data.value("timer", nlohmann::json::object());
    // Back row first: each row's counter hides the lower half of its customers and sits behind the next row.
    const float backY = At(counters, 0, 0.0f), frontY = At(counters, 1, -0.58f);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const auto& s = seats[i];
        // A malformed seat is skipped but still uses up its index in the name. If entry 2 is bad,
        // Customer3 ends up at position 2 of the game's list.
        if (!s.is_array() || s.size() != 2) continue;
        const Vector3 at{s[0].get<float>(), s[1].get<float>(), 0};
        const bool back = at.y > (backY + frontY) / 2;
        Customer(g, t, static_cast<int>(i), at, back ? kRowOrder : kRowOrder + 30, timer, customerAnim);
    }
    BuildKit::MakeSprite(t, "CounterBack", "Games/DrinkBix/counter.svg", {1.2f, 0.25f}, {0, backY, 0},
                         kRowOrder + 20);
    // Its order of 70 covers the front customers, which reach 59, and stays under the tool buttons
    // at 80.
    BuildKit::MakeSprite(t, "CounterFront", "Games/DrinkBix/counter.svg", {1.2f, 0.25f}, {0, frontY, 0},
                         kRowOrder + 50);

    const float ty = data.value("tools_y", -0.8f);
    const nlohmann::json tx = data.value("tools_x", nlohmann::json::array());
    DrinkTools& small = Tool(t, 0, "cup_small.svg", {0.1f, 0.12f}, {At(tx, 0, -0.34f), ty, 0}, toolAnim);
    DrinkTools& big = Tool(t, 1, "cup_big.svg", {0.1f, 0.15f}, {At(tx, 1, 0), ty, 0}, toolAnim);
    DrinkTools& carrot = Tool(t, 2, "carrot.svg", {0.1f, 0.14f}, {At(tx, 2, 0.34f), ty, 0}, toolAnim);
    // The links can be set only once all three buttons exist. Each button gets the other two, so
    // adding a tool means extending these pairs as well.
    small.other1 = Ref<DrinkTools>(big);
    small.other2 = Ref<DrinkTools>(carrot);
    big.other1 = Ref<DrinkTools>(small);
    big.other2 = Ref<DrinkTools>(carrot);
    carrot.other1 = Ref<DrinkTools>(small);
    carrot.other2 = Ref<DrinkTools>(big);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/18", BuildDrinkBix);

}  // namespace bix
