#include "avatar/shield/Shop_confirmation.h"

#include "avatar/shield/ShopRules.h"
#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

void Shop_confirmation::Activate() {
    for (auto* p : {&lifepack0, &lifepack1, &lifepack2})
        if (*p) (*p)->SetActive(false);
    if (amount == 24 && lifepack0) lifepack0->SetActive(true);
    if (amount == 48 && lifepack1) lifepack1->SetActive(true);
    if (amount == 72 && lifepack2) lifepack2->SetActive(true);
    if (label_price) {
        const bool short_ = Bix::_bix && Bix::_bix->get_zanuis() < price;
        label_price->color = short_ ? red : Color::white();
        label_price->set_text(ShopRules::PriceLabel(price, Localization::CurrentLanguage(), false));
    }
    if (label_amount) label_amount->set_text(std::to_string(amount));
}

}  // namespace bix
