#include "core/ui/ActivDeactiv.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace bix {

void ActivDeactiv::CLICK() {
    Log("CLICKY CLICK");
    if (Gameobject) Gameobject->SetActive(!Gameobject->activeSelf());
}

const MethodTable& ActivDeactiv::Methods() const {
    static const MethodTable table = MethodTable::Of<ActivDeactiv>({{"CLICK", &ActivDeactiv::CLICK}});
    return table;
}

}  // namespace bix
