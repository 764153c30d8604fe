/*
 * Toggles a two-state graphics setting and keeps it in the preferences. SWAP changes i first and
 * derives the device level, the stored value and the label from it, so Show has to run after the
 * change. Start reads it through QualityFromStored, which turns a stored -3 into 0 and a 7 into 1.
 */
#include "accounts/settings/QualityLevel.h"

#include "accounts/settings/SettingsRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/device/Device.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

const MethodTable& QualityLevel::Methods() const {
    static const auto table = MethodTable::Of<QualityLevel>({{"SWAP", &QualityLevel::SWAP}});
    return table;
}

void QualityLevel::Show() {
    if (LocalizedLabel* l = label.get())
        l->set_term(i == 1 ? "Settings/quality_best" : "Settings/quality_fast");
}

void QualityLevel::Start() {
    i = SettingsRules::QualityFromStored(Prefs::GetInt("Quality", 1));
    Show();
}

void QualityLevel::SWAP() {
    i = SettingsRules::SwapQuality(i);
    Device::SetQualityLevel(i == 1 ? "Fantastic" : "Fastest");
    Prefs::SetInt("Quality", i);
    Prefs::Save();
    Show();
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("PRESS");
}

}  // namespace bix
