/*
 * Passes requests from the screens to the shared services and drops them when the service is not
 * there. Both analytics calls convert their pairs through Data and go to BixAlerts, while the
 * camera colour and the share look for their component on the object that holds Bix. SoundOnShow
 * needs no service, since it equips the given object itself.
 */
#include "core/ui/MenuFeedback.h"

#include "core/analytics/BixAlerts.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/AudioPlayThis.h"
#include "core/ui/BGcolorCamera.h"
#include "core/ui/NewShare.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/device/AnalyticsService2.h"

namespace bix {

namespace {
std::vector<CustomEvent_data> Data(const MenuFeedback::Pairs& pairs) {
    std::vector<CustomEvent_data> data;
    for (const auto& [k, v] : pairs) data.emplace_back(k, v);
    return data;
}
}  // namespace

// Call it once per object: it does not check for an AudioPlayThis that is already there.
void MenuFeedback::SoundOnShow(GameObject& go, const std::string& clip) {
    auto& s = go.Add<AudioPlayThis>();
    s.audio_clip = AudioClip::Load(clip);
    s.enable_plays = true;
}

void MenuFeedback::PlayClip(const std::string& clip) {
    // The clip is loaded only when there is a controller to play it.
    if (AudioController* audio = AudioController::_AudioControl.get())
        audio->ShootThis(AudioClip::Load(clip));
}

void MenuFeedback::Effect(int index) {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(index);
}

void MenuFeedback::Event(const std::string& name, const Pairs& pairs) {
    if (BixAlerts::_alerts) BixAlerts::_alerts->Event(name, Data(pairs));
}

void MenuFeedback::StandardEvent(const std::string& name, const Pairs& pairs) {
    if (BixAlerts::_alerts) BixAlerts::_alerts->StandardEvent(name, Data(pairs));
}

void MenuFeedback::CameraTo(const Color& c) {
    if (!Bix::_bix) return;
    if (auto* cam = Bix::_bix->gameObject().GetComponent<BGcolorCamera>()) cam->SetBGcolor(c);
}

void MenuFeedback::Share(const std::string& from) {
    // Both events go out before the capture starts, so they count requests to share: they are sent
    // even when the screenshot fails or no NewShare is found.
    Event("Social", {{"Compartido_desde", from}});
    StandardEvent(std::string(AnalyticsService2::kEventShare),
                  {{std::string(AnalyticsService2::kParamContentType), from}});
    if (Bix::_bix)
        if (auto* share = Bix::_bix->gameObject().GetComponent<NewShare>()) share->Compartir();
}

}  // namespace bix
