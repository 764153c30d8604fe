#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// When "RestartGame" is stored above 0, skips straight to the game: the intro and the tutorial go.
class RestartGame : public Component {
public:
    Ref<GameObject> Intro, Tuto, Game;
    void Start() override;
};

}  // namespace bix
