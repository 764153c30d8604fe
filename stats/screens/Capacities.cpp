/*
 * Builds a card for each capacity that has an average, once the hub reports its data through
 * init3, and swaps the card list for a detail view when a card is tapped. A card passes its
 * capacity's name to its owner, which looks the capacity up, fills a reused set of sub-capacity
 * rows and stacks them. The rows call back into the owner to fold their siblings and restack after
 * folding or unfolding. Work in Update is gated by the hub's revision, so a frame without new data
 * costs almost nothing.
 */
#include "stats/screens/Capacities.h"

#include "core/ui/MenuFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/Grid.h"
#include "stats/model/CapacityMath.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

namespace {
// The key is built from the id, so id 4 gives "Capacidades/cap4_title".
std::string CapTitle(int id) {
    return "Capacidades/cap" + std::to_string(id) + "_title";
}
}  // namespace

void CapInfoBtn::OPEN() {
    if (Locked()) return;
    if (Capacities* c = owner.get()) c->OpenInfo(capName);
}

void CapInfoBtn::Update() {
    bar.Step(Time::deltaTime());
}

// The tap sound belongs here and not in Forward or Reverse, so rows folded by a sibling or by
// OpenInfo stay silent.
void SubcapInfoBtn::PlayTween() {
    MenuFeedback::Effect(0);
    if (activ)
        Reverse();
    else
        Forward();
}

// Keeps at most one row unfolded by folding the siblings before showing its own details. Does
// nothing on a row already open.
void SubcapInfoBtn::Forward() {
    if (activ) return;
    activ = true;
    // Folding a sibling restacks the rows too, but the call to LayoutRows at the end decides the
    // positions, once this row's extra height counts.
    if (Capacities* c = owner.get())
        for (auto& r : c->sub)
            if (r && r.get() != this) r->Reverse();
    Show(details, true);
    if (Sprite* s = plus_less.get()) s->set_path("Menu/Card/sign_less.svg");
    if (Capacities* c = owner.get()) c->LayoutRows();
}

// The early return lets callers fold a row without checking its state: a folded row triggers no
// restacking.
void SubcapInfoBtn::Reverse() {
    if (!activ) return;
    activ = false;
    Show(details, false);
    if (Sprite* s = plus_less.get()) s->set_path("Menu/Card/sign_plus.svg");
    if (Capacities* c = owner.get()) c->LayoutRows();
}

void SubcapInfoBtn::Update() {
    bar.Step(Time::deltaTime());
}

void Capacities::OnEnable() {
    // A language change shows up in the titles; the averages stay those of this screen's load.
    for (auto& c : cards)
        if (CapInfoBtn* b = c.get()) Translated(b->cap_name, CapTitle(b->id));
    // Until init has run there is nothing to list, so both views stay hidden. Later visits keep
    // whichever view was left showing.
    if (!ini) {
        Show(LIST, false);
        Show(INFO, false);
    }
    // Forces the next Update to look at the hub even if its revision has not moved since the last
    // visit.
    seen_ = UINT64_MAX;
}

void Capacities::Update() {
    TOI* h = Hub();
    if (!h || h->revision() == seen_) return;
    seen_ = h->revision();
    if (!ini && h->init3) init();
    // Comes after init, so ini is already true here when the cards were just built and the loading
    // sign goes away in the same frame.
    Show(loading_brain, !ini && h->state() != TOI::State::Failed);
}

void Capacities::init() {
    TOI* h = Hub();
    GameObject* parent = grid.get();
    // Leaving here keeps ini false, so a later Update tries again at the next revision or after
    // the screen is enabled again.
    if (!h || !parent) return;
    if (capacities.empty()) capacities = h->caps;
    Show(LIST, true);
    Show(INFO, false);
    Show(loading_brain, false);
    int shown = 0;
    for (Capacidad& cap : capacities) {
        const auto avg = CapacityMath::Average(cap.subcapacidades, [h](int s) { return h->CapValue(s); });
        cap.average = avg.value_or(-1);  // no data now: no old average shown in its place
        // A capacity without data gets no card and does not count towards shown; if that holds for
        // the whole list, NoCaps_label appears.
        if (!avg) continue;
        GameObject* go = Prefabs::Instantiate(kCardPrefab, &parent->transform());
        auto* card = go ? go->GetComponent<CapInfoBtn>() : nullptr;
        if (!card) continue;
        go->name = "Cap_" + std::to_string(cap.id);
        card->id = cap.id;
        card->capName = cap.name;
        card->owner = *this;
        const std::string t = Localization::Get(CapTitle(cap.id));
        if (Label* l = card->cap_name.get()) l->set_text(t);
        // The acronym is taken from the translated title, not from the capacity's name.
        Plain(card->cap_acro, CapacityMath::Acronym(t));
        if (Sprite* s = card->badge_svg.get()) s->color = cap.color;
        if (Sprite* s = card->fill_svg.get()) s->color = cap.color;
        card->percentil_val = *avg;
        card->bar.Start(*avg);
        cards.emplace_back(*card);
        ++shown;
    }
    Show(NoCaps_label, shown == 0);
    if (auto* layout = parent->GetComponent<Grid>()) layout->Reposition();
    // Set last, it stops Update from calling init again, which would add a second set of cards.
    ini = true;
}

void Capacities::OpenInfo(const std::string& capName) {
    MenuFeedback::Effect(1);
    const Capacidad* cap = nullptr;
    for (const Capacidad& c : capacities)
        if (c.name == capName) cap = &c;  // the last of equal names, as the list is configured
    if (!cap) {
        // No capacity of that name: nothing is opened rather than another capacity's detail.
        Log("[Capacities] no capacity named " + capName);
        return;
    }
    TOI* h = Hub();
    shownCapacity = cap->id;
    if (Sprite* b = badget.get()) b->color = cap->color;
    Translated(title, CapTitle(cap->id));
    Translated(subtitle, "Capacidades/cap" + std::to_string(cap->id) + "_desc");
    Plain(percent_label, cap->average >= 0 ? std::to_string(cap->average) + "%" : "?");
    GameObject* parent = table.get();
    // Rows are only added, never destroyed: after a capacity with 5 sub-capacities, one with 3
    // reuses the first three and the loop below switches off the other two.
    while (parent && sub.size() < cap->subcapacidades.size()) {
        GameObject* go = Prefabs::Instantiate(kRowPrefab, &parent->transform());
        auto* row = go ? go->GetComponent<SubcapInfoBtn>() : nullptr;
        if (!row) break;
        go->name = "Sub_" + std::to_string(sub.size());
        row->owner = *this;
        sub.emplace_back(*row);
    }
    for (size_t k = 0; k < sub.size(); ++k) {
        SubcapInfoBtn* row = sub[k].get();
        if (!row) continue;
        // The index test must come first, as it guards the lookup in subcapacidades for the spare
        // rows.
        const bool used = k < cap->subcapacidades.size() && h && h->capExists(cap->subcapacidades[k]);
        row->gameObject().SetActive(used);
        // Folds what the previous capacity left open, spare rows included, so the view starts with
        // all its rows closed.
        row->Reverse();
        if (!used) continue;
        const int s = cap->subcapacidades[k];
        row->id = s;
        Translated(row->title, "Capacidades/capsub_title_" + std::to_string(s));
        Translated(row->description, "Capacidades/capsub_desc_" + std::to_string(s));
        const int v = h->getCap(s);
        row->hasValue = v >= 0;
        row->percentage_val = std::max(v, 0);
        Show(row->fill_back, v >= 0);
        Show(row->subTitle.get() ? Ref<GameObject>(row->subTitle->gameObject()) : Ref<GameObject>(), v < 0);
        if (Sprite* f = row->fill_svg.get()) f->color = cap->color;
        if (v >= 0) {
            row->bar.Start(v);
        } else {
            // A reused row may still be growing towards its old value; stopping it keeps Update
            // from writing over the text below.
            row->bar.running = false;
            Plain(row->percentage, "0%");
        }
    }
    // Needed even though Reverse restacks, because rows that were already folded return early and
    // the set of active rows may have changed.
    LayoutRows();
    Show(INFO, true);
    Show(LIST, false);
}

// Stacks the active rows downwards from 0, skipping inactive ones so they leave no gap. With three
// rows and the second unfolded, they sit at 0, -150 and -450, since the open row takes 150 + 150.
void Capacities::LayoutRows() {
    float y = 0;
    for (auto& r : sub) {
        SubcapInfoBtn* row = r.get();
        if (!row || !row->gameObject().activeSelf()) continue;
        row->transform().localPosition = Vector3(0, y, 0);
        y -= kRowHeight + (row->activ ? kOpenExtra : 0);
    }
}

void Capacities::OpenList() {
    MenuFeedback::Effect(1);
    shownCapacity = -1;
    Show(LIST, true);
    Show(INFO, false);
}

void Capacities::GoSocial() {
    MenuFeedback::Share("Capacidades");
}

}  // namespace bix
