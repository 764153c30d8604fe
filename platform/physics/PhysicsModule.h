#pragma once
#include "platform/app/EngineModule.h"

namespace bix {

// Steps the 2D world once per frame on scaled time, so a paused game (time scale 0) stands still.
class PhysicsModule : public EngineModule {
public:
    int order() const override { return 20; }
    void Start(Engine&) override;
    void FixedStep() override;
    void Shutdown() override;
};

}  // namespace bix
