#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// Switches a list of objects off (or flips them) when it is enabled, and flips them when disabled.
class SimpleChangeActive : public Component {
public:
    std::vector<Ref<GameObject>> L_Targets;
    bool onEnable = false;
    bool onDisable = false;
    bool apagar = true;

    void ApagarTodo();
    void ChangeState();

    void OnEnable() override;
    void OnDisable() override;
    const MethodTable& Methods() const override;

private:
    static void Flip(GameObject& g);
};

}  // namespace bix
