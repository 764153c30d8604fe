// The Food bar game's template: the counter, the animal behind it, its portrait and patience bar, the
// plate, the feed and discard buttons, and the game's own clock, time bar and pause button, tuned by
// resources/data/games/foodbar.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/foodbar/Feedlark_pause.h"
#include "minigames/foodbar/FoodBar.h"
#include "minigames/foodbar/FoodBar_button.h"
#include "minigames/foodbar/Foodstuff_bar.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr int kBack = 0, kAnimal = 10, kCounter = 20, kPlate = 30, kUi = 40;
const Color kInk = Color::FromHex("#2B2350");
const Color kCream = Color::FromHex("#FFF6E5");

std::vector<int> Ints(const nlohmann::json& j, const char* key) {
    std::vector<int> out;
    if (j.is_object() && j.contains(key) && j[key].is_array())
        for (auto& v : j[key])
            if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

void ReadMenu(FoodBar& g, const nlohmann::json& data) {
    if (!data.is_object()) return;
    if (data.contains("foods") && data["foods"].is_array())
        for (auto& f : data["foods"])
            if (f.is_string()) g.foods.push_back(f.get<std::string>());
    if (data.contains("customer") && data["customer"].is_array())
        for (auto& a : data["customer"]) {
            if (!a.is_object()) continue;
            AnimalCustomer c;
            c.name = a.value("name", "");
            c.svg_animal = a.value("svg_animal", "");
            c.svg_portrait = a.value("svg_portrait", "");
            c.BG_color = GameData::ReadColor(a, "BG_color", Color::white());
            c.food_like = Ints(a, "food_like");
            g.customer.push_back(std::move(c));
        }
}

Label& Text(Transform* parent, const std::string& name, float size, Vector3 at, int order, Color color) {
    Label& l = BuildKit::MakeLabel(parent, name, "", size, at, order, color);
    l.style = FontStyle::Bold;
    return l;
}

// A feed or discard button: the tap area on the node, the drawing on "Face" for the animator.
Animator& MakeButton(Transform* parent, const char* name, const char* drawing, float x, Foodstuff_bar& plate,
                     bool up) {
    GameObject& node = BuildKit::Node(parent, name, {x, -0.74f, 0});
    node.Add<TapArea>(TapArea::Shape::Circle, Vector2{0.36f, 0.36f});
    BuildKit::MakeSprite(&node.transform(), "Face", drawing, {0.36f, 0.36f}, {}, kUi);
    auto& b = node.Add<FoodBar_button>();
    b.food = Ref<Foodstuff_bar>(plate);
    b.up = up;
    return node.Add<Animator>(AnimatorController::Load("anim/foodbar/button.json"));
}

void BuildFoodBar(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/foodbar.json");
    auto& g = root.Add<FoodBar>();
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    ReadMenu(g, data);
    Transform* t = &root.transform();

    // The bar's wall stays on screen behind the score screen, so it is the game's background.
    Sprite& wall = BuildKit::MakeSprite(t, "BG", "Games/FoodBar/wall.svg", {1.32f, 2.35f}, {}, kBack);
    wall.preserveAspect = false;
    g.BG = Ref<GameObject>(wall.gameObject());

    // The animal's window, tinted with its colour, and the animal in it.
    Sprite& window = BuildKit::MakeSprite(t, "AnimalBG", "Games/FoodBar/window.svg", {0.98f, 0.78f},
                                          {0, 0.2f, 0}, kBack + 1);
    g.animal_svg_bg = Ref<Sprite>(window);
    GameObject& animal = BuildKit::Node(t, "Animal", {0, 0.13f, 0});
    Sprite& art = BuildKit::MakeSprite(&animal.transform(), "Art", "", {0.62f, 0.62f}, {}, kAnimal);
    g.animal = Ref<GameObject>(animal);
    g.animal_svg_rend = Ref<Sprite>(art);
    g.anim = Ref<Animator>(animal.Add<Animator>(AnimatorController::Load("anim/foodbar/animal.json")));

    BuildKit::MakeSprite(t, "Counter", "Games/FoodBar/counter.svg", {1.32f, 0.62f}, {0, -0.4f, 0}, kCounter);

    // The name sign, the portrait and the patience bar above the window.
    BuildKit::MakeSprite(t, "NameSign", "Games/FoodBar/sign.svg", {0.56f, 0.13f}, {0, 0.66f, 0}, kUi);
    g.animal_label = Ref<Label>(Text(t, "AnimalName", 0.06f, {0, 0.662f, 0}, kUi + 1, kCream));
    Sprite& portrait = BuildKit::MakeSprite(t, "Portrait", "", {0.17f, 0.17f}, {-0.38f, 0.5f, 0}, kUi + 1);
    g.animal_svg_portrait = Ref<Sprite>(portrait);
    BuildKit::MakeSprite(t, "PortraitFrame", "Games/FoodBar/portrait_frame.svg", {0.2f, 0.2f},
                         {-0.38f, 0.5f, 0}, kUi);
    // The bar fills from the left edge of its track: the drawing is as wide as the track's half at full
    // scale, so the game's scale-and-move keeps the left end still.
    GameObject& patience = BuildKit::Node(t, "Patience", {0.1f, 0.5f, 0});
    patience.transform().localScale = {0.75f, 1, 1};
    BuildKit::MakeSprite(&patience.transform(), "Track", "Games/FoodBar/bar_track.svg", {1.0f, 0.075f}, {},
                         kUi)
        .preserveAspect = false;
    Sprite& pbar = BuildKit::MakeSprite(&patience.transform(), "Bar", "Games/FoodBar/bar_fill.svg",
                                        {0.7231f, 3.0f}, {}, kUi + 1);
    pbar.preserveAspect = false;
    pbar.color = Color::FromHex("#FF8A1F");
    pbar.transform().localScale = {1.3f, 0.01673f, 0};
    g.patience_bar = Ref<GameObject>(pbar.gameObject());

    // The plate on the counter, with the food's name; it pops in for every animal.
    GameObject& plateNode = BuildKit::Node(t, "Plate", {0, -0.3f, 0});
    Sprite& plateArt = BuildKit::MakeSprite(&plateNode.transform(), "Art", "Games/FoodBar/plate.svg",
                                            {0.74f, 0.3f}, {}, kPlate);
    auto& plate = plateNode.Add<Foodstuff_bar>();
    plate.svg_rend = Ref<Sprite>(plateArt);
    Label& food = Text(&plateNode.transform(), "Text", 0.06f, {0, 0.012f, 0}, kPlate + 1, kInk);
    food.maxWidth = 0.6f;
    food.shrinkToFit = true;
    food.maxHeight = 0.09f;
    plate.text = Ref<Label>(food);
    plate.ctrl = Ref<FoodBar>(g);
    auto& pop = plateNode.Add<TweenScale>();
    pop.from = {0.2f, 0.2f, 1};
    pop.to = Vector3::one();
    pop.duration = 0.3f;
    pop.curve = AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.1f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    plate.entry = Ref<TweenScale>(pop);
    g.food_plate = Ref<Foodstuff_bar>(plate);

    g.like_anim = Ref<Animator>(MakeButton(t, "Feed", "Games/FoodBar/button_feed.svg", -0.24f, plate, true));
    g.dislike_anim =
        Ref<Animator>(MakeButton(t, "Discard", "Games/FoodBar/button_discard.svg", 0.24f, plate, false));

    // The game's own top strip: pause, hits, heart and clock, and the time bar under them.
    GameObject& pause = BuildKit::MakeTapSprite(t, "Pause", "Games/FoodBar/pause.svg", {0.13f, 0.13f},
                                                {-0.44f, 0.9f, 0}, kUi);
    pause.Add<Feedlark_pause>();
    g.likes = Ref<Label>(Text(t, "Likes", 0.055f, {-0.05f, 0.9f, 0}, kUi, kCream));
    Sprite& heart =
        BuildKit::MakeSprite(t, "Heart", "Games/FoodBar/heart.svg", {0.08f, 0.08f}, {0.22f, 0.9f, 0}, kUi);
    auto& beat = heart.gameObject().Add<TweenScale>();
    beat.from = Vector3::one();
    beat.to = {1.35f, 1.35f, 1};
    beat.duration = 0.35f;
    beat.curve = AnimationCurve::FromPoints({{0, 0}, {0.3f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    g.timeheart = Ref<TweenScale>(beat);
    g.time = Ref<Label>(Text(t, "Time", 0.06f, {0.38f, 0.9f, 0}, kUi, kCream));

    GameObject& timeNode = BuildKit::Node(t, "TimeBar", {0, 0.8f, 0});
    timeNode.transform().localScale = {1.4f, 1, 1};
    BuildKit::MakeSprite(&timeNode.transform(), "Track", "Games/FoodBar/bar_track.svg", {0.75f, 0.05f}, {},
                         kUi)
        .preserveAspect = false;
    Sprite& fill = BuildKit::MakeSprite(&timeNode.transform(), "Fill", "Games/FoodBar/bar_fill.svg",
                                        {0.7188f, 0.036f}, {}, kUi + 1);
    fill.preserveAspect = false;
    fill.color = g.green;
    g.timebar = Ref<GameObject>(fill.gameObject());
    g.timebar_fill = Ref<Sprite>(fill);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/20", BuildFoodBar);

}  // namespace bix
