#pragma once
#include "platform/app/EngineModule.h"

namespace bix {

// The device services' part of the frame loop: app pause, resume and quit.
class DeviceModule : public EngineModule {
public:
    int order() const override { return -90; }
    void OnApplicationPause(bool paused) override;
    void Shutdown() override;
};

}  // namespace bix
