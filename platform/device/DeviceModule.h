#pragma once
#include "platform/app/EngineModule.h"

namespace bix {

// The device services' part of the frame loop: app pause, resume and quit, deep links from the command
// line (--deeplink URL) or a scenario (deeplink URL), and notifications coming due.
class DeviceModule : public EngineModule {
public:
    int order() const override { return -90; }
    void Start(Engine&) override;
    void BeginFrame() override;  // due notifications, finished child processes
    void OnApplicationPause(bool paused) override;
    void Shutdown() override;
};

}  // namespace bix
