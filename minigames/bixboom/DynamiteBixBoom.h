#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Label;
class Sprite;

// One dynamite stick: it drops onto the stage with its word and burns its fuse; a fuse that burns
// out is an error and a boom. It stays shown until its animation hides it.
class DynamiteBixBoom : public Component {
public:
    Ref<Label> text_display;
    float time = 3;  // fuse length, seconds
    float t = 0;     // seconds burnt
    Ref<Sprite> SVG;
    bool isActive = false;  // armed
    bool cover = false;
    std::string Boom_snd = "audio/games/bixboom/boom.ogg";
    std::string Drop_snd = "audio/games/bixboom/drop.ogg";
    Ref<Animator> anim;
    Vector3 rest;  // where it lands on the stage, world

    const std::string& word() const { return word_; }
    void SetWord(const std::string& w);
    void CalculateAnim(float length);
    void DeActivate();
    void ResetSpeed();
    void Defuse();  // disarmed by its word

    void OnEnable() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    std::string word_;
    float fall_ = 0;  // speed of the drop, units a second
};

// The defused word rising over the keypad; its animation's end hides it.
class Bixboom_textconfirm : public Component {
public:
    Ref<Animator> anim;
    void END();
    void OnEnable() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
