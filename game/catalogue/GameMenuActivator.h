#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// Brings the games list back whenever its object is shown again.
class GameMenuActivator : public Component {
public:
    Ref<GameObject> game_list;
    Ref<GameObject> game_filter;  // kept with the list; only the list is shown

    void OnEnable() override;
};

}  // namespace bix
