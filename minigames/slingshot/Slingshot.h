#pragma once
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/slingshot/SlingshotRules.h"
#include "platform/core/Routine.h"

namespace bix {

class Animator;
class Sprite;
class TweenPosition;
class TweenScale;

// The surf dodger: the rider surfs up and down between two islands and a tap turns it back; launchers
// on both sides fire across, a crocodile swims across once, and riding through the rescue pickup is
// the hit. From some level-ups on a shield flies in that makes the rider immune for a while.
class _ControllerTirachinas : public GameControllerClass {
public:
    static inline Ref<_ControllerTirachinas> _GameController;
    static constexpr int kRiderLayer = 9, kShieldedLayer = 8, kDangerLayer = 10;

    Ref<GameObject> pj;
    Ref<GameObject> TablaSurf;
    Clip board_snd;
    Ref<TweenScale> IslaAbajo, IslaArriba;
    Ref<GameObject> Dispenser;
    Ref<GameObject> escudoPuesto;
    float speedPJ = 1;
    std::vector<Ref<GameObject>> L_Balas;
    std::vector<Ref<GameObject>> L_Lanzadores;
    std::vector<Ref<GameObject>> L_monedas;
    float xLimit = 0.8f;
    bool moneda = false;
    NivelesTirachinas enunciado;
    std::vector<NivelesTirachinas> Scriptable;
    bool moverPj = false;
    float maxY = 0.7f, minY = -0.7f;
    bool disparar = false;
    float cadencia = 1;
    float cadenciamonedas = 1;
    int maxLevel = 0;
    Clip explosion_sound;
    float distPlayerSpawn = 0.4f;
    Vector3 posEscudos;
    Ref<TweenPosition> escudo;
    int enunciadoRow = -1;  // the row in force; -1 for the starting row

    void Init();
    void PrepararEscenario();
    void Randomize();
    void CambioDireccion();
    void Salvado();
    void Explode(const Clip& own);  // the explosion sound, or the bullet's own
    Routine Disparar();
    Routine DispenserMonedas();
    Routine DispenserEscudo();
    Routine PowerUps();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void ReadRow();
};

// Where taps land: the whole sea, through the one picking path.
class SurfTapArea : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
};

// A bullet across the sea.
class _BalaController : public Component {
public:
    float speed = 1;
    bool irDerecha = false;
    bool mover = false;
    bool player = false;
    float xLimit = 0;
    Ref<TweenScale> ExplosionTween;
    bool rotacion = false;
    Clip miClip;

    void SetBala(Vector3 init, bool der, float limit);
    void Apagar();
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

// The crocodile: it crosses once.
class CocodriloController : public Component {
public:
    float speed = 0.15f;
    bool irDerecha = true;
    bool mover = true;
    float xLimitVerde = -0.9f, xLimitMorado = 0.9f;
    bool player = false;

    void Apagar();
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

// The rescue pickup; collected, it hides until the dispenser brings it back.
class MOnedasController : public Component {
public:
    Clip saveBix_sound;
    bool collected() const;
    void OnTriggerEnter2D(Collider2D& other) override;
};

// The shield pickup.
class ControllerEscudo : public Component {
public:
    Clip pickup_snd;
    void apagarEscudo();
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bix
