/*
 * Once per frame hands finished HTTP replies to their callbacks, pausing first in headless runs
 * with requests outstanding, and cancels the rest at shutdown.
 */
#include "platform/net/HttpModule.h"

#include "platform/app/Engine.h"
#include "platform/net/HttpClient.h"

namespace bix {

void HttpModule::Start(Engine& e) {
    headless_ = e.options().headless;
}

void HttpModule::BeginFrame() {
    HttpClient& http = HttpClient::Instance();
    if (headless_ && http.inFlight() > 0) http.WaitForReply(kHeadlessReplyWait);
    http.Poll();
}
void HttpModule::Shutdown() {
    HttpClient::Instance().CancelAll();
}

BIX_REGISTER_MODULE("http", HttpModule);

}  // namespace bix
