#pragma once
#include "platform/core/Component.h"

namespace bix {

// Marks the object that holds the game's links; it does nothing itself.
class BixLinks : public Component {};

}  // namespace bix
