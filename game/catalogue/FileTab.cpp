/*
 * Switches one tab on and its siblings off, changing page, drawing colour and label colour
 * together. Select calls Deselect on the others, and Deselect calls nothing back, so the switch
 * ends after one pass.
 */
#include "game/catalogue/FileTab.h"

#include "core/ui/MenuFeedback.h"
#include "game/catalogue/GameFile.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& FileTab::Methods() const {
    static const auto table = MethodTable::Of<FileTab>({{"Select", &FileTab::Select}});
    return table;
}

void FileTab::Select() {
    MenuFeedback::Effect(5);
    if (my_tab) my_tab->SetActive(true);
    if (tab_svg) tab_svg->color = activ_svg_color;
    if (tab_labl) tab_labl->color = activ_label_color;
    // The list may contain this tab too; skipping it keeps the page shown a moment ago from being
    // hidden again.
    for (auto& t : other_tabs)
        if (FileTab* f = t.get(); f && f != this) f->Deselect();
    if (bump_anim) bump_anim->SetTrigger("POP");
    const char* event = tab_id == 2 ? "Tab_ranking" : tab_id == 1 ? "Tab_beneficios" : nullptr;
    if (event) MenuFeedback::Event("Ficha_juego", {{"Juego", gf ? gf->TitleText() : ""}, {"Event", event}});
}

void FileTab::Deselect() {
    if (my_tab) my_tab->SetActive(false);
    if (tab_svg) tab_svg->color = deactiv_svg_color;
    if (tab_labl) tab_labl->color = deactiv_label_color;
}

}  // namespace bix
