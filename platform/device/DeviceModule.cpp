/*
 * Ties the device services to the engine's life cycle: starting takes in a deep link and loads the
 * notifications, each frame delivers due ones and collects finished children, and pausing or
 * shutting down saves the clock.
 */
#include "platform/device/DeviceModule.h"

#include "platform/app/CommandLine.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/TrustedClock.h"
#include "platform/script/ScriptRunner.h"

namespace bix {

void DeviceModule::Start(Engine&) {
    ScriptRunner::RegisterCommand("deeplink", [](const std::vector<std::string>& args, std::string& why) {
        if (args.size() != 2) {  // the command's own name, then the link
            why = "deeplink URL";
            return false;
        }
        Device::ReceiveDeepLink(args[1]);
        return true;
    });
    // A link from the command line takes the same path as one from a scenario.
    if (auto link = CommandLine::Get("deeplink")) Device::ReceiveDeepLink(*link);
    LocalNotifications::Open();
}

void DeviceModule::BeginFrame() {
    LocalNotifications::DeliverDue();
    Device::ReapChildren();
}

void DeviceModule::OnApplicationPause(bool paused) {
    Device::Paused().Raise(paused);
    if (paused) {
        TrustedClock::Save();
        LocalNotifications::Save();
    }
}

void DeviceModule::Shutdown() {
    Device::Quitting().Raise();
    TrustedClock::Save();
    // Must follow Save, which does nothing once the clock is marked as not loaded.
    TrustedClock::Forget();
    LocalNotifications::Close();
}

BIX_REGISTER_MODULE("device", DeviceModule);

}  // namespace bix
