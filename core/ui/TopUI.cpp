/*
 * Keeps a bar showing the profile's zanuis, level, experience and lives. UpdateUI writes the first
 * three and then runs Second, which redraws the lives block and books itself again every half
 * second. Awake claims the shared instance and fills the top bar's entries in ScreenHooks, through
 * which other code slides the bar out or brings it back. The button handlers leave through other
 * entries of the same table, so the bar needs no screen's type.
 */
#include "core/ui/TopUI.h"

#include <cmath>

#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/ui/NumberLabel_anim.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopBarText.h"
#include "core/ui/pop.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
// These helpers skip an empty reference, so a bar may leave parts unset.
void SetText(const Ref<Label>& l, std::string text) {
    if (Label* p = l.get()) p->set_text(std::move(text));
}
void SetActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* p = g.get()) p->SetActive(on);
}
void SetLabelEnabled(const Ref<Label>& l, bool on) {
    if (Label* p = l.get()) p->set_enabled(on);
}
}  // namespace

const MethodTable& TopUI::Methods() const {
    static const auto table = MethodTable::Of<TopUI>({{"UpdateUI", &TopUI::UpdateUI},
                                                      {"Second", &TopUI::Second},
                                                      {"goShop", &TopUI::goShop},
                                                      {"goShopShields", &TopUI::goShopShields},
                                                      {"goLogros", &TopUI::goLogros}});
    return table;
}

void TopUI::Awake() {
    // Runs before the claim, so a copy that loses it is moved as well.
    transform().localPosition = Vector3(0, 5, 0);
    if (!ClaimSingleton(_ui)) return;
    // The profile below reaches the bar through these.
    ScreenHooks& hooks = ScreenHooks::Get();
    // Each call looks _ui up again instead of capturing this, so the entry holds no pointer to a
    // bar that may have gone.
    hooks.topBarSlideOut = [] {
        if (TopUI* bar = _ui.get())
            if (TweenPosition* slide = bar->this_tween.get()) slide->PlayReverse();
    };
    hooks.topBarShowAll = [] {
        if (TopUI* bar = _ui.get()) bar->ShowAll();
    };
}

void TopUI::ShowAll() {
    for (Transform* c : transform().children()) {
        GameObject& child = c->gameObject();
        if (!child.activeSelf()) child.SetActive(true);
    }
    // The loop above reaches direct children only; the Carrots group can hold a child of the same
    // name that is off too.
    if (Transform* coins = transform().Find("Carrots"); coins && coins->gameObject().activeSelf())
        for (Transform* c : coins->children())
            if (c->gameObject().name == "Carrots" && !c->gameObject().activeSelf())
                c->gameObject().SetActive(true);
    // An empty entry counts as no page keeping the bar out. A bar already at its end position is
    // not played again.
    const auto& keepOut = ScreenHooks::Get().menuKeepsTopBarOut;
    if (TweenPosition* slide = this_tween.get())
        if (slide->value() != slide->to && !(keepOut && keepOut())) slide->PlayForward();
}

// A bar shows the profile as soon as it appears; screens refresh it after each change.
void TopUI::Start() {
    // A copy that lost the claim does not fill itself here, nor start the half-second timer.
    if (_ui.get() == this) UpdateUI();
}

void TopUI::FillTo(TweenScale& t, float width) {
    const Vector3 now = t.value();
    if (std::isnan(width)) {
        t.from = t.to = Vector3::zero();
    } else {
        // Starting from the width shown now lets a refresh in mid-tween carry on without a jump.
        t.from = now;
        t.to = Vector3(width, now.y, 1);
    }
    t.ResetToBeginning();
    t.PlayForward();
}

void TopUI::FillFull(TweenScale& t, float full) {
    // Second comes here every half second; without this check a bar already full would restart its
    // tween each time.
    if (t.value().x == full) return;
    FillTo(t, full);
}

void TopUI::UpdateUI() {
    Bix* bix = Bix::_bix.get();
    if (bix) {
        if (NumberLabel_anim* c = carrots.get()) {
            c->target = bix->zanuis;
            c->GoAnimate();
        }
        if (TweenScale* f = fillBar.get())
            FillTo(*f, TopBarText::ExpFill(fill_maxW, bix->used_exp, bix->lvl_up_exp));
        SetText(NoLevel, std::to_string(bix->level));
        SetText(NoEXP, std::to_string(bix->used_exp) + "/" + std::to_string(bix->lvl_up_exp));
        if (cheat_exp) {
            bix->add_exp(exp_add);
            cheat_exp = false;
        }
    }
    // Drops the call already booked before Second books the next; otherwise each refresh would add
    // one more timer chain.
    CancelInvoke();
    Second();
}

void TopUI::Second() {
    Bix* bix = Bix::_bix.get();
    // Until the profile reports "init" the block shows ERROR and tries again in half a second, so
    // it recovers without another UpdateUI.
    if (!bix || bix->status != "init") {
        SetText(NoTime, "ERROR");
        Invoke("Second", 0.5f);
        return;
    }
    // The tutorial brings the lives block in itself.
    if (!bix->tuto) SetActive(lives_group, true);
    // A running shield comes before the life count: the number is hidden, the fill is full and the
    // time shown is the shield's, even when lives are missing.
    if (bix->shield > 0) {
        SetActive(shield, true);
        SetLabelEnabled(NoGame, false);
        if (TweenScale* f = fillHPbar.get()) FillFull(*f, fill_maxHPbar);
        SetText(NoTime, TopBarText::Shield(bix->shield, Localization::CurrentLanguage()));
    } else if (bix->vidas < bix->max) {
        SetActive(shield, false);
        SetActive(heart, true);
        SetLabelEnabled(NoGame, true);
        SetText(NoGame, std::to_string(bix->vidas));
        // With 725 seconds left of 1800 and a fill_maxHPbar of 200, the fill goes to 120 and the
        // text reads "12m5s".
        const LivesCountdown v = TopBarText::NextLife(bix->get_next_life(), bix->recharge_time);
        if (TweenScale* f = fillHPbar.get()) FillTo(*f, fill_maxHPbar * v.fill);
        SetText(NoTime, v.text);
        if (v.flash)
            if (Animator* a = heart_anim.get()) a->SetTrigger("PRESS_LIGHT");
    } else {
        if (TweenScale* f = fillHPbar.get()) FillFull(*f, fill_maxHPbar);
        SetActive(shield, false);
        SetActive(heart, true);
        SetLabelEnabled(NoGame, true);
        // Lives above max also come here, and the number shows the real count beside MAX.
        SetText(NoGame, std::to_string(bix->vidas));
        SetText(NoTime, "MAX");
    }
    Invoke("Second", 0.5f);
}

void TopUI::goShop() {
    auto& hooks = ScreenHooks::Get();
    // With a menu pager present the shop is a page of it, so an open pop-up is closed before going
    // there. Otherwise the in-game shortcut is used, except in the tutorial menu scene; with
    // neither entry filled, nothing happens.
    if (hooks.menuGoShopZanuis) {
        if (pop::_pop) pop::_pop->ClosePop();
        hooks.menuGoShopZanuis();
    } else if (hooks.barGoShop && SceneManager::activeIndex() != kTutorialMenuScene) {
        hooks.barGoShop();
    }
}

void TopUI::goShopShields() {
    auto& hooks = ScreenHooks::Get();
    // Only the pager's route aims at the shields; the in-game shortcut is the same one goShop
    // uses.
    if (hooks.menuGoShopShields) {
        if (pop::_pop) pop::_pop->ClosePop();
        hooks.menuGoShopShields();
    } else if (hooks.barGoShop && SceneManager::activeIndex() != kTutorialMenuScene) {
        hooks.barGoShop();
    }
}

void TopUI::goLogros() {
    // The home page's entry wins when filled, and unlike the shop routes no pop-up is closed
    // first.
    auto& hooks = ScreenHooks::Get();
    if (hooks.homeLogrosPop)
        hooks.homeLogrosPop();
    else if (hooks.barGoLogros && SceneManager::activeIndex() != kTutorialMenuScene)
        hooks.barGoLogros();
}

}  // namespace bix
