// The Toucans jungle game's template: the jungle, the board's pools of boxes, slots and deflectors, the
// ball, the lifesaver and the toucan, tuned by resources/data/games/toucans.json.
#include "core/ui/AudioPlayThese.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/toucans/ToucansJungle.h"
#include "minigames/toucans/sBall_MB.h"
#include "minigames/toucans/sBouncer.h"
#include "minigames/toucans/sCannon.h"
#include "minigames/toucans/sPoints_MB.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr int kBack = 0, kBox = 10, kDeflector = 20, kSlot = 25, kBall = 30, kFed = 35, kToucan = 40;
constexpr const char* kArt = "Games/Toucans/";

std::string Art(const char* name) {
    return std::string(kArt) + name + ".svg";
}

// A piece whose drawings sit on a "Pose" child, so its timeline can move and scale them freely.
GameObject& Piece(Transform* parent, const std::string& name, const char* anim) {
    GameObject& go = BuildKit::Node(parent, name);
    go.Add<Animator>(AnimatorController::Load(std::string("anim/toucans/") + anim + ".json"));
    BuildKit::Node(&go.transform(), "Pose");
    return go;
}

Transform* PoseOf(GameObject& go) {
    return go.transform().Find("Pose");
}

GameObject& MakeBox(Transform* board, int i) {
    GameObject& box = Piece(board, "Box" + std::to_string(i), "box");
    box.tag = "Respawn";
    box.transform().localScale = {1.25f, 1.25f, 1};  // every box as the template
    box.Add<BoxCollider2D>(Vector2{0.8f, 0.8f}, true);
    BuildKit::MakeSprite(PoseOf(box), "Tile", Art("box"), {0.78f, 0.78f}, {}, kBox);
    Sprite& glow = BuildKit::MakeSprite(PoseOf(box), "Glow", Art("box_light"), {0.78f, 0.78f}, {}, kBox + 1);
    glow.color.a = 0;
    return box;
}

sPoints_MB& MakeSlot(Transform* board, ToucansJungle& g, ToucansSlot id, GameObject& fed,
                     const std::string& catchSound) {
    static const char* kSides[] = {"Top", "Bot", "Left", "Right"};
    GameObject& go = Piece(board, std::string(kSides[id.side]) + std::to_string(id.index), "slot");
    go.transform().localScale = {0.5f, 0.5f, 1};
    go.Add<TapArea>(TapArea::Shape::Circle, Vector2{2.0f, 2.0f});
    go.Add<CircleCollider2D>(0.5f, true);
    BuildKit::MakeSprite(PoseOf(go), "Ring", Art("slot"), {1.5f, 1.5f}, {}, kSlot);
    Sprite& open = BuildKit::MakeSprite(PoseOf(go), "Open", Art("slot_open"), {1.9f, 1.9f}, {}, kSlot - 1);
    open.color.a = 0;
    auto& s = go.Add<sPoints_MB>();
    s.Control = Ref<ToucansJungle>(g);
    s.BixFed = Ref<GameObject>(fed);
    s.Audio = catchSound;
    s.slot = id;
    return s;
}

GameObject& MakeDeflector(Transform* board, int i, const std::vector<std::string>& sounds) {
    GameObject& go = Piece(board, "Bouncer" + std::to_string(i), "bouncer");
    go.transform().localScale = {2, 2, 1};
    go.Add<BoxCollider2D>(Vector2{0.05f, 0.05f}, true);
    BuildKit::MakeSprite(PoseOf(go), "Leaf", Art("bouncer"), {0.46f, 0.46f}, {}, kDeflector);
    auto& play = go.Add<AudioPlayThese>();
    for (const std::string& p : sounds) play.audios.push_back(AudioClip::Load(p));
    go.Add<sBouncer>();
    return go;
}

void BuildToucans(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/toucans.json");
    const nlohmann::json sounds =
        data.is_object() && data.contains("sounds") ? data["sounds"] : nlohmann::json();
    Transform* t = &root.transform();

    // The jungle stays on screen behind the score screen, so it is the game's background; the board
    // scales with its size and the jungle must not.
    Sprite& jungle = BuildKit::MakeSprite(t, "BG", Art("jungle"), {1.32f, 2.35f}, {}, kBack);
    jungle.preserveAspect = false;

    GameObject& boardNode = BuildKit::Node(t, "Board", {0, -0.1f, 0});
    auto& g = boardNode.Add<ToucansJungle>();
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    g.BG = Ref<GameObject>(jungle.gameObject());
    Transform* board = &boardNode.transform();

    for (int i = 0; i < ToucansJungleRules::kBoxes; ++i)
        g.boxes.push_back(Ref<GameObject>(MakeBox(board, i)));
    g.iniBox = g.boxes.front();

    const std::vector<std::string> bounce = GameData::ReadStrings(sounds, "bounce");
    for (int i = 0; i < ToucansJungleRules::kDeflectorPool; ++i)
        g.bouncers.push_back(Ref<GameObject>(MakeDeflector(board, i, bounce)));
    g.iniBouncer = g.bouncers.front();

    // The lifesaver at the tapped slot; the mascot shows in it when it catches the ball.
    GameObject& fed = Piece(board, "BixFed", "lifesaver");
    BuildKit::MakeSprite(PoseOf(fed), "Ring", Art("lifesaver"), {0.95f, 0.95f}, {}, kFed);
    Sprite& inside = BuildKit::MakeSprite(PoseOf(fed), "Bix", Art("ball"), {0.6f, 0.6f}, {}, kFed + 1);
    inside.color.a = 0;
    fed.SetActive(false);
    g.BixFed = Ref<GameObject>(fed);

    const std::string catchSound = sounds.is_object() ? sounds.value("catch", "") : "";
    for (int c = 0; c < ToucansBoard::kCols; ++c) {
        g.top.push_back(Ref<sPoints_MB>(MakeSlot(board, g, {kTopSide, c}, fed, catchSound)));
        g.bot.push_back(Ref<sPoints_MB>(MakeSlot(board, g, {kBottomSide, c}, fed, catchSound)));
    }
    for (int r = 0; r < ToucansBoard::kRows; ++r) {
        g.left.push_back(Ref<sPoints_MB>(MakeSlot(board, g, {kLeftSide, r}, fed, catchSound)));
        g.right.push_back(Ref<sPoints_MB>(MakeSlot(board, g, {kRightSide, r}, fed, catchSound)));
    }
    g.iniPoint = Ref<GameObject>(g.top.front()->gameObject());

    // The ball: a kinematic body that flies at its set speed and meets everything through triggers.
    GameObject& ball = BuildKit::Node(board, "Ball");
    ball.tag = "Player";
    auto& rb = ball.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    rb.set_gravityScale(0);
    rb.set_freezeRotation(true);
    ball.Add<CircleCollider2D>(0.12f, true);
    ball.Add<sBall_MB>();
    BuildKit::MakeSprite(&ball.transform(), "Art", Art("ball"), {0.62f, 0.62f}, {}, kBall);
    ball.SetActive(false);
    g.BixBall = Ref<GameObject>(ball);

    GameObject& toucan = Piece(board, "Toucan", "toucan");
    // The bird sits back so its beak holds the ball at the slot; the timeline moves "Held" per side.
    BuildKit::MakeSprite(PoseOf(toucan), "Bird", Art("toucan"), {0.3f, 0.3f}, {-0.07f, -0.01f, 0}, kToucan);
    BuildKit::MakeSprite(PoseOf(toucan), "Held", Art("ball"), {0.124f, 0.124f}, {0.05f, 0.04f, 0},
                         kToucan + 1);
    auto& cannon = toucan.Add<sCannon>();
    cannon.throwSound = sounds.is_object() ? sounds.value("throw", "") : "";
    toucan.SetActive(false);
    g.cannon = Ref<sCannon>(cannon);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/3", BuildToucans);

}  // namespace bix
