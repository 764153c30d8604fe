/*
 * Opens the benefits page with its title set and its list at the top, and puts the bottom buttons
 * and the share button away.
 */
#include "game/catalogue/Tab_Benefits.h"

#include "game/catalogue/GameFile.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

namespace bix {

void Tab_Benefits::OnEnable() {
    if (Table* table = ScrollTable.get()) {
        table->set_enabled(true);
        table->repositionNow = true;
        // The list starts at its top each time the page shows.
        if (Transform* p = table->transform().parent())
            if (auto* s = p->gameObject().GetComponent<ScrollView>()) s->ResetPosition();
    }
    if (title_label && file) title_label->set_text(file->TitleText());
    if (ButtonsTween) ButtonsTween->gameObject().SetActive(false);
    if (SocialBtn) SocialBtn->SetActive(false);
}

// Only the share button returns here; the bottom buttons stay off until a page such as statistics
// or ranking switches them on.
void Tab_Benefits::OnDisable() {
    if (SocialBtn) SocialBtn->SetActive(true);
}

}  // namespace bix
