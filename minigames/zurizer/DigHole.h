#pragma once
#include <string>

#include "minigames/zurizer/ZurizerRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// A hole of the mirror field: dug by a tap, it shows an egg (the mirror egg, a hit) or nothing (a miss).
class DigHole : public Component {
public:
    bool error = true;         // digging here is a miss
    bool revealed = false;     // dug and shown
    bool interactable = true;  // a tap is taken
    Ref<Sprite> egg, egg2;     // the egg, and its badge on the flag
    Ref<DigHole> symmetrical;  // the mirror hole of the current pair
    ZurizerCell cell;

    void Restart();
    void Reclickable();
    void SetFlag();
    void SetCorrect() { error = false; }
    void SetEgg(const std::string& drawing, const std::string& second);
    void REVEAL();

    void Awake() override { Restart(); }
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;
    const MethodTable& Methods() const override;

private:
    void Trigger(const char* name, const char* reset = nullptr);
};

}  // namespace bix
