#include "avatar/renderer/BixAvatar_Colors.h"

#include <filesystem>

#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatar_Ctrl.h"
#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/render/Sprite.h"

namespace bix {

void BixAvatar_Colors::Start() {
    Paint();
}

void BixAvatar_Colors::Paint() {
    Bix* b = Bix::_bix.get();
    if (!b) return;
    LookLimits limits = LookLimits::Stock();
    limits.colours = std::min(limits.colours, static_cast<int>(BixAvatar_Ctrl::Body().size()));
    const AvatarLook look = limits.Sound(AvatarLook::OfProfile(b));
    const Color body = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Body(), look.av_body);
    for (auto& r : base_color)
        if (r) r->color = body;
    if (mouth) mouth->color = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Mouth(), look.av_body);
    auto patches = [&](std::vector<Ref<Sprite>>& list, int slot) {
        if (list.empty()) return;
        Color c = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), slot < 0 ? look.av_body : slot);
        if (slot >= 0 && !base_color.empty() && base_color.front() && c == base_color.front()->color) {
            c = c * Color(darken, darken, darken, darken);
            c.a = 1;
        }
        for (auto& r : list)
            if (r) r->color = c;
    };
    patches(patch_left_color, look.av_patch1);
    patches(patch_right_color, look.av_patch2);
    Sprite* h = hair.get();
    if (!h) return;
    if (look.av_hair < 0) {
        h->set_enabled(false);
        return;
    }
    // A hat is drawn as a hat, in its own colours; hair takes the body colour like on the full rig.
    const std::string file = BixAvatar::HairPath(look.av_hair) + ".svg";
    std::error_code ec;
    h->set_path(std::filesystem::is_regular_file(Paths::Resource(file), ec) ? file : "");
    h->color = look.av_hair < AvatarLook::kHairDrawings ? body : Color::white();
    h->set_enabled(true);
}

}  // namespace bix
