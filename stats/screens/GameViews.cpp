/*
 * Fills the games tab with a row per released game and drives the pop-up with one game's figures.
 * The list is built once, when the hub's init2 is set, while the pop-up redraws at every new hub
 * revision it sees while open. A tapped row hands its game id to the shared pop-up before opening
 * it. From there the player can go to the game's card or launch it, both through the GameFile held
 * in the general pop-up layer.
 */
#include "stats/screens/GameViews.h"

#include "core/catalogue/GamesCatalogue.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/pop.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/Tab_button.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Grid.h"
#include "stats/model/Intelligences.h"
#include "stats/model/StatsFormat.h"
#include "stats/screens/StatsController.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

// The two markers exclude each other, so a row shows either its bar or the go-play sign.
void GameInfoBtn::SetAvailability(bool hasPlayed) {
    Show(percentil_bar, hasPlayed);
    Show(go_play, !hasPlayed);
}

void GameInfoBtn::OPEN() {
    if (Locked()) return;
    MenuFeedback::Effect(1);
    // The target is written before the pop-up opens, because the pop-up fills itself from it in
    // its first Update.
    if (popstats_juego* p = info.get()) p->target = id_target;
    if (StatPop* s = StatPop::_pop.get()) s->OpenPop(1);
}

void GameInfoBtn::Update() {
    bar.Step(Time::deltaTime());
}

void StatsGameList::OnEnable() {
    // Before init the loading sign stands in for the rows; afterwards the content is there at once
    // on every visit.
    Show(loading_brain, !ini);
    Show(content, ini);
    // Values above 100 are not percentages to draw, so their bars are left alone, as in init.
    for (auto& r : rows)  // the bars grow again each time the tab shows
        if (GameInfoBtn* b = r.get(); b && b->percentil_val <= 100) b->bar.Start(b->percentil_val);
}

void StatsGameList::Update() {
    TOI* h = Hub();
    if (!h || h->revision() == seen_) return;
    seen_ = h->revision();
    // init runs only while ini is false. If it returns early for lack of a profile or parent, the
    // next change of revision gives it another try.
    if (!ini && h->init2) init();
    Show(loading_brain, !ini && h->state() != TOI::State::Failed);
}

void StatsGameList::init() {
    Bix* bix = Profile();
    TOI* h = Hub();
    GameObject* parent = grid.get();
    if (!bix || !h || !parent) return;
    for (size_t i = 0; i < bix->tha_games.size(); ++i) {
        const BixGame& g = bix->tha_games[i];
        if (g.inDev) continue;  // a game still in development has no standing yet
        GameObject* go = Prefabs::Instantiate(kRowPrefab, &parent->transform());
        auto* row = go ? go->GetComponent<GameInfoBtn>() : nullptr;
        if (!row) continue;
        go->name = "Game_" + std::to_string(g.id);
        row->id_target = g.id;
        row->info = info;
        Plain(row->game_name, g.name);
        if (Sprite* s = row->game_icon.get())
            s->set_path(g.mini_thumbnail.empty() ? g.thumbnail : g.mini_thumbnail);
        // The standing is asked by position in tha_games, not by row number or game id. If game 1
        // is in development, the second row still asks for index 2.
        row->percentil_val = h->get_percentil_juego(static_cast<int>(i));
        // Only 0 to 100 counts as played: 0 shows an empty bar, while -1 or 101 shows the go-play
        // marker.
        row->SetAvailability(row->percentil_val >= 0 && row->percentil_val <= 100);
        if (row->percentil_val <= 100) row->bar.Start(row->percentil_val);
        // The row is kept so that OnEnable can restart its bar on later visits.
        rows.emplace_back(*row);
    }
    if (auto* layout = parent->GetComponent<Grid>()) layout->Reposition();
    ini = true;
    Show(content, true);
    Show(loading_brain, false);
}

// ------------------------------------------------------------------------------------- the pop-up

void popstats_juego::OnEnable() {
    MenuFeedback::Effect(1);
    // The target may differ from the last opening while the revision is the same, so the pop-up
    // must be made to refill.
    seen_ = UINT64_MAX;
}

void popstats_juego::Update() {
    // The visit's summary of the game may arrive while the pop-up is open: it redraws then.
    TOI* h = Hub();
    // Without a hub the revision counts as 0, which still differs from the reset value, so the
    // pop-up is filled once from the profile alone.
    const uint64_t r = h ? h->revision() : 0;
    if (r == seen_) return;
    seen_ = r;
    Fill();
}

void popstats_juego::Fill() {
    Bix* bix = Profile();
    // Without a profile, or with an id not in the catalogue, g is null and the not-found view
    // replaces the figures.
    const BixGame* g = bix ? GamesCatalogue::Find(bix->tha_games, target) : nullptr;
    Show(notFound, !g);
    Show(figures, g != nullptr);
    if (!g) {
        Translated(title, "Stats/game_not_found");
        return;
    }
    Plain(title, g->name);
    Translated(description, "Juego/Desc_" + std::to_string(g->id));
    if (Sprite* s = thumbnail.get()) s->set_path(g->thumbnail);
    const StatsFormat::GameFigures f = StatsFormat::Figures(*g);
    Plain(highscore, f.best);
    Plain(last_game, f.last);
    Plain(precision, f.precision + "%");
    Plain(reaction_speed, f.speed);
    Plain(time_played, f.perGame);
    Plain(times_played, f.played);
    // Fills one intelligence slot, or hides it when the record holds no valid code. The check
    // comes before IconIndex, whose result indexes the seven images of intel_svgs.
    auto icon = [this](const Ref<Sprite>& slot, const std::string& code) {
        Sprite* s = slot.get();
        if (!s) return;
        const bool any = Intelligences::IsCode(code);
        s->gameObject().SetActive(any);
        if (any) s->set_path(intel_svgs[static_cast<size_t>(Intelligences::IconIndex(code))]);
    };
    icon(intel_12, g->PriIntel);
    icon(intel_1, g->PriIntel2);
}

void popstats_juego::GoCard() {
    pop* layer = pop::_pop.get();
    // The game's card is pop-up 3 of the layer, so the layer needs at least four entries before
    // the index is used.
    if (!layer || layer->pops.size() <= 3 || !layer->pops[3]) return;
    const int id = target;
    if (StatPop* s = StatPop::_pop.get()) s->ClosePop();
    if (Bix* bix = Profile()) bix->popup_block = 1;
    auto* card = layer->pops[3]->GetComponent<GameFile>();
    if (!card) return;
    // The card is told its game before it opens, and its statistics tab is selected only after
    // that.
    card->game_id = id;
    layer->OpenPop(3, {hideWhileCard});
    if (Tab_button* tab = card->stats_tab.get()) tab->ClickOnTab();
    card->StatsIn();
}

void popstats_juego::GoGame() {
    pop* layer = pop::_pop.get();
    auto* card = layer && layer->pops.size() > 3 && layer->pops[3] ? layer->pops[3]->GetComponent<GameFile>()
                                                                   : nullptr;
    // Checked before closing anything, so that without a card the pop-up stays open and the tap
    // has no effect.
    if (!card) return;
    if (StatPop* s = StatPop::_pop.get()) s->ClosePop();
    // The card's own launch: lives or shield checked, the launch keys written, the loading screen.
    card->game_id = target;
    card->StartGame();
}

void popstats_juego::GoSocial() {
    MenuFeedback::Share("Ficha_juego");
}

}  // namespace bix
