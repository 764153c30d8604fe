/*
 * Takes the camera on its own object, else the main one, and fixes its size when the aspect is 0.5
 * or less.
 */
#include "core/startup/CamResolution.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix {

void CamResolution::Start() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) cam = Camera::main();
    if (!cam || Screen::aspect() > 0.5f) return;
    cam->autoSize = false;
    cam->orthographicSize = kTallSize;
}

}  // namespace bix
