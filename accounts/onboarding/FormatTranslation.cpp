/*
 * Fills a label with the number of tutorial games left, worked out by SettingsRules from the
 * stored progress, a short delay after each enabling.
 */
#include "accounts/onboarding/FormatTranslation.h"

#include "accounts/settings/SettingsRules.h"
#include "core/profile/TutorialProgress.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& FormatTranslation::Methods() const {
    static const auto table = MethodTable::Of<FormatTranslation>({{"Do", &FormatTranslation::Do}});
    return table;
}

void FormatTranslation::OnEnable() {
    Invoke("Do", 0.3f);
}

void FormatTranslation::Do() {
    // The label is looked up when the delay ends; if there is none, nothing is written.
    Label* l = txt_TM.get();
    if (!l) return;
    const int left =
        SettingsRules::TutorialGamesLeft(TutorialProgress::GamesPlayed(), TutorialProgress::kGames);
    l->set_text(SettingsRules::FormatGamesLeft(Localization::Get(term), left));
}

}  // namespace bix
