// The Tower count game's template: night sky, moon with the start total, step bubble, temple, coin pile
// and the keypad canvas, tuned by resources/data/games/towercount.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/keypads/sKeyPad.h"
#include "minigames/keypads/sKeyPad_button.h"
#include "minigames/towercount/TowerCount.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/TweenColor.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Button.h"

namespace bix {
namespace {

// Reads a list of whole numbers. A missing key or a value that is not an array gives an empty
// list, and other entries are dropped: [1, "x", 2.5, 3] becomes {1, 3}, which moves the later
// values to lower levels.
std::vector<int> Ints(const nlohmann::json& j, const char* key) {
    std::vector<int> out;
    if (j.is_object() && j.contains(key) && j[key].is_array())
        for (auto& v : j[key])
            if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

GameObject& PileLayer(Transform* pile, const char* name, const char* path, float y, int order) {
    GameObject& layer = BuildKit::Node(pile, name, {0, y, 0});
    // The stack hangs below the layer's point, so the layer's height is the pile's top above the sand.
    BuildKit::MakeSprite(&layer.transform(), "Coins", path, {0.29f, 1.92f}, {0, -0.96f, 0}, order);
    // Start and end points are left out here because MovePile sets both before each Restart.
    auto& tw = layer.Add<TweenPosition>();
    tw.duration = 0.35f;
    tw.curve = AnimationCurve::EaseOut();
    return layer;
}

// Builds the scene from back to front and hands each part the game drives to the TowerCount
// component, which reaches them through these references and not by node name.
void BuildTowerCount(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/towercount.json");
    auto& g = root.Add<TowerCount>();
    // data is not const, so a missing "setup" key yields a null value here.
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    g.ladder.min_values = Ints(data, "min_values");
    g.ladder.max_values = Ints(data, "max_values");
    // With a growth of 0 the bounds stay at the last table entry for levels beyond the table.
    g.ladder.proc_min = data.is_object() ? data.value("proc_min", 0) : 0;
    g.ladder.proc_max = data.is_object() ? data.value("proc_max", 0) : 0;
    g.greenstuff = GameData::ReadColor(data, "greenstuff", g.greenstuff);
    g.redstuff = GameData::ReadColor(data, "redstuff", g.redstuff);
    Transform* t = &root.transform();

    Sprite& sky = BuildKit::MakeSprite(t, "BG", "Games/TowerCount/sky.svg", {1.32f, 2.35f}, {}, 0);
    // The sky is stretched to the full size given, whatever the proportions of its picture.
    sky.preserveAspect = false;
    g.BG = Ref<GameObject>(sky.gameObject());

    BuildKit::MakeSprite(t, "Moon", "Games/TowerCount/moon.svg", {0.42f, 0.42f}, {-0.25f, 0.53f, 0}, 5);
    Label& moon =
        BuildKit::MakeLabel(t, "MoonDisplay", "", 0.15f, {-0.25f, 0.525f, 0}, 6, Color::FromHex("#2E2A4F"));
    moon.style = FontStyle::Bold;
    g.moon_display = Ref<Label>(moon);

    const nlohmann::json pile = data.is_object() ? data["pile"] : nlohmann::json::object();
    GameObject& pileRoot =
        BuildKit::Node(t, "Pile", {pile.value("x", 0.34f), pile.value("ground_y", -0.22f), 0});
    float startY = pile.value("start_y", 0.08f);
    // With the default start_y of 0.08 the back layer starts at 0.12, so its coins show 0.04 above
    // the front layer. MovePile works from these two heights.
    GameObject& back =
        PileLayer(&pileRoot.transform(), "BackZanuis", "Games/TowerCount/coins_back.svg", startY + 0.04f, 7);
    GameObject& front =
        PileLayer(&pileRoot.transform(), "FrontZanuis", "Games/TowerCount/coins_front.svg", startY, 8);
    front.transform().localPosition.x = -0.05f;
    g.back_zanuis = Ref<GameObject>(back);
    g.front_zanuis = Ref<GameObject>(front);
    g.back_tween = Ref<TweenPosition>(*back.GetComponent<TweenPosition>());
    g.front_tween = Ref<TweenPosition>(*front.GetComponent<TweenPosition>());

    // Order 9 draws the sand over the coin layers at 7 and 8, hiding the lower part of the stacks,
    // so moving them up or down looks like the pile growing or shrinking.
    BuildKit::MakeSprite(t, "Sand", "Games/TowerCount/sand.svg", {1.32f, 0.98f}, {0, -0.66f, 0}, 9);
    Sprite& temple = BuildKit::MakeSprite(t, "Temple", "Games/TowerCount/temple.svg", {0.55f, 0.53f},
                                          {-0.14f, 0.03f, 0}, 10);
    // The curve starts and ends at 0, so the temple comes back to rest after each reaction. Over
    // 0.35 seconds the peak falls at about 0.1.
    AnimationCurve punch =
        AnimationCurve::FromPoints({{0, 0}, {0.3f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    auto& plus = temple.gameObject().Add<TweenScale>();
    plus.to = {1.06f, 1.06f, 1};
    plus.duration = 0.35f;
    plus.curve = punch;
    auto& less = temple.gameObject().Add<TweenPosition>();
    // Taken from the temple's placed position, so moving the temple above needs no change here:
    // from y 0.03 it dips to 0.005 and returns.
    less.from = temple.transform().localPosition;
    less.to = less.from + Vector3{0, -0.025f, 0};
    less.duration = 0.35f;
    less.curve = punch;
    auto& err = temple.gameObject().Add<TweenColor>();
    err.from = Color::white();
    err.to = Color(1, 0.45f, 0.45f, 1);
    err.duration = 0.8f;
    // Two red flashes, at 0.12 and 0.36 seconds of the 0.8, with a partial fade between them.
    err.curve = AnimationCurve::FromPoints({{0, 0}, {0.15f, 1}, {0.3f, 0.4f}, {0.45f, 1}, {1, 0}},
                                           AnimationCurve::Interp::Smooth);
    // Trigger picks among these three by name.
    g.templePlus = Ref<Tweener>(plus);
    g.templeLess = Ref<Tweener>(less);
    g.templeError = Ref<Tweener>(err);

    // The step and the keypad live on a canvas the pause hides, so they never cover the pause menu.
    GameObject& canvas = BuildKit::Node(t, "Canvas");
    // Sizes under this root are in the hundreds, as with the 640 wide input box, while the scene
    // above uses fractions such as 0.42.
    canvas.Add<UIRoot>();
    g.canvas = Ref<GameObject>(canvas);
    Transform* c = &canvas.transform();
    // The step's bubble waits hidden with the keys until the first step.
    Sprite& bubble =
        BuildKit::MakeSprite(c, "Bubble", "Games/TowerCount/bubble.svg", {380, 260}, {250, 440, 0}, 40);
    // The text stays empty until Next fills it in, and Next also replaces this colour with the one
    // for adding or taking away.
    Label& step = BuildKit::MakeLabel(&bubble.transform(), "Display", "", 130, {0, 30, 0}, 41, g.greenstuff);
    step.style = FontStyle::Bold;
    g.display = Ref<Label>(step);

    BuildKit::MakeSprite(c, "InputBox", "Games/TowerCount/display.svg", {640, 150}, {0, -300, 0}, 40);
    Label& typed = BuildKit::MakeLabel(c, "Input", "", 96, {0, -296, 0}, 41, Color::white());
    typed.style = FontStyle::Bold;

    GameObject& keypad = BuildKit::Node(c, "Keypad");
    auto& pad = keypad.Add<sKeyPad>();
    pad.generate_keypad = true;
    // The label is handed to the keypad for display; CheckInput reads the keypad's input string
    // and not this text.
    pad.input_text = Ref<Label>(typed);
    GameObject& row1 = BuildKit::Node(&keypad.transform(), "Row1", {0, -460, 0});
    GameObject& row2 = BuildKit::Node(&keypad.transform(), "Row2", {0, -650, 0});
    // The third row is not handed to the keypad; its 0, clear and confirm keys are made below.
    GameObject& row3 = BuildKit::Node(&keypad.transform(), "Row3", {0, -840, 0});
    pad.row1 = Ref<GameObject>(row1);
    pad.row2 = Ref<GameObject>(row2);
    pad.key_spacing = 200;
    g.input = Ref<sKeyPad>(pad);

    GameObject* zero = Prefabs::Instantiate("Keypads/DigitKey", &row3.transform());
    // Without the digit template the row simply has no 0 key.
    if (zero) {
        zero->name = "Key0";
        if (auto* b = zero->GetComponent<sKeyPad_button>()) {
            b->no = 0;
            b->KeyPadControl = Ref<sKeyPad>(pad);
        }
    }
    // Clear spans -450 to -160 and confirm 160 to 450, which leaves 320 units in the middle for
    // the 0.
    GameObject& clear = BuildKit::MakeSprite(&row3.transform(), "Clear", "Games/TowerCount/key_clear.svg",
                                             {290, 174}, {-305, 0, 0}, 50)
                            .gameObject();
    auto& cb = clear.Add<sKeyPad_button>();
    // The clear key uses the same component as the digits, told apart by a number no digit has.
    cb.no = -1;
    cb.KeyPadControl = Ref<sKeyPad>(pad);
    clear.Add<Button>().AddOnClick(cb, "Pressed");
    GameObject& ok = BuildKit::MakeSprite(&row3.transform(), "Confirm", "Games/TowerCount/key_ok.svg",
                                          {290, 174}, {305, 0, 0}, 50)
                         .gameObject();
    // The click finds its method by name, so CheckInput must stay listed in TowerCount::Methods.
    ok.Add<Button>().AddOnClick(g, "CheckInput");
    // ShowKeys switches these together, which is why the bubble is among the key rows. The input
    // box is not in the list and stays visible with the canvas.
    g.Keyboard = {Ref<GameObject>(row1), Ref<GameObject>(row2), Ref<GameObject>(row3),
                  Ref<GameObject>(bubble.gameObject())};
}

}  // namespace

BIX_REGISTER_PREFAB("Games/2", BuildTowerCount);

}  // namespace bix
