/*
 * Holds one factory for the whole program, so screens can create rigs without depending on the
 * renderer that builds them.
 */
#include "core/ui/LookRig.h"

#include <utility>

#include "platform/core/Log.h"

namespace bix {
namespace {
LookRig::Factory& TheFactory() {
    // Built on first use, so SetFactory works even while other files' statics are being
    // initialised.
    static LookRig::Factory f;
    return f;
}
}  // namespace

LookRig* LookRig::Create(Transform& parent, const LookRigOptions& options) {
    if (!TheFactory()) {
        LogError("no hay renderizador de avatar");
        return nullptr;
    }
    return TheFactory()(parent, options);
}

void LookRig::SetFactory(Factory f) {
    TheFactory() = std::move(f);
}

}  // namespace bix
