#pragma once
#include "platform/core/Component.h"

namespace bix {

// Marks the top of the UI: everything below it is measured in pixels of a 1920-high screen, drawn
// over the world and picked before it.
class UIRoot : public Component {};

}  // namespace bix
