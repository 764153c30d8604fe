#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/device/DeviceFields.h"

namespace bix {

// What the game asks of the device: who it is, buzzing, opening links, graphics quality, the app's
// life (pause, resume, quit) and deep links. On the desktop links open through xdg-open.
class Device {
public:
    // Identity. The unique id is random, made once and kept in the data folder ("device-id").
    static std::string UniqueId();
    static std::string Model();
    static std::string Name();
    static std::string OperatingSystem();
    static std::string Type();  // "Desktop" here; "Handheld" on phones
    static DeviceFields Fields();

    static void Vibrate();
    static int vibrations();  // how many so far (the desktop has no motor; tests and logs read this)

    // http, https and mailto links only; never through a shell. False when refused or not started.
    static bool OpenURL(std::string_view url);
    static bool OpenMail(std::string_view to, std::string_view subject, std::string_view body);
    static std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body);
    // Runs argv[0] with the arguments (default: posix_spawnp; headless runs only log). Tests replace it.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);
    static void ReapChildren();

    // Graphics quality levels, lowest first.
    static const std::vector<std::string>& QualityNames();  // "Fastest" ... "Fantastic"
    static int QualityLevel();
    static bool SetQualityLevel(int level);
    static bool SetQualityLevel(std::string_view name);
    static Event<int>& QualityChanged();

    // App life; components also hear OnApplicationPause / OnApplicationQuit.
    static Event<bool>& Paused();  // true: to the background; false: back
    static Event<>& Quitting();
    static void Quit();

    // Deep links: the one the app was opened with, and any that arrive while it runs.
    static const std::string& absoluteURL();
    static Event<const std::string&>& DeepLinkActivated();
    static void ReceiveDeepLink(std::string url);

    static void ResetForTests();
};

}  // namespace bix
