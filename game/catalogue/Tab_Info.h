#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class TweenPosition;

// The card's ranking page: brings the bottom buttons and the dock back.
class Tab_Info : public Component {
public:
    Ref<TweenPosition> ButtonsTween;

    void OnEnable() override;
};

}  // namespace bix
