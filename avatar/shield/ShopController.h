#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class ScrollView;
class Shop_confirmation;
class Shop_deal;
class TapArea;

// Page 0 of the menu: shield hours bought with zanuis. A deal opens the confirmation panel; confirming
// sends the purchase to the data service, and only once the service took it are the zanuis, the
// shield, achievement 11 and the experience applied. Not enough zanuis, a refusal or no answer change
// nothing and say so. The modal lock is released on every way out, also when the page goes.
class ShopController : public Component {
public:
    static inline Ref<ShopController> _shop;
    static constexpr int kOpenEffect = 4, kCloseEffect = 1, kDoneEffect = 2, kErrorEffect = 5;

    Ref<GameObject> blackout, Confirm_popup, confirm_btn, bix_ldn;
    Ref<Label> message;  // why a purchase did not go through
    std::vector<Ref<TapArea>> colliders;
    Ref<ScrollView> spring;
    Ref<Shop_confirmation> confirm_me;
    std::vector<Ref<Shop_deal>> deals;        // the deal cards in page order, in the scrolled list
    Ref<GameObject> tutoHand;                 // the tutorial's guide hand, in the list beside the deals
    Vector3 tutoHandOffset;                   // where it stands from the deal it points at
    float zanuisTarget = 0, lifesTarget = 0;  // where the list stands for each section

    void scroll_to_zanuis();
    void scroll_to_lifes();
    void Popup();
    void Popdown();
    void PopPurchase_down();
    void CollidersIn();
    void CollidersAway();
    void ConfirmPurchase(int type, int amount, int price);
    void ConfirmShown();  // the panel's confirm button: buys what the panel shows
    void explosion_effect(float seconds, int type);
    bool buying() const { return buying_; }
    // The tutorial's shop step: the hand points at the deal to buy (it scrolls with the list), and
    // `closed` runs once that shield is bought.
    void OpenTutorial(std::function<void()> closed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void zanuiscroll_delay();
    void lifescroll_delay();
    void PopN2();
    void ScrollTo(float y);
    void Refused(const std::string& term);
    void ShowTutoHand(bool on);
    Shop_deal* TutorialDeal() const;  // the deal the tutorial buys, or none the balance covers
    Routine SubmitInfo_escudo(float tiempo, int coste);
    bool buying_ = false;
    std::function<void()> tutoClosed_;
};

}  // namespace bix
