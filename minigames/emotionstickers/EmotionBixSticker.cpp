/*
 * Runs one life of a pooled sticker. Activation picks an emotion and refills the clock, Update
 * drains it, and a matching tap or an empty clock hides the object, which makes its spot idle
 * again for the controller's next spawn. Hits and errors are reported to the controller.
 */
#include "minigames/emotionstickers/EmotionBixSticker.h"

#include "game/gameplay/GameServices.h"
#include "minigames/emotionstickers/EmotionStickers.h"
#include "minigames/emotionstickers/EmotionStickersRules.h"
#include "platform/anim/TweenColor.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/TapArea.h"
#include "platform/render/Sprite.h"

namespace bix {

using Rules = EmotionStickersRules;

void EmotionBixSticker::OnEnable() {
    const int count = ctrl ? static_cast<int>(ctrl->emotions.size()) : 0;
    idx = Random::Range(0, count);
    const bool second = Rules::SecondLook(Random::Range(0, 10));
    if (count > 0 && sticker_svg) {
        const auto& e = ctrl->emotions[static_cast<size_t>(idx)];
        sticker_svg->set_path(second ? e.svg2 : e.svg1);
        // Removes any red a wrong tap left on the face in an earlier life.
        sticker_svg->color = Color::white();
    }
    // Copies the lifetime once, so wait_time must be set before the object is activated.
    t = wait_time;
    // Leave switched the tap area off when the last life ended.
    if (collider) collider->set_enabled(true);
    if (appear) appear->Restart();
}

void EmotionBixSticker::Update() {
    t -= Time::deltaTime();
    if (fill_time) {
        Vector3 s = fill_time->localScale;
        s.x = Rules::BarScale(t, wait_time, max_fill_scale);
        fill_time->localScale = s;
    }
    if (t <= 0) {
        if (ctrl) ctrl->Error();
        GameServices::PlayClip(timeout_sound, 0.7f);
        // Hiding the object is what keeps a timeout from being charged again on the next frame.
        Leave();
    }
}

void EmotionBixSticker::Tap() {
    if (!ctrl || Time::timeScale() <= 0 || !gameObject().activeSelf()) return;
    // Before the first choice emotion_equip is -1, so any tap on a sticker counts as an error.
    if (!Rules::IsHit(idx, ctrl->emotion_equip)) {
        ctrl->Error();  // the sticker stays and keeps running
        if (wrong) wrong->Restart();
        GameServices::PlayClip(wrong_sound, 0.8f);
        return;
    }
    ctrl->Acierto();
    GameServices::PlayClip(hit_sound, 0.8f);
    Leave();
}

void EmotionBixSticker::Leave() {
    if (collider) collider->set_enabled(false);
    gameObject().SetActive(false);
}

const MethodTable& EmotionBixSticker::Methods() const {
    static const MethodTable table = MethodTable::Of<EmotionBixSticker>({{"Tap", &EmotionBixSticker::Tap}});
    return table;
}

}  // namespace bix
