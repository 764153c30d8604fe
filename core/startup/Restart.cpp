#include "core/startup/Restart.h"

#include "core/startup/SceneNames.h"
#include "core/startup/pass_to_islands.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"

namespace bix {

namespace {
// The objects the boot scene creates and keeps; a restart makes them again.
constexpr const char* kPersistent[] = {"Vore",           "DB Manager",  "_AudioController",
                                       "TimeController", "Screenshake", "Logros"};
}  // namespace

const MethodTable& Restart::Methods() const {
    static const auto table = MethodTable::Of<Restart>({{"FOO", &Restart::FOO},
                                                        {"UPDATE_GAME", &Restart::UPDATE_GAME},
                                                        {"REPORT_MAIL", &Restart::REPORT_MAIL},
                                                        {"SEGUIR", &Restart::SEGUIR}});
    return table;
}

void Restart::FOO() {
    Now();
}

void Restart::Now() {
    World& w = World::Get();
    for (const char* name : kPersistent)
        if (GameObject* go = w.Find(name, true)) w.Destroy(*go);
    SceneManager::LoadScene(kBootScene);
}

void Restart::SEGUIR() {
    if (auto* splash = GetComponent<pass_to_islands>()) splash->Continue();
}

void Restart::UPDATE_GAME() {
    // The desktop is "every other platform": one store page setting.
    const std::string url = Settings::Get(Settings::kStorePage);
    if (url.empty() || !Device::OpenURL(url)) LogWarning("no se pudo abrir la tienda");
}

void Restart::REPORT_MAIL() {
    const std::string address = Settings::Get(Settings::kSupportAddress);
    if (address.empty() || !Device::OpenURL(SupportMailUrl(address)))
        LogWarning("no se pudo abrir el correo");
}

std::string Restart::MyEscapeURL(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string form;
    for (unsigned char ch : text) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '_' || ch == '.')
            form += static_cast<char>(ch);
        else if (ch == ' ')
            form += '+';
        else {
            form += '%';
            form += hex[ch >> 4];
            form += hex[ch & 15];
        }
    }
    std::string out;
    for (char ch : form) out += ch == '+' ? std::string("%20") : std::string(1, ch);
    return out;
}

std::string Restart::SupportMailUrl(std::string_view address) {
    return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL("Error in server") +
           "&body=" + MyEscapeURL("Mindaroo is not loading\nIt returns error");
}

}  // namespace bix
