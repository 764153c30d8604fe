/*
 * Opens the web page for the current language: the language picks a setting name, and the setting
 * gives the address.
 */
#include "accounts/settings/ClickToWeb.h"

#include "platform/anim/Animator.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& ClickToWeb::Methods() const {
    static const auto table = MethodTable::Of<ClickToWeb>({{"CLICKtoWEB", &ClickToWeb::CLICKtoWEB}});
    return table;
}

std::string ClickToWeb::SettingFor(const std::string& language) const {
    // With idioma on, "French" gives URL2 and "Spanish" gives URL.
    return idioma && language != "Spanish" ? URL2 : URL;
}

void ClickToWeb::CLICKtoWEB() {
    const std::string address = Settings::Get(SettingFor(Localization::CurrentLanguage()));
    // An empty address skips the OpenURL call, and the same warning covers an address the device
    // could not open. The press animation below is triggered in either case.
    if (address.empty() || !Device::OpenURL(address)) LogWarning("web: no address to open");
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("PRESS");
}

}  // namespace bix
