#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;

// The pop-up of an opened gift ("Notifs/Regalo"): what the service gave, the item first, then the
// zanuis and the shield, each row shown only when given, and an OK that closes it.
class GiftPop : public Component {
public:
    static constexpr const char* kPrefab = "Notifs/Regalo";

    Ref<Sprite> item_art;
    Ref<GameObject> item_row, zanuis_row, shield_row;
    Ref<Label> zanuis_label, shield_label;

    // `itemArt` empty: no item given now (it was owned already).
    void Fill(const std::string& itemArt, int zanuis, int escudos);
    // "1 h 30 min", "45 min", "30 s": the shield given, as a player reads it.
    static std::string ShieldText(int seconds);

    void CloseThePop();
    const MethodTable& Methods() const override;
};

}  // namespace bix
