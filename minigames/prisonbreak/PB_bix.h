#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class BoxCollider2D;
class Sprite;

// A prisoner on a shelf. It tests the frame's touches itself while its collider is on; a right tap
// frees it, a wrong one shocks it.
class PB_bix : public Component {
public:
    std::vector<Ref<Sprite>> to_color;
    std::vector<Ref<Sprite>> to_hide;      // the two shackles
    std::vector<Ref<GameObject>> darkify;  // 0 and 1 shown in the dark, 2 in the light
    bool correct = false;
    Color current = Color::white();
    Ref<Animator> anim;
    Ref<GameObject> flashlight;
    bool hide = false;
    bool touch_active = true;
    Ref<BoxCollider2D> col;

    void SetValue(bool isCorrect, int correct_idx);
    void DARKIFY();
    void UNDARKIFY();
    void SetColor(const Color& c);
    void EnableCollider();
    void DisableCollider();
    bool ColliderOn() const;
    void Tap();
    void HideGrillete();
    void Trigger(const char* name);

    void Awake() override;
    void Update() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
