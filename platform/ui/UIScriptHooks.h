#pragma once
#include "platform/app/EngineModule.h"

namespace bix {

// Lets headless scenarios use the real UI: `tap` presses and releases the mouse on the object's tap
// area (and fails when something else covers it), `tap-text` finds a tappable object by its label,
// `expect text` reads labels and input fields, `swipe` drags the pointer across the screen, `scroll` moves a
// scroll view's content up or down.
class UIScriptHooks : public EngineModule {
public:
    void Start(Engine& e) override;
    void Shutdown() override;
};

}  // namespace bix
