/*
 * Swaps a label's term by index, then marks the text for layout a tenth of a second later with a
 * delayed call by name.
 */
#include "game/catalogue/TutorialTextChange.h"

#include "core/ui/TextMeshWrapper.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

void TutorialTextChange::GoTo(int i) {
    // An index outside tags leaves both the term and the layout untouched.
    if (i < 0 || i >= static_cast<int>(tags.size())) return;
    if (loc) loc->set_term(tags[static_cast<size_t>(i)]);
    Invoke("Wrap", 0.1f);
}

void TutorialTextChange::Wrap() {
    if (text) text->NeedsLayout = true;
}

const MethodTable& TutorialTextChange::Methods() const {
    static const MethodTable table = MethodTable::Of<TutorialTextChange>({
        {"GoTo", &TutorialTextChange::GoTo},
        {"Wrap", &TutorialTextChange::Wrap},
    });
    return table;
}

}  // namespace bix
