#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameControllerClass;

// A debug label: every second it shows the level of its game.
class CheckLvl : public Component {
public:
    Ref<GameControllerClass> thy_game;
    void Start() override;
    void Show();
    const MethodTable& Methods() const override;
};

}  // namespace bix
