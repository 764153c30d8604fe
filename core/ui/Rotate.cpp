/*
 * Accumulates its own angle from the starting rotation and overwrites the transform's with it each
 * frame.
 */
#include "core/ui/Rotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bix {

void Rotate::Start() {
    angle = transform().localEulerAngles;
}

void Rotate::Update() {
    angle.y += 100 * Time::deltaTime();
    transform().localEulerAngles = angle;
}

}  // namespace bix
