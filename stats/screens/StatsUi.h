#pragma once
// Small calls the statistics views share.
#include <string>

#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "stats/hub/TOI.h"

namespace bix::statsui {

inline Bix* Profile() {
    return Bix::_bix.get();
}
inline TOI* Hub() {
    return TOI::_TOI.get();
}
inline bool Locked() {
    return Profile() && Profile()->popup_block > 0;
}
inline void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
// Texts that come from the service or the record are set as plain text, never read as markup.
inline void Plain(const Ref<Label>& l, const std::string& text) {
    if (Label* label = l.get()) {
        label->richText = false;
        label->set_text(text);
    }
}
inline void Translated(const Ref<Label>& l, const std::string& term) {
    if (Label* label = l.get()) label->set_text(Localization::Get(term));
}

}  // namespace bix::statsui
