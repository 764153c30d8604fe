// The orbit game's template: the night sky, the sun and its orbit with the planet slots, three
// cannons at the foot, the shot and burst pools and the praise, tuned by resources/data/games/orbit.json.
#include <cmath>

#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/orbit/OrbitCannon.h"
#include "minigames/orbit/OrbitGame.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Sorting orders from back to front. The gaps leave room for the small offsets added below: the
// sun takes kOrbit + 1, the bursts kShot + 1 and the parts of a cannon kCannon to kCannon + 3, so
// a new layer must stay clear of those.
constexpr int kBack = 0, kOrbit = 5, kPlanet = 10, kShot = 20, kCannon = 30, kUi = 45;

std::string Art(const std::string& name) {
    return "Games/Orbit/" + name + ".svg";
}

// A key that is missing or holds something other than a number gives the fallback, so the tuning
// file may leave out whatever it does not change.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// Files are numbered from 0 without gaps: Clips("hit", 3) loads hit0.ogg, hit1.ogg and hit2.ogg.
std::vector<Clip> Clips(const std::string& stem, int n) {
    std::vector<Clip> out;
    for (int i = 0; i < n; ++i)
        out.push_back(AudioClip::Load("audio/games/orbit/" + stem + std::to_string(i) + ".ogg"));
    return out;
}

// Builds one cannon and hands the component its parts. The drawings hang under "Pose", so the
// cannon's own transform carries just its place, which the scenario commands read as the x of its
// shots.
OrbitCannon& MakeCannon(Transform* parent, const char* name, float x, OrbitGame& g) {
    GameObject& node = BuildKit::Node(parent, name, {x, 0, 0});
    auto& c = node.Add<OrbitCannon>();
    c.ogame = Ref<OrbitGame>(g);
    GameObject& pose = BuildKit::Node(&node.transform(), "Pose");
    Transform* p = &pose.transform();
    Sprite& ring = BuildKit::MakeSprite(p, "Ring", Art("cannon_ring"), {0.3f, 0.3f}, {0, 0.02f, 0}, kCannon);
    c.Colorize.emplace_back(ring);
    Sprite& barrel =
        BuildKit::MakeSprite(p, "Barrel", Art("blaster_0"), {0.16f, 0.24f}, {0, 0.1f, 0}, kCannon + 1);
    c.blaster = Ref<Sprite>(barrel);
    BuildKit::MakeSprite(p, "Base", Art("cannon_base"), {0.28f, 0.16f}, {0, -0.06f, 0}, kCannon + 2);
    Label& ammo =
        BuildKit::MakeLabel(p, "Ammo", "", 0.06f, {0, -0.062f, 0}, kCannon + 3, Color::FromHex("#FFF6E5"));
    ammo.style = FontStyle::Bold;
    c.txt = Ref<Label>(ammo);
    c.shoot_snd = Clips("shoot", 2);
    c.reload_snd = AudioClip::Load("audio/games/orbit/reload.ogg");
    c.anim = Ref<Animator>(node.Add<Animator>(AnimatorController::Load("anim/orbit/cannon.json")));
    return c;
}

void BuildOrbit(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/orbit.json");
    // A file that is not an object is replaced by an empty one, since indexing an array by a
    // string key throws. On an object a missing key reads as null, and the defaults below take
    // over.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<OrbitGame>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    if (data["looks"].is_array())
        for (auto& l : data["looks"]) {
            // Skipping the whole entry keeps Colors, Blasters and SVGBullets the same length, so
            // one index picks the same look from all three.
            if (!l.is_object()) continue;
            g.Colors.push_back(GameData::ReadColor(l, "color", Color::white()));
            g.Blasters.push_back(Art(l.value("blaster", "blaster_0")));
            g.SVGBullets.push_back(Art(l.value("shot", "shot_0")));
        }
    g.feedback_color_good = GameData::ReadColor(data, "feedback_good", Color::FromHex("#FFC928"));
    g.feedback_color_bad = GameData::ReadColor(data, "feedback_bad", Color::FromHex("#FF5C8A"));
    Transform* t = &root.transform();

    Sprite& sky = BuildKit::MakeSprite(t, "BG", Art("sky"), {1.32f, 2.35f}, {}, kBack);
    sky.preserveAspect = false;
    g.BG = Ref<GameObject>(sky.gameObject());

    // The orbit: a ring of planet slots around the sun; the ring itself turns.
    const float cy = Num(data, "center_y", 0.25f), radius = Num(data, "radius", 0.4f);
    // The lower bound of 1 also keeps the angle step below from dividing by zero.
    const int slots = std::clamp(static_cast<int>(Num(data, "slots", 20)), 1, 40);
    GameObject& system = BuildKit::Node(t, "System", {0, cy, 0});
    // The path is drawn as wide as the circle of slots plus a small margin: a radius of 0.4 gives
    // 0.86.
    BuildKit::MakeSprite(&system.transform(), "Path", Art("orbit_path"),
                         {radius * 2 + 0.06f, radius * 2 + 0.06f}, {}, kOrbit);
    BuildKit::MakeSprite(&system.transform(), "Sun", Art("sun"), {0.3f, 0.3f}, {}, kOrbit + 1);
    // The slots get a node of their own beside the path and the sun, so turning it carries the
    // planets round while those two stay still.
    GameObject& orbit = BuildKit::Node(&system.transform(), "Orbit");
    g.Orbits = Ref<GameObject>(orbit);
    const float planetArt = Num(data, "planet_art", 4.4f);
    for (int i = 0; i < slots; ++i) {
        // Slots split the full turn evenly. With 20 slots and a radius of 0.4 they stand 18
        // degrees apart: slot 0 at (0.4, 0), slot 5 at (0, 0.4).
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(slots);
        GameObject& p =
            BuildKit::Node(&orbit.transform(), "Planet", {radius * std::cos(a), radius * std::sin(a), 0});
        Sprite& art = p.Add<Sprite>(Art("planet"), Vector2{planetArt, planetArt});
        art.sortingOrder = kPlanet;
        // The radius is in the planet's own units and shrinks with its scale: 4.4 * 0.46 = 2.024,
        // times 0.027 is about 0.055 on the board, a little inside the drawing's half width of
        // 0.059.
        p.Add<CircleCollider2D>(planetArt * 0.46f, true);
        auto& pop = p.Add<TweenScale>();
        pop.from = {0, 0, 0.04f};
        pop.to = {0.027f, 0.027f, 0.04f};
        pop.duration = 0.35f;
        // The curve overshoots before it settles: at 0.7 of the time the planet stands at 1.15
        // times its final scale, about 0.031 instead of 0.027.
        pop.curve =
            AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.15f}, {1, 1}}, AnimationCurve::Interp::Smooth);
        // The resting scale equals the tween's end, so a planet has its proper size even before
        // the tween has run.
        p.transform().localScale = {0.027f, 0.027f, 0.04f};
        // Each slot starts in PlanetsOFF. The scenario commands look for targets in PlanetsON,
        // which is left empty here.
        g.PlanetsOFF.emplace_back(p);
    }

    GameObject& cannons = BuildKit::Node(t, "Cannons", {0, -0.86f, 0});
    // The default spacing is twice the 0.18 half width that OrbitRules::InStrip allows, so at
    // scale 1 the touch strips meet without overlapping: the centre one ends at 0.18, where the
    // right one begins. A smaller value makes them overlap.
    const float dx = Num(data, "cannon_dx", 0.36f);
    g.CannonL = Ref<OrbitCannon>(MakeCannon(&cannons.transform(), "CannonL", -dx, g));
    g.CannonC = Ref<OrbitCannon>(MakeCannon(&cannons.transform(), "CannonC", 0, g));
    g.CannonR = Ref<OrbitCannon>(MakeCannon(&cannons.transform(), "CannonR", dx, g));

    GameObject& shots = BuildKit::Node(t, "Shots");
    // The pool size is bounded to 1 to 60, so at least one shot exists whatever the file says.
    const int pool = std::clamp(static_cast<int>(Num(data, "shots_pool", 12)), 1, 60);
    for (int i = 0; i < pool; ++i) {
        GameObject& s = BuildKit::Node(&shots.transform(), "Shot");
        s.Add<Sprite>(Art("shot_0"), Vector2{0.06f, 0.09f}).sortingOrder = kShot;
        auto& body = s.Add<Rigidbody2D>(RigidbodyType2D::Dynamic);
        // Without gravity or rotation a shot keeps its speed and stays upright. The scenario
        // commands count on that when they predict its climb at a constant kShotSpeed.
        body.set_gravityScale(0);
        body.set_freezeRotation(true);
        // This radius is repeated as kShotRadius in the scenario commands, so change both together
        // or their predictions drift from the real hits.
        s.Add<CircleCollider2D>(0.025f, true);
        s.Add<OrbitBullet>();
        // Shots wait inactive in the pool, so none is drawn or collides before it is fired.
        s.SetActive(false);
        g.Bullets.emplace_back(s);
    }
    GameObject& bursts = BuildKit::Node(t, "Bursts");
    for (int i = 0; i < 6; ++i) {
        GameObject& b = BuildKit::Node(&bursts.transform(), "Burst");
        auto& e = b.Add<ParticleEmitter>();
        // A rate of 0 with a burst of 16 throws the particles out at once instead of in a stream,
        // and playOnAwake off keeps the emitter quiet until it is told to play.
        e.rate = 0;
        e.burst = 16;
        e.duration = 0.05f;
        e.lifetime = 0.5f;
        e.lifetimeRandom = 0.15f;
        e.speed = 0.55f;
        e.speedRandom = 0.25f;
        e.radius = 0.018f;
        e.endRadius = 0.004f;
        e.playOnAwake = false;
        e.sortingOrder = kShot + 1;
        b.Add<OrbitBurst>();
        b.SetActive(false);
        g.Particles.emplace_back(b);
    }

    GameObject& praise = BuildKit::Node(t, "Praise", {0, -0.4f, 0});
    Label& word = BuildKit::MakeLabel(&praise.transform(), "Text", "", 0.11f, {}, kUi, g.feedback_color_good);
    word.style = FontStyle::Bold;
    auto& grow = word.gameObject().Add<TweenScale>();
    grow.from = {0, 0, 1};
    grow.to = {1, 1, 1};
    grow.duration = 0.3f;
    grow.curve = AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.15f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    // The word starts at scale zero, the same as the tween's start, so nothing shows until the
    // tween grows it.
    word.transform().localScale = {0, 0, 1};
    g.feedback_text = Ref<Label>(word);

    g.hit_snd = Clips("hit", 3);
    g.error_snd = AudioClip::Load("audio/games/orbit/error.ogg");
}

}  // namespace

BIX_REGISTER_PREFAB("Games/6", BuildOrbit);

}  // namespace bix
