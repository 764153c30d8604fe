#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// Loads the game named by the launch keys into a game scene: the camera colour, the game from
// "Games/" + id and, unless a replay skips them, its how-to-play slides from "Intro/" + id.
class GameLoader : public Component {
public:
    static inline Ref<GameLoader> _gl;

    Ref<GameObject> current_game;
    int tha_game = 0;
    Color colorDeFondo{0.36f, 0.42f, 0.75f, 1};
    bool slidesShown() const { return slides_; }

    void Start() override;
    const MethodTable& Methods() const override;

private:
    void GOGO();
    Routine ActualizarEvento();
    int gameIndex = -1;
    bool slides_ = false;
};

}  // namespace bix
