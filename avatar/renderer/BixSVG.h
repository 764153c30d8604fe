#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// Three tints for a drawing of the mascot made of separate layers: a main colour, a second colour
// and the outline.
class BixSVG : public Component {
public:
    std::vector<Ref<Sprite>> color1, color2, outline;
    Color primary_color = Color::white(), secondary_color = Color::white(), outline_color = Color::white();

    void Start() override;
    void SetColor1(Color c);
    void SetColor2(Color c);
    void SetOutlineColor(Color c);
};

}  // namespace bix
