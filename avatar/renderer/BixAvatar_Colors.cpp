/*
 * Reads the look from the player's profile, bounds it, and puts the resulting colours and hair
 * drawing on the sprites it was given. Start does this once, so a later profile change shows only
 * after another call to Paint. Without a profile the sprites keep what they had.
 */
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
    // The colour limit is the smaller of the stock one and the size of the body palette.
    limits.colours = std::min(limits.colours, static_cast<int>(BixAvatar_Ctrl::Body().size()));
    const AvatarLook look = limits.Sound(AvatarLook::OfProfile(b));
    const Color body = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Body(), look.av_body);
    for (auto& r : base_color)
        if (r) r->color = body;
    // The body slot picks the mouth colour too, so both palettes must keep the same order.
    if (mouth) mouth->color = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Mouth(), look.av_body);
    BixAvatar::PaintPatches(patch_left_color, base_color, look.av_body, look.av_patch1, darken);
    BixAvatar::PaintPatches(patch_right_color, base_color, look.av_body, look.av_patch2, darken);
    Sprite* h = hair.get();
    if (!h) return;
    if (look.av_hair < 0) {
        h->set_enabled(false);
        return;
    }
    // A hat is drawn as a hat, in its own colours; hair takes the body colour like on the full rig.
    const std::string file = BixAvatar::HairPath(look.av_hair) + ".svg";
    std::error_code ec;
    // With no such file the path is emptied; the error_code overload reports failure without
    // throwing.
    h->set_path(std::filesystem::is_regular_file(Paths::Resource(file), ec) ? file : "");
    h->color = look.av_hair < AvatarLook::kHairDrawings ? body : Color::white();
    h->set_enabled(true);
}

}  // namespace bix
