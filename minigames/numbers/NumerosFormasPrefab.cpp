// The Numbers and shapes game's template: the play table, the turning holders, the token template, the
// decor bubbles, the count-in and the 25 announcement, tuned by resources/data/games/numbers.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/numbers/CuentaIntro.h"
#include "minigames/numbers/NumerosFormas.h"
#include "minigames/numbers/Respuesta.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {
namespace {

// Sorting layers from back to front: table 0, bubbles 2, tokens 10 to 12, and the count-in and
// announcement from 39 to 42, so those two cover the board.
constexpr int kBack = 0, kDecor = 2, kToken = 10, kCount = 40;
constexpr float kBoardScale = 0.26f;  // board units to world: x in [-1.8, 1.8], y in [-3, 2.6] fit the phone
const Color kInk = Color::FromHex("#2B2350");
const Color kCream = Color::FromHex("#FFF6E5");

std::string Art(const char* name) {
    return std::string("Games/Numbers/") + name + ".svg";
}

// Reads number pairs such as [3, 7] from a list in the data. A missing key or a value that isn't a
// list gives an empty result, and an entry that isn't exactly two numbers is skipped.
std::vector<Vector2> Pairs(const nlohmann::json& j, const char* key) {
    std::vector<Vector2> out;
    if (j.is_object() && j.contains(key) && j[key].is_array())
        for (auto& p : j[key])
            if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
                out.push_back({p[0].get<float>(), p[1].get<float>()});
    return out;
}

// One token: the shape (tinted) and its number on a spinning child, a ring that shows when it is
// chosen, its entrance pop and the animator of its choice.
GameObject& MakeToken(Transform* parent, NumerosFormas& g) {
    GameObject& go = BuildKit::Node(parent, "Token");
    go.Add<TapArea>(TapArea::Shape::Circle, Vector2{0.62f, 0.62f});
    // Must stay the token's first child, because SetEscenario looks for the rotation tween on
    // child 0. Turning this child leaves the tap area and the entrance pop on the parent
    // unaffected.
    GameObject& spin = BuildKit::Node(&go.transform(), "Spin");
    auto& turn = spin.Add<TweenRotation>();
    turn.from = {0, 0, 0};
    turn.to = {0, 0, -360};
    turn.duration = 2.4f;
    turn.style = TweenStyle::Loop;
    // Off by default; SetEscenario starts it on just the tokens it picks to spin.
    turn.set_enabled(false);
    Sprite& ring = BuildKit::MakeSprite(&spin.transform(), "Ring", Art("ring"), {0.74f, 0.74f}, {}, kToken);
    ring.color.a = 0;
    // The drawing is left empty here and set by SetObjs from L_Formas.
    Sprite& shape = BuildKit::MakeSprite(&spin.transform(), "Shape", "", {0.58f, 0.58f}, {}, kToken + 1);
    Label& n = BuildKit::MakeLabel(&spin.transform(), "Number", "", 0.25f, {0, -0.01f, 0}, kToken + 2, kInk);
    n.style = FontStyle::Bold;
    auto& pop = go.Add<TweenScale>();
    pop.from = {0, 0, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.3f;
    // Overshoots to 1.12 at 70% of the time, about 0.21 seconds in, then settles at full size.
    pop.curve = AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.12f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    auto& anim = go.Add<Animator>(AnimatorController::Load("anim/numbers/token.json"));
    // Stays off until the token is first chosen, when EscogerObjeto turns it on.
    anim.set_enabled(false);
    auto& r = go.Add<Respuesta>();
    r._Controller = Ref<NumerosFormas>(g);
    r.forma = Ref<Sprite>(shape);
    r.txt_numero = Ref<Label>(n);
    go.SetActive(false);
    return go;
}

// Builds the whole game under one root and wires the parts to the NumerosFormas component on it.
// Data that isn't a JSON object still gives a scene, with empty lists and the default number of
// bubbles.
void BuildNumbers(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/numbers.json");
    auto& g = root.Add<NumerosFormas>();
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    g.L_Opciones10 = Pairs(data, "L_Opciones10");
    g.L_Opciones25 = Pairs(data, "L_Opciones25");
    for (const std::string& c : GameData::ReadStrings(data, "L_Colores"))
        g.L_Colores.push_back(Color::FromHex(c));
    g.L_Formas = GameData::ReadStrings(data, "L_Formas");
    // Without a sounds section this is a null value, so the checks on it leave the clip names
    // unread.
    const nlohmann::json sounds =
        data.is_object() && data.contains("sounds") ? data["sounds"] : nlohmann::json();
    if (sounds.is_object()) {
        g.A_Acierto = sounds.value("acierto", "");
        g.A_Error = sounds.value("error", "");
        g.A_Seleccion = sounds.value("seleccion", "");
        g.A_Cambio = sounds.value("cambio", "");
    }
    Transform* t = &root.transform();

    Sprite& table = BuildKit::MakeSprite(t, "BG", Art("table"), {1.32f, 2.35f}, {}, kBack);
    // Lets the table stretch to the given size whatever the drawing's proportions.
    table.preserveAspect = false;
    g.BG = Ref<GameObject>(table.gameObject());

    GameObject& board = BuildKit::Node(t, "Board", {0, -0.03f, 0});
    // Children are placed in board units: a token at y = -3 lands 0.78 below the board's centre,
    // and one at y = 2.6 lands 0.676 above it.
    board.transform().localScale = {kBoardScale, kBoardScale, 1};
    GameObject& turntable = BuildKit::Node(&board.transform(), "Turntable");
    auto& rot = turntable.Add<TweenRotation>();
    rot.duration = 0.6f;
    rot.curve = AnimationCurve::EaseInOut();
    rot.set_enabled(false);
    // The root carries the NumerosFormas component, whose method table holds the name called at
    // the end of the turn.
    rot.eventReceiver = Ref<GameObject>(root);
    rot.callWhenFinished = "SetEscenario";  // the next board comes when the turn ends
    g.twn_Rot = Ref<TweenRotation>(rot);
    // Both holders hang under the turntable, and MoveScene fills them in turn.
    g.c1 = Ref<GameObject>(BuildKit::Node(&turntable.transform(), "C1"));
    g.c2 = Ref<GameObject>(BuildKit::Node(&turntable.transform(), "C2"));
    // Kept outside the turntable, so new tokens are placed on a node that hasn't turned; they join
    // the rotation once MoveScene moves them to a holder.
    GameObject& tokens = BuildKit::Node(&board.transform(), "Tokens");
    g.tokens = Ref<GameObject>(tokens);
    // Captures the component by reference; the function is stored in that same component, so the
    // two live together.
    g.tokenTemplate = [&g](Transform* parent) -> GameObject& { return MakeToken(parent, g); };

    const int decor = data.is_object() ? data.value("decor", 8) : 8;
    for (int i = 0; i < decor; ++i) {
        // Sizes repeat in threes: 0.30, 0.36, 0.42. All bubbles start at the centre until
        // SetEscenario spreads them out.
        Sprite& c = BuildKit::MakeSprite(
            &tokens.transform(), "Decor" + std::to_string(i), Art("bubble"),
            {0.3f + 0.06f * static_cast<float>(i % 3), 0.3f + 0.06f * static_cast<float>(i % 3)}, {}, kDecor);
        g.L_CirculillosDecor.push_back(Ref<GameObject>(c.gameObject()));
    }

    // The announcement when the target becomes 25.
    GameObject& a25 = BuildKit::Node(t, "Target25", {0, 0.05f, 0});
    BuildKit::MakeSprite(&a25.transform(), "Panel", Art("badge"), {0.8f, 0.42f}, {}, kCount);
    Label& title = BuildKit::MakeLabel(&a25.transform(), "Title", "", 0.06f, {0, 0.08f, 0}, kCount + 1, kInk);
    title.style = FontStyle::Bold;
    auto& term = title.gameObject().Add<LocalizedLabel>();
    term.term = "Juego/Numeros_Now25";
    Label& big = BuildKit::MakeLabel(&a25.transform(), "Big", "25", 0.16f, {0, -0.05f, 0}, kCount + 1, kInk);
    big.style = FontStyle::Bold;
    // Shown by EscogerObjeto when the target changes and hidden again by MoveScene.
    a25.SetActive(false);
    g.txt_25 = Ref<GameObject>(a25);

    // The count-in: "2", "1", then the target with its sum label; it starts the game when it ends.
    GameObject& count = BuildKit::Node(t, "CountIn", {0, 0.05f, 0});
    auto& bubbles = count.Add<ParticleEmitter>();
    bubbles.rate = 14;
    bubbles.lifetime = 1.2f;
    bubbles.speed = 0.25f;
    bubbles.speedRandom = 0.1f;
    bubbles.radius = 0.025f;
    bubbles.endRadius = 0.05f;
    bubbles.startColor = Color(1, 1, 1, 0.7f);
    bubbles.emitBox = {0.2f, 0.2f};
    // Equals the count-in's waits added up, 1 + 1 + 2 seconds.
    bubbles.duration = 4;
    bubbles.sortingOrder = kCount - 1;
    // Holds the number and the sum label together, because CuentaIntro hides the sum's parent at
    // the end. That clears both from view while CountIn, which runs the coroutine, stays active.
    GameObject& group = BuildKit::Node(&count.transform(), "Group");
    Label& num = BuildKit::MakeLabel(&group.transform(), "Num", "", 1.0f, {}, kCount + 2, kCream);
    num.style = FontStyle::Bold;
    auto& zoom = num.gameObject().Add<TweenScale>();
    zoom.duration = 0.3f;
    zoom.curve = AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.1f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    // CuentaIntro sets its range and restarts it for each number.
    zoom.set_enabled(false);
    GameObject& sum = BuildKit::Node(&group.transform(), "Suma", {0, 0.3f, 0});
    Label& sumLabel = BuildKit::MakeLabel(&sum.transform(), "Text", "", 0.09f, {}, kCount + 2, kCream);
    sumLabel.style = FontStyle::Bold;
    sumLabel.gameObject().Add<LocalizedLabel>().term = "Juego/Numeros_Sum";
    // Appears together with "10", the third number of the count-in.
    sum.SetActive(false);
    auto& ci = count.Add<CuentaIntro>();
    ci.txt_suma = Ref<GameObject>(sum);
    ci.txt_num = Ref<Label>(num);
    // The link that starts play: the count-in calls Init on this component when it is done, and
    // nothing else in this template does.
    ci._Controller = Ref<NumerosFormas>(g);
    ci.twn_scale = Ref<TweenScale>(zoom);
    ci.bubbles = Ref<ParticleEmitter>(bubbles);
    ci.A_Zoom = sounds.is_object() ? sounds.value("zoom", "") : "";
}

}  // namespace

BIX_REGISTER_PREFAB("Games/5", BuildNumbers);

}  // namespace bix
