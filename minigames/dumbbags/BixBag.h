#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class AudioPlayThese;
class Label;
class Sprite;
class TapArea;

// One numbered bag: shows its number, idles, stands up, and answers a tap through the game.
class BixBag : public Component {
public:
    std::vector<Ref<Sprite>> svgs;  // the tinted drawings
    Ref<Label> number_txt;
    int no = 0;
    Ref<Animator> anim;
    Ref<AudioPlayThese> audio_open, audio_squeak;
    Ref<TapArea> box;  // where the bag is tapped; off until it stands up and after its hit

    void SetCollider(bool on);
    bool colliderOn() const;
    void RandomStill();
    void Tap();

    void Start() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;

private:
    void Trigger(const char* name);
};

}  // namespace bix
