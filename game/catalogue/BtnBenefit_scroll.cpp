/*
 * Opens and closes the rows of a list so that opening one closes its siblings, found through the
 * shared parent. activ is the state both directions check first, so repeated calls change nothing.
 * While a row's tween runs, Update asks the parent's Table for a new layout each frame.
 */
#include "game/catalogue/BtnBenefit_scroll.h"

#include "core/ui/MenuFeedback.h"
#include "game/catalogue/GameFile.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Table.h"

namespace bix {

const MethodTable& BtnBenefit_scroll::Methods() const {
    static const auto table = MethodTable::Of<BtnBenefit_scroll>({
        {"PlayTween", &BtnBenefit_scroll::PlayTween},
        {"Forward", &BtnBenefit_scroll::Forward},
        {"Reverse", &BtnBenefit_scroll::Reverse},
        {"ContentIn", &BtnBenefit_scroll::ContentIn},
        {"ContentOUT", &BtnBenefit_scroll::ContentOUT},
        {"TopIn", &BtnBenefit_scroll::TopIn},
        {"TopOUT", &BtnBenefit_scroll::TopOUT},
    });
    return table;
}

void BtnBenefit_scroll::OnEnable() {
    // The list opens on its first row.
    Transform* list = transform().parent();
    // Each row's enable runs this over the whole list; rows already in the right state return at
    // once, so the repeats change nothing.
    if (!list) return;
    for (Transform* c : list->children())
        if (auto* row = c->gameObject().GetComponent<BtnBenefit_scroll>()) {
            if (c == list->children().front())
                row->Forward();
            else
                row->Reverse();
        }
}

void BtnBenefit_scroll::Reverse() {
    if (!activ) return;
    if (scale) scale->PlayReverse();
    if (btn) btn->set_path(btn_pls);
    activ = false;
    // The text stays active for 0.3 s so the closing tween still has it to show; Forward cancels
    // the hide if the row reopens sooner.
    Invoke("ContentOUT", 0.3f);
}

void BtnBenefit_scroll::Forward() {
    if (activ) return;
    // The text is activated before the tween starts, so it is there as the row grows.
    ContentIn();
    if (scale) scale->PlayForward();
    if (btn) btn->set_path(btn_less);
    activ = true;
    if (Transform* list = transform().parent())
        for (Transform* c : list->children())
            if (auto* row = c->gameObject().GetComponent<BtnBenefit_scroll>(); row && row != this)
                row->Reverse();
    CancelInvoke();  // a hide pending from a quick close is dropped
}

void BtnBenefit_scroll::PlayTween() {
    MenuFeedback::Effect(0);
    // Read before the toggle, since Forward and Reverse both flip activ.
    const char* value = activ ? "Beneficios_cerrar_toggle" : "Beneficios_abrir_toggle";
    if (activ)
        Reverse();
    else
        Forward();
    MenuFeedback::Event("Ficha_juego", {{"Juego", gf ? gf->TitleText() : ""}, {"Event", value}});
}

void BtnBenefit_scroll::ContentIn() {
    if (Content) Content->SetActive(true);
    Relayout();
}
void BtnBenefit_scroll::ContentOUT() {
    if (Content) Content->SetActive(false);
    Relayout();
}

void BtnBenefit_scroll::Update() {
    if (scale && scale->isPlaying()) Relayout();
}

void BtnBenefit_scroll::Relayout() {
    if (Transform* list = transform().parent())
        if (auto* table = list->gameObject().GetComponent<Table>()) table->repositionNow = true;
}
void BtnBenefit_scroll::TopIn() {
    if (Top) Top->SetActive(true);
}
void BtnBenefit_scroll::TopOUT() {
    if (Top) Top->SetActive(false);
}

}  // namespace bix
