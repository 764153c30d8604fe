#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// One deal button of the shop: so many hours of shield for a price.
class Shop_deal : public Component {
public:
    int type = 2;  // shield hours
    int amount = 0;
    int price = 0;
    Ref<Label> price_label;

    void Click();
    void OnEnable() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
