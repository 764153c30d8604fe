#pragma once
#include "platform/core/Component.h"

namespace bix {

// When it starts, every mesh on it and below it is merged, each where it stands, into one mesh on its
// own object (added when missing); the merged ones stop drawing, so the group draws once.
class MeshGroup : public Component {
public:
    void Start() override;
};

}  // namespace bix
