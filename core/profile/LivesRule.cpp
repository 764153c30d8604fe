/*
 * Keeps a count of lives and a single countdown for all the missing ones in step, editing the
 * caller's struct in place. Spending or gaining a life shifts the countdown by one recharge time
 * and then goes through Clamp, which settles results outside the range. FromRemaining rebuilds
 * both values from a time left, and Tick derives the count back from the countdown through
 * LivesFor.
 */
#include "core/profile/LivesRule.h"

#include <algorithm>
#include <cmath>

namespace bix {

int LivesRule::LivesFor(float next_vida) const {
    if (next_vida <= 0) return max_;
    // A recharge under way still counts as a missing life, hence the ceil: with 3 lives and 1800
    // s, 1801 left means 2 missing and 1 life, while 1800 means 2 lives.
    int missing = static_cast<int>(std::ceil(next_vida / recharge_));
    return std::max(0, max_ - missing);
}

float LivesRule::Clamp(Lives& l, float s) const {
    if (l.vidas > max_) {
        l.vidas = max_;
        l.next_vida = 0;
        s = 0;
    }
    if (s > Full()) {
        l.vidas = 0;
        l.next_vida = Full();
        s = l.next_vida;
    }
    // A countdown that reaches zero means full lives, never missing lives waiting at 0.
    if (s <= 0) {
        l.vidas = max_;
        l.next_vida = 0;
        s = 0;
    }
    if (l.vidas < 0) l.vidas = 0;
    return s;
}

float LivesRule::OneDown(Lives& l) const {
    l.vidas -= 1;
    float s = l.next_vida + recharge_;
    l.next_vida = s;
    return Clamp(l, s);
}

float LivesRule::OneUp(Lives& l) const {
    l.vidas += 1;
    // With 2 of 3 lives and 1000 s left this gives -800, which Clamp turns into full lives and 0.
    float s = l.next_vida - recharge_;
    l.next_vida = s;
    return Clamp(l, s);
}

float LivesRule::SetLifes(Lives& l, int n) const {
    l.vidas = std::max(0, n);
    // Full lives have nothing left to count down.
    if (l.vidas >= max_) {
        l.vidas = max_;
        l.next_vida = 0;
    }
    return l.next_vida;
}

void LivesRule::FromRemaining(Lives& l, float remaining) const {
    float a = std::ceil(std::max(0.0f, remaining));
    l.next_vida = a;
    l.vidas = std::max(0, max_ - static_cast<int>(std::ceil(a / recharge_)));
    if (a > Full()) l.next_vida = Full();
    if (l.vidas > max_) {
        l.vidas = max_;
        l.next_vida = 0;
    }
}

bool LivesRule::Tick(Lives& l) const {
    if (l.vidas >= max_) {
        bool moved = l.vidas != max_ || l.next_vida != 0;
        l.vidas = max_;
        l.next_vida = 0;
        return moved;
    }
    if (l.next_vida <= 0) {
        // Lives missing with no countdown (capacity raised, lives set directly): start it for them.
        l.next_vida = recharge_ * static_cast<float>(max_ - std::max(0, l.vidas));
        l.vidas = std::max(0, l.vidas);
        return true;
    }
    l.next_vida = std::ceil(l.next_vida) - 1;
    if (l.next_vida <= 0) {
        l.next_vida = 0;
        l.vidas = max_;
        return true;
    }
    // The count only rises here, so a stored count above what the countdown stands for is kept.
    int due = LivesFor(l.next_vida);
    if (due > l.vidas) {
        l.vidas = due;
        return true;
    }
    return false;
}

float LivesRule::ToNextLife(const Lives& l) const {
    if (l.vidas >= max_ || l.next_vida <= 0) return 0;
    // Takes off the whole recharges of the other missing lives: 2000 s left at 1800 each is 2
    // missing, so the next life is 200 s away.
    float missing = std::ceil(l.next_vida / recharge_);
    return l.next_vida - (missing - 1) * recharge_;
}

}  // namespace bix
