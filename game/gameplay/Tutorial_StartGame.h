#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// The start button of the first slides: a tap starts the 3-2-1 count-in and closes the slides.
class Tutorial_StartGame : public Component {
public:
    Ref<GameObject> Game;  // carried by old resources; the count-in wakes the game
    Ref<GameObject> Tutorial;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace bix
