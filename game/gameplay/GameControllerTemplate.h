#pragma once
#include "game/gameplay/GameControllerClass.h"

namespace bix {

// The smallest game on the base: one row in which every hit raises the level.
class GameControllerTemplate : public GameControllerClass {
public:
    static inline Ref<GameControllerTemplate> _GameController;
    void Start() override;
};

}  // namespace bix
