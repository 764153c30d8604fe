/*
 * Creates the profile's remote from the registered factory, or the do-nothing base class without
 * one.
 */
#include "core/profile/ProfileRemote.h"

namespace bix {
namespace {
ProfileRemote::Factory& TheFactory() {
    // Built on first use, so registrations during static initialisation can rely on it.
    static ProfileRemote::Factory f;
    return f;
}
}  // namespace

void ProfileRemote::SetFactory(Factory f) {
    TheFactory() = std::move(f);
}

std::unique_ptr<ProfileRemote> ProfileRemote::Create(Bix& bix) {
    if (auto& f = TheFactory()) return f(bix);
    return std::make_unique<ProfileRemote>();
}

}  // namespace bix
