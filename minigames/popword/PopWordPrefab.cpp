// Pop the word's template: the circus tent, the clown below and nine balloons in rows of three, tuned
// by resources/data/games/popword.json; and the balloon the pool is copied from.
#include "core/ui/AudioPlayThese.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/popword/BaloonBix.h"
#include "minigames/popword/PopWordBix.h"
#include "minigames/popword/PopWordRules.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenRotation.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

constexpr int kBack = 0, kClown = 10, kBalloon = 20;
// The balloons' rows are laid out three units apart; the field scales them to the screen.
constexpr float kFieldScale = 0.22f;
const Color kInk = Color::FromHex("#2B2350");

std::vector<Clip> Clips(const std::string& stem, int n) {
    std::vector<Clip> out;
    for (int i = 0; i < n; ++i)
        out.push_back(AudioClip::Load("audio/games/popword/" + stem + std::to_string(i) + ".ogg"));
    return out;
}

AudioPlayThese& Sounds(GameObject& go, std::vector<Clip> clips) {
    auto& a = go.Add<AudioPlayThese>();
    a.audios = std::move(clips);
    return a;
}

// The balloon: spin on the node, the animator's pose under it with the drawing, the burst and the text.
void BuildBalloon(GameObject& root) {
    auto& b = root.Add<BaloonBix>();
    auto& area = root.Add<TapArea>(TapArea::Shape::Circle, Vector2{1.3f, 1.3f});
    area.offset = {0, 0.12f};
    area.useDrawableOrder = false;
    area.sortingOrder = kBalloon + 5;
    b.box = Ref<TapArea>(area);
    GameObject& pose = BuildKit::Node(&root.transform(), "Pose");
    // The spin turns the drawing about the balloon's middle; the text stays upright, so M and W, or N
    // and Z, never read as each other.
    GameObject& spin = BuildKit::Node(&pose.transform(), "Spin", {0, 0.12f, 0});
    Sprite& art = BuildKit::MakeSprite(&spin.transform(), "Art", "Games/PopWord/balloon.svg", {1.3f, 1.95f},
                                       {0, -0.32f, 0}, kBalloon);
    b.baloon = Ref<Sprite>(art);
    Sprite& burst = BuildKit::MakeSprite(&pose.transform(), "Burst", "Games/PopWord/burst.svg", {1.7f, 1.7f},
                                         {0, 0.12f, 0}, kBalloon + 2);
    burst.gameObject().SetActive(false);
    Label& text = BuildKit::MakeLabel(&pose.transform(), "Text", "", 0.2f, {0, 0.14f, 0}, kBalloon + 1, kInk);
    text.style = FontStyle::Bold;
    // Text is laid out in world pixels; drawn four times up, its glyphs stay at a size fonts handle.
    text.transform().localScale = {4, 4, 1};
    b.text = Ref<Label>(text);
    b.rotween = Ref<TweenRotation>(spin.Add<TweenRotation>());
    b.anim = Ref<Animator>(root.Add<Animator>(AnimatorController::Load("anim/popword/balloon.json")));
    b.A_Control = Ref<AudioPlayThese>(Sounds(root, Clips("pop", 3)));
    b.miss = Ref<AudioPlayThese>(Sounds(BuildKit::Node(&root.transform(), "Miss"), Clips("miss", 2)));
}

std::vector<std::string> Letters() {
    // Each language's own alphabet, so a set of letters is one its players sort without thinking.
    std::vector<std::string> out;
    std::string piece;
    for (char c : Localization::Get("Juego/PopWord_Abecedary") + ",") {
        if (c == ',') {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
        } else if (c != ' ') {
            piece += c;
        }
    }
    return out;
}

void BuildPopWord(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/popword.json");
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<PopWordBix>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    g.template_text_size = data.value("template_text_size", 0.38f);
    g.Abecedary = Letters();
    Transform* t = &root.transform();

    Sprite& bg = BuildKit::MakeSprite(t, "BG", "Games/PopWord/tent.svg", {1.32f, 2.35f}, {}, kBack);
    bg.preserveAspect = false;
    g.BG = Ref<GameObject>(bg.gameObject());

    GameObject& clown = BuildKit::Node(t, "Clown", {0, -0.9f, 0});
    GameObject& clownPose = BuildKit::Node(&clown.transform(), "Pose");
    BuildKit::MakeSprite(&clownPose.transform(), "Art", "Games/PopWord/clown.svg", {0.62f, 0.52f},
                         {0, 0.1f, 0}, kClown);
    Animator& clownAnim = clown.Add<Animator>(AnimatorController::Load("anim/popword/clown.json"));
    g.clown_bob = Ref<Animator>(clownAnim);
    AudioPlayThese& clownSnds = Sounds(clown, Clips("clown", 2));

    GameObject& field = BuildKit::Node(t, "Field", {0, -0.1f, 0});
    field.transform().localScale = {kFieldScale, kFieldScale, 1};
    GameObject& first = BuildKit::Node(&field.transform(), "Balloon0");
    BuildBalloon(first);
    auto& b = *first.GetComponent<BaloonBix>();
    b.Control = Ref<PopWordBix>(g);
    b.clown = Ref<Animator>(clownAnim);
    b.clown_snds = Ref<AudioPlayThese>(clownSnds);
    if (data["baloon_color"].is_array())
        for (auto& c : data["baloon_color"])
            if (c.is_string()) b.baloon_color.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    g.Bix_ref = Ref<BaloonBix>(b);
    g.BuildPool();
}

}  // namespace

BIX_REGISTER_PREFAB("Games/PopWord/Balloon", BuildBalloon);
BIX_REGISTER_PREFAB("Games/15", BuildPopWord);

}  // namespace bix
