/*
 * Runs a stick from drop to defusal or boom. Enabling it puts it at the top and arms it, Update
 * makes it fall and burn, and either Defuse or the end of the fuse disarms it. The landing point
 * must be set before the stick is enabled, and the fuse time before CalculateAnim, which reads it.
 * The confirmation text follows a shorter cycle: enabling replays its animation and END hides it.
 */
#include "minigames/bixboom/DynamiteBixBoom.h"

#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameServices.h"
#include "minigames/bixboom/BixBoom.h"
#include "minigames/bixboom/BixBoomRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"

namespace bix {

namespace {
// Start height of a drop. Falling from 1.1 to a spot at 0.5 takes the square root of 2 * 0.6 / 6,
// about 0.45 seconds.
constexpr float kDropY = 1.1f;
constexpr float kGravity = 6;  // units a second squared: a drop from the top takes about half a second
}  // namespace

void DynamiteBixBoom::SetWord(const std::string& w) {
    word_ = w;
    if (text_display) text_display->set_text(w);
}

void DynamiteBixBoom::OnEnable() {
    // A cover stick only gets its animation speed: it does not drop, make a sound or arm.
    if (cover) {
        if (anim) anim->speed = 1.77f;
        return;
    }
    // Shifts the start by up to 0.04 to either side. The fall speed and burnt time are cleared
    // because a stick can be enabled again after an earlier use.
    transform().set_position({rest.x + Random::Range(-0.04f, 0.04f), kDropY, 0});
    fall_ = 0;
    t = 0;
    GameServices::PlayClip(Drop_snd, 0.8f);
    isActive = true;
}

// For a time of 3 and a length of 4, the clip starts at 0.25 and runs at speed 6 / 4 = 1.5.
void DynamiteBixBoom::CalculateAnim(float length) {
    if (!anim) return;
    anim->Rebind();
    anim->speed = BixBoomRules::AnimSpeed(length);
    anim->Play("Dynamite_Detonate", -1, BixBoomRules::AnimStart(time, length));
}

void DynamiteBixBoom::Update() {
    Vector3 p = transform().position();
    if (p.y > rest.y) {
        fall_ += kGravity * Time::deltaTime();
        // The max stops a long frame from carrying the stick below its landing height. The fuse
        // burns during the fall too.
        p.y = std::max(rest.y, p.y - fall_ * Time::deltaTime());
        transform().set_position(p);
    }
    if (!isActive) return;
    t += Time::deltaTime();
    if (t < time) return;
    t = 0;
    // Disarmed before the game is told, so the same fuse cannot fire again on the next frame.
    isActive = false;
    // Once the game has ended, a burnt fuse costs nothing, though the sound and shake still play.
    if (BixBoom::_GameController && !BixBoom::_GameController->ended()) {
        BixBoom::_GameController->Error();
        BixBoom::_GameController->Shock();
    }
    GameServices::PlayClip(Boom_snd, 0.9f);
    GameServices::Shake(0.03f, 0.3f);
}

// Leaves the node active so the animation can finish; DeActivate is what hides it.
void DynamiteBixBoom::Defuse() {
    isActive = false;
    if (anim) anim->SetTrigger("DEACTIVATE");
}

void DynamiteBixBoom::DeActivate() {
    gameObject().SetActive(false);
}

void DynamiteBixBoom::ResetSpeed() {
    if (anim) anim->speed = 1;
}

// These methods are reached by the quoted names, so renaming an entry breaks whatever calls it by
// the old one.
const MethodTable& DynamiteBixBoom::Methods() const {
    static const MethodTable table = MethodTable::Of<DynamiteBixBoom>({
        {"DeActivate", &DynamiteBixBoom::DeActivate},
        {"ResetSpeed", &DynamiteBixBoom::ResetSpeed},
    });
    return table;
}

void Bixboom_textconfirm::OnEnable() {
    if (anim) {
        anim->Rebind();
        anim->Play("Show", -1, 0);
    }
}

void Bixboom_textconfirm::END() {
    gameObject().SetActive(false);
}

const MethodTable& Bixboom_textconfirm::Methods() const {
    static const MethodTable table = MethodTable::Of<Bixboom_textconfirm>({
        {"END", &Bixboom_textconfirm::END},
    });
    return table;
}

}  // namespace bix
