#pragma once
#include "platform/core/Component.h"

namespace bix {

enum class Premios { zanuis = 0, xp = 1 };

// A pop-up button that grants a fixed reward, with the coin burst for zanuis, and closes the pop-up.
class AddRewards : public Component {
public:
    Premios premio = Premios::zanuis;
    int valor = 0;

    void Enviar();
    const MethodTable& Methods() const override;
};

}  // namespace bix
