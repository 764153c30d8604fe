#include "core/ui/PopNoLevel.h"

#include "core/ui/ScreenHooks.h"
#include "platform/render/Label.h"

namespace bix {

void PopNoLevel::SetNivel(int nivel) {
    if (Label* l = txt_nivel.get()) l->set_text(std::to_string(nivel));
}

void PopNoLevel::OnEnable() {
    if (auto& h = ScreenHooks::Get().gamesSetColliders) h(false);
}

void PopNoLevel::OnDisable() {
    if (auto& h = ScreenHooks::Get().gamesSetColliders) h(true);
}

}  // namespace bix
