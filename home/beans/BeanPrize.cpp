/*
 * Takes a prize from request to harvest. Begin runs once and calls Ask, whose coroutine waits for
 * the service and hands a parsed prize to Settle; any other reply shows the error and leaves Ask
 * free to run again. Settle updates the profile and chooses what is shown. The harvest and the
 * coin burst wait for OnDestroy, which relies on settled, explode_type and explode_amount left by
 * the earlier steps.
 */
#include "home/beans/BeanPrize.h"

#include <vector>

#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/LookRig.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

const MethodTable& BeanPrize::Methods() const {
    static const auto table = MethodTable::Of<BeanPrize>({
        {"Ask", &BeanPrize::Ask},
        {"QuickEquip", &BeanPrize::QuickEquip},
        {"ExitPop", &BeanPrize::ExitPop},
    });
    return table;
}

bool BeanPrize::Open() {
    if (!OpenHostedBeanScreen(kPrefab, 0)) return false;
    // Begun at once: the pop-up opens from the smash screen's last moment, and its draw must not wait
    // on a later frame's start.
    if (pop* layer = pop::_pop.get()) {
        std::vector<BeanPrize*> found;
        layer->gameObject().GetComponentsInChildren<BeanPrize>(found);
        // Start may still call Begin on the same component later; begun_ turns that second call
        // into nothing.
        for (BeanPrize* p : found) p->Begin();
    }
    return true;
}

void BeanPrize::Start() {
    Begin();
}

void BeanPrize::Begin() {
    if (begun_) return;
    begun_ = true;
    // Clears every result panel first, so the prefab may be saved with any of them visible.
    for (auto* o : {&zanuis_obj, &market_obj, &paid_obj, &error_obj, &nobean_obj, &equip_btn})
        Show(*o, false);
    explode_type = -1;
    if (!Bix::_bix || !BeanRules::TierOf(Bix::_bix->get_habichuela())) {
        // No bean: nothing is drawn, granted or counted.
        Show(wait_obj, false);
        Show(nobean_obj, true);
        return;
    }
    Ask();
}

void BeanPrize::Ask() {
    // Once a prize is settled another request could pay it again, so Ask stops here.
    if (settled) return;
    Show(error_obj, false);
    Show(wait_obj, true);
    // Hidden while the request runs; Request shows it again whatever the reply.
    Show(ok_btn, false);
    StartCoroutine(Request());
}

Routine BeanPrize::Request() {
    const int id = Bix::_bix ? Bix::_bix->get_id() : -1;
    const HttpFields fields{{"user", std::to_string(id)}};
    // Read before the wait, so that the event and the burst refer to the bean the request was made
    // for, even if the profile changes meanwhile.
    const int tier = Bix::_bix ? Bix::_bix->get_habichuela() : -1;
    const std::string reply = co_await DataService::Post("/Presents/premio", fields, *this);
    Show(wait_obj, false);
    Show(ok_btn, true);
    BeanRules::Prize p;
    const BeanRules::PrizeState state = BeanRules::ParsePrize(reply, p);
    if (state == BeanRules::PrizeState::Prize) {
        Settle(p, tier);
        co_return;
    }
    // Not granted: the bean stays in its pot, ripe, for another try.
    Log("premio: " + reply);
    if (Label* l = error_txt.get())
        l->set_text(Localization::Get(state == BeanRules::PrizeState::Growing ? "Beans/prize_growing"
                                                                              : "Beans/prize_error"));
    Show(error_obj, true);
}

void BeanPrize::Settle(const BeanRules::Prize& p, int tier) {
    // Set before anything is applied: it closes Ask, opens QuickEquip and tells OnDestroy to
    // harvest.
    settled = true;
    prize = p;
    Bix* b = Bix::_bix.get();
    if (p.fresh && b) {
        // Granted by this request: the service holds it already, the profile follows.
        b->add_exp(1);
        if (Logros* l = Logros::_o.get()) l->add_interacciones(0, 1);
        if (const BeanRules::Tier* t = BeanRules::TierOf(tier))
            MenuFeedback::Event(t->event,
                                {{"PREMIO", p.kind == BeanRules::Prize::Kind::Zanuis ? "zanuis" : "avatar"},
                                 {"VALOR", t->valor}});
        // Not tied to the kind: a Paid prize carries zanuis too and is added here as well.
        if (p.zanuis > 0) b->add_zanuis(p.zanuis);
    } else if (b) {
        // A prize kept from before a restart: paid then; the balance is read back from the service.
        b->ComprobarMonedero();
    }
    // Outside the fresh test, so an item kept from before a restart is marked as owned too.
    if (b && p.kind == BeanRules::Prize::Kind::Item) b->OwnGrantedItem(p.tipo, p.idx);
    if (p.kind == BeanRules::Prize::Kind::Zanuis) {
        if (Label* l = zanuis_label.get()) l->set_text(std::to_string(p.zanuis));
        // The size of the burst follows the bean's tier, while the label shows the sum won.
        explode_amount = BeanRules::ZanuisBurst(tier);
        explode_type = 1;
        Show(zanuis_obj, true);
    } else {
        if (Label* l = market_feedback.get())
            l->set_text(Localization::Get(BeanRules::KindTerm(p.tipo, p.idx)));
        if (LookRig* rig = market_avatar.get()) {
            AvatarLook look = rig->Look();
            look.Set(p.tipo, p.idx);
            // A costume would hide the hair or head just won, so the preview takes it off.
            if (p.tipo == AvatarLook::kHair || p.tipo == AvatarLook::kHead) look.av_costume = -1;
            rig->SetLook(look);
            rig->Swag();
            rig->GoAnim("WELCOME");
        }
        Show(market_obj, true);
        if (p.kind == BeanRules::Prize::Kind::Paid) {
            if (Label* l = paid_label.get())
                l->set_text(Localization::Get("Beans/prize_owned") + " +" + std::to_string(p.zanuis));
            // An item the player already had is still drawn, with the zanuis paid in its place;
            // the wear-it-now button stays hidden.
            Show(paid_obj, true);
            explode_amount = p.Burst();
            explode_type = 1;
        } else {
            Show(equip_btn, true);
        }
    }
    // With no wear-it-now button the OK button takes the middle.
    if (GameObject* ok = ok_btn.get()) {
        // Reads the button's real state, so this must come after the branches above have shown it
        // or left it hidden.
        const bool equip = equip_btn && equip_btn->activeSelf();
        ok->transform().localPosition.x = equip ? 220.0f : 0.0f;
    }
    Show(rays, true);
    if (TweenScale* t = pop_in.get()) t->Restart();
    if (AudioController* a = AudioController::_AudioControl.get())
        a->ShootThis(std::string("audio/beans/prize.ogg"), 1);
}

void BeanPrize::QuickEquip() {
    Bix* b = Bix::_bix.get();
    // Zanuis and Paid prizes leave nothing new to wear, and before Settle the prize is still
    // empty.
    if (!b || !settled || prize.kind != BeanRules::Prize::Kind::Item) return;
    if (!AvatarCategory::Slot(*b, prize.tipo)) return;
    // As the wardrobe wears it: hair, clothing or a face take a costume off; a costume goes over them.
    AvatarCategory::Wear(*b, prize.tipo, prize.idx);
    b->ActualizarAvatar();
    // The other avatars in the world are redrawn after the profile has changed. The pop-up's own
    // rig is passed over, since Settle already dressed it.
    for (LookRig* rig : World::Get().FindObjectsOfType<LookRig>()) {
        if (rig == market_avatar.get()) continue;
        rig->pasteVorEData();
        rig->Swag();
    }
    // Hidden at once, so a second tap cannot wear the item again in the 0.19 seconds before the
    // exit.
    Show(equip_btn, false);
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(1);
    Invoke("ExitPop", 0.19f);
}

void BeanPrize::ExitPop() {
    // The OK button and the exit booked by QuickEquip can both arrive; only the first closes a
    // pop-up.
    if (closing_) return;
    closing_ = true;
    if (pop::_pop) pop::_pop->ClosePop();
}

void BeanPrize::OnDestroy() {
    // Tied to destruction, not to ExitPop, so a settled prize is harvested however the pop-up
    // goes. Unsettled, the bean is left alone.
    if (settled && Bix::_bix) {
        Bix::_bix->DeleteHabichuela();  // the harvest: the service drops the bean and its kept prize
        // Called after the bean is deleted, so listeners that read the profile find the pot empty.
        if (auto& harvested = ScreenHooks::Get().homeBeanHarvested) harvested();
    }
    // A type of -1, set in Begin and kept when no prize paid coins, means no burst.
    if (explode_type >= 0)
        if (ObjExplosion* o = ObjExplosion::_obj.get()) o->SetExplosion(explode_amount, explode_type);
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(9);
}

}  // namespace bix
