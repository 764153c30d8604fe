#pragma once
#include "platform/core/Component.h"

namespace bix {

// Marks a text that a wrapper lays out; it does nothing itself.
class TextMeshWrap : public Component {};

}  // namespace bix
