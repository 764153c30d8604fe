#pragma once
#include <string>
#include <vector>

#include "core/ui/LookRig.h"
#include "platform/core/Math.h"

namespace bix {

class BixAvatar;
class GameObject;
class Transform;

// Puts a mascot rig together on an object: one child per part, laid out from
// resources/data/avatar_rig.json (written by tools/make-avatar-art), the renderers wired into the
// BixAvatar, the state machine from resources/anim/avatar/bix.json.
class BixAvatarRig {
public:
    static BixAvatar& Build(GameObject& root, const LookRigOptions& options = {});
    static BixAvatar& Create(Transform& parent, const LookRigOptions& options = {});

    struct Part {
        std::string name;    // "Body/Eyes": the path below the rig's pose
        std::string parent;  // "" for the rig's own object
        std::string path;    // drawing, or "" for a slot the look fills
        Vector2 at;          // local position, rig pixels
        Vector2 size;
        Vector2 pivot;  // 0..1 within the size
        int order = 0;  // above the rig's base order
    };
    static const std::vector<Part>& Layout();
    static constexpr float kHeight = 700;  // rig pixels from the feet to the ear tips
};

}  // namespace bix
