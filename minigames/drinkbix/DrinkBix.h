#pragma once
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "platform/core/Color.h"

namespace bix {

class Bixstomer;

// The drinks bar: customers arrive at free seats, each wanting a cup, a closed drink and some carrots;
// the player picks a tool under the bar and taps them. More seats fill and arrivals come faster as the
// level rises, while the time earned per wish shrinks.
class DrinkBix : public GameControllerClass {
public:
    static inline Ref<DrinkBix> _s;

    int tool = 0;  // 0 small cup, 1 big cup, 2 carrot
    std::vector<Ref<Bixstomer>> customers;
    float new_customer_time = 1.25f;
    int max_customers = 1;
    int no_customers = 0;
    float multiplier = 1;
    std::vector<Color> bix_colors;
    std::vector<std::string> bix_hairs;

    void Next();
    using GameControllerClass::Acierto;
    // A hit worth `seconds` of time before the multiplier.
    bool Acierto(float seconds);
    int CustomersShown() const;

    void Awake() override;
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
