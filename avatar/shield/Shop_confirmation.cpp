/*
 * Fills the confirmation panel from its amount and price fields. They must be set before Activate
 * is called, as later changes show only after another call.
 */
#include "avatar/shield/Shop_confirmation.h"

#include "avatar/shield/ShopRules.h"
#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

void Shop_confirmation::Activate() {
    for (auto* p : {&lifepack0, &lifepack1, &lifepack2})
        if (*p) (*p)->SetActive(false);
    // Every deal shows the pack its card shows, the short ones too.
    const Ref<GameObject>* packs[3] = {&lifepack0, &lifepack1, &lifepack2};
    // One pack at most is shown: 48 hours gives lifepack1, and an amount of 0 or less leaves all
    // three hidden.
    if (amount > 0)
        if (const Ref<GameObject>& pack = *packs[ShopRules::PackFor(amount)]) pack->SetActive(true);
    if (label_price) {
        // A balance equal to the price is not short, and with no profile the price stays white.
        const bool short_ = Bix::_bix && Bix::_bix->get_zanuis() < price;
        label_price->color = short_ ? red : Color::white();
        label_price->set_text(ShopRules::PriceLabel(price, Localization::CurrentLanguage(), false));
    }
    if (label_amount) label_amount->set_text(std::to_string(amount));
    if (label_unit) label_unit->set_term(ShopRules::HoursTerm(amount));
}

}  // namespace bix
