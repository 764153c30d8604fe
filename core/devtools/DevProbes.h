#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// Developer tools of the app core, reached only from the developer panel (never in a player's path).

// The experience cheats: with no modal open, +2 × level + 1 experience, or the experience emptied,
// through the profile's own rules; the top bar shows it at once.
class QuickAddExp : public Component {
public:
    void ADD_EXP_CHEAT() { Add(); }
    void RESET_EXP() { Reset(); }
    static void Add();
    static void Reset();
    static int CheatAmount(int level) { return 2 * level + 1; }
    const MethodTable& Methods() const override;
};

// A frame-time probe: a smoothed frame time, logged every 1.25 s with the number of objects.
class tmp_report : public Component {
public:
    float deltaTime = 0;

    void Start() override;
    void Update() override;
    void Report();
    // "20.0 ms (50 fps)" for a smoothed frame time of 0.02 s.
    static std::string Format(float deltaTime);
    const MethodTable& Methods() const override;
};

// A load test: the object makes two copies of itself every `duplications` × 0.1 + 0.5 s, and each copy
// does the same, until `cap` copies stand (without one the doubling would exhaust the machine).
class tmp_duplication : public Component {
public:
    int duplications = 1;
    int cap = 256;

    void Start() override;
    void Duplicate();
    static int Made();
    static void ResetCount();
    const MethodTable& Methods() const override;
};

}  // namespace bix
