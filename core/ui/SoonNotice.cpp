/*
 * Shows a prefab notice in the shared pop-up layer. Open makes the instance under the layer, has
 * the layer adopt it, sets the title and only then opens it; CloseThePop closes through the same
 * layer.
 */
#include "core/ui/SoonNotice.h"

#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& SoonNotice::Methods() const {
    static const auto table = MethodTable::Of<SoonNotice>({{"CloseThePop", &SoonNotice::CloseThePop}});
    return table;
}

const MethodTable& SoonButton::Methods() const {
    static const auto table = MethodTable::Of<SoonButton>({{"Open", &SoonButton::Open}});
    return table;
}

bool SoonNotice::Open(const std::string& titleTerm) {
    // Both refusals come before the instance is made, so a refused call leaves nothing behind in
    // the layer.
    if (Bix::_bix && Bix::_bix->popup_block > 0) return false;
    pop* layer = pop::_pop.get();
    if (!layer) return false;
    GameObject* instance = Prefabs::Instantiate(kPrefab, &layer->transform());
    if (!instance) {
        LogError(std::string("no pop-up template ") + kPrefab);
        return false;
    }
    layer->Adopt(*instance);
    // A template without this component or its label still opens, with the title it was built
    // with.
    if (auto* n = instance->GetComponent<SoonNotice>())
        if (n->title) n->title->set_text(Localization::Get(titleTerm));
    MenuFeedback::Effect(10);
    layer->OpenPop(*instance, 1);
    return true;
}

void SoonNotice::CloseThePop() {
    MenuFeedback::Effect(1);
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
