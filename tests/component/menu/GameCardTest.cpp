// The game card against the local data service: its labels, the weekly and all-time rankings with the
// player's own row, the statistics page, the benefits rows and Play.
#include <set>

#include "MenuFixture.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/startup/ServiceEndpoints.h"
#include "game/catalogue/BtnBenefit_scroll.h"
#include "game/catalogue/GameCardFormat.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/MindarooGames.h"
#include "game/catalogue/Ranking_persona.h"
#include "platform/net/Http.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix::test {
namespace {

// Opens real cards over the menu and follows the numbers from the service to the labels. Player
// stores results, Card opens the popup, which starts the weekly request by itself, and Wait runs
// frames until the reply has changed what shows; the tests then compare the labels with the
// BixGame record and the record with the results posted. Results and changes to the shared profile
// or record therefore have to come before Card. Several tests edit that shared state directly,
// such as lives, level or a game's inDev flag, to reach the case they need.
class GameCardTest : public MenuTest {
protected:
    // A player of this device on the service, with `plays` results of Simon.
    void Player(const std::string& alias, std::initializer_list<int> plays) {
        const std::string id = NewAccount(alias);
        ASSERT_FALSE(id.empty());
        bix->alias_name = alias;
        // Points equal hits and each play has two errors, so expected values follow from the list:
        // {12, 4, 9} gives a best of 12, 25 hits and 6 errors. An empty list makes an account that
        // has never played.
        for (int hits : plays)
            ASSERT_EQ(Post("/Partidas/partida", {{"idUser", id},
                                                 {"idJuego", "1"},
                                                 {"puntos", std::to_string(hits)},
                                                 {"tiempo", "60"},
                                                 {"aciertos", std::to_string(hits)},
                                                 {"errores", "2"},
                                                 {"rachas", "1"},
                                                 {"nivel", "1"},
                                                 {"zanuis", "5"},
                                                 {"principales", "Mu"},
                                                 {"secundarias", "LM"}}),
                      "correcto");
    }
    // The card is always slot 3 of the popups, whichever game is asked for, so close it before
    // opening another. The two frames let the opening run before a test reads it.
    GameFile& Card(int id) {
        MindarooGames::_ctrl->OpenGame(id);
        Frames(2);
        return *pop::_pop->pops[3]->GetComponent<GameFile>();
    }
    // Checks the condition before each frame, so one already met costs no frame. The default is
    // 600 frames at 60 a second. Running out of time is silent, which is why callers check the
    // state again afterwards.
    void Wait(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    }
    // Keeps the order of top_players and skips empty slots and hidden rows, so index i here can be
    // matched with entry i of the record's top ten.
    std::vector<Ranking_persona*> Rows(GameFile& card) {
        std::vector<Ranking_persona*> rows;
        for (auto& r : card.top_players)
            if (r && r->gameObject().activeSelf()) rows.push_back(r.get());
        return rows;
    }
};

TEST_F(GameCardTest, WeeklyRankingWithThePlayersRow) {
    Player("Zyx Tester", {7, 3});
    Open(2, 3);
    GameFile& card = Card(1);
    EXPECT_EQ(card.game_title->text(), "Simon");
    EXPECT_EQ(card.game_desc->text(), Localization::Get("Juego/Desc_1"));
    EXPECT_TRUE(card.semanal);
    Wait([&] { return card.tha_ranking->activeSelf(); });
    ASSERT_TRUE(card.tha_ranking->activeSelf()) << "the weekly list arrived";
    EXPECT_FALSE(card.tha_loading->activeSelf());
    EXPECT_EQ(card.game_highscore->text(), "7") << "the all-time best from /Games/best";

    const BixGame& g = *GamesCatalogue::Find(bix->tha_games, 1);
    // A rank above zero shows that the service placed the player, which the row count below
    // depends on.
    EXPECT_GT(g.rank_pos, 0);
    EXPECT_EQ(g.highscore, 7);
    auto rows = Rows(card);
    int mine = 0;
    // The player's row may be inside the list or added under it, so it is looked for by its
    // highlight and not by position.
    for (auto* r : rows)
        if (r->Destacar->activeSelf()) {
            ++mine;
            EXPECT_EQ(r->player_name->text(), "Zyx Tester");
            EXPECT_EQ(r->score->text(), "7");
            EXPECT_EQ(r->top_position->text(), std::to_string(g.rank_pos));
            EXPECT_EQ(r->player_name->color, card.green_color);
        }
    EXPECT_EQ(mine, 1) << "exactly one row is the player's";
    // The player's row is extra only when the rank falls outside the list: with ten listed, rank
    // 14 makes eleven rows and rank 4 makes ten. The cast keeps the comparison signed.
    EXPECT_EQ(rows.size(), g.topTenSize() + (g.rank_pos > static_cast<int>(g.topTenSize()) ? 1 : 0));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->top_position->text(), "1");
    EXPECT_EQ(rows[0]->rank_medal->color, card.Ranking_colors[0]);
}

TEST_F(GameCardTest, RowsShowEachPlayersOwnLook) {
    Player("Look Tester", {1});  // low enough to be appended below the list
    // Set before the card opens, so that the player's own row is built from these values; it is
    // compared with the profile at the end, not with the record.
    bix->av_color_cuerpo = 4;
    bix->av_pelo = 12;
    bix->av_cabeza = 3;
    bix->av_disfraz = -1;
    Open(2, 3);
    GameFile& card = Card(1);
    Wait([&] { return card.tha_ranking->activeSelf(); });
    ASSERT_TRUE(card.tha_ranking->activeSelf());
    const BixGame& g = *GamesCatalogue::Find(bix->tha_games, 1);
    auto rows = Rows(card);
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_GT(g.topTenSize(), 0u);
    ASSERT_EQ(rows.size(), g.topTenSize() + 1);
    std::set<int> costumes, hair;
    for (size_t i = 0; i < g.topTenSize(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i]->avatar);
        const AvatarLook look = rows[i]->avatar->Look();
        EXPECT_EQ(look.av_body, g.top10_av_color_cuerpo[i]);
        EXPECT_EQ(look.av_patch1, g.top10_av_color_mancha1[i]);
        EXPECT_EQ(look.av_patch2, g.top10_av_color_mancha2[i]);
        EXPECT_EQ(look.av_hair, g.top10_av_pelo[i]);
        EXPECT_EQ(look.av_head, g.top10_av_cabeza[i]);
        EXPECT_EQ(look.av_costume, g.top10_av_disfraz[i]);
        costumes.insert(look.av_costume);
        hair.insert(look.av_hair);
    }
    // Guards the comparison above against a list of identical players: if all shared one look the
    // two sets would add up to 2, and at least 5 is asked for.
    EXPECT_GT(costumes.size() + hair.size(), 4u) << "the service's players do not all look alike";
    const AvatarLook own = rows.back()->avatar->Look();
    EXPECT_EQ(own, AvatarLook::OfProfile(bix));
}

TEST_F(GameCardTest, AllTimeRankingAndStatistics) {
    Player("Qwe Tester", {12, 4, 9});
    Open(2, 3);
    GameFile& card = Card(1);
    // The weekly list is let in first, so the reply awaited after RankingIn is the all-time one.
    Wait([&] { return card.tha_ranking->activeSelf(); });
    card.RankingIn();
    EXPECT_FALSE(card.semanal);
    EXPECT_TRUE(card.tha_loading->activeSelf());
    Wait([&] { return card.tha_ranking->activeSelf(); });
    // Held by reference, so values that arrive later with the statistics, such as partidasTotales,
    // can be read through it.
    const BixGame& g = *GamesCatalogue::Find(bix->tha_games, 1);
    EXPECT_EQ(g.aciertosTotales, 25);
    EXPECT_EQ(g.erroresTotales, 6);
    EXPECT_EQ(Rows(card).front()->fondoOscuro->color, card.L_ColoresRanking[2]) << "all-time colours";

    card.StatsIn();
    EXPECT_FALSE(card.RANKING->activeSelf());
    EXPECT_TRUE(card.STATS->activeSelf());
    Wait([&] { return card.loaded; });
    ASSERT_TRUE(card.loaded);
    EXPECT_EQ(g.partidasTotales, 3);
    EXPECT_EQ(card.stat_totalgames->text(), "3");
    // 25 hits over 3 plays is 8.33, shown as 8. Precision below is 25 of 31 answers, 80.6 percent,
    // shown rounded as 81; cutting off the decimals would give 80.
    EXPECT_EQ(card.stat_average->text(), "8");
    EXPECT_EQ(card.best_highscore->text(), "12");
    EXPECT_EQ(card.stat_precision->text(), "81");
    EXPECT_EQ(card.star->path(),
              card.star_states[static_cast<size_t>(GameCardFormat::StarState(card.percentil_juego))]);
    EXPECT_TRUE(card.tha_stats->activeSelf());
    EXPECT_FALSE(card.tha_stats_nodata->activeSelf());
}

TEST_F(GameCardTest, NoAccountKeepsTheLoadingAndNoPlaysShowsTheNotice) {
    Open(2, 3);
    GameFile& card = Card(1);  // idbix -1: the service does not know the player
    // A fixed time, because the test is that nothing arrives and there is no condition to wait
    // for.
    Seconds(2);
    EXPECT_TRUE(card.tha_loading->activeSelf());
    EXPECT_FALSE(card.tha_ranking->activeSelf());
    pop::_pop->ClosePop();
    Frames(2);

    Player("New Tester", {});
    GameFile& again = Card(1);
    again.StatsIn();
    Wait([&] { return again.tha_stats_nodata->activeSelf(); });
    EXPECT_TRUE(again.tha_stats_nodata->activeSelf()) << "unranked: the no-data notice";
    EXPECT_FALSE(again.tha_stats->activeSelf());
}

TEST_F(GameCardTest, AGameInDevelopmentAsksForNoRanking) {
    Player("Dev Tester", {5});
    Open(2, 3);
    BixGame& g = *GamesCatalogue::Find(bix->tha_games, 1);
    // Has to be set before Card, as opening the card is what asks for the weekly list.
    g.inDev = true;
    GameFile& card = Card(1);
    // Both lists go through the same checks. The player has a play with 5 hits stored, so an
    // all-time reply would show up as a total other than zero.
    for (auto list : {&GameFile::RankinSeven, &GameFile::RankingIn}) {
        (card.*list)();
        Seconds(2);
        EXPECT_TRUE(card.tha_loading->activeSelf());
        EXPECT_FALSE(card.tha_ranking->activeSelf());
        EXPECT_EQ(g.topTenSize(), 0u) << "no reply filled the record";
        EXPECT_EQ(g.aciertosTotales, 0);
    }
}

TEST_F(GameCardTest, BenefitsRowsFollowTheRecord) {
    Open(2, 3);
    GameFile& card = Card(5);  // two primary intelligences, no secondary
    card.BenefitsIn();
    Frames(2);
    std::string shown;
    // One digit per row in order, so a failure shows which row is wrong: here rows 2 and 3 are
    // hidden and the other five show.
    for (auto& r : card.b) shown += r->gameObject().activeSelf() ? '1' : '0';
    EXPECT_EQ(shown, "1100111");
    EXPECT_EQ(card.b[0]->title->text(), Localization::Get("Global/LM"));
    EXPECT_EQ(card.b[1]->title->text(), Localization::Get("Global/VS"));
    EXPECT_EQ(card.b[4]->cap_acro->text().substr(0, 1), card.b[4]->title->text().substr(0, 1));
    EXPECT_EQ(card.b[4]->ico_intel->path(), card.Bubble);

    // The accordion: one row open at a time; a quick close and open keeps the text.
    Seconds(0.5);
    EXPECT_TRUE(card.b[0]->activ);
    card.b[1]->PlayTween();
    EXPECT_TRUE(card.b[1]->activ);
    EXPECT_FALSE(card.b[0]->activ);
    // PlayTween toggles the row. This close and the open after it run with no frame between them,
    // so the close is cut short; if it still finished later, Content would be hidden at the check
    // half a second on.
    card.b[1]->PlayTween();
    EXPECT_FALSE(card.b[1]->activ);
    card.b[1]->PlayTween();
    Seconds(0.5);
    EXPECT_TRUE(card.b[1]->Content->activeSelf());
    EXPECT_FALSE(card.b[0]->Content->activeSelf());

    card.RankinSeven();
    Frames(2);
    EXPECT_TRUE(Find("UI Root/Pop/GameCardPanel/Share")->activeSelf())
        << "leaving the benefits brings share back";
    EXPECT_TRUE(Find("UI Root/Pop/GameCardPanel/Buttons")->activeSelf()) << "and the bottom buttons";
}

TEST_F(GameCardTest, PlayOnlyForAGameThisVersionCanLoad) {
    Open(2, 3);
    // Whether a game counts as built rests on its prefab under Games/, so the test first makes
    // sure of two that exist, and below of one that does not.
    ASSERT_TRUE(Prefabs::Exists("Games/1"));
    ASSERT_TRUE(Prefabs::Exists("Games/2"));
    // With every game open, a built one shows Play and one still being built shows "Próximamente":
    // all twenty of this version are built, so a record with no board stands for a game to come.
    BixGame coming = *GamesCatalogue::Find(bix->tha_games, 1);
    coming.id = 21;
    coming.button.reset();  // the copy must not own Simon's button
    bix->tha_games.push_back(coming);
    ASSERT_FALSE(Prefabs::Exists("Games/21"));
    SetLevel(22);
    struct Case {
        int id;
        bool built;
    } cases[] = {
        {1, true},    // Simon
        {2, true},    // Tower count
        {7, true},    // Emotion stickers
        {3, true},    // Toucans jungle
        {15, true},   // Pop the word
        {4, true},    // Zurizer
        {17, true},   // Dumb bags
        {5, true},    // Numbers and shapes
        {10, true},   // Crocodile lanes
        {9, true},    // Bix boom
        {11, true},   // Slingshot surf
        {20, true},   // Food bar
        {14, true},   // Bixrriculum vitae
        {19, true},   // Punch pow
        {13, true},   // Who is Bix
        {8, true},    // Prison break
        {12, true},   // Tree decor
        {18, true},   // Drink Bix
        {6, true},    // Orbit
        {16, true},   // Remember Bix
        {21, false},  // a game to come
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GameFile& card = Card(c.id);
        EXPECT_EQ(card.Play->activeSelf(), c.built);
        EXPECT_EQ(card.Soon->activeSelf(), !c.built);
        EXPECT_FALSE(card.Unlock->activeSelf());
        pop::_pop->ClosePop();
        Frames(2);
    }
    // Game 4 showed Play at level 22, so the level alone makes the difference here.
    SetLevel(3);
    GameFile& locked = Card(4);
    EXPECT_FALSE(locked.Soon->activeSelf()) << "a locked game shows its level, built or not";
    EXPECT_TRUE(locked.Unlock->activeSelf());
}

// Covers both outcomes of StartGame. Without lives or shield, popup 0 takes the card's place and
// LOAD is not set for a launch; with lives, the launch keys are written and the loading screen
// shows.
TEST_F(GameCardTest, PlayWritesTheLaunchKeysOrOpensNoLives) {
    Open(2, 3);
    GameFile& card = Card(2);
    bix->vidas = 0;
    bix->shield = 0;
    card.StartGame();
    Frames(2);
    EXPECT_EQ(PopOpen(), 0);
    EXPECT_FALSE(card.gameObject().activeSelf());
    EXPECT_NE(Prefs::GetString("LOAD"), "toGAMES");
    pop::_pop->ClosePop();
    Frames(2);

    // The shield stays at 0, so lives alone must be enough to start.
    bix->vidas = 3;
    GameFile& again = Card(2);
    // Starts the counter from a known value, so the check for 5 proves that one launch adds
    // exactly one.
    Prefs::SetInt("game2_plays", 4);
    // No frames run after this call: the keys and the loading screen must be in place as soon as
    // it returns.
    again.StartGame();
    EXPECT_EQ(Prefs::GetInt("game2_plays"), 5);
    EXPECT_EQ(Prefs::GetInt("gameID"), 2);
    EXPECT_EQ(Prefs::GetString("LOAD"), "toGAMES");
    EXPECT_TRUE(again.loadingGame->activeSelf());
}

}  // namespace
}  // namespace bix::test
