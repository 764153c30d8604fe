/*
 * Rolls a displayed number from current to target at a constant rate. Start shows the profile's
 * zanuis balance, or 0 without a profile, with nothing to roll. A caller then sets target and
 * calls GoAnimate, which fixes the speed that Update applies each frame.
 */
#include "core/ui/NumberLabel_anim.h"

#include <algorithm>

#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"

namespace bix {

std::string NumberLabel_anim::Text(double value, std::string_view language) {
    std::string s = NumberFormat::N(NumberFormat::RoundToInt(value));
    if (language != "English") std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

void NumberLabel_anim::GoAnimate() {
    animate = true;
    // From 100 to 250 in 2 seconds gives 75 a second; a falling count gets a negative speed.
    speed = current == target || time <= 0 ? 0 : (target - current) / time;
    if (time <= 0) current = static_cast<float>(target);
}

void NumberLabel_anim::Start() {
    if (!tmp) tmp = Ref<Label>(GetComponent<Label>());
    const int balance = Bix::_bix ? Bix::_bix->zanuis : 0;
    current = static_cast<float>(balance);
    target = balance;
    Write();
}

void NumberLabel_anim::Write() {
    if (Label* l = tmp.get()) l->set_text(Text(current, Localization::CurrentLanguage()));
}

void NumberLabel_anim::Update() {
    if (!animate || current == target) return;
    if (speed != 0) {
        current += speed * Time::deltaTime();
        // Lands on the exact target once reached or passed, so the equality test above can end the
        // roll.
        if ((speed > 0 && current >= target) || (speed < 0 && current <= target)) {
            current = static_cast<float>(target);
            speed = 0;
        }
    }
    Write();
}

}  // namespace bix
