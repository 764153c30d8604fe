#pragma once
#include <functional>
#include <string>

#include "core/profile/AvatarLook.h"
#include "platform/core/Component.h"

namespace bix {

class Transform;

// How a screen wants its mascot: size, drawing order and who decides the look.
struct LookRigOptions {
    float height = 700;           // the rig's height in its parent's units (feet to ear tips)
    int base_order = 0;           // sorting order the rig's layers stand on
    int sortingLayer = 0;         // see SortingLayers
    bool ownLook = true;          // copies the player's look on its first enable
    bool redrawOnEnable = false;  // rows: slots set while hidden are drawn when shown
    bool idle = true;             // runs the idle animation loop
    bool petting = false;         // strokes by touch play the petting animation
    bool drivesIsland = false;    // only the home page's rig moves the island backdrop
};

// The mascot as screens outside the mascot renderer see it. A rig lives on its own object: set its
// look (nothing is drawn until Swag or the next enable of a row rig), then redraw.
class LookRig : public Component {
public:
    virtual void SetLook(const AvatarLook& look) = 0;  // stores the nine slots; nothing is redrawn
    virtual AvatarLook Look() const = 0;
    virtual void pasteVorEData() = 0;  // the player's own look from the profile
    virtual void Swag() = 0;           // redraws from the slots
    virtual void GoAnim(const std::string& trigger) = 0;

    // A new rig under parent, put together by the mascot renderer; null when none is linked in.
    static LookRig* Create(Transform& parent, const LookRigOptions& options = {});
    using Factory = std::function<LookRig*(Transform&, const LookRigOptions&)>;
    static void SetFactory(Factory f);
};

}  // namespace bix
