#include "platform/device/DeviceModule.h"

#include "platform/device/TrustedClock.h"

namespace bix {

void DeviceModule::OnApplicationPause(bool paused) {
    if (paused) TrustedClock::Save();
}

void DeviceModule::Shutdown() {
    TrustedClock::Save();
    TrustedClock::Forget();
}

BIX_REGISTER_MODULE("device", DeviceModule);

}  // namespace bix
