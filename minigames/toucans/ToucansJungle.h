#pragma once
#include <array>
#include <functional>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/toucans/ToucansJungleRules.h"
#include "platform/core/Math.h"

namespace bix {

class Animator;
class GameObject;
class sBouncer;
class sCannon;
class sPoints_MB;

// The jungle board: deflectors show for a moment and fade, a toucan brings the ball to an edge slot, and
// the player taps the slot the ball will leave by; then the ball really flies and bounces across.
class ToucansJungle : public GameControllerClass {
public:
    static inline Ref<ToucansJungle> _point;

    Ref<GameObject> iniPoint, iniBouncer, iniBox;
    Vector2 dimensions{0, 0};  // columns, rows; none before the first row lays the board out
    float unit = 1;
    float BixSpeed = ToucansJungleRules::kStartSpeed;
    Ref<GameObject> BixBall;
    Ref<GameObject> BixFed;
    Ref<sCannon> cannon;
    int BixPos = 0;
    std::vector<Ref<sPoints_MB>> top, bot, left, right;
    float xx = 0, yy = 0, xx1 = 0, yy1 = 0;
    std::vector<Ref<GameObject>> bouncers;
    int numKeyBouncers = 1, numRandomBouncers = 0;
    float fadeTime = 1.5f;
    int dir = 0, x = 0, y = 0;
    std::vector<Ref<GameObject>> boxes;
    ToucansBoard checkerboard;
    std::vector<std::array<int, 2>> toRandomize;
    float extra_time = -1;

    // Throw steps, each also a delayed call by its name.
    void DelayedStart();
    void NextLevel();
    void ReArrange(int w, int h, int keys, int decoys, float fade);
    void NewArrangement();
    void PreNext();
    void Next();
    int NewBouncer(int placed, int wanted);
    void RandomBouncer(int from, int to);
    void HotfixBouncer();
    void CallToucan();
    void ShowBix();
    void DeActivate();
    void LaunchBix();
    void ThrowBix();
    void FadeOut();
    void BixHit(bool correct);
    bool Acierto();
    void BixOut();
    void BixOff();

    // A slot's tap: no other tap counts in this throw.
    void Tapped(sPoints_MB& slot);

    // What the board holds now, for scenario commands and tests.
    int columns() const { return static_cast<int>(dimensions.x); }
    int rows() const { return static_cast<int>(dimensions.y); }
    ToucansWalker entry() const { return entry_; }
    ToucansSlot entrySlot() const { return entrySlot_; }
    std::vector<ToucansDeflector> LiveDeflectors() const;
    ToucansSlot ExpectedExit() const;
    sPoints_MB* Slot(const ToucansSlot& s) const;
    std::vector<sPoints_MB*> SlotsInUse() const;
    bool flying() const { return extra_time >= 0; }

    void Awake() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Trigger(GameObject* go, const char* name, const char* reset = nullptr);
    void ForSlots(const std::function<void(sPoints_MB&)>& fn) const;
    void PlaceDeflector(int index, int cx, int cy);
    Vector3 BallVelocity() const;
    ToucansWalker entry_;
    ToucansSlot entrySlot_;
    std::vector<ToucansDeflector> keys_;
};

}  // namespace bix
