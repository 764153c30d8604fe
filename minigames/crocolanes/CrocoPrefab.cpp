// The crocodile game's template: the river with its two lanes, a crocodile carrying the mascot in
// each, the pools of logs, rocks and barrels, the moving water lines, and the river's sounds, tuned by
// resources/data/games/crocolanes.json.
#include "core/ui/AudioPlayThese.h"
#include "core/ui/AudioPlayThis.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/crocolanes/CrocoBix.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Drawing order from back to front. The gaps leave room for offsets: barrels use kObstacle + 1,
// and the crocodile's rider and bubbles use kCroco + 1 and + 3.
constexpr int kBack = 0, kLines = 2, kObstacle = 10, kCroco = 20;

std::string Art(const std::string& name) {
    return "Games/CrocoLanes/" + name + ".svg";
}

Clip Sound(const std::string& name) {
    return AudioClip::Load("audio/games/crocolanes/" + name + ".ogg");
}

GameObject& MakeObstacle(Transform* lane, const std::string& drawing, bool barrel, Vector2 size,
                         GameObject& croco, CrocodileLane& owner) {
    GameObject& o = BuildKit::Node(lane, barrel ? "Barrel" : "Obstacle", {0, CrocoRules::kSpawnY, 0});
    // The obstacle is moved by the velocities that the lane and CrocoObstacle set on this body.
    o.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto& ob = o.Add<CrocoObstacle>();
    ob.croco_target = Ref<GameObject>(croco);
    ob.lane = Ref<CrocodileLane>(owner);
    ob.double_barrel = barrel;
    // Has to stay the first child: the collision code looks for the animator on child 0.
    GameObject& art = BuildKit::Node(&o.transform(), "Art");
    BuildKit::MakeSprite(&art.transform(), "Pose", Art(drawing), size, {}, kObstacle + (barrel ? 1 : 0));
    art.Add<Animator>(AnimatorController::Load("anim/crocolanes/obstacle.json"));
    // Hidden means free to the pool, so a new obstacle is ready for its first Spawn.
    o.SetActive(false);
    return o;
}

// The lane is built at from and its slide ends at x. Nothing here plays the slide; the controller
// does so in transition_to_two_lanes.
CrocodileLane& MakeLane(Transform* t, const char* name, float x, float from, bool right,
                        const nlohmann::json& data) {
    GameObject& lane = BuildKit::Node(t, name, {from, 0, 0});
    auto& slide = lane.Add<TweenPosition>();
    slide.from = {from, 0, 0};
    slide.to = {x, 0, 0};
    slide.duration = 0.6f;
    slide.curve = AnimationCurve::EaseOut();
    auto& l = lane.Add<CrocodileLane>();
    l.right_lane = right;
    Transform* lt = &lane.transform();

    // The water's lines slide down for ever while the lane runs.
    GameObject& lines = BuildKit::Node(lt, "Lines");
    BuildKit::MakeSprite(&lines.transform(), "Art", Art("water_lines"), {0.5f, 2.8f}, {}, kLines)
        .preserveAspect = false;
    auto& flow = lines.Add<TweenPosition>();
    // Covers 0.4 units in 0.4 seconds, or 1 unit a second, the same figure obs_speed starts with.
    // Stop and Resume switch this tween along with the obstacles.
    flow.from = {0, 0.2f, 0};
    flow.to = {0, -0.2f, 0};
    flow.duration = 0.4f;
    flow.style = TweenStyle::Loop;
    flow.PlayForward();
    l.bglines = Ref<TweenPosition>(flow);

    GameObject& croco = BuildKit::Node(lt, "Croco", {-0.14f, -0.7f, 0});
    croco.transform().localScale = {0.9f, 0.9f, 1};
    auto& swim = croco.Add<TweenPosition>();
    // The start of the tween equals the node's own position, so the crocodile rests on the left
    // side and the first switch plays forward to 0.14.
    swim.from = {-0.14f, -0.7f, 0};
    swim.to = {0.14f, -0.7f, 0};
    swim.duration = 0.14f;
    swim.curve = AnimationCurve::EaseOut();
    auto& dive = croco.Add<TweenScale>();
    // Must equal the resting scale set above, since surfacing plays the tween back to this value.
    // Diving takes y from 0.9 to 0.55, and the barrel test reads that y.
    dive.from = {0.9f, 0.9f, 1};
    dive.to = {0.7f, 0.55f, 1};
    dive.duration = 0.12f;
    l.croco = Ref<TweenPosition>(swim);
    // First child of the crocodile, where CrocoAnim expects the animator.
    GameObject& art = BuildKit::Node(&croco.transform(), "Art");
    Transform* at = &art.transform();
    BuildKit::MakeSprite(at, "Bubbles", Art("bubbles"), {0.3f, 0.34f}, {0, 0.02f, 0}, kCroco + 3)
        .gameObject()
        .SetActive(false);
    BuildKit::MakeSprite(at, "Body", Art("croco"), {0.2f, 0.4f}, {}, kCroco);
    BuildKit::MakeSprite(at, "Rider", Art("rider"), {0.16f, 0.16f}, {0, -0.03f, 0}, kCroco + 1);
    art.Add<Animator>(AnimatorController::Load("anim/crocolanes/croco.json"));

    // A missing entry gives 6, while 0 becomes 1 and 50 becomes 20, so neither pool is ever empty.
    const int plain = std::clamp(data.value("obstacles", 6), 1, 20);
    const int barrels = std::clamp(data.value("barrels", 3), 1, 10);
    const char* kinds[] = {"log", "rock", "lily"};
    for (int i = 0; i < plain; ++i)
        l.obstacles.emplace_back(MakeObstacle(lt, kinds[i % 3], false, {0.14f, 0.14f}, croco, l));
    for (int i = 0; i < barrels; ++i)
        l.obstacles_barrel.emplace_back(MakeObstacle(lt, "barrel", true, {0.36f, 0.16f}, croco, l));
    l.A_Flip = Sound("flip");
    l.A_dive = Sound("dive");
    return l;
}

void BuildCrocoLanes(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/crocolanes.json");
    // Anything but an object is replaced by an empty one, because value() throws on other JSON
    // types. The defaults then apply, and a missing "setup" reads as null.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<CrocoBix>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    Transform* t = &root.transform();

    Sprite& river = BuildKit::MakeSprite(t, "BG", Art("river"), {1.32f, 2.35f}, {}, kBack);
    river.preserveAspect = false;
    g.BG = Ref<GameObject>(river.gameObject());

    // The first lane starts in the middle and takes touches anywhere; both slide to their places.
    CrocodileLane& left = MakeLane(t, "LaneL", -0.3f, 0, false, data);
    left.global = true;
    left.active_lane = true;
    // Waits at 0.9, beyond the river's right edge at 0.66, and stays inactive until the transition
    // slides it to 0.3.
    CrocodileLane& right = MakeLane(t, "LaneR", 0.3f, 0.9f, true, data);
    g.lane1 = Ref<CrocodileLane>(left);
    g.lane2 = Ref<CrocodileLane>(right);

    // Both sound components must sit on the same object as CrocoBix, which finds them with
    // GetComponent: this one for collisions, the loop to silence it when the game is disabled or
    // destroyed.
    auto& bonk = root.Add<AudioPlayThese>();
    bonk.audios = {Sound("bonk0"), Sound("bonk1")};
    auto& loop = root.Add<AudioPlayThis>();
    loop.audio_clip = Sound("river");
    loop.volume = 0.35f;
    loop.enable_loops = true;
}

}  // namespace

// Shares the number 10 with the slides registered as "Intro/10".
BIX_REGISTER_PREFAB("Games/10", BuildCrocoLanes);

}  // namespace bix
