/*
 * Draws a RankingPlan by filling rows of labels and sprites that are kept from one call to the
 * next. Show hides the rows, then asks RowAt for one row per plan entry, fills it and switches it
 * on, so rows left over from a longer plan stay hidden. RowAt adopts the template as row 0 and
 * adds copies until the wanted index exists. Labels, sprites or a rig missing from a row are
 * skipped.
 */
#include "game/catalogue/RankingList.h"

#include "core/ui/LookRig.h"
#include "game/catalogue/Ranking_persona.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
void Plain(const Ref<Label>& l, const std::string& text, Color c) {
    if (Label* label = l.get()) {
        label->richText = false;  // other players' names are shown as typed, never read as tags
        label->set_text(text);
        label->color = c;
    }
}
}  // namespace

// Grows the list up to index k and returns that row, or null when it is not there and cannot be
// made. Copies made before a failure are kept for the next call.
Ranking_persona* RankingList::RowAt(size_t k) {
    GameObject* first = ini_persona.get();
    if (rows.empty() && first)
        if (auto* r = first->GetComponent<Ranking_persona>()) {
            first->name = "Row_0";  // rows are found by their place, for scenarios and tests
            rows.emplace_back(*r);
        }
    while (rows.size() <= k && first) {
        GameObject* copy = Prefabs::Instantiate(kRowPrefab, first->transform().parent());
        auto* row = copy ? copy->GetComponent<Ranking_persona>() : nullptr;
        if (!row) return nullptr;
        const Vector3 at = first->transform().localPosition;
        copy->transform().localScale = first->transform().localScale;
        // Measured from the template, not from the last copy: with a spacing of 124, row 2 sits
        // 248 below it.
        copy->transform().localPosition =
            Vector3(at.x, at.y - spacing * static_cast<float>(rows.size()), at.z);
        copy->SetActive(false);
        copy->name = "Row_" + std::to_string(rows.size());
        rows.emplace_back(*row);
    }
    return k < rows.size() ? rows[k].get() : nullptr;
}

// An index outside the colour list gives white, so with only three colours set, index 3 shows
// white.
Color RankingList::Medal(int index) const {
    return index >= 0 && index < static_cast<int>(Ranking_colors.size())
               ? Ranking_colors[static_cast<size_t>(index)]
               : Color::white();
}

// The template is hidden by itself as well, since it is not in `rows` until RowAt has run.
void RankingList::HideAll() {
    for (auto& r : rows)
        if (r) r->gameObject().SetActive(false);
    if (GameObject* first = ini_persona.get()) first->SetActive(false);
}

size_t RankingList::shownCount() const {
    size_t n = 0;
    for (const auto& r : rows)
        if (r && r->gameObject().activeSelf()) ++n;
    return n;
}

void RankingList::Show(const RankingPlan& plan) {
    HideAll();
    for (size_t i = 0; i < plan.rows.size(); ++i) {
        const RankingRowSpec& spec = plan.rows[i];
        Ranking_persona* row = RowAt(i);
        // Without a row object the rest of the plan cannot be drawn; the rows filled so far stay
        // showing.
        if (!row) break;
        const Color text = spec.own ? green_color : text_color;
        if (Sprite* b = row->fondoOscuro.get()) b->color = row_back;
        if (Sprite* b = row->fondoClaro.get()) b->color = row_side;
        Plain(row->top_position, spec.positionText, Color::FromHex("#2B2350"));
        Plain(row->player_name, spec.name, text);
        Plain(row->score, std::to_string(spec.score), text);
        if (GameObject* h = row->Destacar.get()) h->SetActive(spec.own);
        if (Sprite* medal = row->rank_medal.get()) {
            medal->color = Medal(spec.medal);
            medal->transform().localScale = Vector3(spec.medalScale, spec.medalScale, 1);
        }
        const AvatarLook& l = spec.look;
        row->look = {l.av_body, l.av_patch1, l.av_patch2, l.av_hair, l.av_head, l.av_costume, spec.ownLook};
        LookRig* rig = row->avatar.get();
        if (rig && spec.ownLook)
            rig->pasteVorEData();
        else if (rig)
            rig->SetLook(spec.look);
        // A row rig draws its slots when the row shows; one that was showing already redraws now.
        const bool showing = row->gameObject().activeSelf();
        row->gameObject().SetActive(true);
        if (showing && rig) rig->Swag();
    }
}

}  // namespace bix
