/*
 * Turns the pager's state and the hub's state into what the statistics page shows, polled once a
 * frame. Update notices when the page comes into view, BeginVisit passes that to the hub and picks
 * a tab, and tab choices end in Select. The pop-up half raises the profile's popup_block while
 * open, which makes ClickOnTab refuse taps until ClosePop lowers it.
 */
#include "stats/screens/StatsController.h"

#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "stats/hub/TOI.h"
#include "stats/model/Intelligences.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

void StatsController::Awake() {
    _stats = *this;
}

void StatsController::OnDestroy() {
    // The reference is cleared only if it still names this object, so a newer controller keeps its
    // place.
    if (_stats.get() == this) _stats = Ref<StatsController>();
}

int StatsController::AddTab(Tab tab) {
    tabs.push_back(std::move(tab));
    return static_cast<int>(tabs.size()) - 1;
}

void StatsController::OnEnable() {
    // A tab chosen before the page was left looks chosen again when it comes back.
    if (current_ >= 0) Select(current_);
}

void StatsController::OnDisable() {
    // Update stops while the page is disabled, so the flag is dropped here and the next enabled
    // frame can start a new visit.
    visiting_ = false;
}

void StatsController::Update() {
    // The page is in the pager's strip with the others; it is visited while the pager shows it.
    const auto& inView = ScreenHooks::Get().menuKeepsTopBarOut;
    // With no hook installed the page counts as shown.
    const bool shown = !inView || inView();
    if (shown && !visiting_) BeginVisit();
    if (!shown) visiting_ = false;

    TOI* h = hub.get();
    Show(error, h && h->state() == TOI::State::Failed);
    // Once the first numbers exist, a later load leaves them on screen without the loading panel.
    Show(loading, h && h->state() == TOI::State::Loading && !h->intels);
    if (h && h->intels && !checked) {
        // Set before the test, so the event is decided once, whatever the answer.
        checked = true;
        if (!Intelligences::AnyData(h->percentiles))
            MenuFeedback::Event("Cerebro", {{"Event", "Datos_insuficientes"}});
    }
}

void StatsController::BeginVisit() {
    visiting_ = true;
    if (TOI* h = hub.get()) h->BeginVisit();
    if (!initTab.empty())
        ClickOnTab(initTab);
    else if (current_ < 0 && !tabs.empty())
        Select(0);
}

void StatsController::Retry() {
    MenuFeedback::Effect(5);
    if (TOI* h = hub.get()) h->Retry();
}

void StatsController::ClickOnTab(const std::string& name) {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].name == name) ClickOnTab(static_cast<int>(i));
}

void StatsController::ClickOnTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || Locked()) return;
    MenuFeedback::Effect(5);
    Select(index);
    MenuFeedback::Event("Cerebro", {{"Event", tabs[static_cast<size_t>(index)].name}});
}

void StatsController::Select(int index) {
    current_ = index;
    // All tabs are set again, so selecting the current index a second time also restores the whole
    // row.
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        Tab& t = tabs[i];
        Show(t.view, on);
        if (Sprite* s = t.shape.get()) s->color = on ? tabOn : tabOff;
        if (Label* l = t.caption.get()) l->color = on ? captionOn : captionOff;
        if (GameObject* b = t.button.get())
            b->transform().localScale = on ? Vector3(1.06f, 1.06f, 1) : Vector3::one();
    }
}

// ----------------------------------------------------------------------------------------- StatPop

void StatPop::Awake() {
    // A second pop-up removes itself and leaves the registered one in place.
    if (_pop && _pop.get() != this) {
        World::Get().Destroy(gameObject());
        return;
    }
    _pop = *this;
    gameObject().SetActive(false);
}

void StatPop::OnDestroy() {
    if (_pop.get() == this) _pop = Ref<StatPop>();
}

void StatPop::OpenPop(int index, std::vector<Ref<GameObject>> hide) {
    if (Bix* b = Profile()) b->popup_block = 1;
    for (size_t i = 0; i < pops.size(); ++i) Show(pops[i], static_cast<int>(i) == index);
    // What the previous pop-up hid comes back before the new list is hidden; an object in both
    // lists ends hidden.
    for (auto& o : to_reactivate) Show(o, true);
    to_reactivate = std::move(hide);
    for (auto& o : to_reactivate) Show(o, false);
    open_ = index;
    // Cancels a pending CloseSoon, which would otherwise shut the pop-up just opened.
    closeIn_ = -1;
    gameObject().SetActive(true);
}

void StatPop::ClosePop() {
    MenuFeedback::Effect(1);
    closeIn_ = -1;
    if (Bix* b = Profile()) b->popup_block = 0;
    for (auto& o : to_reactivate) Show(o, true);
    to_reactivate.clear();
    open_ = -1;
    gameObject().SetActive(false);
}

void StatPop::CloseSoon() {
    // Further taps do not extend the wait.
    if (closeIn_ < 0) closeIn_ = 0.05f;
}

void StatPop::Update() {
    if (closeIn_ < 0) return;
    closeIn_ -= Time::deltaTime();
    if (closeIn_ <= 0) ClosePop();
}

}  // namespace bix
