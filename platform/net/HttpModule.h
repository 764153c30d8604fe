#pragma once
#include <chrono>

#include "platform/app/EngineModule.h"

namespace bix {

// Joins the HTTP client to the frame loop: replies arrive at the start of a frame, before Update.
class HttpModule : public EngineModule {
public:
    int order() const override { return -100; }
    void Start(Engine& e) override;
    void BeginFrame() override;
    void Shutdown() override;  // a finished engine gets no late replies

    // A headless frame on the virtual clock can take far less real time than a reply over loopback.
    // While a request is in flight it waits this long at most for a reply, so replies keep arriving
    // within about as many frames as when every frame was drawn.
    static constexpr std::chrono::milliseconds kHeadlessReplyWait{30};

private:
    bool headless_ = false;
};

}  // namespace bix
