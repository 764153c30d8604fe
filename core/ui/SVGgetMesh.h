#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// When it starts, the mesh on its own object (added when missing) takes the shape a drawing covers:
// the drawing's rectangle, where it stands, in its tint, so a mesh group can merge it with others.
class SVGgetMesh : public Component {
public:
    Ref<Sprite> svg;
    void Start() override;
};

}  // namespace bix
