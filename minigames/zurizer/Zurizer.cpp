/*
 * Runs the boards of the mirror game in a loop. Start sets up the controller and plants the first
 * board; from then on each hit in a DigHole calls CheckNext, and when no egg is left
 * CheckNext_part2 clears, rebalances and plants again. The holes keep the state of a board in
 * their own flags, while horizontal says which way the axis lies for both planting and mirroring.
 */
#include "minigames/zurizer/Zurizer.h"

#include "core/startup/SceneNames.h"
#include "game/gameplay/GameServices.h"
#include "minigames/zurizer/DigHole.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {

void Zurizer::Start() {
    if (SceneManager::activeIndex() == kEventGameScene) EasterLook();
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    AddNivel(2, 1, 0.5f);  // one row, rewritten before every board
    _egg = Ref<Zurizer>(this);
    horizontal = true;
    one_side = true;
    CallTimeBar();
    GameServices::MusicTo(BG_sound);
    BalanceLevel();
    Invoke("SetLevel", 0.05f);
}

void Zurizer::EasterLook() {
    // The event scene's look: its egg designs pair by pair, and its colours.
    svg_eggs.clear();
    svg_eggs2.clear();
    // Stops at the shorter list, so both lists stay the same length and one design index fits egg
    // and badge.
    for (size_t i = 0; i < svg_eggsPascua.size() && i < svg_eggsPascua2.size(); ++i) {
        svg_eggs.push_back(svg_eggsPascua[i]);
        svg_eggs2.push_back(svg_eggsPascua2[i]);
    }
    if (gausianL) gausianL->color = colorGausian;
    if (gausianR) gausianR->color = colorGausian;
    if (linea) linea->color = colorBarra;
    GameServices::CameraColor(colorFondoEvento.r, colorFondoEvento.g, colorFondoEvento.b, colorFondoEvento.a);
    for (auto& v : L_Vallas)
        if (v) v->color = colorVaya;
    for (auto& s : L_Suelos)
        if (s) s->color = colorSuelo;
}

// Copies the ladder row of nivel into the fields SetLevel plants from, and rewrites the level row.
// Row 0 has 2 eggs and 1 board in 3.5 s: 2 hits needed, (3.5 / 2 + 0.052) x 1.2 = about 2.16 s per
// hit, 0.5 s per error.
void Zurizer::BalanceLevel() {
    const ZurizerRow r = ZurizerRules::Row(nivel);
    no_eggs = r.eggs;
    row_l = r.rows;
    col_l = r.cols;
    xAc = r.boards;
    one_side = r.one_side;
    tiempo_round = r.tiempo_round;
    if (!L_Niveles.empty())
        L_Niveles[0] = {ZurizerRules::HitsNeeded(r), ZurizerRules::SecondsPerHit(r), r.error};
    eggs_left = no_eggs;
}

void Zurizer::ClearLevel() {
    for (auto& h : eggs)
        if (h) h->Restart();
    horizontal = !horizontal;
    if (symmetry) {
        // The turn starts from the angle where the last one ended, so angles add up: 0, 90, then
        // 180 or 0.
        symmetry->from = symmetry->to;
        for (auto& q : {Q1, Q2, Q3, Q4}) {
            if (!q) continue;
            if (horizontal)
                q->PlayReverse();
            else
                q->PlayForward();
        }
        const float turn = Random::Range(0, 100) > 50 ? 90.0f : -90.0f;
        symmetry->to = {0, 0, symmetry->from.z + turn};
        symmetry->Restart();
    }
}

DigHole* Zurizer::Hole(ZurizerCell c) const {
    // Index into the row-by-row list: row 2, column 3 is 2 x 6 + 3 = 15. The column needs its own
    // check, since column 6 would land on the next row's first hole.
    const int i = c.row * ZurizerRules::kCols + c.col;
    if (c.row < 0 || c.col < 0 || c.col >= ZurizerRules::kCols || i >= static_cast<int>(eggs.size()))
        return nullptr;
    return eggs[static_cast<size_t>(i)].get();
}

void Zurizer::SetLevel() {
    // Mirror pairs across the axis, and only the middle rows x columns in use.
    for (auto& h : eggs) {
        if (!h) continue;
        DigHole* m = Hole(ZurizerRules::Mirror(h->cell, horizontal));
        h->symmetrical = Ref<DigHole>(m);
        // Only hides; ClearLevel's Restart shows all holes again, so a larger board gets them
        // back.
        if (!ZurizerRules::InUse(h->cell, row_l, col_l)) h->gameObject().SetActive(false);
    }
    ZurizerRow row = ZurizerRules::Row(nivel);
    row.eggs = no_eggs;
    row.rows = row_l;
    row.cols = col_l;
    row.one_side = one_side;
    planted_ = ZurizerRules::Plant(horizontal, row, static_cast<int>(svg_eggs.size()));
    for (const ZurizerPair& p : planted_) {
        DigHole* flag = Hole(p.flag);
        DigHole* correct = Hole(p.correct);
        // A pair missing either hole is skipped whole, so no flag appears without an egg to dig.
        if (!flag || !correct) continue;
        flag->SetFlag();
        correct->SetCorrect();
        const size_t d = static_cast<size_t>(p.design);
        const std::string a = d < svg_eggs.size() ? svg_eggs[d] : "";
        const std::string b = d < svg_eggs2.size() ? svg_eggs2[d] : a;
        flag->SetEgg(a, b);
        correct->SetEgg(a, b);
    }
    no_eggs = 0;  // the countdown of the planting ends at 0
}

void Zurizer::CheckNext() {
    eggs_left = 0;
    // Only planted mirror holes have error off, so flagged, empty and hidden holes don't count.
    // Here eggs_left is just 0 or 1, not a count.
    for (auto& h : eggs)
        if (h && !h->error && !h->revealed) eggs_left = 1;
    if (eggs_left == 0) Invoke("CheckNext_part2", 0.4f);
}

void Zurizer::CheckNext_part2() {
    // The order matters: ClearLevel wipes the holes and flips the axis SetLevel plants across, and
    // BalanceLevel refills no_eggs, which the last SetLevel left at 0; without it the new board
    // would have no eggs.
    ClearLevel();
    BalanceLevel();
    SetLevel();
}

const MethodTable& Zurizer::Methods() const {
    static const MethodTable table = MethodTable::Of<Zurizer>(
        {
            {"SetLevel", &Zurizer::SetLevel},
            {"CheckNext_part2", &Zurizer::CheckNext_part2},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
