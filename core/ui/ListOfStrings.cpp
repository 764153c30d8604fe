/*
 * Keeps a full list of entries and shows those that match the search box in a pool of reused rows.
 * A new list goes through Fill to SearchUpdate, which rebuilds shown_, the map from row to entry.
 * Choose and MarkChosen read that map, so a row number is meaningful only for the latest search.
 * The choice itself is kept as a key in idx and so survives filtering. makeRow has to be set
 * before the first list arrives, or no rows are made for it.
 */
#include "core/ui/ListOfStrings.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

namespace bix {

void ListOfStrings::Awake() {
    if (InputField* f = search.get()) {
        Ref<ListOfStrings> self(this);
        // The handler captures a Ref instead of the bare pointer and tests it before each use.
        f->onChange.SubscribeFor(*this, [self](const std::string&) {
            if (self) self->SearchUpdate();
        });
    }
}

std::vector<ListOfStrings::Entry> ListOfStrings::TermEntries(const std::string& category,
                                                             const std::vector<std::string>& keys) {
    std::vector<Entry> out;
    for (size_t i = 0; i < keys.size(); ++i) {
        Entry e{keys[i], Localization::Get(category + keys[i]), {}};
        // "Other" leads the professions: its sort name starts with a digit.
        e.sortName = category == "Profesion/" && keys[i] == "52" ? "0tro" : e.text;
        out.push_back(std::move(e));
    }
    // The sort is stable, so entries with equal sort names stay in the order of the keys given.
    if (category != "AgeRange/")
        std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
            return UnicodeText::Less(a.sortName, b.sortName);
        });
    return out;
}

void ListOfStrings::SetListOfTerms(const std::string& category, const std::vector<std::string>& keys) {
    category_ = category;
    // Entries and idx are replaced before the search box is cleared, so if that reports a change,
    // SearchUpdate already works on the new list. Until it has run, shown_ still holds positions
    // from the old one.
    entries_ = TermEntries(category, keys);
    idx.clear();
    if (InputField* f = search.get()) f->set_value("");
    Fill();
}

void ListOfStrings::SetList(const std::vector<std::string>& texts) {
    category_.clear();
    entries_.clear();
    // The text is its own key, so onChoose reports the text itself, with an empty category.
    for (const auto& t : texts) entries_.push_back({t, t, t});
    idx.clear();
    if (InputField* f = search.get()) f->set_value("");
    Fill();
}

std::vector<size_t> ListOfStrings::Matches(const std::vector<Entry>& entries, const std::string& search) {
    const std::string s = UnicodeText::ToLower(search);
    std::vector<size_t> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string t = UnicodeText::ToLower(entries[i].text);
        // Only the start of the text counts, ignoring case: "ma" finds "Marino" but not "Roma". A
        // text shorter than the search never matches, and an empty search matches everything.
        if (s.empty() || t.compare(0, s.size(), s) == 0) out.push_back(i);
    }
    return out;
}

void ListOfStrings::Fill() {
    // SearchUpdate returns early when there is no grid, so the marker is hidden here first.
    if (selectionSVG) selectionSVG->SetActive(false);
    SearchUpdate();
}

void ListOfStrings::SearchUpdate() {
    GameObject* gridObject = grid.get();
    if (!gridObject) return;
    Transform* g = &gridObject->transform();
    shown_ = Matches(entries_, search ? search->value() : std::string{});
    // The pool grows and never shrinks: after 10 matches, a search with 3 reuses rows 0 to 2 and
    // deactivates rows 3 to 9.
    while (rows_.size() < shown_.size() && makeRow)
        rows_.emplace_back(makeRow(*g, static_cast<int>(rows_.size())));
    for (size_t r = 0; r < rows_.size(); ++r) {
        GameObject* row = rows_[r].get();
        if (!row) continue;
        const bool used = r < shown_.size();
        row->SetActive(used);
        if (!used) continue;
        // Rows run downwards from the grid's origin; at a height of 110, row 2 sits at y = -220.
        row->transform().localPosition = Vector3(0, -rowHeight * static_cast<float>(r), 0);
        if (auto* l = row->GetComponentInChildren<Label>(true)) l->set_text(entries_[shown_[r]].text);
    }
    MarkChosen();
    ResetGridPos();
}

// The marker stands on the row that shows the chosen entry, wherever a search has put it, and is hidden
// while that entry is not shown: it never marks an entry that was not chosen.
void ListOfStrings::MarkChosen() {
    GameObject* m = selectionSVG.get();
    if (!m) return;
    // Bounded by the rows as well, since there can be fewer rows than matches when makeRow is not
    // set.
    for (size_t r = 0; r < shown_.size() && r < rows_.size(); ++r)
        if (!idx.empty() && entries_[shown_[r]].key == idx && rows_[r]) {
            // As a child of the row, the marker scrolls along with it.
            m->transform().SetParent(&rows_[r]->transform());
            m->transform().localPosition = Vector3::zero();
            m->SetActive(true);
            return;
        }
    m->SetActive(false);
}

void ListOfStrings::ResetGridPos() {
    if (ScrollView* v = panel.get()) v->ResetPosition();
}

void ListOfStrings::Choose(int row) {
    // The row is a position in the filtered list: with shown_ = {4, 7}, row 1 picks entry 7, while
    // rows -1 and 2 are ignored.
    if (row < 0 || static_cast<size_t>(row) >= shown_.size()) return;
    const Entry& e = entries_[shown_[static_cast<size_t>(row)]];
    idx = e.key;
    if (Label* t = target.get()) t->set_text(e.text);
    MarkChosen();
    // Called last, when idx, the label and the marker already show the new choice.
    if (onChoose) onChoose(category_, e.key);
}

}  // namespace bix
