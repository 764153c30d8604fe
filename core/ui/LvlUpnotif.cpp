/*
 * Start takes the new level from the "lvlup_pop" preference, pays the reward and clears the
 * preference, so the level must be stored before the notice starts. ClosePop only asks the layer
 * to close; coins and sound come from OnDestroy, however the notice goes away.
 */
#include "core/ui/LvlUpnotif.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/render/Label.h"

namespace bix {

const MethodTable& LvlUpnotif::Methods() const {
    static const auto table = MethodTable::Of<LvlUpnotif>({{"ClosePop", &LvlUpnotif::ClosePop}});
    return table;
}

void LvlUpnotif::Start() {
    if (Label* l = level_no.get()) {
        l->set_text(std::to_string(Prefs::GetInt("lvlup_pop", 0)));
        if (GameObject* g = lvl_generic.get()) g->SetActive(true);
        if (GameObject* g = lvl_max4.get()) g->SetActive(false);
        if (GameObject* g = lvl_max5.get()) g->SetActive(false);
    }
    // Stays 0 until Start has run, so a notice destroyed earlier throws no coins.
    zanuis_reward = kReward;
    if (Bix::_bix) Bix::_bix->add_zanuis(kReward);
    // Cleared at once, so the menu's level-up check cannot open (and pay) the notice again.
    Prefs::SetInt("lvlup_pop", 0);
    // Written out at once, so quitting right after the payment does not bring the notice back.
    Prefs::Save();
}

void LvlUpnotif::ClosePop() {
    if (pop::_pop) pop::_pop->ClosePop();
}

void LvlUpnotif::OnDestroy() {
    if (zanuis_reward > 0 && ObjExplosion::_obj) ObjExplosion::_obj->SetExplosion(20, 1);
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(9);
}

}  // namespace bix
