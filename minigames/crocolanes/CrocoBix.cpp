/*
 * Plays the two-lane game through three cooperating components. The controller counts down to each
 * spawn and hands it to the lanes in turn; a lane takes an obstacle from its pools, sets it
 * falling and turns touches into side switches and dives. Each obstacle checks itself against its
 * lane's crocodile and reports back to the controller through _GameController, as an Error on a
 * collision or an Acierto when it leaves untouched. An Error halts both lanes and delays the next
 * spawn. The spawn interval travels with the obstacle as time_hit and returns to the clock when it
 * passes.
 */
#include "minigames/crocolanes/CrocoBix.h"

#include "core/ui/AudioPlayThese.h"
#include "core/ui/AudioPlayThis.h"
#include "game/gameplay/GameServices.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace bix {

namespace {
void Sound(const Clip& c, float volume = 1) {
    if (c && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(c, volume);
}
void SetVelocity(GameObject& go, Vector2 v) {
    if (auto* b = go.GetComponent<Rigidbody2D>()) b->set_velocity(v);
}
}  // namespace

// --- the controller ---

void CrocoBix::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    transition_to_two_lanes();
    const CrocoRules::Setting s = CrocoRules::Start();
    setting(s.rateMin, s.rateMax, s.speed, s.barrels);
    spawner = 2;
    // Must follow setting(), whose speed it replaces: the lanes begin at 1 until a later setting()
    // call.
    for (auto* l : {lane1.get(), lane2.get()})
        if (l) l->obs_speed = 1;
    GameServices::MusicTo(BG_sound);
    for (const auto& row : CrocoRules::Levels()) AddNivel(row.hits, 0, row.perError);
    CallTimeBar();
    _GameController = Ref<CrocoBix>(this);
}

// Obstacles already falling keep their velocity; the new speed reaches them at the next Resume,
// and others when they spawn.
void CrocoBix::setting(float rate, float rate2, float speed, bool long_tap) {
    spawn_rate_min = rate;
    spawn_rate_max = rate2;
    for (auto* l : {lane1.get(), lane2.get()})
        if (l) {
            l->obs_speed = speed;
            l->long_tap = long_tap;
        }
}

void CrocoBix::transition_to_two_lanes() {
    for (auto* l : {lane1.get(), lane2.get()})
        if (l)
            if (auto* slide = l->GetComponent<TweenPosition>()) slide->PlayForward();
    if (lane1) lane1->global = false;
    // Until this is set, Spawn returns at once for the second lane and its turns pass empty.
    if (lane2) lane2->active_lane = true;
}

void CrocoBix::Update() {
    ClockStep();
    spawner -= Time::deltaTime();
    if (spawner > 0) return;
    // first_spawn starts false, so lane1 gets the first obstacle.
    CrocodileLane* lane = first_spawn ? lane2.get() : lane1.get();
    first_spawn = !first_spawn;  // the lanes take turns
    const float t = Random::Range(spawn_rate_min, spawn_rate_max);
    spawn_rate = t;
    // Added rather than assigned, so the overshoot of a frame is not lost: at -0.02 with an
    // interval of 1.0 the next wait is 0.98.
    spawner += t;
    if (lane) lane->Spawn(t);
}

void CrocoBix::Acierto(float time_hit) {
    tiempoRestante += time_hit;  // also in the demo level: the clock starts with it
    // The time is credited above in either case; the level's setting is looked up only when the
    // base class returns true. When SettingFor returns false, the current rates and speed stay.
    if (!GameControllerClass::Acierto()) return;
    if (nivel > 0) iniciar = true;
    CrocoRules::Setting s;
    if (CrocoRules::SettingFor(nivel, s)) setting(s.rateMin, s.rateMax, s.speed, s.barrels);
}

void CrocoBix::Error() {
    GameControllerClass::Error();
    if (auto* these = GetComponent<AudioPlayThese>(); these && !these->audios.empty()) these->PlayRandom();
    for (auto* l : {lane1.get(), lane2.get()})
        if (l) l->Stop();
    // Spawning waits as long as the lanes stand still, which keeps the gap between the last
    // obstacle and the next.
    spawner += CrocoRules::kStop;
}

void CrocoBix::StopLoop() {
    if (auto* loop = GetComponent<AudioPlayThis>()) loop->StopThis();
}

void CrocoBix::OnDisable() {
    StopLoop();
}

void CrocoBix::OnDestroy() {
    StopLoop();
    GameControllerClass::OnDestroy();
}

// --- a lane ---

void CrocodileLane::Start() {
    // Free hands out inactive objects only, so the pools have to start hidden.
    for (auto* pool : {&obstacles, &obstacles_barrel})
        for (auto& o : *pool)
            if (o) o->SetActive(false);
    obs_speed = 1;
}

TweenScale* CrocodileLane::Dive() const {
    return croco ? croco->GetComponent<TweenScale>() : nullptr;
}

Animator* CrocodileLane::CrocoAnim() const {
    // The animator sits on the crocodile's first child; callers must be ready for null when there
    // is no child or no animator.
    if (!croco || croco->transform().childCount() == 0) return nullptr;
    return croco->transform().GetChild(0)->gameObject().GetComponent<Animator>();
}

// Draws at random with repeats, so it can return null while a free object remains. With 3 barrels,
// one of them free, and 3 draws, that happens in 8 of 27 cases, and Spawn then skips the turn.
GameObject* CrocodileLane::Free(std::vector<Ref<GameObject>>& pool, int draws) {
    const int n = static_cast<int>(pool.size());
    for (int i = 0; i < draws && n > 0; ++i) {
        Ref<GameObject>& o = pool[static_cast<size_t>(Random::Range(0, n))];
        if (o && !o->activeSelf()) return o.get();
    }
    return nullptr;
}

void CrocodileLane::Spawn(float time) {
    if (!active_lane) return;
    const bool barrel = CrocoRules::Barrel(Random::Range(0.0f, 10.0f), long_tap);
    GameObject* o =
        barrel ? Free(obstacles_barrel, static_cast<int>(obstacles_barrel.size())) : Free(obstacles, 100);
    if (!o) return;
    // Activating runs OnEnable, which makes a reused obstacle collidable again after an earlier
    // crash.
    o->SetActive(true);
    // A barrel sits in the middle of the lane, so switching sides does not avoid it.
    const float x = barrel ? 0 : CrocoRules::SideX(Random::Range(0.0f, 10.0f));
    o->transform().localPosition = {x, CrocoRules::kSpawnY, 0};
    SetVelocity(*o, {0, -obs_speed});
    if (auto* ob = o->GetComponent<CrocoObstacle>()) ob->time_hit = time;
}

void CrocodileLane::Stop() {
    for (auto* pool : {&obstacles, &obstacles_barrel})
        for (auto& o : *pool)
            if (o) SetVelocity(*o, {0, 0});
    if (bglines) bglines->set_enabled(false);
    // Invoke finds Resume by its name in the method table below.
    Invoke("Resume", CrocoRules::kStop);
}

void CrocodileLane::Resume() {
    // Uses the current obs_speed, so a level change made during the halt takes effect here.
    for (auto* pool : {&obstacles, &obstacles_barrel})
        for (auto& o : *pool)
            if (o) SetVelocity(*o, {0, -obs_speed});
    if (bglines) bglines->set_enabled(true);
}

void CrocodileLane::error_alarm() {
    for (auto& o : obstacles)
        if (o)
            if (auto* ob = o->GetComponent<CrocoObstacle>()) ob->error_somewhere = true;
}

void CrocodileLane::cancel_error() {
    for (auto& o : obstacles)
        if (o)
            if (auto* ob = o->GetComponent<CrocoObstacle>()) ob->error_somewhere = false;
}

void CrocodileLane::Surface() {
    if (TweenScale* d = Dive()) d->PlayReverse();
    if (Animator* a = CrocoAnim()) a->SetBool("HOLD", false);
}

void CrocodileLane::DiveStep() {
    if (TweenScale* d = Dive()) d->PlayForward();
    if (Animator* a = CrocoAnim()) a->SetBool("HOLD", true);
    // Runs once for each counted touch in a frame, so two fingers on the lane make hold grow twice
    // as fast.
    hold += Time::deltaTime();
}

void CrocodileLane::SwitchSides() {
    if (!croco) return;
    // Forward takes it to the right side: a tween that went (or goes) forward comes back.
    const bool toReverse =
        croco->direction() == TweenDirection::Forward && (croco->isPlaying() || croco->tweenFactor() > 0);
    croco->Play(!toReverse);
    croco->transform().localScale = {-0.9f, 0.9f, 1};
    // The crocodile faces the way it swims.
    if (TweenScale* d = Dive()) {
        // Taking the absolute value first makes the sign depend on this switch alone: 0.9 turns to
        // -0.9 on the way back and to 0.9 on the way out, however often it repeats.
        const float sign = toReverse ? -1.0f : 1.0f;
        d->from.x = sign * std::abs(d->from.x);
        d->to.x = sign * std::abs(d->to.x);
    }
    Surface();
}

void CrocodileLane::Update() {
    // Input stays ignored after a collision until the obstacle's delayed CancelError clears the
    // flag.
    if (isError) return;
    WorldView view = WorldView::Current();
    bool counted = false;
    for (const Touch& t : std::vector<Touch>(Input::touches())) {
        Vector3 w = view.ToWorld(t.position);
        const bool mine = CrocoRules::Counts(w.x, w.y, global, right_lane);
        switch (t.phase) {
            case TouchPhase::Began:
                Sound(A_dive, 0.25f);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (mine) {
                    DiveStep();
                    counted = true;
                }
                break;
            case TouchPhase::Ended:
                // A long hold was a dive, so letting go must not switch sides as well. It leaves
                // counted alone, and unless space is in use the reset below brings the crocodile
                // up.
                if (hold > CrocoRules::kShortTap) break;
                Sound(A_Flip);
                if (mine) {
                    SwitchSides();
                    counted = true;
                }
                break;
            case TouchPhase::Canceled:
                break;
        }
    }
    // The space key stands in for a finger on every lane.
    const bool spaceHeld = Input::GetKey(Key::Space);
    if (spaceHeld) {
        DiveStep();
    } else if (Input::GetKeyUp(Key::Space) && hold <= CrocoRules::kShortTap) {
        Sound(A_Flip);
        SwitchSides();
    } else if (!counted) {
        // Comes after the release checks, which still need the old hold. A touch that has just
        // begun is not counted, so with no other input its time starts from zero here.
        hold = 0;
        Surface();
    }
    // With no finger down the crocodile comes up, unless the space key holds it under.
    if (Input::touchCount() == 0 && !spaceHeld) Surface();
}

const MethodTable& CrocodileLane::Methods() const {
    static const MethodTable table = MethodTable::Of<CrocodileLane>({
        {"Stop", &CrocodileLane::Stop},
        {"Resume", &CrocodileLane::Resume},
        {"CancelError", &CrocodileLane::CancelError},
        {"error_alarm", &CrocodileLane::error_alarm},
        {"cancel_error", &CrocodileLane::cancel_error},
    });
    return table;
}

// --- an obstacle ---

void CrocoObstacle::OnEnable() {
    collidable = true;
}

void CrocoObstacle::FallAgain() {
    // collidable is already false by now, so the obstacle drifts past the crocodile and leaves
    // without scoring.
    SetVelocity(gameObject(), {0, -1});
}

void CrocoObstacle::Update() {
    CrocoBix* g = CrocoBix::_GameController.get();
    const Vector3 local = transform().localPosition;
    if (collidable && croco_target) {
        const Vector3 at = transform().position();
        const Vector3 c = croco_target->transform().position();
        // A barrel is judged by its height in the lane and the crocodile's vertical scale, which
        // the dive tween shrinks; that is how being under water counts. Other obstacles use plain
        // distance.
        const bool hit = double_barrel
                             ? CrocoRules::BarrelHits(local.y, croco_target->transform().localScale.y)
                             : CrocoRules::PlainHits(CrocoRules::Distance(at.x, at.y, c.x, c.y));
        if (hit) {
            // Halts both lanes and moves the spawn clock, before this obstacle and its lane get
            // their own reactions.
            if (g) g->Error();
            SetVelocity(gameObject(), {0, 0});
            if (CrocodileLane* l = lane.get()) {
                if (Animator* a = l->CrocoAnim()) a->SetTrigger("ERROR");
                if (TweenScale* d = l->Dive()) d->PlayReverse();
                l->isError = true;
                l->Invoke("CancelError", CrocoRules::kInputBlock);
            }
            if (transform().childCount() > 0)
                if (auto* a = transform().GetChild(0)->gameObject().GetComponent<Animator>())
                    a->SetTrigger("ERROR");
            // Limits a crash to one Error and also withholds the Acierto below when this obstacle
            // leaves.
            collidable = false;
            Invoke("FallAgain", CrocoRules::kFallAgain);
        }
    }
    if (local.y < CrocoRules::kGoneY) {
        if (collidable && g) g->Acierto(time_hit);
        // Being inactive is what returns it to the pool for Free to pick.
        gameObject().SetActive(false);
    }
}

const MethodTable& CrocoObstacle::Methods() const {
    static const MethodTable table =
        MethodTable::Of<CrocoObstacle>({{"FallAgain", &CrocoObstacle::FallAgain}});
    return table;
}

}  // namespace bix
