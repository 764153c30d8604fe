#pragma once
#include "platform/core/Component.h"

namespace bix {

// Shares exactly what the player sees: the finished frame is saved as "shared img.png" in the cache
// folder and handed to the native share sheet, with no subject and no text.
class NewShare : public Component {
public:
    void Compartir();
    Routine TakeSSAndShare();

    const MethodTable& Methods() const override;
};

}  // namespace bix
