#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class LocalizedLabel;
class TextMeshWrapper;

// Switches a slide text to another term when an animation asks, then lays it out again.
class TutorialTextChange : public Component {
public:
    Ref<TextMeshWrapper> text;
    std::vector<std::string> tags;
    Ref<LocalizedLabel> loc;

    void GoTo(int i);
    void Wrap();
    const MethodTable& Methods() const override;
};

}  // namespace bix
