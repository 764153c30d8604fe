/*
 * Runs a memory game: prisoners show their colors, the lights go out, and the player taps those
 * dealt the mission's color. GetColor picks the pack and color that NextGrid deals to the board,
 * so it has to run first. SURPRISE lights the board for st seconds with taps off, then lightsOUT
 * darkens it and turns taps on. Each right tap comes back from the prisoner to Acierto, and the
 * last one schedules AnimNext, which sends everybody off.
 */
#include "minigames/prisonbreak/PrisonBreak.h"

#include "game/gameplay/GameServices.h"
#include "game/gameplay/NTimeBar.h"
#include "minigames/prisonbreak/PB_bix.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
constexpr float kBegin = 0.5f;       // from the start to the first mission
constexpr float kNextAfter = 0.62f;  // from the last rescue to everybody running off
}  // namespace

void PrisonBreak::Awake() {
    GameServices::MusicTo(BG_sound);
    GameControllerClass::Awake();
}

void PrisonBreak::Start() {
    for (const auto& row : PrisonBreakRules::Levels()) AddNivel(row.hits, 0, row.perError);
    secuencia = 0;
    grid.clear();
    if (!anim) anim = Ref<Animator>(GetComponent<Animator>());
    Balance();
    st = PrisonBreakRules::ShowTime(show_time, show_time_minus, nivel);
    if (anim) anim->set_enabled(false);
    Invoke("Begin", kBegin);
    if (Whitter) Whitter->gameObject().SetActive(false);
    // SetValue looks up the color pack through _point, so this must be set before a board is
    // dealt.
    _point = Ref<PrisonBreak>(this);
    Prefs::SetInt("j" + std::to_string(GameID), 1);
}

void PrisonBreak::Balance() {
    num_correct_bixs = PrisonBreakRules::TargetsFor(nivel, num_correct_bixs);
}

void PrisonBreak::Begin() {
    if (anim) anim->set_enabled(true);
}

const PrisonBreak_colorPack* PrisonBreak::Pack() const {
    // Null stands for no usable pack, which GetColor and SetValue both check. The pointer leads
    // into colorPacks, so it must not be kept across a change to that vector.
    if (current_pack < 0 || current_pack >= static_cast<int>(colorPacks.size())) return nullptr;
    return &colorPacks[static_cast<size_t>(current_pack)];
}

std::vector<PB_bix*> PrisonBreak::Prisoners() const {
    std::vector<PB_bix*> out;
    for (auto& s : grid)
        for (auto& b : s.bixs)
            if (b) out.push_back(b.get());
    return out;
}

void PrisonBreak::GetColor() {
    secuencia += 1;
    if (!grid_info.empty()) {
        // lvloo is the layout chosen by the latest NextGrid, and an empty pack list leaves the
        // earlier pack in use.
        const auto& packs = grid_info[static_cast<size_t>(lvloo)].colorPack;
        if (!packs.empty())
            current_pack = packs[static_cast<size_t>(Random::Range(0, static_cast<int>(packs.size())))];
    }
    const PrisonBreak_colorPack* pack = Pack();
    correct_color = pack ? Random::Range(0, static_cast<int>(pack->colors.size())) : 0;
    // The term reads "MISIÓN" in Spanish like the title always did.
    if (title) title->set_text(Localization::Get("Juego/Mision") + " " + std::to_string(secuencia));
    if (pack && !pack->colors.empty())
        for (auto& r : reference_bix)
            if (r) r->color = pack->colors[static_cast<size_t>(correct_color)];
}

void PrisonBreak::NextGrid() {
    if (NTimeBar::_bar) {
        NTimeBar::_bar->gameObject().SetActive(true);
        NTimeBar::_bar->SlideIn();
    }
    found_thus_far = 0;
    listening_ = false;
    if (grid_info.empty()) return;
    const int layouts = static_cast<int>(grid_info.size());
    if (nivel < layouts) {
        const PrisonBreak_grid& g = grid_info[static_cast<size_t>(nivel)];
        // With x 4 and y 2, an empty board gets two shelves of four prisoners. A later 3 by 2
        // layout builds nothing, and the fourth prisoner of each shelf stays in play.
        const int shelves = static_cast<int>(g.dimensions.y), cols = static_cast<int>(g.dimensions.x);
        // The board only grows: a smaller layout keeps what an earlier one built.
        while (static_cast<int>(grid.size()) < shelves && ini_row && ini_shelf) {
            PrisonBreak_shelf s;
            GameObject& row = ini_row(gridOBJ ? &gridOBJ->transform() : &transform());
            row.transform().localPosition = {0, -1.2f, 0};
            s.row = Ref<GameObject>(row);
            TweenPosition& plank = ini_shelf(&transform());
            plank.transform().localPosition = {0, -1.27f, 0};
            s.shelf = Ref<TweenPosition>(plank);
            grid.push_back(std::move(s));
        }
        for (auto& s : grid)
            while (static_cast<int>(s.bixs.size()) < cols && ini_bix && s.row) {
                PB_bix& b = ini_bix(&s.row->transform());
                b.transform().localScale = {1, 1, 1};
                s.bixs.emplace_back(b);
            }
        lvloo = nivel;
    } else {
        // Levels past the last layout reuse it and build nothing new.
        lvloo = layouts - 1;
    }

    const PrisonBreak_grid& g = grid_info[static_cast<size_t>(lvloo)];
    const int c = static_cast<int>(g.dimensions.x), r = static_cast<int>(g.dimensions.y);
    const PrisonBreakRules::Spacing sp = PrisonBreakRules::SpacingFor(c, r);
    for (size_t i = 0; i < grid.size(); ++i) {
        PrisonBreak_shelf& s = grid[i];
        if (s.row) {
            if (auto* scale = s.row->GetComponent<TweenScale>()) {
                // The tweens start from where the row stands now, so shelves kept from an earlier
                // board glide to the new layout instead of jumping.
                scale->from = s.row->transform().localScale;
                scale->to = {g.shelf_scale, g.shelf_scale, g.shelf_scale};
                scale->Restart();
            }
            if (auto* pos = s.row->GetComponent<TweenPosition>()) {
                pos->from = s.row->transform().localPosition;
                pos->to = {0, PrisonBreakRules::RowY(sp.v, static_cast<int>(i)), 0};
                pos->Restart();
            }
        }
        if (s.shelf) {
            s.shelf->from = s.shelf->transform().localPosition;
            s.shelf->to = {0, PrisonBreakRules::ShelfY(sp.v, static_cast<int>(i)), 0};
            s.shelf->Restart();
        }
        for (size_t k = 0; k < s.bixs.size(); ++k) {
            if (!s.bixs[k]) continue;
            s.bixs[k]->transform().localPosition = {sp.first + sp.h * static_cast<float>(k), 0, 0};
            // Everyone is dealt as a non-target first, which wipes the roles left from the last
            // board; the targets are then dealt again below.
            s.bixs[k]->SetValue(false, correct_color);
        }
    }

    // Shelf 0 sets the width for the draw, so the loop below checks each column against its own
    // shelf and skips gaps.
    const int columns = grid.empty() ? 0 : static_cast<int>(grid[0].bixs.size());
    auto placed = PrisonBreakRules::PlaceTargets(columns, static_cast<int>(grid.size()), num_correct_bixs,
                                                 [](int n) { return Random::Range(0, n); });
    actual_num = 0;
    for (auto [col, shelf] : placed) {
        auto& bixs = grid[static_cast<size_t>(shelf)].bixs;
        if (col >= static_cast<int>(bixs.size()) || !bixs[static_cast<size_t>(col)]) continue;
        bixs[static_cast<size_t>(col)]->SetValue(true, correct_color);
        // Counts targets really dealt, which can be fewer than num_correct_bixs; Acierto compares
        // against this, so a mission doesn't wait for a prisoner that isn't there.
        actual_num += 1;
    }
}

void PrisonBreak::Guard(const char* trigger) {
    if (Whitter) Whitter->SetTrigger(trigger);
}

void PrisonBreak::SURPRISE_whitter() {
    if (Whitter && !Whitter->gameObject().activeSelf()) Whitter->gameObject().SetActive(true);
    Guard("SURPRISE");
}

void PrisonBreak::SURPRISE() {
    if (flashlight) flashlight->SetActive(true);
    if (light_sound && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(light_sound);
    for (PB_bix* b : Prisoners()) {
        b->Trigger("SURPRISE");
        b->UNDARKIFY();
        // Taps stay off while the colors show, so a mission can't be solved before the dark.
        b->DisableCollider();
    }
    Invoke("lightsOUT", st);
}

void PrisonBreak::lightsOUT() {
    if (flashlight) flashlight->SetActive(false);
    if (light_sound && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(light_sound);
    Guard("STILL");
    for (PB_bix* b : Prisoners()) {
        // Undoes the switch-off that Acierto makes after the last rescue.
        b->set_enabled(true);
        b->Trigger("STILL");
        b->DARKIFY();
        b->EnableCollider();
    }
    listening_ = true;
    // A board without a target (a layout too small for the level) has nothing to wait for.
    if (actual_num == 0) Invoke("AnimNext", kNextAfter);
}

void PrisonBreak::RUN() {
    // Unlike AnimNext, this also blackens the prisoners, and it leaves the guard and the game's
    // own animator alone.
    for (PB_bix* b : Prisoners()) {
        b->Trigger("RUN");
        b->DARKIFY();
    }
}

void PrisonBreak::AnimNext() {
    listening_ = false;
    if (anim) anim->SetTrigger("NEXT");
    for (PB_bix* b : Prisoners()) b->Trigger("RUN");
    Guard("RUN");
}

void PrisonBreak::Acierto() {
    found_thus_far += 1;
    // With three targets, the third rescue ends the mission. actual_num stays put until the next
    // NextGrid, so a level gained on this same rescue can't move the goal.
    if (found_thus_far >= actual_num) {
        // The mission is over: nobody can be tapped until the next board is dealt.
        listening_ = false;
        for (PB_bix* b : Prisoners()) {
            b->set_enabled(false);
            b->DisableCollider();
        }
        Invoke("AnimNext", kNextAfter);
    }
    // This runs before the level check, so a rescue that gains a level is still paid at the old
    // rate. Time is added only while iniciar is set, which happens below once nivel is above 0.
    if (iniciar) tiempoRestante += PrisonBreakRules::PerRescue(acierto_tiempo_prorateo, actual_num);
    if (GameControllerClass::Acierto()) {
        // The new target count takes effect when the next board is dealt, and the new show time at
        // the next SURPRISE.
        Balance();
        st = PrisonBreakRules::ShowTime(show_time, show_time_minus, show_time_min, nivel);
        acierto_tiempo_prorateo = PrisonBreakRules::Prorate(
            acierto_tiempo_prorateo, acierto_tiempo_prorateo_proc, acierto_tiempo_prorateo_min);
        if (nivel > 0) iniciar = true;
    }
}

const MethodTable& PrisonBreak::Methods() const {
    // Invoke gets Begin, lightsOUT and AnimNext as strings, so renaming one means changing its
    // entry here and those strings together. The parent's table is passed along as well, to keep
    // its methods reachable by name.
    static const MethodTable table = MethodTable::Of<PrisonBreak>(
        {
            {"Begin", &PrisonBreak::Begin},
            {"GetColor", &PrisonBreak::GetColor},
            {"NextGrid", &PrisonBreak::NextGrid},
            {"SURPRISE_whitter", &PrisonBreak::SURPRISE_whitter},
            {"SURPRISE", &PrisonBreak::SURPRISE},
            {"lightsOUT", &PrisonBreak::lightsOUT},
            {"RUN", &PrisonBreak::RUN},
            {"AnimNext", &PrisonBreak::AnimNext},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
