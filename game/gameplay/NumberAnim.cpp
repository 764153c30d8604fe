/*
 * Counts a label's number from current to target at a constant speed. GoAnimate fixes the speed,
 * Update advances and redraws, so target, time and current must be set before GoAnimate is called.
 */
#include "game/gameplay/NumberAnim.h"

#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"

namespace bix {

void NumberAnim::Awake() {
    if (!tmp)
        if (auto* l = GetComponent<Label>()) tmp = Ref<Label>(*l);
}

void NumberAnim::GoAnimate() {
    animate = true;
    // A count of no length jumps to its target instead of dividing by zero.
    if (time <= 0 || target == current) {
        speed = 0;
        current = target;
        Redraw();
        return;
    }
    // Counting from 0 to 40 in 0.8 seconds gives 50 per second; a lower target gives a negative
    // speed.
    speed = (target - current) / time;
}

void NumberAnim::Update() {
    if (!animate || current == target) return;
    current += speed * Time::deltaTime();
    // The test follows the direction of travel, so a long frame that overshoots still lands
    // exactly on the target.
    if ((speed >= 0 && current >= target) || (speed < 0 && current <= target)) {
        current = target;
        speed = 0;
    }
    Redraw();
}

std::string NumberAnim::Format(float v, bool oneDecimal, bool english) {
    std::string out = oneDecimal ? NumberFormat::N(v, 1)
                                 : NumberFormat::N(static_cast<int64_t>(NumberFormat::RoundToInt(v)));
    // 1234 reads "1,234" in English and "1.234" elsewhere.
    if (!english)
        for (char& ch : out)
            if (ch == ',') ch = '.';
    return out;
}

void NumberAnim::Redraw() {
    text_ = Format(current, toFloat, Localization::CurrentLanguage() == "English") + sufix;
    if (tmp) tmp->set_text(text_);
}

const MethodTable& NumberAnim::Methods() const {
    static const MethodTable table = MethodTable::Of<NumberAnim>({{"GoAnimate", &NumberAnim::GoAnimate}});
    return table;
}

}  // namespace bix
