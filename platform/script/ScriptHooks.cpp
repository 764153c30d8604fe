#include "platform/script/ScriptHooks.h"

namespace bix {
ScriptHooks& ScriptHooks::Get() {
    static ScriptHooks hooks;
    return hooks;
}
}  // namespace bix
