/*
 * Looks up the term, fills in the argument and writes the label, on enabling and at each language
 * change.
 */
#include "platform/ui/LocalizedLabel.h"

#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/ui/Terms.h"

namespace bix {

void LocalizedLabel::set_term(std::string t) {
    term = std::move(t);
    Refresh();
}

void LocalizedLabel::Refresh() {
    Label* l = GetComponent<Label>();
    if (!l || term.empty()) return;
    std::string text = Terms::Get(term);
    // Only the first {0} is replaced.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    l->set_text(std::move(text));
}

void LocalizedLabel::OnEnable() {
    // Catches up with language changes made while unsubscribed.
    Refresh();
    sub_ = Terms::languageChanged.Subscribe(this, [this] { Refresh(); });
}

}  // namespace bix
