#pragma once
#include "platform/app/EngineModule.h"

namespace bix {

// Joins the HTTP client to the frame loop: replies arrive at the start of a frame, before Update.
class HttpModule : public EngineModule {
public:
    int order() const override { return -100; }
    void BeginFrame() override;
    void Shutdown() override;  // a finished engine gets no late replies
};

}  // namespace bix
