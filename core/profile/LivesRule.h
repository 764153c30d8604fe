#pragma once

namespace bix {

// Lives and their recharge countdown. next_vida is the time until every life is back: it is 0
// exactly when the lives are full, and one life comes back each time it falls to a whole multiple of
// recharge_time. The rules return the countdown the lives deadline must be anchored on.
struct Lives {
    int vidas = 0;
    float next_vida = 0;
};

class LivesRule {
public:
    LivesRule(int max, float recharge_time)
        : max_(max < 1 ? 1 : max), recharge_(recharge_time > 0 ? recharge_time : 1) {}

    float OneDown(Lives& l) const;  // spend a life
    float OneUp(Lives& l) const;    // gain a life now
    float SetLifes(Lives& l, int n) const;
    // Lives and countdown from the seconds left until the lives deadline.
    void FromRemaining(Lives& l, float remaining) const;
    // One second of the profile's step; true when the lives or the countdown were reset so that the
    // deadline and the stored count must follow.
    bool Tick(Lives& l) const;
    // Seconds until the next single life; 0 with full lives.
    float ToNextLife(const Lives& l) const;
    // The lives the countdown stands for.
    int LivesFor(float next_vida) const;

private:
    float Full() const { return recharge_ * static_cast<float>(max_); }
    float Clamp(Lives& l, float s) const;
    int max_;
    float recharge_;
};

}  // namespace bix
