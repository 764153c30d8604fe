#include "game/gameplay/NumberAnim.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Time.h"

namespace bix {

void NumberAnim::GoAnimate() {
    animate = true;
    // A count of no length jumps to its target instead of dividing by zero.
    if (time <= 0 || target == current) {
        speed = 0;
        current = target;
        Redraw();
        return;
    }
    speed = (target - current) / time;
}

void NumberAnim::Update() {
    if (!animate || current == target) return;
    current += speed * Time::deltaTime();
    if ((speed >= 0 && current >= target) || (speed < 0 && current <= target)) {
        current = target;
        speed = 0;
    }
    Redraw();
}

std::string NumberAnim::Format(float v, bool oneDecimal, bool english) {
    char buf[64];
    bool neg = v < 0;
    double a = std::fabs(static_cast<double>(v));
    std::string digits, frac;
    if (oneDecimal) {
        std::snprintf(buf, sizeof buf, "%.1f", a);
        std::string s = buf;
        size_t dot = s.find('.');
        digits = s.substr(0, dot);
        frac = s.substr(dot);
    } else {
        std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(a));  // halves to even
        digits = buf;
    }
    std::string grouped;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        grouped += digits[i];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) grouped += ',';
    }
    std::string out = (neg && (grouped != "0" || frac.find_first_not_of(".0") != std::string::npos) ? "-" : "") +
                      grouped + frac;
    if (!english)
        for (char& ch : out)
            if (ch == ',') ch = '.';
    return out;
}

void NumberAnim::Redraw() { text_ = Format(current, toFloat, true) + sufix; }

const MethodTable& NumberAnim::Methods() const {
    static const MethodTable table = MethodTable::Of<NumberAnim>({{"GoAnimate", &NumberAnim::GoAnimate}});
    return table;
}

}  // namespace bix
