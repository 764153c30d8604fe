#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The notice that a feature opens at a later level.
class LockEXPnotif : public Component {
public:
    static constexpr const char* kPrefab = "Notifs/LockEXP_pop";
    Ref<Label> title, nivel_no, desc;

    // Opens the notice hosted in the pop-up layer with this title and level; false without a layer.
    static bool Open(const std::string& titleText, int level);

    void CloseThePop();
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
