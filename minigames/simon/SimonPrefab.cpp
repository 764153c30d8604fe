// The Simon game's template: stage, curtains, sign and six pads, tuned by resources/data/games/simon.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/simon/MusicHolder.h"
#include "minigames/simon/SimonBix_control.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/TweenAlpha.h"
#include "platform/anim/TweenColor.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Draw orders with room between the layers: a pad's light sits at 11, the note at 31, the sign and
// its text at 41 and 42. Closed curtains thus cover the pads, and the note shows over the
// curtains.
constexpr int kStage = 0, kPads = 10, kCurtains = 30, kFront = 40;

void BuildSimon(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/simon.json");
    auto& g = root.Add<SimonBix_control>();
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    // Has to be set before Start runs, which picks the mode from it.
    g.sequences = data.is_object() && data.value("sequences", false);
    Transform* t = &root.transform();

    // The stage stays on screen behind the score screen, so it is the game's background.
    Sprite& stage = BuildKit::MakeSprite(t, "BG", "Games/Simon/stage.svg", {1.32f, 2.35f}, {}, kStage);
    stage.preserveAspect = false;
    g.BG = Ref<GameObject>(stage.gameObject());

    const float padSize = data.is_object() ? data.value("pad_size", 0.3f) : 0.3f;
    // An entry that is not a pair is skipped, so later ones move up an index. Pad i starts at
    // position i, and ChangePositions later deals the pads over the same list.
    if (data.is_object() && data["positions"].is_array())
        for (auto& p : data["positions"])
            if (p.is_array() && p.size() == 2)
                g.positions.emplace_back(p[0].get<float>(), p[1].get<float>(), 0);
    const nlohmann::json pads = data.is_object() ? data["pads"] : nlohmann::json::array();
    // Rises to 1 and returns to 0, so a tween using it ends where it began: the bounce peaks at
    // 1.14 after 0.075 s of its 0.3 s.
    AnimationCurve punch =
        AnimationCurve::FromPoints({{0, 0}, {0.25f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    // Same shape with an earlier peak: the red tint is strongest 0.09 s into its 0.6 s.
    AnimationCurve fade =
        AnimationCurve::FromPoints({{0, 0}, {0.15f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    for (int i = 0; i < static_cast<int>(pads.size()); ++i) {
        const auto& pd = pads[i];
        Vector3 at = i < static_cast<int>(g.positions.size()) ? g.positions[i] : Vector3{};
        GameObject& pad = BuildKit::MakeTapSprite(t, "Pad" + std::to_string(i), pd.value("drawing", ""),
                                                  {padSize, padSize}, at, kPads);
        auto& m = pad.Add<MusicHolder>();
        // Sequence holds these numbers. SimonRules draws 0 to 5, so the data needs six pads for
        // every draw to have one.
        m.num = i;
        m.Control = Ref<SimonBix_control>(g);
        m.sound = pd.value("sound", "");
        auto& src = pad.Add<AudioSource>();
        src.clip = AudioClip::Load(m.sound);
        m.audiosauce = Ref<AudioSource>(src);
        // A child of the pad, so it moves along when the pads change places; at the default size
        // it is 0.3 * 1.45 = 0.435 wide.
        Sprite& glow = BuildKit::MakeSprite(&pad.transform(), "Light", "Games/Simon/pad_glow.svg",
                                            {padSize * 1.45f, padSize * 1.45f}, {0, 0.01f, 0}, kPads + 1);
        glow.color = GameData::ReadColor(pd, "light", Color::white());
        glow.set_alpha(0);
        m.bright = Ref<Sprite>(glow);
        auto& bounce = pad.Add<TweenScale>();
        bounce.from = Vector3::one();
        bounce.to = {1.14f, 1.14f, 1};
        bounce.duration = 0.3f;
        bounce.curve = punch;
        m.beepTween = Ref<TweenScale>(bounce);
        auto& red = pad.Add<TweenColor>();
        red.from = Color::white();
        red.to = Color(1, 0.35f, 0.35f, 1);
        red.duration = 0.6f;
        red.curve = fade;
        m.errorTween = Ref<TweenColor>(red);
        g.MusicHolders.push_back(Ref<MusicHolder>(m));
    }

    const nlohmann::json c = data.is_object() ? data["curtains"] : nlohmann::json::object();
    const float closed = c.value("closed_x", 0.235f), open = c.value("open_x", 0.86f),
                y = c.value("y", 0.02f);
    // Keep this below the 0.5 s that the control waits between closing the curtains and moving the
    // pads, or the move can be seen.
    const float secs = c.value("seconds", 0.45f);
    // The sign of side mirrors one set of numbers: with the defaults the left curtain travels
    // between x = -0.86 open and -0.235 closed, the right one between 0.86 and 0.235.
    for (int side : {-1, 1}) {
        Sprite& s =
            BuildKit::MakeSprite(t, side < 0 ? "CurtainLeft" : "CurtainRight",
                                 side < 0 ? "Games/Simon/curtain_left.svg" : "Games/Simon/curtain_right.svg",
                                 {0.667f, 1.69f}, {side * closed, y, 0}, kCurtains);
        auto& tw = s.gameObject().Add<TweenPosition>();
        tw.from = {side * open, y, 0};
        tw.to = {side * closed, y, 0};
        tw.duration = secs;
        tw.curve = AnimationCurve::EaseInOut();
        // Has to agree with curtainsClosed_, which starts as true in the control.
        tw.set_tweenFactor(1);  // the game starts behind closed curtains
        (side < 0 ? g.left_curtain : g.right_curtain) = Ref<TweenPosition>(tw);
    }
    Sprite& note =
        BuildKit::MakeSprite(t, "Note", "Intro/notes.svg", {0.2f, 0.2f}, {0, -0.05f, 0}, kCurtains + 1);
    note.set_alpha(0);
    // No from or to is set here, because Sounded writes both before each restart.
    auto& rise = note.gameObject().Add<TweenPosition>();
    rise.duration = 0.6f;
    rise.curve = AnimationCurve::EaseOut();
    auto& glowUp = note.gameObject().Add<TweenAlpha>();
    glowUp.from = 0;
    glowUp.to = 1;
    glowUp.duration = 0.6f;
    // The note is fully visible from 0.12 s to 0.36 s and gone at 0.6 s, when the rise ends too.
    glowUp.curve =
        AnimationCurve::FromPoints({{0, 0}, {0.2f, 1}, {0.6f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    g.note_rise = Ref<TweenPosition>(rise);
    g.note_fade = Ref<TweenAlpha>(glowUp);
    BuildKit::MakeSprite(t, "Valance", "Games/Simon/valance.svg", {1.2f, 0.367f}, {0, 0.72f, 0}, kFront);
    BuildKit::MakeSprite(t, "Sign", "Games/Simon/sign.svg", {0.76f, 0.24f}, {0, 0.38f, 0}, kFront + 1);
    Label& title = BuildKit::MakeLabel(t, "Title", "Listen!", 0.11f, {0, 0.385f, 0}, kFront + 2,
                                       Color::FromHex("#FFE066"));
    title.style = FontStyle::Bold;
    g.title = Ref<Label>(title);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/1", BuildSimon);

}  // namespace bix
