#include "platform/net/HttpModule.h"

#include "platform/net/HttpClient.h"

namespace bix {

void HttpModule::BeginFrame() {
    HttpClient::Instance().Poll();
}
void HttpModule::Shutdown() {
    HttpClient::Instance().CancelAll();
}

BIX_REGISTER_MODULE("http", HttpModule);

}  // namespace bix
