// Bix boom's template: the quarry, Bix watching the sticks, the stage where they land and the letter
// keypad on a canvas the pause hides; tuned by resources/data/games/bixboom.json. Also the stick the
// pool is copied from and the letter key.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/bixboom/BixBoom.h"
#include "minigames/bixboom/DynamiteBixBoom.h"
#include "minigames/keypads/Keyboard.h"
#include "minigames/keypads/Keyboard_button.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"

namespace bix {
namespace {

// Assembles three prefabs: the whole game, a single stick and a single letter key. BuildBixBoom
// reads the tuning first, then creates the scene from back to front and hands references to its
// parts to the BixBoom and Keyboard components. BuildDynamite serves both as its own prefab and as
// the maker of the template inside the game. BuildPool runs last, once the template and the
// references are in place. Scene pieces have sizes around 1, while those under the canvas are
// measured in hundreds.
constexpr int kBack = 0, kBix = 10, kStick = 20;
const Color kInk = Color::FromHex("#2B2350");

// DynamiteBixBoom::Update writes the root's position during the drop, so the art hangs from a
// separate Pose node that can move or scale without disturbing the landing. The component and its
// Animator share the root.
void BuildDynamite(GameObject& root) {
    auto& d = root.Add<DynamiteBixBoom>();
    GameObject& pose = BuildKit::Node(&root.transform(), "Pose");
    Transform* p = &pose.transform();
    // The base lies at x 0.16, just inside the stick's right edge at 0.18. The art is offset by
    // half its size, (0.06, 0.05), which puts its lower left corner exactly on this node.
    GameObject& fuse = BuildKit::Node(p, "Fuse", {0.16f, 0.03f, 0});
    // The fuse hangs from its base, so scaling its node burns it down towards the stick.
    BuildKit::MakeSprite(&fuse.transform(), "Art", "Games/BixBoom/fuse.svg", {0.12f, 0.1f}, {0.06f, 0.05f, 0},
                         kStick - 1);
    Sprite& stick =
        BuildKit::MakeSprite(p, "Stick", "Games/BixBoom/dynamite.svg", {0.36f, 0.15f}, {}, kStick);
    d.SVG = Ref<Sprite>(stick);
    // Left empty here; DynamiteBixBoom::SetWord fills it through text_display.
    Label& word = BuildKit::MakeLabel(p, "Word", "", 0.06f, {0, -0.004f, 0}, kStick + 1, kInk);
    word.style = FontStyle::Bold;
    d.text_display = Ref<Label>(word);
    // Placed at the fuse's free end: 0.16 + 0.12 = 0.28 and 0.03 + 0.1 = 0.13. It is a child of
    // Pose and not of Fuse, so scaling the fuse does not shrink the spark.
    BuildKit::MakeSprite(p, "Spark", "Games/BixBoom/spark.svg", {0.08f, 0.08f}, {0.28f, 0.13f, 0},
                         kStick + 2);
    Sprite& boom = BuildKit::MakeSprite(p, "Boom", "Games/BixBoom/boom.svg", {0.5f, 0.5f}, {}, kStick + 3);
    boom.gameObject().SetActive(false);
    d.anim = Ref<Animator>(root.Add<Animator>(AnimatorController::Load("anim/bixboom/dynamite.json")));
}

// The key is built blank, with both labels handed to Keyboard_button. The click is bound by the
// name "Pressed", so that name has to match the button's method. The shadow lies 6 units lower and
// one order behind the letter.
void BuildLetterKey(GameObject& root) {
    auto& s = root.Add<Sprite>("Games/BixBoom/key.svg", Vector2{96, 132});
    s.sortingOrder = 50;
    auto& k = root.Add<Keyboard_button>();
    root.Add<Button>().AddOnClick(k, "Pressed");
    Label& shadow =
        BuildKit::MakeLabel(&root.transform(), "Shadow", "", 60, {0, 2, 0}, 51, Color::FromHex("#B8834A"));
    shadow.style = FontStyle::Bold;
    Label& text = BuildKit::MakeLabel(&root.transform(), "Text", "", 60, {0, 8, 0}, 52, kInk);
    text.style = FontStyle::Bold;
    k.text = Ref<Label>(text);
    k.shadow_text = Ref<Label>(shadow);
}

// Gives the fallback when j is not an object, the key is missing or the value is not a number, so
// a quoted "3" keeps the default. The contains test must come before j[key], because a const json
// may not be indexed with a missing key.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

void BuildBixBoom(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/bixboom.json");
    // Indexing by a string key throws on an array or a plain value, so anything but an object
    // becomes an empty one. The lookups below then yield null for missing keys, and the defaults
    // stand.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<BixBoom>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    // The field's present value is its own fallback, so a key absent from the data changes
    // nothing.
    g.green_state = Num(data, "green_state", g.green_state);
    g.yellow_state = Num(data, "yellow_state", g.yellow_state);
    g.red_state = Num(data, "red_state", g.red_state);
    // Accepts only pairs of numbers: [0.2, 0.5] becomes the point (0.2, 0.5, 0), while [0.2] is
    // skipped.
    if (data["spots"].is_array())
        for (auto& s : data["spots"])
            if (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number())
                g.spots.push_back({s[0].get<float>(), s[1].get<float>(), 0});
    // Guarantees at least one landing spot when the data gives no usable pair.
    if (g.spots.empty()) g.spots = {{0, 0.5f, 0}};
    Transform* t = &root.transform();

    Sprite& bg = BuildKit::MakeSprite(t, "BG", "Games/BixBoom/quarry.svg", {1.32f, 2.35f}, {}, kBack);
    bg.preserveAspect = false;
    g.BG = Ref<GameObject>(bg.gameObject());

    // Bix hops at every new wave (its node) and jumps out of its skin at a boom (its pose).
    GameObject& bix = BuildKit::Node(t, "Bix", {-0.44f, 0.2f, 0});
    GameObject& hop = BuildKit::Node(&bix.transform(), "Hop");
    GameObject& pose = BuildKit::Node(&hop.transform(), "Pose");
    BuildKit::MakeSprite(&pose.transform(), "Art", "Games/BixBoom/bix.svg", {0.3f, 0.34f}, {}, kBix);
    // Same size and place as the calm art but one order higher, so showing it covers the calm Bix.
    Sprite& zap = BuildKit::MakeSprite(&pose.transform(), "Zap", "Games/BixBoom/bix_shock.svg", {0.3f, 0.34f},
                                       {}, kBix + 1);
    zap.gameObject().SetActive(false);
    // The two controllers sit on nested nodes, Bix and Hop, so each keeps its own Animator and the
    // two can play at once.
    g.BixPanicMove = Ref<Animator>(bix.Add<Animator>(AnimatorController::Load("anim/bixboom/bix_move.json")));
    g.BixPanic = Ref<Animator>(hop.Add<Animator>(AnimatorController::Load("anim/bixboom/bix_panic.json")));

    GameObject& stage = BuildKit::Node(t, "Stage");
    GameObject& first = BuildKit::Node(&stage.transform(), "IniDynamite");
    BuildDynamite(first);
    // The component is dereferenced without a test, which relies on BuildDynamite having just
    // added it to this node.
    g.iniDynamite = Ref<DynamiteBixBoom>(*first.GetComponent<DynamiteBixBoom>());

    auto& loop = root.Add<AudioSource>();
    loop.clip = AudioClip::Load("audio/games/bixboom/fuse.ogg");
    g.mecha_snd = Ref<AudioSource>(loop);

    // The keypad lives on a canvas the pause hides, so it never covers the pause menu.
    GameObject& canvas = BuildKit::Node(t, "Canvas");
    canvas.Add<UIRoot>();
    g.canvas = Ref<GameObject>(canvas);
    Transform* c = &canvas.transform();
    // Canvas orders run from 38 for the panel to 52 for the key letters, above the sticks, whose
    // highest layer is kStick + 3 = 23.
    BuildKit::MakeSprite(c, "Panel", "Games/BixBoom/keypad_panel.svg", {1080, 680}, {0, -620, 0}, 38);
    BuildKit::MakeSprite(c, "InputBox", "Games/BixBoom/display.svg", {640, 130}, {0, -360, 0}, 40);
    Label& typed = BuildKit::MakeLabel(c, "Input", "", 84, {0, -356, 0}, 41, Color::FromHex("#FFF6E5"));
    typed.style = FontStyle::Bold;
    Label& confirm = BuildKit::MakeLabel(c, "Confirm", "", 84, {0, -220, 0}, 45, Color::FromHex("#4CC35A"));
    confirm.style = FontStyle::Bold;
    auto& tc = confirm.gameObject().Add<Bixboom_textconfirm>();
    tc.anim = Ref<Animator>(
        confirm.gameObject().Add<Animator>(AnimatorController::Load("anim/bixboom/textconfirm.json")));
    // Hidden after its Animator is set. Each activation runs Bixboom_textconfirm::OnEnable, which
    // replays "Show" from the start, and END hides the node again.
    confirm.gameObject().SetActive(false);
    g.gud_texts = {Ref<Label>(confirm)};

    GameObject& keypad = BuildKit::Node(c, "Keypad");
    auto& kb = keypad.Add<Keyboard>();
    kb.input_text = Ref<Label>(typed);
    // The three rows of letters come from localised terms, so the layout can differ by language.
    kb.r1 = Localization::Get("Juego/BixBoom_r1");
    kb.r2 = Localization::Get("Juego/BixBoom_r2");
    kb.r3 = Localization::Get("Juego/BixBoom_r3");
    // Rows are 155 apart and keys 132 tall, which leaves a gap of 23 between rows.
    GameObject& row1 = BuildKit::Node(&keypad.transform(), "Row1", {0, -500, 0});
    GameObject& row2 = BuildKit::Node(&keypad.transform(), "Row2", {0, -655, 0});
    GameObject& row3 = BuildKit::Node(&keypad.transform(), "Row3", {0, -810, 0});
    kb.row1 = Ref<GameObject>(row1);
    kb.row2 = Ref<GameObject>(row2);
    kb.row3 = Ref<GameObject>(row3);
    GameObject& del = BuildKit::MakeSprite(&keypad.transform(), "Delete", "Games/BixBoom/key_delete.svg",
                                           {150, 132}, {}, 50)
                          .gameObject();
    auto& db = del.Add<Keyboard_button>();
    // The "bixboom-type" command finds the delete key by this "<". Unlike the letter key prefab,
    // this button gets its Keyboard here.
    db.no = "<";
    db.KeyPadControl = Ref<Keyboard>(kb);
    del.Add<Button>().AddOnClick(db, "Pressed");
    kb.cancel = Ref<GameObject>(del);
    g.keyboard = Ref<Keyboard>(kb);

    // The pool is copied from the stick in iniDynamite, so this call has to stay after the wiring
    // above.
    g.BuildPool();
}

}  // namespace

BIX_REGISTER_PREFAB("Games/BixBoom/Dynamite", BuildDynamite);
BIX_REGISTER_PREFAB("Keypads/LetterKey", BuildLetterKey);
BIX_REGISTER_PREFAB("Games/9", BuildBixBoom);

}  // namespace bix
