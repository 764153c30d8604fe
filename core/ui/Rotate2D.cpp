#include "core/ui/Rotate2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace bix {

// Turns an object about z, starting at o_angle or at a random angle between the limits. Each frame
// the angle is brought into 0 to 360, so -5 becomes 355, before the limits are tested.
void Rotate2D::Start() {
    transform().localEulerAngles.z = randomize_start ? Random::Range(o_angle, x_angle) : o_angle;
}

void Rotate2D::Update() {
    if (!rotate) return;
    float z = transform().localEulerAngles.z + angular_speed * Time::deltaTime();
    // Read back as the transform reports an angle: 0 to 360.
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360;
    if (jump_to_start_at_end) {
        if (z >= x_angle) z -= o_angle;
    } else if (z >= x_angle) {
        // Forces the sign rather than flipping it, so an angle still past the limit next frame
        // does not turn back again.
        angular_speed = -std::fabs(angular_speed);
    } else if (z <= o_angle) {
        angular_speed = std::fabs(angular_speed);
    }
    transform().localEulerAngles.z = z;
}

}  // namespace bix
