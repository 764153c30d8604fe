/*
 * Runs the shield shop page: scrolling, the confirmation panel, the purchase and the tutorial's
 * shield step. Awake makes it reachable through ScreenHooks and OnDestroy takes that back. A
 * purchase goes from ConfirmShown to ConfirmPurchase, which checks it locally, and on to the
 * SubmitInfo_escudo coroutine, which posts it and applies the result. buying_ marks the wait for
 * the reply and blocks both a second purchase and Popdown. Popup and Popdown switch popup_block
 * and the tap areas together, and the delayed steps run by name through Invoke.
 */
#include "avatar/shield/ShopController.h"

#include "avatar/shield/ShopRules.h"
#include "avatar/shield/Shop_confirmation.h"
#include "avatar/shield/Shop_deal.h"
#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/save/TimeController.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/Screenshake.h"
#include "core/ui/TopUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AnalyticsService2.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/ScrollView.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
Bix* Profile() {
    return Bix::_bix.get();
}
}  // namespace

const MethodTable& ShopController::Methods() const {
    static const auto table = MethodTable::Of<ShopController>({
        {"zanuiscroll_delay", &ShopController::zanuiscroll_delay},
        {"lifescroll_delay", &ShopController::lifescroll_delay},
        {"PopPurchase_down", &ShopController::PopPurchase_down},
        {"PopN2", &ShopController::PopN2},
        {"Popdown", &ShopController::Popdown},
        {"ConfirmShown", &ShopController::ConfirmShown},
    });
    return table;
}

void ShopController::Awake() {
    if (!ClaimSingleton(_shop)) return;
    auto& hooks = ScreenHooks::Get();
    // The hooks look up _shop when they run rather than capturing this, so a call after the page
    // has gone finds no shop and does nothing.
    hooks.shopScrollToZanuis = [] {
        if (_shop) _shop->scroll_to_zanuis();
    };
    hooks.shopScrollToLifes = [] {
        if (_shop) _shop->scroll_to_lifes();
    };
    hooks.shopBack = [] {
        ShopController* shop = _shop.get();
        GameObject* dim = shop ? shop->blackout.get() : nullptr;  // up while the panel is
        // False means no panel was up. During a purchase the answer is still true, though Popdown
        // then leaves the panel open.
        if (!dim || !dim->activeInHierarchy()) return false;
        shop->Popdown();
        return true;
    };
    // The tutorial's shop step: the guide hand points at a deal, which is bought without the panel.
    hooks.tutoOpenShop = [](std::function<void()> closed) {
        if (_shop) _shop->OpenTutorial(std::move(closed));
    };
}

void ShopController::OnDestroy() {
    // Only the instance holding _shop clears the hooks; another one going away must leave them in
    // place.
    if (_shop.get() != this) return;
    auto& hooks = ScreenHooks::Get();
    hooks.shopScrollToZanuis = nullptr;
    hooks.shopScrollToLifes = nullptr;
    hooks.shopBack = nullptr;
    hooks.tutoOpenShop = nullptr;
}

void ShopController::OnEnable() {
    scroll_to_zanuis();
    Show(Confirm_popup, false);
    Show(blackout, false);
    if (message) message->gameObject().SetActive(false);
    if (Bix* b = Profile(); b && !b->tuto) b->popup_block = 0;
    CollidersIn();
}

void ShopController::OpenTutorial(std::function<void()> closed) {
    tutoClosed_ = std::move(closed);
    if (TutorialDeal()) {
        ShowTutoHand(true);
        return;
    }
    // Spent in the wardrobe: no shield to buy. The shop is shown a moment, and the step goes on
    // without one, rather than holding the player at a page with nothing to do.
    Log("Tutorial: sin zanuis para un escudo, sigue sin comprar");
    CollidersAway();
    // PopN2 also ends the step after a real purchase, so tutoClosed_ runs on both paths.
    Invoke("PopN2", 2.0f);
}

Shop_deal* ShopController::TutorialDeal() const {
    std::vector<int> prices;
    for (const auto& d : deals) prices.push_back(d ? d->price : 0);
    const Bix* b = Profile();
    const int at = ShopRules::TutorialDeal(prices, b ? b->get_zanuis() : 0);
    return at >= 0 ? deals[static_cast<size_t>(at)].get() : nullptr;
}

void ShopController::ShowTutoHand(bool on) {
    GameObject* hand = tutoHand.get();
    if (!hand) return;
    Shop_deal* deal = on ? TutorialDeal() : nullptr;
    // Both positions are local, so this holds only while the hand and the deals share a parent.
    if (deal) hand->transform().localPosition = deal->transform().localPosition + tutoHandOffset;
    hand->SetActive(deal != nullptr);
}

void ShopController::OnDisable() {
    ShowTutoHand(false);
    // Leaving the page with the panel open or a purchase on its way must not keep the menu locked.
    const bool held = (Confirm_popup && Confirm_popup->activeSelf()) || buying_;
    buying_ = false;
    Show(bix_ldn, false);
    Show(confirm_btn, true);
    if (held)
        if (Bix* b = Profile()) b->popup_block = 0;
}

void ShopController::scroll_to_zanuis() {
    // Cancelling the other section's pending scroll lets the last request win when both come
    // within 0.05 s.
    CancelInvoke("lifescroll_delay");
    Invoke("zanuiscroll_delay", 0.05f);
}
void ShopController::scroll_to_lifes() {
    CancelInvoke("zanuiscroll_delay");
    Invoke("lifescroll_delay", 0.05f);
}
void ShopController::zanuiscroll_delay() {
    ScrollTo(zanuisTarget);
}
void ShopController::lifescroll_delay() {
    ScrollTo(lifesTarget);
}
void ShopController::ScrollTo(float y) {
    if (!spring) return;
    // Resetting first makes y a distance from the reset position rather than from wherever the
    // list stood; 0 or less leaves it there.
    spring->ResetPosition();
    if (y > 0) spring->ScrollBy(Vector2(0, y));
}

void ShopController::Popup() {
    MenuFeedback::Effect(kOpenEffect);
    Show(blackout, true);
    Show(Confirm_popup, true);
    if (message) message->gameObject().SetActive(false);
    if (Bix* b = Profile()) b->popup_block = 1;
    CollidersAway();
}

void ShopController::Popdown() {
    if (buying_) return;  // the panel stays until the service answered
    MenuFeedback::Effect(kCloseEffect);
    Show(blackout, false);
    if (Bix* b = Profile()) b->popup_block = 0;
    CollidersIn();
    // The dim and the lock go at once, the panel itself 0.4 s later.
    Invoke("PopPurchase_down", 0.4f);
}

void ShopController::PopPurchase_down() {
    Show(Confirm_popup, false);
}

void ShopController::CollidersIn() {
    for (auto& c : colliders)
        if (c) c->set_enabled(true);
}
void ShopController::CollidersAway() {
    for (auto& c : colliders)
        if (c) c->set_enabled(false);
}

void ShopController::ConfirmShown() {
    if (Shop_confirmation* p = confirm_me.get()) ConfirmPurchase(p->type, p->amount, p->price);
}

void ShopController::Refused(const std::string& term) {
    if (message) {
        message->set_text(Localization::Get(term));
        message->gameObject().SetActive(true);
    }
}

void ShopController::ConfirmPurchase(int type, int amount, int price) {
    Bix* b = Profile();
    if (!b || buying_ || type != 2) return;
    // A short balance is refused here without a request to the service; a balance equal to the
    // price passes.
    if (b->get_zanuis() < price) {
        if (Screenshake::_screenshake) Screenshake::_screenshake->Set(0.04f, 0.19f);
        MenuFeedback::Effect(kErrorEffect);
        Refused("Tienda/sin_zanuis");
        return;
    }
    MenuFeedback::Event("Zanuis_gasto", {{"Producto", "Escudo"}, {"Cantidad", std::to_string(price)}});
    MenuFeedback::StandardEvent(std::string(AnalyticsService2::kEventSpendVirtualCurrency),
                                {{std::string(AnalyticsService2::kParamItemName), "Escudo"},
                                 {std::string(AnalyticsService2::kParamVirtualCurrencyName), "zanuis"},
                                 {std::string(AnalyticsService2::kParamValue), std::to_string(price)}});
    Show(confirm_btn, false);
    Show(bix_ldn, true);
    if (message) message->gameObject().SetActive(false);
    // Set before the coroutine starts, so a repeated confirm or a Popdown already finds it true.
    buying_ = true;
    // The amount is in hours and the coroutine takes seconds: 2 becomes 7200.
    StartCoroutine(SubmitInfo_escudo(static_cast<float>(amount) * 3600.0f, price));
}

// Posts the purchase and waits. Any reply but "correcto", or a profile gone in the meantime,
// leaves zanuis and shield untouched and gives the confirm button back.
Routine ShopController::SubmitInfo_escudo(float tiempo, int coste) {
    Bix* b = Profile();
    const HttpFields fields =
        DataService::WithDeviceFields({{"idUser", std::to_string(b ? b->get_id() : -1)},
                                       {"tipo", "escudo"},
                                       {"escudo", std::to_string(static_cast<long>(tiempo))},
                                       {"zanuis", std::to_string(coste)},
                                       {"coste", std::to_string(coste) + "z"}});
    const std::string reply = co_await DataService::Post("/Pagos/comprar", fields, *this);
    // Cleared ahead of both outcomes: explosion_effect calls Popdown, which would return early
    // while this is true.
    buying_ = false;
    // Fetched again because the profile may have gone while the coroutine was suspended.
    b = Profile();
    if (reply != "correcto" || !b) {
        // Refused (a price the shop does not sell, a balance that does not cover it) or no answer:
        // nothing changes, the panel stays for another try or to be closed.
        Log("Error en el servidor al comprar escudo: " + reply);
        Show(bix_ldn, false);
        Show(confirm_btn, true);
        MenuFeedback::Effect(kErrorEffect);
        Refused("Tienda/error_compra");
        co_return;
    }
    // The service took it: now the deadline moves and the profile follows.
    if (TimeController* clock = TimeController::_TimeController.get()) clock->McFly("escudos", tiempo);
    b->add_zanuis(-coste);
    // Bought time adds to what is left: 1800 s plus 3600 s gives 5400. A sum below zero becomes 0.
    b->shield = std::max(0.0f, b->shield + tiempo);
    if (Logros::_o) Logros::_o->add_interacciones(11, coste);
    // The tutorial skips the experience by length; PopN2 gives 1 instead.
    if (!b->tuto) b->add_exp(ShopRules::ExpForShield(tiempo));
    explosion_effect(tiempo, 0);
    MenuFeedback::Effect(kDoneEffect);
    if (b->tuto) {
        // The tutorial's one shield is bought: the hand goes, and no second deal is bought on the way
        // to the end of the tutorial.
        ShowTutoHand(false);
        // Has to follow explosion_effect, whose Popdown turns the tap areas back on.
        CollidersAway();
        Invoke("PopN2", 2.0f);
    }
}

void ShopController::PopN2() {
    if (Bix* b = Profile()) b->add_exp(1);
    if (TopUI::_ui) TopUI::_ui->UpdateUI();
    // Moved into a local before the call, so the callback can store a new tutoClosed_ without
    // destroying the function that is running. With none stored, nothing is called.
    if (auto closed = std::move(tutoClosed_)) closed();
}

// Puts the confirm button back and closes the panel after a purchase. Hearts fly only for type 0
// and a length BurstFor lists: 3600 s gives 4, 5400 s none.
void ShopController::explosion_effect(float seconds, int type) {
    Show(confirm_btn, true);
    Show(bix_ldn, false);
    Popdown();
    const int hearts = type == 0 ? ShopRules::BurstFor(seconds) : 0;
    if (hearts > 0 && ObjExplosion::_obj) ObjExplosion::_obj->SetExplosion(hearts, 0);
}

}  // namespace bix
