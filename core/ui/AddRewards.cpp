#include "core/ui/AddRewards.h"

#include "core/profile/Bix.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"

namespace bix {

const MethodTable& AddRewards::Methods() const {
    static const auto table = MethodTable::Of<AddRewards>({{"Enviar", &AddRewards::Enviar}});
    return table;
}

void AddRewards::Enviar() {
    if (premio == Premios::xp) {
        if (Bix::_bix) Bix::_bix->add_exp(valor);
    } else {
        if (ObjExplosion::_obj) {
            Vector3 from = ObjExplosion::WorldPointOf(transform());
            from.y -= 0.1f;
            ObjExplosion::_obj->SetExplosion(from, 10, 1);
        }
        if (Bix::_bix) Bix::_bix->add_zanuis(valor);
    }
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
