#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class InputField;
class Label;
class ScrollView;
class Transform;

// A searchable picker: one entry per key, shown as the translation of category + key (or as plain
// text), in a scrolling list with a search box. Choosing an entry shows its text on the target label
// and reports the key.
class ListOfStrings : public Component {
public:
    struct Entry {
        std::string key;   // what the form stores
        std::string text;  // what the player reads
        std::string sortName;
    };
    Ref<GameObject> grid;  // the rows go here
    Ref<ScrollView> panel;
    Ref<InputField> search;
    Ref<Label> target;
    Ref<GameObject> selectionSVG;
    std::function<GameObject&(Transform& grid, int index)> makeRow;  // a new row of the pool
    std::function<void(const std::string& category, const std::string& key)> onChoose;
    float rowHeight = 110;
    std::string idx;  // the chosen key, empty after a new list

    // Term keys: "Profesion/" + key in the current language, sorted alphabetically except for
    // "AgeRange/" lists; the profession 52 ("Otro") always comes first.
    void SetListOfTerms(const std::string& category, const std::vector<std::string>& keys);
    void SetList(const std::vector<std::string>& texts);  // plain texts, in their order
    void SearchUpdate();
    void ResetGridPos();
    void Choose(int row);
    const std::vector<Entry>& entries() const { return entries_; }
    // The entries shown for a search, in order (also what SearchUpdate lays out).
    static std::vector<size_t> Matches(const std::vector<Entry>& entries, const std::string& search);
    static std::vector<Entry> TermEntries(const std::string& category, const std::vector<std::string>& keys);

    void Awake() override;

private:
    void Fill();
    void MarkChosen();
    std::vector<Entry> entries_;
    std::vector<Ref<GameObject>> rows_;
    std::vector<size_t> shown_;  // row -> entry
    std::string category_;
};

}  // namespace bix
