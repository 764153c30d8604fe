#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/catalogue/Capacidad.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class BtnBenefit_scroll;
class GameObject;
class Label;
class Ranking_persona;
class ScrollView;
class Sprite;
class Tab_button;
class Table;
struct BixGame;

// The game card (pop-up panel 3): one game's title, description, drawing, the player's best score and
// rank, Play, and three pages chosen by tabs: the ranking (weekly or all-time), the player's statistics
// in this game and what the game trains.
class GameFile : public Component {
public:
    static constexpr const char* kRowPrefab = "Menu/RankingRow";

    int game_id = 0;
    int id = 0;  // index of the game's record in the catalogue
    Ref<Label> game_title, game_desc, game_rank, game_highscore;
    Ref<Sprite> thumbnail;
    Ref<GameObject> MenuCenter, game_list, loadingGame, Play, Unlock;
    Ref<GameObject> Soon;  // in place of Play for a game this version cannot load yet
    Ref<Tab_button> ini_tab, stats_tab;
    Ref<GameObject> RANKING, tha_ranking, STATS, tha_stats, tha_statsblock, tha_stats_nodata,
        tha_stats_registrate, BENEFITS;
    Ref<Animator> pop_bop;
    std::map<std::string, std::string> intel;  // drawing of each intelligence code
    std::string Bubble;
    Ref<GameObject> ini_persona;
    std::vector<Ref<Ranking_persona>> top_players;
    std::vector<Color> Ranking_colors;  // medals: first, second, third, every other
    Color green_color = Color::white();
    Ref<GameObject> tha_loading;
    Ref<Label> best_percentil, best_highscore, best_reaction_speed, best_precision, best_time;
    Ref<Label> stat_average, stat_reaction_speed, stat_precision, stat_time, stat_totalgames;
    Ref<Sprite> star;
    std::vector<std::string> star_states;
    Ref<Table> ScrollTable;
    Ref<ScrollView> benefitsScroll;
    Ref<ScrollView> rankingScroll;
    std::vector<Ref<BtnBenefit_scroll>> b;
    std::vector<Capacidad> caps;
    int percentil_juego = 0;
    bool loaded = false;
    Ref<Label> txt_RankingDesc;
    std::vector<Color> L_ColoresRanking;  // weekly dark, light; all-time dark, light
    bool semanal = true;

    void StartGame();
    void StatsIn();
    void BenefitsIn();
    void RankinSeven();
    void RankingIn();
    void RankingOut();
    void UpdateRanking();
    void GoSocial();
    void StatsRegister();
    void VerVideo();

    std::string TitleText() const;
    BixGame* Record() const;  // the card's record, or null

    void OnEnable() override;
    void OnDisable() override;
    const MethodTable& Methods() const override;

private:
    void FillBenefits(const BixGame& g);
    void StatsState();
    void FillStats();
    void Labels();
    Routine Best(int gameId);
    Routine Seven(int gameId);
    Routine Summary(int gameId);
    Routine GameStats(int gameId);
    Ranking_persona* RowAt(size_t k);
    void RowColours(Ranking_persona& row);
    bool opened_ = false;
};

}  // namespace bix
