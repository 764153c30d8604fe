/*
 * Lists the released games by the player's rank and opens one game's ranking table on demand; a
 * second component fills the player's card. Tapping a game asks the hub for its summary first, and
 * Update then shows the wait, the error or the table according to that summary's state. game_id
 * holds the open game, or -1 while the list shows. The player card makes its own server request
 * and keeps the answer, so it is fetched successfully only once.
 */
#include "stats/screens/Rankings.h"

#include <algorithm>
#include <numeric>

#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/ui/LookRig.h"
#include "core/ui/MenuFeedback.h"
#include "game/catalogue/RankingList.h"
#include "game/catalogue/RankingTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "stats/model/StatsFormat.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

void BtnGameRanking::OPEN() {
    if (Locked()) return;
    if (Rankings* r = owner.get()) r->LoadRanking(game_id);
}

// Returns indices into games, not ids, leaving out those in development. Rank positions 0, 5, 2, 0
// give the order 2, 1, 0, 3: ranked games by position, then the unranked.
std::vector<int> Rankings::Order(const std::vector<BixGame>& games) {
    std::vector<int> idx;
    for (size_t i = 0; i < games.size(); ++i)
        if (!games[i].inDev) idx.push_back(static_cast<int>(i));
    // A stable sort keeps the catalogue's order among unranked games and equal positions, so rows
    // do not swap places between refreshes.
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        const int pa = games[static_cast<size_t>(a)].rank_pos, pb = games[static_cast<size_t>(b)].rank_pos;
        if ((pa > 0) != (pb > 0)) return pa > 0;  // ranked games before unranked ones
        return pa > 0 && pa < pb;
    });
    return idx;
}

void Rankings::OnEnable() {
    // Each visit starts on the list, whichever table was open before.
    GoBack();
    seen_ = UINT64_MAX;
}

void Rankings::Build() {
    Bix* bix = Profile();
    GameObject* parent = grid.get();
    // Buttons are made once. Without a profile or parent none are made, and a later revision tries
    // again.
    if (!bix || !parent || !L_Clones.empty()) return;
    for (const BixGame& g : bix->tha_games) {
        if (g.inDev) continue;
        GameObject* go = Prefabs::Instantiate(kButtonPrefab, &parent->transform());
        auto* b = go ? go->GetComponent<BtnGameRanking>() : nullptr;
        if (!b) continue;
        go->name = "Game_" + std::to_string(g.id);
        b->game_id = g.id;
        b->owner = *this;
        Plain(b->game_title, g.name);
        if (Sprite* s = b->game_icon.get())
            s->set_path(g.mini_thumbnail.empty() ? g.thumbnail : g.mini_thumbnail);
        L_Clones.emplace_back(*b);
    }
}

// Refreshes the texts and moves the existing buttons into rank order, without creating or
// destroying any.
void Rankings::Relabel() {
    Bix* bix = Profile();
    if (!bix) return;
    const std::vector<int> order = Order(bix->tha_games);
    float y = 0;
    for (int i : order) {
        const BixGame& g = bix->tha_games[static_cast<size_t>(i)];
        for (auto& ref : L_Clones) {
            BtnGameRanking* b = ref.get();
            // Buttons were created in catalogue order, which differs from the sorted one, so they
            // are matched by game id.
            if (!b || b->game_id != g.id) continue;
            Plain(b->position_label, g.rank_pos > 0 ? "#" + std::to_string(g.rank_pos) : "-");
            Plain(b->highscore_label, std::to_string(std::max(g.highscore, 0)));
            b->transform().localPosition = Vector3(0, y, 0);
            // The height advances only when a button was placed, so a game without one leaves no
            // gap.
            y -= kRowSpacing;
        }
    }
}

void Rankings::Update() {
    TOI* h = Hub();
    if (!h || h->revision() == seen_) return;
    seen_ = h->revision();
    Build();
    Relabel();
    // On the list there is no table to update, and the views below stay as GoBack left them.
    if (game_id < 0) return;
    const TOI::Summary s = h->SummaryOf(game_id);
    Show(error, s == TOI::Summary::Failed);
    Show(tha_loading, s == TOI::Summary::Waiting);
    // Runs at every new revision while the summary is ready, so an open table follows later
    // changes to the record.
    if (s == TOI::Summary::Ready) Draw();
}

void Rankings::LoadRanking(int id) {
    Bix* bix = Profile();
    const BixGame* g = bix ? GamesCatalogue::Find(bix->tha_games, id) : nullptr;
    // An unknown id changes nothing: the list stays up and no sound is played.
    if (!g) return;
    MenuFeedback::Effect(5);
    game_id = id;
    drawn_ = false;
    if (Sprite* s = game_icon.get())
        s->set_path(g->mini_thumbnail.empty() ? g->thumbnail : g->mini_thumbnail);
    Plain(game_title, g->name);
    Show(gameList, false);
    Show(head, true);
    Show(tha_ranking, false);
    Show(tha_loading, true);
    Show(error, false);
    // Asks for this game's summary ahead of others, so its table does not wait its turn.
    if (TOI* h = Hub()) h->SummaryFirst(id);
    // The summary may already be there, with no new revision to come, so the next Update is made
    // to check it anyway.
    seen_ = UINT64_MAX;
}

void Rankings::Draw() {
    Bix* bix = Profile();
    const BixGame* g = bix ? GamesCatalogue::Find(bix->tha_games, game_id) : nullptr;
    if (!g) return;
    // The plan joins the game's recorded ranking with the player's own name, score and position,
    // and with friends. It also tells where the player ended up, kept in my_position.
    const RankingPlan plan = RankingTable::Plan(RankingTable::FromRecord(*g),
                                                {bix->alias_name, g->highscore, g->rank_pos}, friends);
    if (RankingList* list = rows.get()) list->Show(plan);
    my_position = plan.myPosition;
    Plain(position_label, g->rank_pos > 0 ? "#" + std::to_string(g->rank_pos) : "-");
    Plain(highscore_label, std::to_string(std::max(g->highscore, 0)));
    Show(tha_loading, false);
    Show(tha_ranking, true);
    drawn_ = true;
}

// Also called by OnEnable, where game_id is usually -1 already; the sound plays only when a table
// is really being left.
void Rankings::GoBack() {
    if (game_id >= 0) MenuFeedback::Effect(5);
    game_id = -1;
    Show(gameList, true);
    Show(head, false);
    Show(tha_loading, false);
    Show(tha_ranking, false);
    Show(error, false);
}

void Rankings::Retry() {
    MenuFeedback::Effect(5);
    Show(error, false);
    Show(tha_loading, true);
    if (TOI* h = Hub()) {
        // The hub is restarted first, then the open game is put at the front again.
        h->Retry();
        if (game_id >= 0) h->SummaryFirst(game_id);
    }
}

void Rankings::GoSocialRanking() {
    MenuFeedback::Share("Ranking");
}

// ------------------------------------------------------------------------------------ player card

void StatsProfile::OnEnable() {
    Bix* bix = Profile();
    if (!bix) return;
    Plain(p_lvl, std::to_string(bix->get_level()));
    Plain(p_exp, std::to_string(bix->used_exp) + "/" + std::to_string(bix->lvl_up_exp));
    Plain(items, std::to_string(bix->items_owned) + "/" + std::to_string(bix->items_total));
    if (init) return;
    Plain(p_name, RankingTable::ShownName(bix->alias_name));
    if (GameObject* a = p_avatar.get())
        if (auto* rig = a->GetComponentInChildren<LookRig>(true)) {
            rig->pasteVorEData();
            rig->Swag();
        }
    if (Logros* l = Logros::_o.get()) {
        const int got = std::accumulate(l->logros.begin(), l->logros.end(), 0,
                                        [](int sum, const Logro& x) { return sum + x.get_trophy(); });
        // The total counts three trophies per achievement, so 20 achievements read as "n/60".
        Plain(trophies, std::to_string(got) + "/" + std::to_string(3 * l->logros.size()));
    }
    // GetProfile returns at once if a request from an earlier visit is still out, so the views are
    // set here as well.
    Refresh();
    GetProfile();
}

// Exactly one of the three views shows: content once init is true, otherwise loading while a
// request is out and the error when none is.
void StatsProfile::Refresh() {
    Show(LOAD, !init && asking_);
    Show(CONTENT, init);
    Show(error, !init && !asking_);
}

void StatsProfile::GetProfile() {
    // Allows one request at a time and none after a good answer, so repeated visits or retries do
    // not pile up.
    if (asking_ || init) return;
    asking_ = true;
    Refresh();
    Bix* bix = Profile();
    const HttpFields form{{"idUser", std::to_string(bix ? bix->get_id() : -1)}};
    DataService::Post("/Fichas/Rest", form, *this, [this](const std::string& text) {
        // Cleared before the reply is read, so that an unreadable one leads Refresh to the error
        // view and Retry can ask again.
        asking_ = false;
        auto reply = PlayerSummaryReply::Parse(text);
        if (!reply) {
            Log("[StatsProfile] Error en el servidor");
            Refresh();
            return;
        }
        // Looked up afresh, as the reply arrives after the method has returned and the earlier
        // pointer may be out of date.
        Bix* b = Profile();
        // A negative id or a game not in the catalogue gets the no-favourite text in place of a
        // name.
        if (reply->favourite >= 0 && b && GamesCatalogue::Find(b->tha_games, reply->favourite))
            Plain(fav_game, b->get_game_name(reply->favourite));
        else
            Translated(fav_game, "Stats/no_favourite");
        Plain(precision, reply->PrecisionText());
        Plain(time, reply->TimeText());
        Plain(games, reply->games);
        Plain(beans, reply->BeansText());
        // Only packs 1 to 3 name a mood; with any other value the icon is hidden and the no-mood
        // text is shown.
        const bool mood = reply->pack >= 1 && reply->pack <= 3;
        Show(noMood, !mood);
        if (mood) {
            const StatsFormat::Mood m = StatsFormat::MoodOf(reply->pack, reply->value);
            // The cast makes a negative icon a huge number, so this one comparison rejects indices
            // on both sides of the range.
            if (Sprite* s = emo_svg.get(); s && static_cast<size_t>(m.icon) < emo_ico.size())
                s->set_path(emo_ico[static_cast<size_t>(m.icon)]);
            Translated(emotion, m.term);
        } else {
            Translated(emotion, "Stats/emo_none");
        }
        if (emo_svg) emo_svg->gameObject().SetActive(mood);
        // Set before Refresh, which reads it to switch from loading to content; it also ends
        // further requests.
        init = true;
        Refresh();
    });
}

void StatsProfile::Retry() {
    MenuFeedback::Effect(5);
    GetProfile();
}

void StatsProfile::GoSocial() {
    MenuFeedback::Share("Ficha_jugador");
}

}  // namespace bix
