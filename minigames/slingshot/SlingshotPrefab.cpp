// The slingshot game's template: the sea with its two islands, the rider on its board, launchers on
// both sides with their bullet pool, the crocodile, the rescue and shield pickups, tuned by
// resources/data/games/slingshot.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/slingshot/Slingshot.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Draw orders leave gaps for offsets. The crocodile and pickups use 10 to 12, the rider 20 to 22,
// and launchers sit at kShot + 1, above the bullets, so a shot comes out from beneath its
// launcher.
constexpr int kBack = 0, kIsland = 5, kPickup = 10, kRider = 20, kShot = 30, kBoom = 40;

std::string Art(const std::string& name) {
    return "Games/Slingshot/" + name + ".svg";
}

Clip Sound(const char* name) {
    return AudioClip::Load(std::string("audio/games/slingshot/") + name + ".ogg");
}

// Falls back when `j` is not an object, the key is absent or the value is not a number, so a text
// value such as "0.5" also gives the fallback.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// Expects a JSON object, which both callers check first. Missing numbers take the fallbacks given
// here, and aciertosNivel is cut to a whole number, so 2.7 becomes 2.
NivelesTirachinas ReadRow(const nlohmann::json& r) {
    NivelesTirachinas row;
    row.aciertosNivel = static_cast<int>(Num(r, "aciertosNivel", 0));
    row.tiempoAcierto = Num(r, "tiempoAcierto", 0);
    row.tiempoError = Num(r, "tiempoError", 0);
    // Levels must be JSON integers; others, such as 3.0, are skipped. A row left with an empty
    // list is never chosen by SlingshotRules::RowFor.
    if (r.contains("L_NivelesAplicacion") && r["L_NivelesAplicacion"].is_array())
        for (auto& l : r["L_NivelesAplicacion"])
            if (l.is_number_integer()) row.L_NivelesAplicacion.push_back(l.get<int>());
    row.cadenciaDisparo = Num(r, "cadenciaDisparo", 1);
    row.velocidadPj = Num(r, "velocidadPj", 1);
    row.velocidadBalas = Num(r, "velocidadBalas", 1);
    row.cadenciaMonedas = Num(r, "cadenciaMonedas", 1);
    row.cadenciaEscudo = Num(r, "cadenciaEscudo", 1);
    row.spawnEscudo = r.value("spawnEscudo", false);
    return row;
}

// Prepares a pop that ends at normal size and leaves it disabled until it is wanted. The curve
// goes past its end to 1.1 at 60% of the time, 0.21 s in, and then settles on 1.
TweenScale& Bounce(GameObject& go, float from) {
    auto& tw = go.Add<TweenScale>();
    tw.from = {from, from, 1};
    tw.to = {1, 1, 1};
    tw.duration = 0.35f;
    tw.curve = AnimationCurve::FromPoints({{0, 0}, {0.6f, 1.1f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    tw.set_enabled(false);
    return tw;
}

void BuildSlingshot(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/slingshot.json");
    // An empty object stands in for unusable data. Indexing it by a missing key then yields null,
    // which the is_array and is_object tests below turn away, and Num supplies its fallbacks.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<_ControllerTirachinas>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    if (data["rows"].is_array())
        for (auto& r : data["rows"])
            if (r.is_object()) g.Scriptable.push_back(ReadRow(r));
    // The starting row stays outside Scriptable, which is why enunciadoRow is -1 while it is in
    // force. RowFor returns that same -1 until a level is listed in some row.
    if (data["start_row"].is_object()) g.enunciado = ReadRow(data["start_row"]);
    // The ride's limits must be read before the islands and rider are built, as their heights
    // derive from them. With the fallback minY of -0.72, the bottom island sits at -0.89 and the
    // rider starts at -0.70.
    g.minY = Num(data, "minY", -0.72f);
    g.maxY = Num(data, "maxY", 0.62f);
    g.xLimit = Num(data, "xLimit", 0.8f);
    g.distPlayerSpawn = Num(data, "distPlayerSpawn", 0.45f);
    Transform* t = &root.transform();

    // The whole sea is the one tap area: a tap anywhere turns the rider.
    GameObject& sea = BuildKit::MakeTapSprite(t, "BG", Art("sea"), {1.32f, 2.35f}, {}, kBack);
    if (auto* s = sea.GetComponent<Sprite>()) s->preserveAspect = false;
    sea.Add<SurfTapArea>();
    g.BG = Ref<GameObject>(sea);

    Sprite& top = BuildKit::MakeSprite(t, "IslaArriba", Art("island_top"), {0.62f, 0.3f},
                                       {0, g.maxY + 0.17f, 0}, kIsland);
    g.IslaArriba = Ref<TweenScale>(Bounce(top.gameObject(), 1.12f));
    Sprite& bottom = BuildKit::MakeSprite(t, "IslaAbajo", Art("island_bottom"), {0.62f, 0.3f},
                                          {0, g.minY - 0.17f, 0}, kIsland);
    g.IslaAbajo = Ref<TweenScale>(Bounce(bottom.gameObject(), 1.12f));

    // The rider: moved by its Transform, seen by the world as a weightless body so it meets triggers.
    GameObject& pj = BuildKit::Node(t, "Pj", {0, g.minY + 0.02f, 0});
    pj.layer = _ControllerTirachinas::kRiderLayer;
    // Sizes under this node are in its own units and shrink to a fifth: the 0.6 by 1.3 box covers
    // 0.12 by 0.26 of the sea. Meets in SlingshotScriptCommands.cpp holds the half sizes with a
    // margin, 0.075 and 0.15, so change them together.
    pj.transform().localScale = {0.2f, 0.2f, 0.2f};
    auto& body = pj.Add<Rigidbody2D>(RigidbodyType2D::Dynamic);
    body.set_gravityScale(0);
    body.set_freezeRotation(true);
    // The box covers the mascot and most of its board, so what looks like a touch is one.
    pj.Add<BoxCollider2D>(Vector2{0.6f, 1.3f}, true);
    Sprite& board = BuildKit::MakeSprite(&pj.transform(), "Board", Art("board"), {0.55f, 1.5f}, {}, kRider);
    g.TablaSurf = Ref<GameObject>(board.gameObject());
    BuildKit::MakeSprite(&pj.transform(), "Bix", Art("rider"), {0.9f, 0.9f}, {0, 0.05f, 0}, kRider + 1);
    Sprite& shield =
        BuildKit::MakeSprite(&pj.transform(), "Escudo", Art("shield_on"), {1.7f, 1.7f}, {}, kRider + 2);
    shield.gameObject().Add<Animator>(AnimatorController::Load("anim/slingshot/shield.json"));
    shield.gameObject().SetActive(false);
    g.escudoPuesto = Ref<GameObject>(shield.gameObject());
    g.pj = Ref<GameObject>(pj);
    g.board_snd = Sound("board");
    g.explosion_sound = Sound("explosion");

    // Launchers on both sides, at heights the rider passes.
    if (data["launchers"].is_array())
        for (auto& l : data["launchers"]) {
            // Entries with fewer than two values are skipped. The first two must be numbers, as
            // they are read without a fallback.
            if (!l.is_array() || l.size() < 2) continue;
            const float x = l[0].get<float>(), y = l[1].get<float>();
            Sprite& s =
                BuildKit::MakeSprite(t, "Lanzador", Art("launcher"), {0.16f, 0.16f}, {x, y, 0}, kShot + 1);
            // The art faces right, so launchers right of the middle are mirrored to face the sea;
            // FiresRight sends their shots left.
            if (x > 0) s.transform().localScale = {-1, 1, 1};
            g.L_Lanzadores.emplace_back(s.gameObject());
        }

    // One explosion serves the whole pool, as every bullet below gets a reference to the same
    // tween. It waits off the sea at y -5.
    Sprite& boom = BuildKit::MakeSprite(t, "Explosion", Art("boom"), {0.26f, 0.26f}, {0, -5, 0}, kBoom);
    auto& boomTw = boom.gameObject().Add<TweenScale>();
    boomTw.from = {0, 0, 1};
    boomTw.to = {1, 1, 1};
    boomTw.duration = 0.45f;
    // The curve peaks at 1.2 about 0.16 s in and ends at 0, so the burst shrinks away by itself
    // and needs no step to hide it.
    boomTw.curve =
        AnimationCurve::FromPoints({{0, 0}, {0.35f, 1.2f}, {1, 0}}, AnimationCurve::Interp::Smooth);
    boomTw.set_enabled(false);
    boom.transform().localScale = {0, 0, 1};

    GameObject& shots = BuildKit::Node(t, "Balas");
    // The pool's size caps the shots in flight, since FreeBullet gives -1 once none is free. The
    // clamp turns 0 into 1 and 100 into 30.
    const int pool = std::clamp(static_cast<int>(Num(data, "bullets", 8)), 1, 30);
    for (int i = 0; i < pool; ++i) {
        GameObject& b = BuildKit::Node(&shots.transform(), "Bala", {0, -5, 0});
        b.layer = _ControllerTirachinas::kDangerLayer;
        BuildKit::MakeSprite(&b.transform(), "Art", Art("bullet"), {0.07f, 0.12f}, {}, kShot);
        b.Add<CircleCollider2D>(0.032f, true);
        auto& c = b.Add<_BalaController>();
        c.ExplosionTween = Ref<TweenScale>(boomTw);
        b.SetActive(false);
        g.L_Balas.emplace_back(b);
    }

    GameObject& croc =
        BuildKit::Node(t, "Cocodrilo", {Num(data, "croc_from", -0.95f), Num(data, "croc_y", -0.3f), 0});
    croc.layer = _ControllerTirachinas::kDangerLayer;
    BuildKit::MakeSprite(&croc.transform(), "Art", Art("crocodile"), {0.4f, 0.18f}, {}, kPickup + 1);
    croc.Add<BoxCollider2D>(Vector2{0.3f, 0.09f}, true);
    auto& cc = croc.Add<CocodriloController>();
    cc.speed = Num(data, "croc_speed", 0.12f);
    // The limits match the default starting x of -0.95, so the crocodile, which heads right by
    // default, has 1.9 units to swim: about 16 s at the default speed of 0.12.
    cc.xLimitMorado = 0.95f;
    cc.xLimitVerde = -0.95f;

    GameObject& disp = BuildKit::Node(t, "Dispenser", {0, Num(data, "dispenser_y", 0.35f), 0});
    g.Dispenser = Ref<GameObject>(disp);
    // While hidden, the rescue's node stays active; just its art child and its collider are off.
    // The art is therefore a separate child and not a sprite on the node itself.
    GameObject& rescue = BuildKit::Node(t, "Rescate", {0, 0.35f, 0});
    GameObject& rescueArt =
        BuildKit::MakeSprite(&rescue.transform(), "Art", Art("rescue"), {0.15f, 0.15f}, {}, kPickup)
            .gameObject();
    rescueArt.SetActive(false);
    auto& rescueCol = rescue.Add<CircleCollider2D>(0.06f, true);
    rescueCol.set_enabled(false);  // collected until the dispenser first brings it
    rescue.Add<MOnedasController>().saveBix_sound = Sound("save");
    g.L_monedas.emplace_back(rescue);

    // One value feeds both the pickup's resting place and the tween's start, so the flight begins
    // without a jump. The straight line to (0.9, 0.45) crosses the rider's column, x 0, at y
    // -0.025, well inside the ride.
    g.posEscudos = {-0.9f, -0.5f, 0};
    GameObject& pickup = BuildKit::Node(t, "EscudoPickup", g.posEscudos);
    BuildKit::MakeSprite(&pickup.transform(), "Art", Art("shield_pickup"), {0.15f, 0.15f}, {}, kPickup + 2);
    pickup.Add<CircleCollider2D>(0.065f, true);
    auto& fly = pickup.Add<TweenPosition>();
    fly.from = g.posEscudos;
    fly.to = {0.9f, 0.45f, 0};
    fly.duration = 5;
    fly.set_enabled(false);
    pickup.Add<ControllerEscudo>().pickup_snd = Sound("shield");
    g.escudo = Ref<TweenPosition>(fly);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/11", BuildSlingshot);

}  // namespace bix
