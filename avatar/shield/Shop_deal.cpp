/*
 * Shows a deal's price on its button and turns a tap into a purchase straight away in the
 * tutorial, or into the shop's popup otherwise. A tap does nothing while a popup holds the lock or
 * a purchase is running.
 */
#include "avatar/shield/Shop_deal.h"

#include "avatar/shield/ShopController.h"
#include "avatar/shield/ShopRules.h"
#include "avatar/shield/Shop_confirmation.h"
#include "core/profile/Bix.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& Shop_deal::Methods() const {
    static const auto table = MethodTable::Of<Shop_deal>({{"Click", &Shop_deal::Click}});
    return table;
}

void Shop_deal::OnEnable() {
    if (price_label && type == 2)
        price_label->set_text(ShopRules::PriceLabel(price, Localization::CurrentLanguage(), true));
}

void Shop_deal::Click() {
    ShopController* shop = ShopController::_shop.get();
    if (!shop || (Bix::_bix && Bix::_bix->popup_block > 0) || shop->buying()) return;
    if (Shop_confirmation* panel = shop->confirm_me.get()) {
        // The panel holds this deal's values before Activate runs, so nothing from the deal tapped
        // before is left in it.
        panel->type = type, panel->amount = amount, panel->price = price;
        panel->Activate();
    }
    if (Bix::_bix && Bix::_bix->tuto) {
        shop->ConfirmPurchase(type, amount, price);  // the tutorial buys at once, without the panel
        return;
    }
    shop->Popup();
}

}  // namespace bix
