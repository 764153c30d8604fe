// The job-candidate game's template: the office wall, the card with the worker, the adjective and its
// countdown bar, the swipe marks at both sides and the feedback pops, read from
// resources/data/games/bixrriculum.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/bixrriculum/BixrriculumVitae.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Builds the "Games/14" prefab by combining checked data with a fixed layout. BuildBixrriculum
// fills the BixrriculumVitae component with its setup, worker profiles and colours, then makes the
// scene and stores references to the parts it drives. SideMark and Feedback build mirrored pieces
// from a side of 1 or -1. The tweens get their end points and curves here and are handed to the
// component by reference.
const Color kInk = Color::FromHex("#2B2350");
// The card's layers run from 10 to 13, below the side marks at 30 and the feedback at 31.
constexpr int kCard = 10, kUi = 30;

// Keeps the usable profiles in file order and returns an empty list when the data has none. Each
// contains test guards the indexing after it, since a const json may not be indexed with a missing
// key.
std::vector<bixworker> Profiles(const nlohmann::json& data) {
    std::vector<bixworker> out;
    if (!data.is_object() || !data.contains("profiles") || !data["profiles"].is_array()) return out;
    for (auto& p : data["profiles"]) {
        if (!p.is_object() || !p.contains("svg") || !p["svg"].is_string()) continue;
        bixworker w;
        w.name = p.value("name", "");
        w.svg = p["svg"].get<std::string>();
        w.correct_adjectives = GameData::ReadStrings(p, "correct_adjectives");
        w.incorrect_adjectives = GameData::ReadStrings(p, "incorrect_adjectives");
        // One list of adjectives is enough; a worker with neither has nothing to be judged on and
        // is left out.
        if (w.correct_adjectives.empty() && w.incorrect_adjectives.empty()) continue;
        out.push_back(std::move(w));
    }
    return out;
}

// A mark that slides in from the screen's edge and back out.
TweenPosition& SideMark(Transform* parent, const std::string& name, const std::string& art, float side) {
    // At 0.8 the mark spans 0.69 to 0.91, just outside the wall's half width of 0.66. At 0.5 it
    // spans 0.39 to 0.61, fully in view.
    Sprite& s = BuildKit::MakeSprite(parent, name, art, {0.22f, 0.22f}, {side * 0.8f, 0.1f, 0}, kUi);
    auto& tw = s.gameObject().Add<TweenPosition>();
    tw.from = {side * 0.8f, 0.1f, 0};
    tw.to = {side * 0.5f, 0.1f, 0};
    tw.duration = 0.5f;
    // The curve returns to 0, so one play brings the mark in and out: of the 0.5 seconds, it
    // arrives by 0.15 and starts back at 0.35.
    tw.curve =
        AnimationCurve::FromPoints({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    return tw;
}

// A pop that rises over one side of the card; hidden until a judgement restarts it.
GameObject& Feedback(Transform* parent, const std::string& name, const std::string& art, float side) {
    Sprite& s = BuildKit::MakeSprite(parent, name, art, {0.16f, 0.16f}, {side * 0.3f, 0.45f, 0}, kUi + 1);
    GameObject& go = s.gameObject();
    // Position and scale are separate tweens on one node. The rise ends at 0.45 seconds, before
    // the pop has finished shrinking.
    auto& rise = go.Add<TweenPosition>();
    rise.from = {side * 0.3f, 0.45f, 0};
    rise.to = {side * 0.3f, 0.6f, 0};
    rise.duration = 0.45f;
    rise.curve = AnimationCurve::EaseOut();
    // Pops in, holds, and shrinks away so an old judgement never lingers.
    auto& pop = go.Add<TweenScale>();
    pop.from = {0, 0, 1};
    pop.to = Vector3::one();
    pop.duration = 0.7f;
    // Over 0.7 seconds the scale peaks at 1.15 at 0.14, settles to 1 at 0.21, holds to 0.56 and
    // reaches 0 at the end.
    pop.curve = AnimationCurve::FromPoints({{0, 0}, {0.2f, 1.15f}, {0.3f, 1}, {0.8f, 1}, {1, 0}},
                                           AnimationCurve::Interp::Smooth);
    // Matches the start of the pop, so the art does not flash at full size when the node is
    // activated.
    go.transform().localScale = {0, 0, 1};
    go.SetActive(false);
    return go;
}

void BuildBixrriculum(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/bixrriculum.json");
    auto& g = root.Add<BixrriculumVitae>();
    // Indexing by key throws on a json array or plain value, so a file that is not an object
    // passes null as its setup instead.
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    g.profiles = Profiles(data);
    // Entries that are not strings are skipped, and the list stays empty if there are no colours.
    if (data.is_object() && data.contains("bg_colors") && data["bg_colors"].is_array())
        for (auto& c : data["bg_colors"])
            if (c.is_string()) g.bg_colors.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    Transform* t = &root.transform();

    Sprite& wall = BuildKit::MakeSprite(t, "BG", "Games/Bixrriculum/office.svg", {1.32f, 2.35f}, {}, 0);
    wall.preserveAspect = false;
    g.BG = Ref<GameObject>(wall.gameObject());

    GameObject& card = BuildKit::Node(t, "Card", {});
    auto& move = card.Add<TweenPosition>();
    move.from = {0, 0, 0};
    // The card is 0.86 wide, so at x 1.2 its left edge is at 0.77, beyond the wall's edge at 0.66.
    move.to = {1.2f, 0, 0};
    move.duration = 0.25f;
    move.curve = AnimationCurve::EaseIn();
    g.tween_worker = Ref<TweenPosition>(move);
    Transform* c = &card.transform();
    Sprite& face = BuildKit::MakeSprite(c, "Paper", "Games/Bixrriculum/card.svg", {0.86f, 1.16f}, {}, kCard);
    face.preserveAspect = false;
    g.bg = Ref<Sprite>(face);
    BuildKit::MakeSprite(c, "Clip", "Games/Bixrriculum/clip.svg", {0.2f, 0.12f}, {0, 0.56f, 0}, kCard + 3);
    g.svg_worker = Ref<Sprite>(BuildKit::MakeSprite(c, "Worker", "Games/Bixrriculum/chef.svg", {0.6f, 0.6f},
                                                    {0, 0.17f, 0}, kCard + 2));
    Label& adj = BuildKit::MakeLabel(c, "Adjective", "", 0.085f, {0, -0.27f, 0}, kCard + 3, kInk);
    adj.style = FontStyle::Bold;
    // Leaves 0.06 free on each side of the card; longer adjectives shrink to fit.
    adj.maxWidth = 0.74f;
    adj.shrinkToFit = true;
    adj.maxHeight = 0.12f;
    g.cv = Ref<Label>(adj);
    BuildKit::MakeSprite(c, "TimerBack", "Games/Bixrriculum/bar_back.svg", {0.66f, 0.05f}, {0, -0.47f, 0},
                         kCard + 2)
        .preserveAspect = false;
    // The pivot lies at the bar's left end and the fill is offset by half its width, so scaling x
    // empties it towards the left. At half scale it spans -0.31 to 0 on the card.
    GameObject& pivot = BuildKit::Node(c, "Timer", {-0.31f, -0.47f, 0});
    Sprite& fill = BuildKit::MakeSprite(&pivot.transform(), "Fill", "Games/Bixrriculum/bar_fill.svg",
                                        {0.62f, 0.03f}, {0.31f, 0, 0}, kCard + 3);
    fill.preserveAspect = false;
    // Only x goes to 0, so the bar keeps its height. No duration is set here, unlike the other
    // tweens.
    auto& countdown = pivot.Add<TweenScale>();
    countdown.from = Vector3::one();
    countdown.to = {0, 1, 1};
    g.timer = Ref<TweenScale>(countdown);

    g.yes = Ref<TweenPosition>(SideMark(t, "Yes", "Games/Bixrriculum/mark_yes.svg", 1));
    g.no = Ref<TweenPosition>(SideMark(t, "No", "Games/Bixrriculum/mark_no.svg", -1));
    // Each side has both a plus and an error in the same place, so they should not be shown
    // together.
    g.left_feedback_plus = Ref<GameObject>(Feedback(t, "LeftPlus", "Games/Bixrriculum/plus.svg", -1));
    g.left_feedback_error = Ref<GameObject>(Feedback(t, "LeftError", "Games/Bixrriculum/error.svg", -1));
    g.right_feedback_plus = Ref<GameObject>(Feedback(t, "RightPlus", "Games/Bixrriculum/plus.svg", 1));
    g.right_feedback_error = Ref<GameObject>(Feedback(t, "RightError", "Games/Bixrriculum/error.svg", 1));
}

}  // namespace

BIX_REGISTER_PREFAB("Games/14", BuildBixrriculum);

}  // namespace bix
