#pragma once
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Label;
class OrbitGame;
class Sprite;

// A cannon at the foot of the screen. It reads the frame's touches itself: a finger that goes down in
// its strip below the middle fires one shot, and the screen must be free of fingers before the next.
class OrbitCannon : public Component {
public:
    Ref<OrbitGame> ogame;
    int bullet_num = -1;  // -1 while not armed
    int color = -1;       // 0 "Blue", 1 "Green", 2 "Red"; -1 while not armed
    Ref<GameObject> bullet;
    Ref<Label> txt;
    Ref<Sprite> blaster;
    std::vector<Ref<Sprite>> Colorize;
    std::vector<Clip> shoot_snd;
    Clip reload_snd;
    bool touch_active = true;
    Ref<Animator> anim;

    void Arm(int slot, int shots);
    void OnMouseDownThing();

    void Update() override;
};

// A shot: it leaves the top of the field as an error, or judges the planet it enters.
class OrbitBullet : public Component {
public:
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void Park(bool atOrigin);
};

// A burst of sparks that switches itself off once its sparks are gone, so its pool can reuse it.
class OrbitBurst : public Component {
public:
    void Fire(const Color& c);
    void Update() override;
};

}  // namespace bix
