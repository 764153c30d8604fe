#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class TweenPosition;

// The card's statistics page: brings the bottom buttons and the dock back and shows its content.
class Tab_Estadisticas : public Component {
public:
    Ref<TweenPosition> ButtonsTween;
    Ref<GameObject> stats_content;

    void OnEnable() override;
};

}  // namespace bix
