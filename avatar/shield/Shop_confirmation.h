#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class LocalizedLabel;

// The shared confirmation panel: the pack picture, the hours and the price (red when unaffordable).
class Shop_confirmation : public Component {
public:
    Ref<Label> label_price, label_amount;
    Ref<LocalizedLabel> label_unit;  // "hour" or "hours" as the amount asks
    int type = 2, amount = 0, price = 0;
    Color red = Color::FromHex("#FF5C8A");
    Ref<GameObject> lifepack0, lifepack1, lifepack2;  // below 48, below 72, from 72 hours

    void Activate();
};

}  // namespace bix
