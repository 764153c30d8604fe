#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class TweenScale;

// The flower pot of the home page's bean corner. While the bean grows it shows the bean's drawing by
// stage and a countdown, refreshed every second; a tap says how long is left. Ripe, it glows and a tap
// opens the smash screen (BeanSmash). The pot's time is the profile's, counted down by its step.
class BeanPot : public Component {
public:
    std::vector<Ref<GameObject>> stages;  // just planted, sprouting, in bud, ripe
    Ref<Sprite> bean_art;                 // the bean's tier on the pot's label
    Ref<Label> label;                     // the countdown
    Ref<GameObject> countdown_obj, open_obj, tooltip;
    Ref<Label> tooltip_txt;
    Ref<TweenScale> add_anim, wobble;

    void UpdateMe();  // every second while time is left
    void Add();       // a bean was just planted
    void Click();
    void HideTip();

    void OnEnable() override;
    void OnDisable() override;
    const MethodTable& Methods() const override;

    static constexpr const char* kPlantSound = "audio/beans/plant.ogg";
    static constexpr const char* kTouchSound = "audio/beans/pot_tap.ogg";
};

}  // namespace bix
