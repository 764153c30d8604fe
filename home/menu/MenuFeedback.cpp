/*
 * Passes the menu's sound, analytics and camera requests on to the shared objects that carry them
 * out. Requests that go through AudioController or the profile are dropped when that object is
 * absent.
 */
#include "home/menu/MenuFeedback.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/BGcolorCamera.h"
#include "platform/core/GameObject.h"
#include "platform/device/AnalyticsService2.h"

namespace bix {

void MenuFeedback::Effect(int index) {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(index);
}

void MenuFeedback::Event(const std::string& name, const Pairs& pairs) {
    if (Bix::_bix && Bix::_bix->remote()) Bix::_bix->remote()->Event(name, pairs);
}

void MenuFeedback::StandardEvent(const std::string& name, const Pairs& pairs) {
    AnalyticsService2::LogEvent(name, pairs);
}

void MenuFeedback::CameraTo(const Color& c) {
    if (!Bix::_bix) return;
    if (auto* cam = Bix::_bix->gameObject().GetComponent<BGcolorCamera>()) cam->SetBGcolor(c);
}

// A share is reported twice, through the profile's remote and through AnalyticsService2; with no
// profile only the second report goes out.
void MenuFeedback::Share(const std::string& from) {
    Event("Social", {{"Compartido_desde", from}});
    StandardEvent(std::string(AnalyticsService2::kEventShare),
                  {{std::string(AnalyticsService2::kParamContentType), from}});
    // The screenshot share lives on the profile's object.
    if (Bix::_bix) Bix::_bix->gameObject().SendMessage("Compartir");
}

}  // namespace bix
