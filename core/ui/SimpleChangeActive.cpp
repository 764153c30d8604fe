#include "core/ui/SimpleChangeActive.h"

#include "platform/core/GameObject.h"

namespace bix {

// A target shown through its parents goes off; one hidden (itself or by a parent) comes on.
void SimpleChangeActive::Flip(GameObject& g) {
    g.SetActive(!g.activeInHierarchy());
}

void SimpleChangeActive::OnEnable() {
    if (!onEnable) return;
    if (apagar)
        ApagarTodo();
    else
        ChangeState();
}

void SimpleChangeActive::OnDisable() {
    if (onDisable) ChangeState();
}

void SimpleChangeActive::ApagarTodo() {
    for (auto& t : L_Targets)
        if (t) t->SetActive(false);
}

void SimpleChangeActive::ChangeState() {
    for (auto& t : L_Targets)
        if (t) Flip(*t);
}

const MethodTable& SimpleChangeActive::Methods() const {
    static const MethodTable table = MethodTable::Of<SimpleChangeActive>({
        {"ApagarTodo", &SimpleChangeActive::ApagarTodo},
        {"ChangeState", &SimpleChangeActive::ChangeState},
    });
    return table;
}

}  // namespace bix
