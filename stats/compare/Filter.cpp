/*
 * Keeps one chosen dimension and one chosen value for a pop-up that serves three comparisons.
 * Picking a dimension drops the value and refills the picker; picking a row sends its key back
 * through the picker's callback, and the next Update reveals the apply button. COMPARE and CLOSE
 * then pass control to the comparison that is_cap selects.
 */
#include "stats/compare/Filter.h"

#include <charconv>

#include "core/ui/ListOfStrings.h"
#include "core/ui/MenuFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "stats/compare/CompareMath.h"
#include "stats/compare/Comparisons.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

void Filter::Awake() {
    const FilterDimension& d = CompareMath::Dimensions()[0];
    filter = d.media;
    Translated(title, d.titleTerm);
    type = 0;
    idx = -1;
    str.clear();
    Mark();
    Show(ApplyBtn, false);
    Show(error, false);
    if (ListOfStrings* l = los.get()) {
        // The callback carries a Ref and tests it on each call, so a row chosen once that Ref
        // reads empty does nothing.
        Ref<Filter> self(this);
        l->onChoose = [self](const std::string&, const std::string& key) {
            if (self) self->Chosen(key);
        };
    }
}

void Filter::Start() {
    Fill();
}

void Filter::OnEnable() {
    // Reopened: the last dimension and value are marked again (the picker keeps its marker).
    Mark();
}

void Filter::Update() {
    if (idx >= 0 && ApplyBtn && !ApplyBtn->activeSelf()) Show(ApplyBtn, true);
}

void Filter::Select(int no) {
    if (no < 0 || no >= static_cast<int>(CompareMath::Dimensions().size())) return;
    MenuFeedback::Effect(5);
    const FilterDimension& d = CompareMath::Dimensions()[static_cast<size_t>(no)];
    filter = d.media;
    Translated(title, d.titleTerm);
    // This must come before Fill, which reads the new type to pick the list.
    select_filter_anim(no);
    Fill();
}

void Filter::select_filter_anim(int no) {
    // With idx at -1, COMPARE does nothing until a row of the new list is chosen.
    idx = -1;
    str.clear();
    type = no;
    Mark();
    Show(ApplyBtn, false);
    Show(error, false);
}

void Filter::Fill() {
    // Each dimension has its own list: the list shown always belongs to the marked button.
    const FilterDimension& d = CompareMath::Dimensions()[static_cast<size_t>(type)];
    if (ListOfStrings* l = los.get()) l->SetListOfTerms(d.category, CompareMath::Keys(type));
}

void Filter::Mark() {
    for (size_t i = 0; i < btn_filter_anims.size(); ++i) {
        GameObject* b = btn_filter_anims[i].get();
        if (!b) continue;
        const bool on = static_cast<int>(i) == type;
        b->transform().localScale = on ? Vector3(1.08f, 1.08f, 1) : Vector3::one();
        const Color c = on ? btnOn : btnOff;
        if (auto* s = b->GetComponent<Sprite>()) s->color = c;
        if (auto* button = b->GetComponent<Button>()) {  // it tints the drawing by state
            button->normal = c;
            button->pressed = Color(c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, c.a);
        }
        if (auto* caption = b->GetComponentInChildren<Label>(true))
            caption->color = on ? captionOn : captionOff;
    }
}

void Filter::Chosen(const std::string& key) {
    int value = -1;
    // The whole key must be a number: "12" gives 12, while "12a" stops early and an empty key
    // reports an error. Negatives are refused too, since -1 means no value. A refused key leaves
    // the earlier choice as it was.
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size() || value < 0) {
        Log("[Filter] a value that is not a number: " + key);
        return;
    }
    MenuFeedback::Effect(1);
    idx = value;
    // Cleared first, so a key with no entry in the list leaves an empty label rather than the
    // previous one.
    str.clear();
    if (ListOfStrings* l = los.get())
        for (const auto& e : l->entries())
            if (e.key == key) str = e.text;
    Show(error, false);
}

ComparativaBase* Filter::Served() const {
    // The result may be null, so both callers test it.
    if (is_cap <= 0) return intel_comp.get();
    if (is_cap == 1) return cap_comp.get();
    return game_comp.get();
}

void Filter::COMPARE() {
    if (idx < 0) return;
    MenuFeedback::Effect(5);
    if (ComparativaBase* c = Served()) c->LoadFilter();
}

void Filter::CLOSE() {
    if (ComparativaBase* c = Served()) c->CloseComparativa();
}

void Filter::ShowError(bool on) {
    Show(error, on);
}

}  // namespace bix
