#pragma once
#include "platform/core/Component.h"

namespace bix {

// Multiplies the alpha of every drawable below it, so a whole panel fades as one.
class AlphaGroup : public Component {
public:
    float alpha = 1;
};

}  // namespace bix
