#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// The toucan that brings the ball and throws it; it only plays its poses.
class sCannon : public Component {
public:
    std::string throwSound;  // the whoosh of the throw

    void Shoot();
    void ReSet();
    void OnEnable() override;
};

}  // namespace bix
