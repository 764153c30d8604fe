#pragma once
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/crocolanes/CrocoRules.h"
#include "platform/core/Math.h"

namespace bix {

class Animator;
class CrocodileLane;
class Rigidbody2D;
class TweenPosition;
class TweenScale;

// The two-lane reaction game: in each lane a crocodile carries the mascot on one of two sides while
// obstacles fall; a quick tap switches sides, a held finger dives under a barrel. Every obstacle that
// passes is a hit and adds its spawn interval to the clock; a collision stops both lanes a moment.
class CrocoBix : public GameControllerClass {
public:
    static inline Ref<CrocoBix> _GameController;

    Ref<CrocodileLane> lane1, lane2;
    float spawn_rate = 1;
    float spawner = 2;
    bool first_spawn = false;
    float spawn_rate_min = 0.8f, spawn_rate_max = 1.35f;

    void Acierto(float time_hit);
    void Error();
    void setting(float rate, float rate2, float speed, bool long_tap);
    void transition_to_two_lanes();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopLoop();
};

// One lane: its crocodile, its obstacle and barrel pools, and the touches on its half of the screen.
class CrocodileLane : public Component {
public:
    std::vector<Ref<GameObject>> obstacles;
    std::vector<Ref<GameObject>> obstacles_barrel;
    Ref<TweenPosition> croco;  // the same object carries the dive's scale tween
    float obs_speed = 1;
    bool active_lane = false;
    bool right_lane = false;
    bool global = false;
    bool long_tap = true;
    bool isError = false;
    Ref<TweenPosition> bglines;
    Clip A_Flip;
    Clip A_dive;
    float hold = 0;

    void Spawn(float time);
    void Stop();
    void Resume();
    void CancelError() { isError = false; }
    void set_obs_speed(float s) { obs_speed = s; }
    void error_alarm();
    void cancel_error();

    TweenScale* Dive() const;
    Animator* CrocoAnim() const;
    void Surface();  // the dive played back, "HOLD" cleared

    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void SwitchSides();
    void DiveStep();
    GameObject* Free(std::vector<Ref<GameObject>>& pool, int draws);
};

// A falling obstacle or barrel: it tests its own collision with its lane's crocodile and scores when
// it leaves the lane untouched.
class CrocoObstacle : public Component {
public:
    Ref<GameObject> croco_target;
    Ref<CrocodileLane> lane;
    bool error_somewhere = false;
    bool double_barrel = false;
    bool collidable = true;
    float time_hit = 1;

    void FallAgain();
    void OnEnable() override;
    void Update() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
