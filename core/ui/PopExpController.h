#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class LevelCard;
class ScrollView;

// The levels pop-up: fills the 25 cards and reveals them one after another.
class PopExpController : public Component {
public:
    std::vector<Ref<LevelCard>> L_Cards;
    std::vector<int> L_totalLvl;
    Ref<ScrollView> scrollView;

    // Experience gained inside each level that the next one takes (index 0 = level 1).
    static const std::vector<int>& Needs();

    void Ejecutar();

    void Start() override;
    void OnEnable() override;
    const MethodTable& Methods() const override;

private:
    Routine Execute();
    void ResetScroll();
};

}  // namespace bix
