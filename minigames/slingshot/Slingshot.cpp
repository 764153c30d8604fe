/*
 * Moves a rider up and down between two height limits while bullets cross the path and a pickup
 * waits to be touched. Start books Init, which reads the level's row into enunciado and starts two
 * looping coroutines, one firing pooled bullets and one placing the pickup again once it is taken.
 * Taps and keys turn the rider by flipping the sign of speedPJ. Bullets, crocodile, pickup and
 * shield find the game through the static _GameController and report back: a harmful touch becomes
 * Error, a pickup becomes Salvado, which may lead to a new row and a shield.
 */
#include "minigames/slingshot/Slingshot.h"

#include "game/gameplay/GameServices.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
void Play(const Clip& c) {
    if (c && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(c);
}
// Touches are told apart by the object's name alone, so renaming the rider's object would end
// hits, pickups and shields alike.
bool IsRider(Collider2D& other) {
    return other.gameObject().name == "Pj";
}
// The drawing has to be the first child; this lets it be hidden or turned separately from the
// object that carries it.
GameObject* Art(GameObject& go) {
    Transform* c = go.transform().childCount() > 0 ? go.transform().GetChild(0) : nullptr;
    return c ? &c->gameObject() : nullptr;
}
}  // namespace

void _ControllerTirachinas::Awake() {
    _GameController = Ref<_ControllerTirachinas>(this);
    GameControllerClass::Awake();
}

void _ControllerTirachinas::Start() {
    GameServices::MusicTo(BG_sound);
    CallTimeBar();
    speedPJ = 1;
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    // A shielded rider passes through bullets and the crocodile.
    Physics2D::IgnoreLayerCollision(kShieldedLayer, kDangerLayer, true);
    maxLevel = SlingshotRules::MaxLevel(Scriptable);
    for (int l = 0; l <= maxLevel; ++l) AddNivel(0, 0, 0);  // filled from the rows as levels are reached
    Invoke("Init", 0.01f);
}

void _ControllerTirachinas::OnDestroy() {
    // The ignore rule belongs to the physics world and not to this object, so it would outlive the
    // game if it were not undone here.
    Physics2D::IgnoreLayerCollision(kShieldedLayer, kDangerLayer, false);
    // Cleared only if it still points here, so that another game's registration survives.
    if (_GameController.get() == this) _GameController = {};
    GameControllerClass::OnDestroy();
}

void _ControllerTirachinas::Init() {
    SetData();
    if (ToiSaveControllerScript::_ToiController) TOI = ToiSaveControllerScript::_ToiController;
    PrepararEscenario();
}

void _ControllerTirachinas::ReadRow() {
    // The previous row goes in too. If the result is no valid index, enunciado keeps its last
    // values.
    enunciadoRow = SlingshotRules::RowFor(Scriptable, nivel, enunciadoRow);
    if (enunciadoRow >= 0 && enunciadoRow < static_cast<int>(Scriptable.size()))
        enunciado = Scriptable[static_cast<size_t>(enunciadoRow)];
    if (nivel >= 0 && nivel < static_cast<int>(L_Niveles.size()))
        L_Niveles[static_cast<size_t>(nivel)] = {enunciado.aciertosNivel, enunciado.tiempoAcierto,
                                                 enunciado.tiempoError};
    for (auto& b : L_Balas)
        if (auto* c = b ? b->GetComponent<_BalaController>() : nullptr) c->speed = enunciado.velocidadBalas;
    // The coroutines read these two on each pass, so a new rate takes effect after the wait
    // already running.
    cadencia = enunciado.cadenciaDisparo;
    cadenciamonedas = enunciado.cadenciaMonedas;
}

void _ControllerTirachinas::PrepararEscenario() {
    moneda = false;
    ReadRow();
    moverPj = true;
    StartCoroutine(Disparar());
    StartCoroutine(DispenserMonedas());
    if (nivel > 0) iniciar = true;
}

void _ControllerTirachinas::Randomize() {
    ReadRow();
}

void _ControllerTirachinas::Update() {
    ClockStep();
    if (!pj) return;
    Transform& t = pj->transform();
    if (moverPj) {
        Vector3 p = t.position();
        // speedPJ gives the direction, 1 or -1, and velocidadPj the pace: 2 units a second over a
        // 0.02 s frame move the rider by 0.04.
        p.y += speedPJ * Time::deltaTime() * enunciado.velocidadPj;
        t.set_position(p);
        if (SlingshotRules::TurnsAtIsland(p.y, speedPJ, minY, maxY)) {
            // Chosen before CambioDireccion flips speedPJ: a negative speed means that the rider
            // arrived at the lower island.
            TweenScale* island = speedPJ < 0 ? IslaAbajo.get() : IslaArriba.get();
            if (island) island->Restart();
            moverPj = false;
            CambioDireccion();
        }
    }
    // The keys turn the rider as a tap does, but not while the game stands paused.
    if (Time::timeScale() > 0 && (Input::GetJoystickButtonDown(0) || Input::GetKeyDown(Key::Space))) {
        moverPj = false;
        Play(board_snd);
        CambioDireccion();
    }
}

void SurfTapArea::OnPointerDown(const PointerEvent&) {
    auto* g = _ControllerTirachinas::_GameController.get();
    if (!g || g->ended() || Time::timeScale() == 0) return;
    g->moverPj = false;
    Play(g->board_snd);
    g->CambioDireccion();
}

// Flips direction and picture together and sets moverPj again, so callers may clear it first.
// Turning from up to down takes speedPJ from 1 to -1, mirrors the rider in x and the board in y.
void _ControllerTirachinas::CambioDireccion() {
    speedPJ = -speedPJ;
    const bool down = speedPJ < 0;
    if (pj) pj->transform().localScale = {down ? -0.2f : 0.2f, 0.2f, 0.2f};
    if (TablaSurf) TablaSurf->transform().localScale = {1, down ? -1.0f : 1.0f, 1};
    moverPj = true;
}

Routine _ControllerTirachinas::Disparar() {
    disparar = true;
    while (disparar) {
        std::vector<bool> busy;
        // An active bullet is still in use; an empty entry counts as busy too, so that it is not
        // picked and dereferenced below.
        for (auto& b : L_Balas) busy.push_back(!b || b->activeSelf());
        const int pick = SlingshotRules::FreeBullet(busy, Random::Range(0, static_cast<int>(busy.size())));
        if (pick >= 0 && !L_Lanzadores.empty()) {
            GameObject& bullet = *L_Balas[static_cast<size_t>(pick)];
            auto* c = bullet.GetComponent<_BalaController>();
            GameObject* launcher =
                L_Lanzadores[static_cast<size_t>(Random::Range(0, static_cast<int>(L_Lanzadores.size())))]
                    .get();
            if (c && launcher) {
                c->speed = enunciado.velocidadBalas;
                const Vector3 at = launcher->transform().position();
                const bool right = SlingshotRules::FiresRight(at.x);
                // The limit takes the sign of the flight direction: an xLimit of 3 stays 3 to the
                // right and becomes -3 to the left.
                c->SetBala(at, right, right ? xLimit : -xLimit);
                if (GameObject* art = Art(bullet)) {
                    const BulletPose pose = SlingshotRules::Pose(right, c->rotacion);
                    art->transform().localScale = pose.scale;
                    art->transform().localEulerAngles = pose.euler;
                }
                if (auto* a = launcher->GetComponent<Animator>()) a->SetTrigger("FIRE");
            }
        }
        // Outside the checks, so a pass that fires nothing waits as well; without a wait the loop
        // would spin and hold up the game.
        co_await WaitForSeconds(cadencia);
    }
}

Routine _ControllerTirachinas::DispenserMonedas() {
    moneda = true;
    while (moneda) {
        GameObject* p = L_monedas.empty() ? nullptr : L_monedas[0].get();
        auto* m = p ? p->GetComponent<MOnedasController>() : nullptr;
        // One pickup is reused: it gets a new place only after it was collected, so an untouched
        // one stays where it is.
        if (m && pj && Dispenser && m->collected()) {
            if (GameObject* art = Art(*p)) art->SetActive(true);
            if (auto* col = p->GetComponent<Collider2D>()) col->set_enabled(true);
            const Vector3 r = pj->transform().position(), d = Dispenser->transform().position();
            const Vector2 at =
                SlingshotRules::PickupPlace({d.x, d.y}, {r.x, r.y}, distPlayerSpawn, speedPJ, minY, maxY);
            p->transform().set_position({at.x, at.y, p->transform().position().z});
        }
        co_await WaitForSeconds(cadenciamonedas);
    }
}

void _ControllerTirachinas::Salvado() {
    if (ended()) return;  // a rescue in the frame the clock ran out counts nothing
    if (Acierto()) {
        Invoke("Randomize", 0.01f);
        // Randomize reads nivel 0.01 s later and so sees the limited value: with a maxLevel of 5,
        // a 6 becomes 5 here.
        nivel = std::min(nivel, maxLevel);
    }
    nivel = SlingshotRules::ClampLevel(nivel, SlingshotRules::kTopLevel);
    // Sending a shield uses up lvlIncrease, so no second one follows until it is set again; an
    // enabled tween also holds the next one back.
    if (lvlIncrease && enunciado.spawnEscudo && escudo && !escudo->enabled()) {
        lvlIncrease = false;
        StartCoroutine(DispenserEscudo());
    }
}

Routine _ControllerTirachinas::DispenserEscudo() {
    if (escudo) {
        escudo->gameObject().SetActive(true);
        escudo->Restart();
        escudo->set_enabled(true);
    }
    co_await WaitForSeconds(5);
}

Routine _ControllerTirachinas::PowerUps() {
    // The layer is what protects the rider; escudoPuesto only shows it.
    if (pj) pj->layer = kShieldedLayer;
    co_await WaitForSeconds(enunciado.cadenciaEscudo);
    if (pj) pj->layer = kRiderLayer;
    if (escudoPuesto) {
        escudoPuesto->SetActive(false);
        if (auto* a = escudoPuesto->GetComponent<Animator>()) {
            a->Rebind();
            a->set_enabled(false);
        }
    }
}

void _ControllerTirachinas::Explode(const Clip& own) {
    Play(own ? own : explosion_sound);
}

const MethodTable& _ControllerTirachinas::Methods() const {
    static const MethodTable table = MethodTable::Of<_ControllerTirachinas>(
        {
            {"Init", &_ControllerTirachinas::Init},
            {"Randomize", &_ControllerTirachinas::Randomize},
        },
        &GameControllerClass::Methods());
    return table;
}

// ---- the pieces

void _BalaController::SetBala(Vector3 init, bool der, float limit) {
    transform().set_position({init.x, init.y, transform().position().z});
    irDerecha = der;
    xLimit = limit;
    gameObject().SetActive(true);
    mover = true;
}

void _BalaController::Update() {
    if (!mover) return;
    Vector3 p = transform().position();
    p.x += (irDerecha ? speed : -speed) * Time::deltaTime();
    transform().set_position(p);
    if (SlingshotRules::ReachedLimit(p.x, irDerecha, xLimit)) Apagar();
}

void _BalaController::OnTriggerEnter2D(Collider2D& other) {
    // mover is false once the bullet is spent, so a further touch cannot count again.
    if (!mover || !IsRider(other)) return;
    if (auto* g = _ControllerTirachinas::_GameController.get()) g->Explode(miClip);
    if (ExplosionTween) {
        ExplosionTween->transform().set_position(transform().position());
        ExplosionTween->gameObject().SetActive(true);
        ExplosionTween->Restart();
    }
    // Set before Apagar, which counts the error from it and then clears it for the next flight.
    player = true;
    Apagar();
}

void _BalaController::Apagar() {
    // Only a bullet that touched the rider is an error; one that flew out just goes.
    if (player)
        if (auto* g = _ControllerTirachinas::_GameController.get()) g->Error();
    // Being inactive is what marks the bullet as free for Disparar.
    gameObject().SetActive(false);
    mover = false;
    player = false;
}

void CocodriloController::Update() {
    if (!mover) return;
    Vector3 p = transform().position();
    p.x += (irDerecha ? speed : -speed) * Time::deltaTime();
    transform().set_position(p);
    // Each direction has its own limit: xLimitMorado to the right, xLimitVerde to the left.
    if (irDerecha ? p.x >= xLimitMorado : p.x <= xLimitVerde) {
        player = false;
        Apagar();
    }
}

void CocodriloController::OnTriggerEnter2D(Collider2D& other) {
    if (!mover || !IsRider(other)) return;
    if (auto* g = _ControllerTirachinas::_GameController.get()) g->Explode({});
    player = true;
    Apagar();
}

void CocodriloController::Apagar() {
    if (player)
        if (auto* g = _ControllerTirachinas::_GameController.get()) g->Error();
    mover = false;
    gameObject().SetActive(false);  // it crosses once
}

// The collider's state is the record of a collected pickup, and DispenserMonedas enables it again
// when it puts the pickup back. A pickup with no collider counts as collected.
bool MOnedasController::collected() const {
    auto* col = gameObject().GetComponent<Collider2D>();
    return !col || !col->enabled();
}

void MOnedasController::OnTriggerEnter2D(Collider2D& other) {
    if (!IsRider(other) || collected()) return;
    Play(saveBix_sound);
    // Switched off before Salvado runs, so one pickup cannot be counted twice.
    if (auto* col = gameObject().GetComponent<Collider2D>()) col->set_enabled(false);
    if (GameObject* art = Art(gameObject())) art->SetActive(false);
    if (auto* g = _ControllerTirachinas::_GameController.get()) g->Salvado();
}

// The tween is stopped and rewound first and the shield gets its resting place last, so the rewind
// cannot overwrite it.
void ControllerEscudo::apagarEscudo() {
    auto* g = _ControllerTirachinas::_GameController.get();
    if (auto* tw = gameObject().GetComponent<TweenPosition>()) {
        tw->set_enabled(false);
        tw->ResetToBeginning();
    }
    if (g) transform().localPosition = g->posEscudos;
}

void ControllerEscudo::OnTriggerEnter2D(Collider2D& other) {
    auto* g = _ControllerTirachinas::_GameController.get();
    if (!g || !IsRider(other) || g->ended()) return;
    if (g->escudoPuesto) {
        g->escudoPuesto->SetActive(true);
        if (auto* a = g->escudoPuesto->GetComponent<Animator>()) a->set_enabled(true);
    }
    Play(pickup_snd);
    apagarEscudo();
    // Started on the game, so that the countdown belongs to it and not to the pickup just put
    // away.
    g->StartCoroutine(g->PowerUps());
}

}  // namespace bix
