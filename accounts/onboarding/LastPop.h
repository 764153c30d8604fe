#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Bix;
class GameObject;
class Label;
class LocalizedLabel;

// The end-of-tutorial pop: the tutorial's last offer. Each profile question answered on it pays
// `valorExtorsion` zanuis once (25 at most), paid when the player leaves the tutorial through it.
class LastPop : public Component {
public:
    static constexpr int kSlots = 5;        // gender, birth date, country, job, studies
    std::vector<Ref<GameObject>> L_Zanuis;  // each slot's "paid" mark
    Ref<Label> counter;                     // "10/25"
    Ref<Label> level;                       // the level reached, on the badge
    Ref<LocalizedLabel> desc;               // "You are at level {0}: ..."
    int totalZanuis = 0;
    int valorExtorsion = 5;

    void Start() override;
    void OnEnable() override;  // shows the level the profile has, which the top bar shows too
    void Reward(int slot);     // an answer: pays once per slot
    void SumarZanuis();
    void IrseTuto();  // ends the tutorial: rewards paid, level 2, the menu
    bool paid(int slot) const;
    // The tutorial's end is level 2: a player below it is raised there (the experience posted), as
    // soon as the end is reached, so the top bar never shows less than the pop. The level after.
    static int ReachEndLevel(Bix& bix);
    const MethodTable& Methods() const override;

private:
    void ShowCounter();
    std::vector<bool> paid_ = std::vector<bool>(kSlots, false);
};

}  // namespace bix
