#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The end-of-tutorial pop: the tutorial's last offer. Each profile question answered on it pays
// `valorExtorsion` zanuis once (25 at most), paid when the player leaves the tutorial through it.
class LastPop : public Component {
public:
    static constexpr int kSlots = 5;        // gender, birth date, country, job, studies
    std::vector<Ref<GameObject>> L_Zanuis;  // each slot's "paid" mark
    Ref<Label> counter;                     // "10/25"
    int totalZanuis = 0;
    int valorExtorsion = 5;

    void Start() override;
    void Reward(int slot);  // an answer: pays once per slot
    void SumarZanuis();
    void IrseTuto();  // ends the tutorial: rewards paid, level 2, the menu
    bool paid(int slot) const;
    const MethodTable& Methods() const override;

private:
    void ShowCounter();
    std::vector<bool> paid_ = std::vector<bool>(kSlots, false);
};

}  // namespace bix
