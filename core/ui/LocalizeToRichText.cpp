/*
 * Sets the label's text only on enable, so a term changed later appears at the next enable.
 */
#include "core/ui/LocalizeToRichText.h"

#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/ui/Terms.h"

namespace bix {

void LocalizeToRichText::OnEnable() {
    if (auto* l = GetComponent<Label>()) {
        l->richText = true;
        l->set_text(Terms::Get(term));
    }
}

}  // namespace bix
