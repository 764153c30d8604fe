#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The shared confirmation panel: the pack picture, the hours and the price (red when unaffordable).
class Shop_confirmation : public Component {
public:
    Ref<Label> label_price, label_amount;
    int type = 2, amount = 0, price = 0;
    Color red = Color::FromHex("#FF5C8A");
    Ref<GameObject> lifepack0, lifepack1, lifepack2;  // 24, 48 and 72 hours

    void Activate();
};

}  // namespace bix
