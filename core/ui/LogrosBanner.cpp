/*
 * Shows a banner for each achievement event and takes it away again on timers. Start subscribes to
 * the achievements; an event runs PopLogro, which schedules UnpopLogro, which in turn schedules
 * DeactivNotif. The class-wide current_ points to the banner that started last, so Showing can
 * answer without an instance.
 */
#include "core/ui/LogrosBanner.h"

#include "core/achievements/Logros.h"
#include "core/ui/MenuFeedback.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& LogrosBanner::Methods() const {
    // Invoke refers to methods by these strings, so they must match the names passed in PopLogro
    // and UnpopLogro.
    static const auto table = MethodTable::Of<LogrosBanner>(
        {{"UnpopLogro", &LogrosBanner::UnpopLogro}, {"DeactivNotif", &LogrosBanner::DeactivNotif}});
    return table;
}

void LogrosBanner::Start() {
    current_ = Ref<LogrosBanner>(this);
    if (banner) banner->SetActive(false);
    // Looked up once: if Logros is absent at this moment, the banner receives no events.
    if (Logros::_o)
        obtained_ = Logros::_o->OnLogroObtenido.Subscribe(this, [this](const Logro& l) { PopLogro(l); });
}

void LogrosBanner::OnDestroy() {
    // A newer banner may already have claimed the slot, so it is cleared only while it still
    // points here.
    if (current_.get() == this) current_ = {};
}

bool LogrosBanner::Showing() {
    const LogrosBanner* b = current_.get();
    return b && b->banner && b->banner->activeInHierarchy();
}

std::string LogrosBanner::BannerText(const Logro& l) {
    const std::string title = l.title.empty() ? l.name : Localization::Get(l.title);
    return Localization::Get("Logros/LogroObtenido") + "\n\"" + title + "\"";
}

// The result always fits the three paths of trofis_svg: -1 and 0 give 0, 1 gives 1, and 2 or 5
// gives 2.
int LogrosBanner::TrophyIndex(const Logro& l) {
    if (l.trophy <= 0) return 0;
    return l.trophy == 1 ? 1 : 2;
}

void LogrosBanner::PopLogro(const Logro& l) {
    if (notif_text) notif_text->set_text(BannerText(l));
    if (notif_svg) notif_svg->set_path(trofis_svg[static_cast<size_t>(TrophyIndex(l))]);
    if (banner) banner->SetActive(true);
    if (notif_tween) {
        notif_tween->ResetToBeginning();
        notif_tween->PlayForward();
    }
    MenuFeedback::Effect(kJingleEffect);
    CancelInvoke();  // a second banner within the window restarts the wait
    Invoke("UnpopLogro", kShowSeconds);
}

void LogrosBanner::UnpopLogro() {
    if (notif_tween) notif_tween->PlayReverse();
    // Leaves time for the reversed tween, so the banner goes inactive about 6 s after the last
    // event. A new achievement in this half second cancels the hiding too.
    Invoke("DeactivNotif", kHideSeconds);
}

void LogrosBanner::DeactivNotif() {
    if (banner) banner->SetActive(false);
}

}  // namespace bix
