/*
 * Keeps one lookup function for the whole program and resolves terms through it, returning the
 * term itself when no lookup is installed or it finds nothing.
 */
#include "platform/ui/Terms.h"

namespace bix {
namespace {
Terms::Lookup& Slot() {
    static Terms::Lookup l;
    return l;
}
}  // namespace

void Terms::Install(Lookup lookup) {
    Slot() = std::move(lookup);
}
bool Terms::installed() {
    return static_cast<bool>(Slot());
}

std::string Terms::Get(std::string_view term) {
    if (auto& l = Slot())
        if (auto t = l(term)) return *t;
    return std::string(term);
}

}  // namespace bix
