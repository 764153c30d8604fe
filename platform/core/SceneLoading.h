#pragma once
#include "platform/core/Event.h"

namespace bix {

// Raised with the build index as a scene starts loading, before the last one goes (the renderer
// starts the drawings the scene will want on its workers).
Event<int>& SceneLoadingEvent();

}  // namespace bix
