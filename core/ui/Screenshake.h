#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// Shakes the main camera on errors and impacts; one persistent instance for the whole run.
class Screenshake : public Component {
public:
    static inline Ref<Screenshake> _screenshake;

    float shake = 0;      // amplitude now, world units
    float time = 0;       // seconds left
    float tot_shake = 0;  // amplitude at the start
    float tot_time = 0;   // length of the shake
    float ini_z = -10;

    void Set(float shak, float t);
    void Set(float t);
    void Set();

    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace bix
