/*
 * Watches the touches each frame and runs the petting animation. A moving touch inside the Strokes
 * box sets the CARICIAS flag; once no touch is left, the flag is cleared and the rig's idle Step
 * is scheduled again.
 */
#include "avatar/renderer/AvatarCaricias.h"

#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatarRig.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Space.h"
#include "platform/render/UIRoot.h"

namespace bix {

// The box scales with the rig: at a height of 0.9, k is 2, so it reaches 0.4 left of pos.x and
// from 0.1 below pos.y to 0.8 above.
bool AvatarCaricias::Strokes(Vector3 pos, float rigHeight, Vector3 t) {
    const float k = rigHeight / kReferenceHeight;
    return pos.x - 0.2f * k <= t.x && t.x <= pos.x && pos.y - 0.05f * k <= t.y && t.y <= pos.y + 0.4f * k;
}

void AvatarCaricias::Update() {
    BixAvatar* rig = GetComponent<BixAvatar>();
    Animator* anim = rig ? rig->anim.get() : nullptr;
    if (!rig || !anim) return;
    const Space space = gameObject().GetComponentInParent<UIRoot>() ? Space::UI : Space::World;
    const Vector3 pos = transform().position();
    const float height = BixAvatarRig::kHeight * transform().lossyScale().y;
    const auto& touches = Input::touches();
    for (i = 0; i < static_cast<int>(touches.size()); ++i) {
        const Touch& t = touches[static_cast<size_t>(i)];
        if (t.phase != TouchPhase::Moved) continue;
        v = ScreenToSpace(space, t.position);
        if (Strokes(pos, height, v)) {
            anim->SetBool("CARICIAS", true);
            rig->ResetAnim();
        }
    }
    if (Input::touchCount() == 0 && anim->GetBool("CARICIAS")) {
        rig->ResetAnim();
        // A Step still pending could otherwise fire before the five seconds are up.
        rig->CancelInvoke("Step");
        rig->Invoke("Step", kResumeIdle);
        anim->SetBool("CARICIAS", false);
    }
}

}  // namespace bix
