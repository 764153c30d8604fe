/*
 * Fills and runs the pop-up card of one game. OnEnable finds the record whose id equals game_id,
 * keeps its index in id, fills the texts and benefit rows and ends on the weekly ranking; the tab
 * methods then switch between ranking, statistics and benefits. Ranking and statistics replies
 * arrive in coroutines that update the shared catalogue record, and UpdateRanking and Labels
 * redraw from it. Summary serves two pages: its reply refills the ranking rows, then StatsState
 * decides what the statistics page shows.
 */
#include "game/catalogue/GameFile.h"

#include "core/backend/DataService.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "game/catalogue/BtnBenefit_scroll.h"
#include "game/catalogue/GameCardFormat.h"
#include "game/catalogue/GameRanking.h"
#include "game/catalogue/GamesMenuOrder.h"
#include "game/catalogue/Ranking_persona.h"
#include "game/catalogue/Tab_button.h"
#include "game/gameplay/pop_no_vidas.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

namespace bix {

namespace {
Bix* Profile() {
    return Bix::_bix.get();
}
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void SetText(const Ref<Label>& l, const std::string& text) {
    if (Label* label = l.get()) label->set_text(text);
}
// Without a profile the requests carry -1 as the user.
std::string UserId() {
    return std::to_string(Profile() ? Profile()->get_id() : -1);
}

// The first character of a text (a whole UTF-8 sequence), for a row's acronym.
std::string FirstCharacter(const std::string& text) {
    if (text.empty()) return {};
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    // The high bits of the lead byte tell the sequence length: a lead byte of 0xC3, as in "Á",
    // shifted right by 5 gives 0x6, so two bytes are taken. A byte that is no valid lead counts as
    // one, and the min below keeps a truncated text within bounds.
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    return text.substr(0, std::min(n, text.size()));
}

}  // namespace

const MethodTable& GameFile::Methods() const {
    static const auto table = MethodTable::Of<GameFile>({
        {"StartGame", &GameFile::StartGame},
        {"StatsIn", &GameFile::StatsIn},
        {"BenefitsIn", &GameFile::BenefitsIn},
        {"RankinSeven", &GameFile::RankinSeven},
        {"RankingIn", &GameFile::RankingIn},
        {"RankingOut", &GameFile::RankingOut},
        {"UpdateRanking", &GameFile::UpdateRanking},
        {"GoSocial", &GameFile::GoSocial},
        {"StatsRegister", &GameFile::StatsRegister},
        {"VerVideo", &GameFile::VerVideo},
    });
    return table;
}

// The pointer aims into the profile's vector, so fetch it anew rather than keep it across a wait.
// The coroutines do the same: after their reply they search again by game id.
BixGame* GameFile::Record() const {
    Bix* bix = Profile();
    if (!bix || id < 0 || id >= static_cast<int>(bix->tha_games.size())) return nullptr;
    return &bix->tha_games[static_cast<size_t>(id)];
}

std::string GameFile::TitleText() const {
    return game_title ? game_title->text() : std::string();
}

void GameFile::OnEnable() {
    Bix* bix = Profile();
    if (!bix) return;
    // game_id is the catalogue's own number for the game, while id is a position in the vector;
    // the two need not match.
    for (size_t i = 0; i < bix->tha_games.size(); ++i)
        if (bix->tha_games[i].id == game_id) {
            id = static_cast<int>(i);
            break;
        }
    BixGame* g = Record();
    if (!g) return;
    // Set once a record is found, so OnDisable plays its sound and stops coroutines just for a
    // card that really opened.
    opened_ = true;
    const bool playable = GamesMenuOrder::Playable(*g);
    // A game whose board is not in this version gets no Play: the loader would have nothing to show.
    const bool built = Prefabs::Exists("Games/" + std::to_string(g->id));
    // Exactly one of the three conditions holds: locked gives Unlock, playable with a board gives
    // Play, playable without one gives Soon.
    SetActive(Play, playable && built);
    SetActive(Soon, playable && !built);
    SetActive(Unlock, !playable);
    if (Unlock)
        if (auto* caption = Unlock->GetComponentInChildren<LocalizedLabel>(true)) {
            caption->argument = std::to_string(g->unlockLevel);
            caption->Refresh();
        }
    // Forgets the statistics of the previous opening, so StatsState asks the server again for this
    // game.
    loaded = false;
    // The stored high score is written further down and shows until this reply replaces it.
    StartCoroutine(Best(g->id));
    SetText(game_title, g->name);
    SetText(game_desc, Localization::Get("Juego/Desc_" + std::to_string(g->id)));
    if (thumbnail) thumbnail->set_path(g->thumbnail);
    const std::string& language = Localization::CurrentLanguage();
    SetText(game_highscore, GameCardFormat::Counter(g->highscore, language));
    SetText(game_rank, GameCardFormat::Counter(g->rank_pos, language));
    FillBenefits(*g);
    // The tab is clicked before RankinSeven, which hides the other two pages, so the card ends on
    // the weekly ranking whatever page the tab opens.
    if (ini_tab) ini_tab->ClickOnTab();
    RankinSeven();
}

void GameFile::OnDisable() {
    if (!opened_) return;
    opened_ = false;
    MenuFeedback::Effect(1);
    StopAllCoroutines();  // a reply never lands on a closed card
}

// Rows 0 to 3 of b describe the intelligences and rows 4 to 6 the sub-capacities. A shorter b or
// an empty reference just leaves rows out.
void GameFile::FillBenefits(const BixGame& g) {
    if (ScrollTable) ScrollTable->set_enabled(true);
    // This order fixes the row and the number in the text key: the second code of game 5 goes to
    // row 1 and reads its description from "FichaJuego/intel_2_5".
    const std::string* codes[] = {&g.PriIntel, &g.PriIntel2, &g.SecIntel, &g.SecIntel2};
    for (int k = 0; k < 4 && k < static_cast<int>(b.size()); ++k) {
        BtnBenefit_scroll* row = b[static_cast<size_t>(k)].get();
        if (!row) continue;
        const std::string& code = *codes[k];
        // An absent code can come as an empty text or as the word NULL; both hide the row.
        const bool shown = !code.empty() && code != "NULL";
        row->gameObject().SetActive(shown);
        if (!shown) continue;
        SetText(row->title, Localization::Get("Global/" + code));
        SetText(row->description,
                Localization::Get("FichaJuego/intel_" + std::to_string(k + 1) + "_" + std::to_string(g.id)));
        if (row->ico_intel) {
            auto it = intel.find(code);
            row->ico_intel->set_path(it == intel.end() ? std::string() : it->second);
            row->ico_intel->color = Color::white();
        }
        // The acronym belongs to the sub-capacity rows, which have no drawing of their own.
        if (row->cap_acro) row->cap_acro->gameObject().SetActive(false);
    }
    const int subs[] = {g.capacidad1, g.capacidad2, g.capacidad3};
    for (int k = 0; k < 3 && 4 + k < static_cast<int>(b.size()); ++k) {
        BtnBenefit_scroll* row = b[static_cast<size_t>(4 + k)].get();
        if (!row) continue;
        const std::string sub = std::to_string(subs[k]);
        row->gameObject().SetActive(true);
        const std::string titleText = Localization::Get("Capacidades/capsub_title_" + sub);
        SetText(row->title, titleText);
        SetText(row->description, Localization::Get("Capacidades/capsub_desc_" + sub));
        // Sub-capacities share the Bubble drawing; the tint comes from the capacity that holds
        // them, and the acronym over it is the first character of the title.
        if (Sprite* icon = row->ico_intel.get()) {
            icon->set_path(Bubble);
            if (const Capacidad* c = Capacidad::Holding(caps, subs[k])) icon->color = c->color;
        }
        if (row->cap_acro) {
            row->cap_acro->gameObject().SetActive(true);
            row->cap_acro->set_text(FirstCharacter(titleText));
        }
    }
    // Done after the rows are switched on or off, so the layout works from the final set of
    // visible rows.
    if (benefitsScroll) benefitsScroll->ResetPosition();
    if (ScrollTable) ScrollTable->Reposition();
}

// ------------------------------------------------------------------------------------------- play

void GameFile::StartGame() {
    Bix* bix = Profile();
    BixGame* g = Record();
    if (!bix || !g) return;
    // Out of lives: panel 0 opens in place of the card, and the flag set on its pop_no_vidas marks
    // that the player came from here. The return keeps the play counter and the stored game id
    // untouched.
    if (!bix->CanPlay()) {
        pop* layer = pop::_pop.get();
        if (layer && !layer->pops.empty() && layer->pops[0]) {
            if (auto* panel = layer->pops[0]->GetComponentInChildren<pop_no_vidas>(true))
                panel->return_to_gamefile = true;
            layer->OpenPop(0, {Ref<GameObject>(gameObject()), game_list});
        }
        gameObject().SetActive(false);
        MenuFeedback::Event("Vidas_insuficientes", {{"Juego", TitleText()}, {"Place", "Ficha_juego"}});
        return;
    }
    const std::string plays = GamesMenuOrder::PlaysKey(g->id);
    // Counts one more play for this game under its own key; the game id and the "LOAD" value are
    // stored as well before the menu is torn down.
    Prefs::SetInt(plays, Prefs::GetInt(plays) + 1);
    Prefs::SetInt("gameID", g->id);
    Prefs::SetString("LOAD", "toGAMES");
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) ui->this_tween->ResetToBeginning();
    if (const BixGame* rec = GamesCatalogue::Find(bix->tha_games, g->id))
        MenuFeedback::CameraTo(rec->BG_color);
    MenuFeedback::Event("Ficha_juego", {{"Juego", TitleText()}, {"Event", "Jugar_juego"}});
    SetActive(loadingGame, true);
    // Comes last, after the event has read the title and the loading object is showing, so the
    // menu goes away behind something visible.
    if (GameObject* center = MenuCenter.get()) {
        center->SetActive(false);
        World::Get().Destroy(*center);
    }
}

// -------------------------------------------------------------------------------------- ranking

void GameFile::RankinSeven() {
    // Set before the request, because RowColours reads it when the rows are drawn and picks the
    // weekly pair of colours.
    semanal = true;
    SetActive(STATS, false);
    SetActive(BENEFITS, false);
    if (txt_RankingDesc) txt_RankingDesc->set_text(Localization::Get("PopUps/semanal_desc"));
    SetActive(RANKING, true);
    // The loading sign and the rows swap places: Seven reverses these two once a readable reply
    // has been applied.
    SetActive(tha_loading, true);
    SetActive(tha_ranking, false);
    BixGame* g = Record();
    if (!g || g->inDev) return;
    StartCoroutine(Seven(g->id));
    if (rankingScroll) rankingScroll->ResetPosition();
}

void GameFile::RankingIn() {
    // Same page as the weekly ranking, but with the all-time text and colours, and filled by
    // Summary instead of Seven.
    semanal = false;
    SetActive(STATS, false);
    SetActive(BENEFITS, false);
    if (txt_RankingDesc) txt_RankingDesc->set_text(Localization::Get("PopUps/historico_desc"));
    SetActive(RANKING, true);
    SetActive(tha_loading, true);
    SetActive(tha_ranking, false);
    BixGame* g = Record();
    if (g && !g->inDev) {
        StartCoroutine(Summary(g->id));
        if (rankingScroll) rankingScroll->ResetPosition();
    }
    MenuFeedback::Event("Ficha_juego", {{"Juego", g ? g->name : ""}, {"Event", "Tab_ranking"}});
}

void GameFile::RankingOut() {
    SetActive(RANKING, false);
    // Stops all the card's coroutines, not just the ranking ones, so a pending Best reply is
    // dropped too. StatsIn and BenefitsIn rely on this to keep a late ranking reply from redrawing
    // over their page, and must call it before they start requests of their own.
    StopAllCoroutines();
}

Routine GameFile::Best(int gameId) {
    const HttpFields fields{{"idUser", UserId()}, {"idJuego", std::to_string(gameId)}};
    const std::string reply = co_await DataService::Post("/Games/best", fields, *this);
    // The reply is shown as it came, without the digit grouping of Counter; an empty one leaves
    // the stored score on screen.
    if (!reply.empty()) SetText(game_highscore, reply);
}

Routine GameFile::Seven(int gameId) {
    const HttpFields fields{{"idUser", UserId()}, {"idJuego", std::to_string(gameId)}};
    const std::string reply = co_await DataService::Post("/Games/seven", fields, *this);
    auto weekly = GameRanking::ParseSeven(reply);
    if (!weekly) {
        Log("Error en el servidor");
        co_return;
    }
    Bix* bix = Profile();
    // An empty catalogue ends here because front() below needs at least one record.
    if (!bix || bix->tha_games.empty()) co_return;
    BixGame* g = GamesCatalogue::Find(bix->tha_games, gameId);
    GameRanking::Apply(*weekly, g ? *g : bix->tha_games.front());
    // Runs after Apply because it draws from the record, not from the parsed reply; the rows are
    // shown only once they are filled.
    UpdateRanking();
    SetActive(tha_loading, false);
    SetActive(tha_ranking, true);
}

Routine GameFile::Summary(int gameId) {
    const HttpFields fields{{"idUser", UserId()}, {"idJuego", std::to_string(gameId)}};
    // One reply feeds both pages: it is applied to the record for the ranking rows, and StatsState
    // then works from that updated record.
    const std::string reply = co_await DataService::Post("/UserData/resumenJuego", fields, *this);
    auto summary = GameRanking::ParseSummary(reply);
    if (!summary) {
        Log("Error en el servidor");
        co_return;
    }
    Bix* bix = Profile();
    if (!bix || bix->tha_games.empty()) co_return;
    BixGame* g = GamesCatalogue::Find(bix->tha_games, gameId);
    GameRanking::Apply(*summary, g ? *g : bix->tha_games.front());
    UpdateRanking();
    SetActive(tha_loading, false);
    SetActive(tha_ranking, true);
    StatsState();
}

// Gives row k, creating the rows missing before it. The row already in the scene, ini_persona,
// becomes row 0 and the model for the position of the copies. Null means that there is no first
// row to start from, that the template could not be used, or that the row itself is gone, so
// callers must check.
Ranking_persona* GameFile::RowAt(size_t k) {
    if (top_players.empty() && ini_persona)
        if (auto* first = ini_persona->GetComponent<Ranking_persona>()) top_players.emplace_back(*first);
    GameObject* first = ini_persona.get();
    while (top_players.size() <= k && first) {
        Transform* parent = first->transform().parent();
        GameObject* copy = Prefabs::Instantiate(kRowPrefab, parent);
        auto* row = copy ? copy->GetComponent<Ranking_persona>() : nullptr;
        if (!row) return nullptr;
        const size_t index = top_players.size();
        copy->transform().localScale = Vector3::one();
        // Placed by index from the first row, not from the previous one: row 3 lies three spacings
        // below row 0.
        copy->transform().localPosition = Vector3(
            first->transform().localPosition.x,
            first->transform().localPosition.y - GameRanking::kRowSpacing * static_cast<float>(index), 0);
        top_players.emplace_back(*row);
    }
    return k < top_players.size() ? top_players[k].get() : nullptr;
}

void GameFile::RowColours(Ranking_persona& row) {
    // L_ColoresRanking holds two pairs, weekly at 0 and 1, all-time at 2 and 3; a list that is too
    // short leaves the row's colours alone.
    const size_t dark = semanal ? 0 : 2, light = semanal ? 1 : 3;
    if (row.fondoOscuro && dark < L_ColoresRanking.size()) row.fondoOscuro->color = L_ColoresRanking[dark];
    if (row.fondoClaro && light < L_ColoresRanking.size()) row.fondoClaro->color = L_ColoresRanking[light];
}

void GameFile::UpdateRanking() {
    Bix* bix = Profile();
    BixGame* g = Record();
    if (!bix || !g) return;
    // Rows are reused between rankings, so all are hidden first; otherwise a shorter ranking would
    // leave old entries below its end.
    for (auto& r : top_players)
        if (r) r->gameObject().SetActive(false);
    const GameRanking::Layout plan = GameRanking::Plan(*g, bix->alias_name);
    // An appended player is the last of the planned rows and not an entry. With 11 rows, one of
    // them appended, entries is 10 and RowAt(10) is the player's row; with 10 rows and none
    // appended, RowAt(10) is the spare.
    const size_t entries = plan.rows.size() - (plan.playerAppended ? 1 : 0);
    if (!RowAt(entries)) return;  // one row beyond the entries is always made
    // Indexes past the end of the colour list fall back to white.
    auto medalColour = [this](int index) {
        return index < static_cast<int>(Ranking_colors.size()) ? Ranking_colors[static_cast<size_t>(index)]
                                                               : Color::white();
    };
    for (size_t i = 0; i < plan.rows.size(); ++i) {
        const GameRanking::Row& spec = plan.rows[i];
        Ranking_persona* row = RowAt(i);
        if (!row) break;
        RowColours(*row);
        SetText(row->top_position, spec.position);
        SetText(row->player_name, spec.name);
        SetText(row->score, spec.score);
        const Color text = spec.player ? green_color : Color::white();
        if (row->player_name) row->player_name->color = text;
        if (row->score) row->score->color = text;
        SetActive(row->Destacar, spec.player);
        if (Sprite* medal = row->rank_medal.get()) {
            medal->color = medalColour(spec.medal);
            // Scale relative to that of medal 1, so a medal with that scale gets factor 1.
            const float k = spec.medalScale / GameRanking::MedalScale(1);
            medal->transform().localScale = Vector3(k, k, 0);
        }
        row->look = {spec.body, spec.patch1, spec.patch2, spec.hair, spec.head, spec.costume, spec.ownLook};
        LookRig* rig = row->avatar.get();
        // The player's own row takes its look through pasteVorEData; other rows wear the slots
        // that came with the ranking.
        if (rig && spec.ownLook) {
            rig->pasteVorEData();
        } else if (rig) {
            AvatarLook look;  // a row carries six slots; the rest stay empty
            look.av_body = spec.body;
            look.av_patch1 = spec.patch1;
            look.av_patch2 = spec.patch2;
            look.av_hair = spec.hair;
            look.av_head = spec.head;
            look.av_costume = spec.costume;
            rig->SetLook(look);
        }
        // The rig draws its slots when the row is shown; a row made just now is showing already.
        const bool showing = row->gameObject().activeSelf();
        row->gameObject().SetActive(true);
        if (showing && rig) rig->Swag();
    }
    // With the player among the entries the spare row keeps its colours, hidden.
    if (!plan.playerAppended)
        if (Ranking_persona* spare = RowAt(entries)) RowColours(*spare);
}

// ----------------------------------------------------------------------------------- statistics

void GameFile::StatsIn() {
    // Has to come before StartCoroutine below, since it stops every coroutine of the card and
    // would end the new Summary as well.
    RankingOut();
    SetActive(BENEFITS, false);
    SetActive(STATS, true);
    SetActive(tha_loading, false);
    Labels();  // what the record holds shows until the replies are in
    if (BixGame* g = Record()) StartCoroutine(Summary(g->id));
    MenuFeedback::Event("Ficha_juego", {{"Juego", Record() ? Record()->name : ""}, {"Event", "Tab_stats"}});
}

// Picks one of three views: no data when the player has no rank, the filled page when this opening
// already has its figures, or the loading sign and a request. Summary calls it after applying its
// reply, so rank_pos is read from the updated record.
void GameFile::StatsState() {
    BixGame* g = Record();
    if (!g) return;
    SetActive(tha_stats_registrate, false);
    if (g->rank_pos <= 0) {
        SetActive(tha_stats_nodata, true);
        SetActive(tha_statsblock, false);
        SetActive(tha_stats, false);
        return;
    }
    if (loaded) {
        SetActive(tha_stats_nodata, false);
        SetActive(tha_stats, true);
        SetActive(tha_statsblock, false);
        return;
    }
    // The loading sign stays until FillStats, which GameStats calls whether or not the reply
    // reads.
    SetActive(tha_loading, true);
    SetActive(tha_stats_nodata, false);
    SetActive(tha_stats, false);
    SetActive(tha_statsblock, false);
    StartCoroutine(GameStats(g->id));
}

Routine GameFile::GameStats(int gameId) {
    const HttpFields fields{{"id", UserId()}, {"id_juego", std::to_string(gameId)}};
    const std::string reply = co_await DataService::Post("/Games/gamestats", fields, *this);
    if (reply.empty()) LogError("/Games/gamestats sin respuesta");
    Bix* bix = Profile();
    BixGame* g = bix ? GamesCatalogue::Find(bix->tha_games, gameId) : nullptr;
    if (!g) co_return;
    // A reply that does not read leaves the record as it was and shows what it holds.
    if (auto stats = GameCardFormat::ParseGameStats(reply)) {
        // The percentile is kept on the card while the other two figures go into the record;
        // Labels combines both, so all three must be set before FillStats.
        percentil_juego = stats->percentil;
        g->partidasTotales = stats->partidas;
        g->aciertosUltima = stats->aciertosUltima;
        FillStats();
        // Set just for a readable reply, so after a failed one the next StatsState asks again.
        loaded = true;
    } else {
        Log("Error en el servidor");
        FillStats();
    }
}

void GameFile::FillStats() {
    Labels();
    SetActive(tha_statsblock, false);
    SetActive(tha_stats, true);
    SetActive(tha_loading, false);
}

// Only writes texts and the star and switches no page, so StatsIn can call it before any reply and
// FillStats after one.
void GameFile::Labels() {
    BixGame* g = Record();
    if (!g) return;
    SetText(best_percentil, std::to_string(percentil_juego));
    const int state = GameCardFormat::StarState(percentil_juego);
    // With fewer drawings than states, the star keeps its present drawing instead of reading past
    // the list.
    if (star && state < static_cast<int>(star_states.size()))
        star->set_path(star_states[static_cast<size_t>(state)]);
    const GameCardFormat::Stats s = GameCardFormat::StatsLabels(*g);
    SetText(best_highscore, s.best_highscore);
    SetText(best_reaction_speed, s.best_reaction_speed);
    SetText(best_precision, s.best_precision);
    SetText(best_time, s.best_time);
    SetText(stat_average, s.stat_average);
    SetText(stat_reaction_speed, s.stat_reaction_speed);
    SetText(stat_precision, s.stat_precision);
    SetText(stat_time, s.stat_time);
    SetText(stat_totalgames, s.stat_totalgames);
}

void GameFile::BenefitsIn() {
    // Also stops pending requests; the benefit rows need none, as FillBenefits filled them when
    // the card opened.
    RankingOut();
    SetActive(STATS, false);
    SetActive(BENEFITS, true);
    SetActive(tha_loading, false);
    MenuFeedback::Event("Ficha_juego",
                        {{"Juego", Record() ? Record()->name : ""}, {"Event", "Tab_beneficios"}});
}

// ------------------------------------------------------------------------------------- the rest

void GameFile::GoSocial() {
    MenuFeedback::Share("Ficha_juego");
}

void GameFile::StatsRegister() {
    pop* layer = pop::_pop.get();
    if (!layer) return;
    // Without the sign-up form there is nothing to show: the menu stays as it is.
    GameObject* form = Prefabs::Instantiate("Registrate", &layer->transform());
    if (!form) {
        LogError("no pop-up template Registrate");
        return;
    }
    // The open pop-up is closed only now that the form exists, and the form is handed to the layer
    // before it is opened.
    layer->ClosePop();
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) ui->this_tween->PlayReverse();
    // The hook is optional: an empty one is skipped.
    if (auto& aside = ScreenHooks::Get().menuStepAside) aside();
    layer->Adopt(*form);
    layer->OpenPop(*form, -1);
}

void GameFile::VerVideo() {
    if (pop_bop) pop_bop->SetTrigger("BOOP");
}

}  // namespace bix
