/*
 * Moves the app's language back one place on each press and draws the matching flag. Start takes
 * the index from the language already in use; CLICK moves it, hands the name to LanguageChoice and
 * sets the "idioma" mark, which the settings pop-up reads when it closes. Both use lang as an
 * index into flags, so they compare it with the list's size before drawing.
 */
#include "accounts/settings/LanguageBtn.h"

#include "accounts/settings/SettingsRules.h"
#include "core/startup/LanguageChoice.h"
#include "core/startup/Restart.h"
#include "core/ui/TopUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& LanguageBtn::Methods() const {
    static const auto table = MethodTable::Of<LanguageBtn>({
        {"CLICK", &LanguageBtn::CLICK},
        {"Reset", &LanguageBtn::Reset},
    });
    return table;
}

void LanguageBtn::Start() {
    const int now = SettingsRules::LanguageIndex(Localization::CurrentLanguage());
    if (now >= 0) lang = now;
    if (Sprite* s = svg_renderer.get(); s && lang >= 0 && lang < static_cast<int>(flags.size()))
        s->set_path(flags[static_cast<size_t>(lang)]);
}

void LanguageBtn::CLICK() {
    CancelInvoke();
    // With no flags, index 0 gives -1, wraps to 0 - 1 = -1 again and falls back to 1; the range
    // test below then keeps the empty list from being read.
    lang = SettingsRules::PreviousLanguage(lang, static_cast<int>(flags.size()));
    LanguageChoice::Choose(SettingsRules::LanguageName(lang));
    if (Sprite* s = svg_renderer.get(); s && lang < static_cast<int>(flags.size()))
        s->set_path(flags[static_cast<size_t>(lang)]);
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("PRESS");
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) ui->this_tween->PlayReverse();
    Prefs::SetInt("idioma", 1);
    Prefs::Save();
}

void LanguageBtn::Reset() {
    Restart::Now();
}

}  // namespace bix
