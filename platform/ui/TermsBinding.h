#pragma once
#include "platform/app/EngineModule.h"
#include "platform/core/Event.h"

namespace bix {

// Points the UI's Terms at the game's localisation table and passes its language changes on.
class TermsBinding : public EngineModule {
public:
    void Start(Engine&) override;
    void Shutdown() override;

private:
    Subscription sub_;
};

}  // namespace bix
