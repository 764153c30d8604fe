#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameObject;

// The reward burst: icons scatter from a point, spin, and are pulled into their counter on the top
// bar, which pulses and refreshes as each one lands. The icons are pooled: the pool grows to the
// largest burst asked for and is reused. An icon is a drawing with a velocity of its own: nothing
// collides, so the flight needs no physics bodies.
class ObjExplosion : public Component {
public:
    static inline Ref<ObjExplosion> _obj;

    std::vector<std::string> svg_types{"ui/heart.svg", "ui/coin.svg",
                                       "ui/star.svg"};  // 0 heart, 1 coin, 2 exp
    Ref<GameObject> ini;                                // the template icon, also the pool's first member
    std::vector<Ref<GameObject>> pool;
    int amount = 0;
    float rotation_speed = 360;
    float explosion_force = 2.4f;
    float explosion_random = 1.0f;
    float gravity_delay = 0.35f;
    float max_gravity_pull = 30;
    float gravity_add = 45;
    float gravity = 0;
    bool gravity_run = false;
    Vector2 end_point{0.35f, 1};
    Ref<Animator> animato;
    std::vector<std::string> animato_sounds{"audio/burst_ding_a.wav", "audio/burst_ding_b.wav",
                                            "audio/burst_ding_c.wav"};

    static constexpr float kIconScale = 0.62f;

    void SetExplosion(int number_of_items, int type);
    void SetExplosion(Vector3 ini_point, int number_of_items, int type);
    void SetExplosion(const std::string& graphic, int number_of_items, float end_x, float end_y);
    void SetExplosion(int number_of_items);

    static Vector2 RadianToVector2(float radian);
    static Vector2 DegreeToVector2(float degree);

    // The icon every burst member is built as.
    // Where a UI or world object sits in the world, for bursts thrown from buttons.
    static Vector3 WorldPointOf(Transform& t);
    static GameObject& MakeIcon(Transform* parent, const std::string& graphic, Vector2 size);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void StartPull();
    void Choose(int type);
    void Paint(const std::string& graphic);
    std::string graphic_ = "ui/coin.svg";
    std::vector<float> spin_;  // +1 or -1 per pool member
    std::vector<Vector2> velocity_;
    std::vector<float> lastY_;  // height last frame, to catch an icon that skips the arrival band
};

}  // namespace bix
