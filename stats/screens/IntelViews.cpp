/*
 * Shows the player's intelligences as growing percentile bars, a badge for the best one and a
 * pop-up with the detail of one. The list refreshes when the hub's revision changes, starts the
 * bars and passes the same percentiles to the badge. A tapped row writes its code into the pop-up
 * and opens it, and the pop-up fills itself on being enabled. GrowingBar is driven from outside:
 * its owner calls Start with a value and then Step every frame.
 */
#include "stats/screens/IntelViews.h"

#include <cmath>

#include "core/ui/LookRig.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "stats/model/Intelligences.h"
#include "stats/model/StatsFormat.h"
#include "stats/screens/StatsController.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

namespace {
// A quarter turn of the sine: it takes the growth from 0 to 1, fast at first and slowing towards
// the end.
constexpr float kHalfPi = 1.5707963f;
std::string Term(const std::string& term) {
    return Localization::Get(term);
}
}  // namespace

// Negative values, used for no data, become 0. Set(0) draws the empty bar at once, so the old
// length is not seen until the next Step.
void GrowingBar::Start(int value) {
    target = std::max(value, 0);
    t = 0;
    running = true;
    Set(0);
}

// Draws the bar at e percent without touching target or the timer, so it can also be used on a
// stopped bar.
void GrowingBar::Set(float e) {
    if (Sprite* f = fill.get()) {
        const float k = std::clamp(e / 100.0f, 0.0f, 1.0f);
        // With the default sizes, 50 gives a width of 200, while 5 would give 20 and is raised to
        // 44.
        const float w = std::max(width * k, minWidth);
        f->size = Vector2(w, f->size.y);
        // The offset keeps the left edge at -width / 2 while the bar grows: a width of 200 out of
        // 400 is centred at -100, a full one at 0.
        f->transform().localPosition = Vector3(-width / 2 + w / 2, f->transform().localPosition.y, 0);
        // The minimum width would leave a stub at zero, so the fill is hidden up to 0.1 percent.
        f->gameObject().SetActive(k > 0.001f);
    }
    if (Label* l = label.get()) {
        l->richText = false;
        l->set_text(StatsFormat::Percent(e));
    }
}

void GrowingBar::Step(float dt) {
    if (!running) return;
    // Capping t at duration makes the last step land on the target and not run past the sine's
    // peak. Halfway, a target of 64 stands at about 45, as sin(π/4) is about 0.71.
    t = std::min(t + dt, duration);
    Set(std::sin(t / duration * kHalfPi) * static_cast<float>(target));
    if (t >= duration) running = false;
}

// ---------------------------------------------------------------------------------------- the rows

void IntelPopOpen::OPEN() {
    if (Locked()) return;
    MenuFeedback::Effect(1);
    // pop_intel reads its target in OnEnable, so this has to come before OpenPop.
    if (pop_intel* p = info_intel.get()) p->target = intel;
    if (StatPop* s = StatPop::_pop.get()) s->OpenPop(0);
}

void IntelPopOpen::Update() {
    bar.Step(Time::deltaTime());
}

void IntelList::OnEnable() {
    seen_ = UINT64_MAX;  // the bars grow again each time the tab shows
}

void IntelList::Update() {
    TOI* h = Hub();
    if (h && h->revision() != seen_) {
        seen_ = h->revision();
        Refresh();
    }
}

void IntelList::Refresh() {
    TOI* h = Hub();
    const bool ready = h && h->intels;
    // Loading and content are never shown together, and a failed hub shows neither.
    Show(loading, !ready && h && h->state() != TOI::State::Failed);
    Show(content, ready);
    Show(NoData, ready && !Intelligences::AnyData(h->percentiles));
    if (!ready) return;
    for (auto& r : rows) {
        IntelPopOpen* row = r.get();
        if (!row) continue;
        const int p = h->get_percentil(row->intel);
        if (p < 0) {
            row->bar.running = false;
            row->bar.Set(0);
            // Must follow Set(0), which writes a percentage into the same label. Stopping the bar
            // first keeps Step from replacing the "?" later.
            Plain(row->bar.label, "?");
        } else if (row->bar.target != p || !row->bar.running) {
            row->bar.Start(p);
        }
    }
    if (GameObject* g = content.get())
        if (auto* badge = g->GetComponentInChildren<IntelShield>(true)) badge->Refresh(h->percentiles);
}

// ---------------------------------------------------------------------------------------- the badge

void IntelShield::Refresh(const std::vector<int>& percentiles) {
    // Empty when no percentile qualifies; the badge's face is then hidden and its old contents are
    // left untouched.
    const auto best = Intelligences::BestOf(percentiles);
    Show(face, best.has_value());
    if (!best) return;
    // The index follows kPercentileOrder, so intel_assets has to be filled in that same order.
    const size_t k = static_cast<size_t>(best->index);
    if (Sprite* s = intel_svg.get()) s->set_path(intel_assets[k]);
    Plain(percentil, std::to_string(best->value));
    const std::string name = Term(Intelligences::NameTerm(Intelligences::kPercentileOrder[k]));
    if (Label* d = description.get())
        d->set_text(Localization::Replace(Term("MenuUI/intel_shield"), {{"[INTEL]", name}}));
}

void IntelShield::POP() {
    if (Locked()) return;
    if (LookRig* a = avatar.get()) a->GoAnim("LOOKUP");
    MenuFeedback::Effect(4);
    transform().localScale = Vector3(1.08f, 1.08f, 1);
}

// ---------------------------------------------------------------------------------------- the detail

void pop_intel::OnEnable() {
    Fill();
}

void pop_intel::Fill() {
    Translated(title, Intelligences::NameTerm(target));
    Translated(description, "Pedagogo/" + target);
    // Folds whatever the previous intelligence left open, so that the pop-up starts with place and
    // both views in agreement.
    place = 0;
    Show(analisisView, false);
    Show(consejosView, false);
    // Icons and colours share kDetailIconOrder, a different list from the one the badge uses. An
    // unknown code leaves both as they were.
    if (const auto i = Intelligences::IndexIn(Intelligences::kDetailIconOrder, target)) {
        if (Sprite* s = ico_intel.get()) s->set_path(ico_assets[static_cast<size_t>(*i)]);
        if (Sprite* b = ico_bubble.get()) b->color = ico_colors[static_cast<size_t>(*i)];
    }
    TOI* h = Hub();
    const int p = h ? h->get_percentil(target) : -1;
    const auto band = Intelligences::Band(p);
    if (!band) {
        Plain(percentil_label, "?");
        Show(NoData, true);
        Show(analisis_btn, false);
        Show(consejos_btn, false);
    } else {
        Plain(percentil_label, std::to_string(p));
        // Integer division drops the units, so 64 is reported as 60 and 100 stays 100.
        percentil_analytics = std::clamp(p, 0, 100) / 10 * 10;
        const std::string b = std::to_string(*band);
        // The texts are keyed by intelligence and band: for band 2 the key is "Pedagogo/a_", the
        // code, then "_2_txt".
        Translated(analisis, "Pedagogo/a_" + target + "_" + b + "_txt");
        Translated(analisis_pt1, "Pedagogo/a_" + target + "_" + b + "_1");
        Translated(analisis_pt2, "Pedagogo/a_" + target + "_" + b + "_2");
        std::string advice = Term("Pedagogo/top" + b + "_txt");
        // Only the advice of bands 2 and 3 has its [THESKILLS] mark filled in, with the
        // intelligence's own list of skills.
        if (*band == 2 || *band == 3)
            advice = Localization::Replace(advice, {{"[THESKILLS]", Term(target + "_skills")}});
        if (Label* c = consejos.get()) c->set_text(advice);
        Translated(consejos_pt1, "Pedagogo/c_" + target + "_" + b + "_1");
        Translated(consejos_pt2, "Pedagogo/c_" + target + "_" + b + "_2");
        Show(NoData, false);
        Show(analisis_btn, true);
        Show(consejos_btn, true);
    }
    Report("Abrir");
}

void pop_intel::Report(const char* event) {
    MenuFeedback::Event("Inteligencia", {{"Inteligencia", target},
                                         {"Percentil", Intelligences::DecadeText(percentil_analytics)},
                                         {"Event", event}});
}

// Opens one of the two texts and closes the other; asking for the one already open folds it
// instead. Only an opening is reported.
void pop_intel::Unfold(int which) {
    MenuFeedback::Effect(0);
    if (place == which) {
        OutAnim();
        return;
    }
    place = which;
    Show(analisisView, which == 1);
    Show(consejosView, which == 2);
    Report(which == 1 ? "Analisis" : "Consejos");
}

void pop_intel::AnalisisAnim() {
    Unfold(1);
}

void pop_intel::ConsejosAnim() {
    Unfold(2);
}

void pop_intel::OutAnim() {
    if (place == 0) return;
    place = 0;
    Show(analisisView, false);
    Show(consejosView, false);
}

void pop_intel::GoToGames() {
    // The code is taken before the pop-up closes, then the menu moves to the games, and the filter
    // is applied last.
    const std::string code = target;
    if (StatPop* s = StatPop::_pop.get()) s->ClosePop();
    if (const auto& go = ScreenHooks::Get().menuGoGames) go();
    if (MindarooGames* games = MindarooGames::_ctrl.get()) {
        games->GoFilterIntel();
        games->FilterIntel(code);
    }
}

void pop_intel::GoSocial() {
    MenuFeedback::Share("Inteligencia");
}

}  // namespace bix
