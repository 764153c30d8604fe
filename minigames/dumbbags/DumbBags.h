#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/dumbbags/DumbBagsRules.h"
#include "platform/core/Color.h"

namespace bix {

class Animator;
class BixBag;
class Transform;

// The number-ordering game: a truck drops numbered bags on a grid; green bags are tapped from the
// smallest number up, red ones from the largest down. Clearing a delivery brings the next one.
class DumbBags : public GameControllerClass {
public:
    static inline Ref<DumbBags> _point;

    Transform* Grid = nullptr;
    std::vector<Ref<BixBag>> Grid_2x2, Grid_2x3, Grid_4x3;
    std::vector<Ref<BixBag>> bags;
    Ref<Animator> Truck;
    DumbBagsTuning tuning;
    Color green = Color::FromHex("#5BC85F");
    Color red = Color::FromHex("#F25A50");
    int bix_amount = 0;
    int green_times = 3, red_times = 3;
    std::string happy_bix = "audio/games/dumbbags/happy.ogg";
    std::string truck_sound = "audio/games/dumbbags/truck.ogg";
    std::vector<Ref<BixBag>> rand_bags;
    std::vector<int> numbers;

    bool INPUT(int no);
    void LvlBegin();
    void Lvl();
    void StandUp();

    // What the delivery shows, for the views and tests.
    bool redDelivery() const { return red_; }
    const std::vector<Ref<BixBag>>& LayoutBags() const;
    std::vector<BixBag*> ShownBags() const;

    void Awake() override;
    void Start() override;
    const MethodTable& Methods() const override;

private:
    bool red_ = false;
    BagLayout layout_ = BagLayout::Grid2x2;
};

}  // namespace bix
