/*
 * Builds the notice from its prefab inside the pop-up layer, fills in its texts and hands it to
 * that layer to open. Open is static, while Start and CloseThePop run on the instance it creates
 * and add the sounds; closing is left to the layer.
 */
#include "core/ui/LockEXPnotif.h"

#include "core/ui/AudioController.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"

namespace bix {

const MethodTable& LockEXPnotif::Methods() const {
    static const auto table = MethodTable::Of<LockEXPnotif>({{"CloseThePop", &LockEXPnotif::CloseThePop}});
    return table;
}

bool LockEXPnotif::Open(const std::string& titleText, int level) {
    pop* layer = pop::_pop.get();
    if (!layer) return false;
    GameObject* notice = Prefabs::Instantiate(kPrefab, &layer->transform());
    if (!notice) {
        LogError(std::string("no pop-up template ") + kPrefab);
        return false;
    }
    layer->Adopt(*notice);
    // A template without this component still opens, with the texts it came with, and counts as
    // success.
    if (auto* n = notice->GetComponent<LockEXPnotif>()) {
        if (n->title) n->title->set_text(titleText);
        if (n->nivel_no) n->nivel_no->set_text(std::to_string(level));
    }
    // Opened only after the texts are set, so the notice never appears with the template's
    // placeholders.
    layer->OpenPop(*notice, 1);
    return true;
}

void LockEXPnotif::Start() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(10);
}

void LockEXPnotif::CloseThePop() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(1);
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
