#include "minigames/treedecor/DecorItem.h"

#include "minigames/treedecor/TreeDecor.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace bix {

void DecorItem::Show() {
    // A slot may come back from the last tree mid-drop: its hide must not land on the new tree.
    CancelInvoke("ByeBye");
    gameObject().SetActive(true);
    if (anim) anim->Rebind();
}

void DecorItem::DeActiv() {
    if (anim) anim->SetTrigger("HIT");
    Invoke("ByeBye", 0.25f);
}

void DecorItem::ByeBye() {
    gameObject().SetActive(false);
}

void DecorItem::Tap() {
    if (TreeDecor::_tree) TreeDecor::_tree->CheckInput(*this);
}

const MethodTable& DecorItem::Methods() const {
    static const MethodTable table = MethodTable::Of<DecorItem>({
        {"DeActiv", &DecorItem::DeActiv},
        {"ByeBye", &DecorItem::ByeBye},
    });
    return table;
}

}  // namespace bix
