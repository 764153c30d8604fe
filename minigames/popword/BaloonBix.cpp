/*
 * Gives a balloon a fresh look each time it is switched on and passes its taps to the game. Waking
 * is held back until Start has run, so the first activation wakes it once, and later ones go
 * through OnEnable. A right tap locks the balloon until the next waking.
 */
#include "minigames/popword/BaloonBix.h"

#include "core/ui/AudioPlayThese.h"
#include "minigames/popword/PopWordBix.h"
#include "minigames/popword/PopWordRules.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenRotation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/UnicodeText.h"

namespace bix {

namespace {
// A balloon's font sizes are those of a balloon one unit across; its label, drawn four times up,
// takes this share of them.
constexpr float kTextScale = 0.125f;
}  // namespace

void BaloonBix::OnEnable() {
    if (started_) Wake();
}

void BaloonBix::Start() {
    started_ = true;
    Wake();
}

void BaloonBix::Wake() {
    if (baloon && !baloon_color.empty())
        baloon->color = baloon_color[Random::Range(0, static_cast<int>(baloon_color.size()))];
    if (anim) {
        anim->Rebind();
        anim->SetTrigger("INI");
    }
    if (box) box->set_enabled(true);
    if (rotween) {
        // A slow spin one way or the other, each balloon at its own pace.
        float a = static_cast<float>(Random::Range(0, 360));
        // A full turn either way: from 90 it runs to -270 or to 450.
        float to = Random::Range(0, 10) < 5 ? a - 360 : a + 360;
        rotween->from = {0, 0, a};
        rotween->to = {0, 0, to};
        rotween->duration = Random::Range(35.0f, 60.0f);
        rotween->Restart();
    }
}

void BaloonBix::SetText(const std::string& t) {
    text_ = t;
    if (text) text->set_text(t);
}

void BaloonBix::adjust_text_size(float templateSize) {
    // The stored text is capitalised even without a label, because Tap sends this text to be
    // compared.
    text_ = UnicodeText::ToUpper(text_);
    if (!text) return;
    text->set_text(text_);
    text->fontSize = PopWordRules::FontSize(text_, templateSize) * kTextScale;
}

void BaloonBix::DeactivateBalloon() {
    gameObject().SetActive(false);
}

void BaloonBix::Tap() {
    if (!Control || (box && !box->enabled())) return;
    if (Control->Input(text_)) {
        if (anim) anim->SetTrigger("BAINI");
        if (A_Control && Prefs::GetInt("SFX", 1) > 0) A_Control->PlayRandom();
        // Locked at once, or a second tap during the pop would be judged against the next text in
        // the order and count as an error.
        if (box) box->set_enabled(false);
        return;
    }
    if (anim) anim->SetTrigger("MINI");
    if (miss) miss->PlayRandom();
    // The draw runs from 0 to 99, so the clown reacts to 49 wrong taps in 100.
    if (Random::Range(0, 100) > 50) {
        if (clown) clown->SetTrigger("ERROR");
        if (clown_snds) clown_snds->PlayThese(1);
    }
}

const MethodTable& BaloonBix::Methods() const {
    // Makes the method callable by name. The game deals no new set while a balloon is still
    // active.
    static const MethodTable table = MethodTable::Of<BaloonBix>({
        {"DeactivateBalloon", &BaloonBix::DeactivateBalloon},
    });
    return table;
}

}  // namespace bix
