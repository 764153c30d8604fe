#pragma once
#include "minigames/numbers/NumerosFormasRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;
class NumerosFormas;
class Sprite;

// A token: a coloured shape with a number; a tap hands it to the game.
class Respuesta : public Component {
public:
    Ref<NumerosFormas> _Controller;
    Ref<Sprite> forma;
    Ref<Label> txt_numero;
    OpcionNumero valores;

    void Set();
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
