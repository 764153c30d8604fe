// The profile's rules on a live profile: lives with their deadline and stored count, starting a game,
// currency, experience and levels, the bean, percentiles, identity.
#include "ProfileFixture.h"
#include "core/startup/SceneNames.h"

namespace bix::test {
namespace {

class BixRulesTest : public ProfileTest {};

int StoredLives() {
    // The result can be missing at two levels, a failed read or no row. Both give -99, which no
    // lives rule produces, so a lost row fails the comparison instead of passing for 0 lives.
    auto row = OfflineSqlScript::_OfflineSave->GetData();
    return row && row->has_value() ? (*row)->vidas : -99;
}

TEST_F(BixRulesTest, LivesRulesAnchorTheDeadlineAndStoreTheCount) {
    Bix& b = MakeProfile();
    // Registering writes the save row, which the stored count and its mirror are read from below.
    b.register_id(42, "Bixi", DeadlineText::Format(NowTicks()));
    // next_vida is the time until all lives are back, at 1800 s for each missing life. Losing one
    // adds 1800 (3600 becomes 5400), and three lives cap it at 5400. Gaining one takes 1800 off
    // but stops at 0, so 1000 becomes 0.
    struct Case {
        const char* name;
        int vidas;
        float next_vida;
        std::function<void(Bix&)> op;
        int vidasAfter;
        float nextAfter;
    } cases[] = {
        {"one_down at full", 3, 0, [](Bix& x) { x.one_down(); }, 2, 1800},
        {"one_down at one life", 1, 3600, [](Bix& x) { x.one_down(); }, 0, 5400},
        {"one_down at none caps", 0, 5400, [](Bix& x) { x.one_down(); }, 0, 5400},
        {"one_up below a recharge", 2, 1000, [](Bix& x) { x.one_up(); }, 3, 0},
        {"SetLifes above capacity", 1, 3000, [](Bix& x) { x.SetLifes(7); }, 3, 0},
        {"SetLifes below keeps the countdown", 2, 1000, [](Bix& x) { x.SetLifes(1); }, 1, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are set directly, so a case does not depend on what the one before it left
        // behind.
        b.vidas = c.vidas;
        b.next_vida = c.next_vida;
        c.op(b);
        EXPECT_EQ(b.vidas, c.vidasAfter);
        EXPECT_FLOAT_EQ(b.next_vida, c.nextAfter);
        // The deadline is kept as an absolute time. The test clock does not move between the
        // operation and this check, so the distance to it must equal the countdown itself.
        EXPECT_NEAR(LivesDeadlineIn(), c.nextAfter, 1e-3);
        EXPECT_EQ(StoredLives(), c.vidasAfter);
        auto mirror = save().GetCheats();
        ASSERT_TRUE(mirror && mirror->has_value());
        EXPECT_EQ((*mirror)->idServer, 42);
        EXPECT_EQ((*mirror)->vidas, c.vidasAfter);
    }
}

TEST_F(BixRulesTest, StepBringsLivesBackOnTheRechargeRule) {
    Bix& b = MakeProfile();
    b.register_id(42, "Bixi", "0");
    sent.clear();
    b.vidas = 3;
    b.one_down();
    b.one_down();
    ASSERT_EQ(b.vidas, 1);
    ASSERT_FLOAT_EQ(b.next_vida, 3600);
    // Starts the once-a-second step from a known moment, so the waits below can be counted from
    // here.
    b.RestartStep();
    // Of the 3600 s, about 1801 are left, just over one full recharge, so the second life is still
    // about a second away. The wide tolerance allows for the countdown moving in whole steps.
    Seconds(1799);
    EXPECT_EQ(b.vidas, 1);
    EXPECT_NEAR(b.get_next_life(), 2, 1.01);
    Seconds(2);
    EXPECT_EQ(b.vidas, 2);
    EXPECT_EQ(StoredLives(), 2);
    // The waits now add up to 3601 s against the 3600 owed, which brings back the last life and
    // clears the countdown.
    Seconds(1800);
    EXPECT_EQ(b.vidas, 3);
    EXPECT_FLOAT_EQ(b.next_vida, 0);
    EXPECT_EQ(b.get_next_life(), 0);
    // The deadline is the moment the last life came back, a moment ago.
    EXPECT_LE(LivesDeadlineIn(), 0);
    EXPECT_GT(LivesDeadlineIn(), -3);
}

TEST_F(BixRulesTest, StepRunsDownShieldAndBeanAndReArmsItself) {
    Bix& b = MakeProfile();
    b.shield = 2.5f;
    b.habichuela_value = 1;
    b.habichuela_time = 1.5f;
    b.RestartStep();  // one step now
    EXPECT_FLOAT_EQ(b.shield, 1.5f);
    EXPECT_FLOAT_EQ(b.habichuela_time, 0.5f);
    // Long enough for one more step and not for two. The bean had 0.5 s left and stops at 0
    // instead of reaching -0.5.
    Seconds(1.02);
    EXPECT_FLOAT_EQ(b.shield, 0.5f);
    EXPECT_FLOAT_EQ(b.habichuela_time, 0);
    Seconds(3);
    EXPECT_FLOAT_EQ(b.shield, 0) << "the shield never goes below 0";
    // The step must stay scheduled even when the shield and the bean have run out, or a shield or
    // bean gained later would not count down.
    EXPECT_TRUE(b.IsInvoking("Step"));
    // A value of -1 means there is no bean, so a leftover time must stay untouched.
    b.habichuela_value = -1;
    b.habichuela_time = 50;
    Seconds(2);
    EXPECT_FLOAT_EQ(b.habichuela_time, 50) << "no bean, no countdown";
}

TEST_F(BixRulesTest, CanPlayAndGameHitWords) {
    Bix& b = MakeProfile();
    // A scene of -1 stays in whatever scene is active and does not switch back, so the ordinary
    // cases have to come before the event ones. In the last case the two calls differ: CanPlay
    // agrees, yet GameHit answers "Bloqueo" and takes no life.
    struct Case {
        const char* name;
        int scene;
        int level;
        float shield;
        int vidas;
        int intentos;
        bool canPlay;
        const char* word;
        int vidasAfter;
    } cases[] = {
        {"shield makes it free", -1, 3, 0.5f, 2, 0, true, "Escudo", 2},
        {"a life is spent", -1, 3, 0, 2, 0, true, "Vida", 1},
        {"nothing left", -1, 3, 0, 0, 0, false, "Bloqueo", 0},
        {"event with attempts ignores shield and lives", kEventGameScene, 3, 100, 0, 1, true, "intentos", 0},
        {"event without attempts", kEventGameScene, 3, 100, 3, 0, true, "Bloqueo", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scene >= 0 && SceneManager::activeIndex() != c.scene) {
            // The frame after the load lets the event scene become active before the rules are
            // asked.
            SceneManager::LoadScene(c.scene);
            Frames(1);
        }
        b.level = c.level;
        b.shield = c.shield;
        b.vidas = c.vidas;
        // Keeps the countdown consistent with the lives: none missing gives 0, one missing 1800
        // and three missing 5400.
        b.next_vida = c.vidas == 3 ? 0 : 1800.0f * static_cast<float>(3 - c.vidas);
        Prefs::SetInt("intentos", c.intentos);
        // CanPlay is asked first and GameHit is what spends, so the lives are compared after both.
        EXPECT_EQ(b.CanPlay(), c.canPlay);
        EXPECT_EQ(b.GameHit(), c.word);
        EXPECT_EQ(b.vidas, c.vidasAfter);
    }
}

TEST_F(BixRulesTest, CanPlayMovesANewPlayerToLevelOneEvenWhenRefusing) {
    Bix& b = MakeProfile();
    b.level = 0;
    b.exp = 0;
    b.vidas = 0;
    b.next_vida = 5400;
    b.shield = 0;
    // With no lives and no shield the answer is no, but the call still has its side effect:
    // experience goes from 0 to 1, the first point of level 1, and NameSet is stored.
    EXPECT_FALSE(b.CanPlay());
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.exp, 1);
    EXPECT_EQ(Prefs::GetInt("NameSet", 0), 1);
}

TEST_F(BixRulesTest, CurrencyRule) {
    Bix& b = MakeProfile();
    // The balance stops at 0, so 20 - 50 leaves 0 while the backend still receives -50. The wallet
    // request goes out only for the positive amount; zero and negative ones skip it.
    struct Case {
        int balance, n, after;
        bool wallet;
    } cases[] = {{20, -50, 0, false}, {20, 0, 20, false}, {20, 15, 35, true}, {0, -1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.n));
        sent.clear();
        b.zanuis = c.balance;
        b.add_zanuis(c.n);
        EXPECT_EQ(b.zanuis, c.after);
        EXPECT_EQ(Sent("monedero " + std::to_string(c.after)), c.wallet);
        EXPECT_TRUE(Sent("backend zanuis " + std::to_string(c.n))) << "the backend gets the full amount";
    }
    sent.clear();
    // Setting the balance directly is local: unlike add_zanuis it must send no request.
    b.set_zanuis(7);
    EXPECT_EQ(b.zanuis, 7);
    EXPECT_TRUE(sent.empty());
}

TEST_F(BixRulesTest, ExperienceAcrossTheLevels) {
    Bix& b = MakeProfile();
    b.OnExpRead(0);
    EXPECT_EQ(b.av_color_cuerpo, -1) << "no experience means no look yet";
    // used is the experience gained since the level began. Level 1 begins at 1, so 4 gives 3 of
    // the 4 needed, and 5 opens level 2 with 0 used. Level 25 is the last and begins at 18049, so
    // 25000 leaves 6951 used, more than the 5000 shown as needed. Negative experience is raised to
    // 0.
    struct Case {
        int exp, level, used, needed, max;
    } cases[] = {{4, 1, 3, 4, 3},        {5, 2, 0, 6, 3},         {949, 15, 0, 350, 4},
                 {3549, 19, 0, 1250, 5}, {18049, 25, 0, 5000, 5}, {25000, 25, 6951, 5000, 5},
                 {-3, 0, 0, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        b.exp = c.exp;
        b.set_level();
        EXPECT_EQ(b.level, c.level);
        EXPECT_EQ(b.used_exp, c.used);
        EXPECT_EQ(b.lvl_up_exp, c.needed);
        EXPECT_EQ(b.max, c.max);
        // The capacity follows the level (4 at level 15, 5 at level 19) and is also stored in the
        // preferences.
        EXPECT_EQ(Prefs::GetInt("max_vida", 0), c.max);
        EXPECT_EQ(b.exp, std::max(0, c.exp));
    }
}

TEST_F(BixRulesTest, SetLevelUnlocksGamesAndNeverLocksThem) {
    Bix& b = MakeProfile();
    b.exp = 33;  // level 5
    b.set_level();
    std::vector<bool> unlocked;
    for (auto& g : b.tha_games) unlocked.push_back(g.isUnlocked);
    // The fixture's games unlock at levels 0, 5, 10 and 15, so level 5 opens exactly the first
    // two.
    EXPECT_EQ(unlocked, (std::vector<bool>{true, true, false, false}));
    // Level 0 is below the second game's unlock level, yet a game once opened stays open.
    b.exp = 0;
    b.set_level();
    EXPECT_TRUE(b.tha_games[1].isUnlocked);
}

TEST_F(BixRulesTest, AddExpPostsAndAnnouncesRealLevelUps) {
    Bix& b = MakeProfile();
    b.OnExpRead(4);  // level 1, 3 of 4
    sent.clear();
    b.add_exp(1);  // to level 2
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(Prefs::GetInt("lvlup_pop", 0), 2);
    EXPECT_EQ(CountSent("exp set 5"), 2) << "set_level and add_exp both post";
    EXPECT_TRUE(Sent("event LevelUp Level=2"));

    sent.clear();
    b.tuto = true;
    // Experience goes from 5 to 11. The preference still holds the 2 from the previous level-up,
    // which shows that no new notice was written.
    b.add_exp(6);  // to level 3 inside the tutorial: no notice
    EXPECT_EQ(b.level, 3);
    EXPECT_EQ(Prefs::GetInt("lvlup_pop", 0), 2);
    b.tuto = false;

    b.exp = 25000;
    b.set_level();
    // Clears the earlier notice, so a value other than 0 afterwards could only come from this
    // add_exp.
    Prefs::SetInt("lvlup_pop", 0);
    sent.clear();
    b.add_exp(10);  // past the last level: more experience, no new level
    EXPECT_EQ(b.level, 25);
    EXPECT_EQ(Prefs::GetInt("lvlup_pop", 0), 0);
    EXPECT_FALSE(Sent("event LevelUp Level=25"));

    sent.clear();
    // A negative amount lowers the total, 25010 to 24990, which is still far above the start of
    // level 25.
    b.add_exp(-20);
    EXPECT_EQ(b.exp, 24990);
    EXPECT_EQ(b.level, 25);
}

TEST_F(BixRulesTest, ExperienceIsNotPostedBeforeTheServerTotalIsRead) {
    Bix& b = MakeProfile();
    // Until the server's total is read, the local figure is only what was earned meanwhile.
    // Posting it would replace the real total with a tiny one.
    b.MarkExpUnread();
    sent.clear();
    b.add_exp(3);  // a game finished while the read failed or is still on its way
    b.set_level();
    // Matches on the prefix, so a post with whatever total fails the test.
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](auto& s) { return s.rfind("exp set", 0) == 0; }));
    // The 3 points earned while waiting are added to the 500 read, and only then is the sum
    // posted.
    b.OnExpRead(500);
    EXPECT_EQ(b.exp, 503);
    EXPECT_EQ(b.level, 13);
    EXPECT_TRUE(Sent("exp set 503"));
    EXPECT_NE(b.av_color_cuerpo, -1);
}

TEST_F(BixRulesTest, BeanRule) {
    Bix& b = MakeProfile();
    struct Case {
        int v;
        float time;
    } cases[] = {{0, 10800}, {2, 32400}};
    for (const auto& c : cases) {
        sent.clear();
        b.set_habichuela(c.v);
        EXPECT_EQ(b.habichuela_value, c.v);
        EXPECT_FLOAT_EQ(b.habichuela_time, c.time);
        // The whole list is compared, so the order counts and an extra request fails as well.
        EXPECT_EQ(sent, (std::vector<std::string>{"event Spin_bix Event=Habichuela_adquirida", "cosecha 1"}));
    }
    sent.clear();
    b.DeleteHabichuela();
    EXPECT_EQ(b.habichuela_value, -1);
    EXPECT_FLOAT_EQ(b.habichuela_time, -1);
    EXPECT_EQ(sent, std::vector<std::string>{"cosecha 2"});
}

TEST_F(BixRulesTest, ShieldRules) {
    Bix& b = MakeProfile();
    b.shield = 10;
    // Taking 25 from 10 stops at 0 instead of leaving a negative shield.
    b.add_shield(-25);
    EXPECT_FLOAT_EQ(b.shield, 0);
    int64_t before = clocks().escudos;
    sent.clear();
    // The reward moves the stored deadline and sends the request but leaves the running shield
    // alone. A caller that forgets to add the seconds shows no shield until it is set some other
    // way.
    b.add_Spinbix_reward("escudo", 3600, 0);
    EXPECT_FLOAT_EQ(b.shield, 0) << "callers add the seconds themselves";
    EXPECT_EQ(clocks().escudos - before, 3600 * DeadlineText::kTicksPerSecond);
    EXPECT_TRUE(Sent("escudo 3600"));
}

TEST_F(BixRulesTest, Percentiles) {
    Bix& b = MakeProfile();
    // An entry of -1 does not compete. In the third case 80 and 5 each appear twice and the
    // earlier position wins, giving "LM" and "Cin". With one measured value, or with all zeros,
    // there is nothing to compare and both answers are "VS".
    struct Case {
        std::vector<int> p;
        const char* most;
        const char* worst;
    } cases[] = {
        {{-1, -1, -1, -1, -1, -1, -1}, "VS", "VS"},   {{0, 0, 0, 0, 0, 0, 0}, "VS", "VS"},
        {{10, 80, 30, 80, 5, -1, 5}, "LM", "Cin"},    {{-1, -1, 40, -1, -1, -1, -1}, "VS", "VS"},
        {{20, -1, -1, -1, -1, -1, 60}, "Emo", "Lin"},
    };
    for (const auto& c : cases) {
        b.percentiles = c.p;
        EXPECT_EQ(b.get_most_developed(), c.most);
        EXPECT_EQ(b.get_worst_developed(), c.worst);
    }
    // Each value is its position plus one, so the result tells which slot was read: "Mu" gives 4,
    // the fourth slot. Unknown names, positions out of range and an empty list give -1.
    b.percentiles = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(b.get_percentil("Mu"), 4);
    EXPECT_EQ(b.get_percentil("Emo"), 7);
    EXPECT_EQ(b.get_percentil("xx"), -1);
    EXPECT_EQ(b.get_percentil(9), -1);
    EXPECT_EQ(Bix::intel_to_num("Nat"), 3);
    EXPECT_EQ(Bix::intel_to_num("Mu"), 4);
    EXPECT_EQ(Bix::intel_to_num("nope"), 0);
    b.percentiles.clear();
    EXPECT_EQ(b.get_percentil(0), -1);
}

TEST_F(BixRulesTest, CatalogueLookups) {
    Bix& b = MakeProfile();
    EXPECT_EQ(b.get_game_name(3), "game 3");
    EXPECT_EQ(b.get_game_name(99), "No name found");
    sent.clear();
    b.UpdateGameData(3);
    b.UpdateGameData(99);
    // The request carries the id and the position in the list, so game 3 goes out with 2. The
    // unknown id 99 sends nothing.
    EXPECT_EQ(sent, std::vector<std::string>{"resumen 3 2"});

    b.tha_games[0].isFree = true;
    b.tha_games[0].isNew = true;
    b.tha_games[1].isUnlocked = true;
    b.RandomizeGamesSortingOrder();
    // The bands must not overlap: the new free game gets 314, an unlocked one 300 to 303, and a
    // locked one stays below 4.
    EXPECT_EQ(b.tha_games[0].sorting_order, 4 + 310);
    EXPECT_GE(b.tha_games[1].sorting_order, 300);
    EXPECT_LT(b.tha_games[1].sorting_order, 304);
    EXPECT_LT(b.tha_games[2].sorting_order, 4);
    int kept = b.tha_games[1].sorting_order;
    // No shuffle gives -5, so finding it again proves the second call changed nothing.
    b.tha_games[1].sorting_order = -5;
    b.RandomizeGamesSortingOrder();  // once per run
    EXPECT_EQ(b.tha_games[1].sorting_order, -5);
    (void)kept;
}

TEST_F(BixRulesTest, IdentityRule) {
    Bix& b = MakeProfile();
    ASSERT_EQ(b.idbix, -1);
    sent.clear();
    // With no identity yet, the profile adopts the id and writes a fresh row with full lives.
    b.register_id(42, "Bixi", "0");
    EXPECT_EQ(b.idbix, 42);
    auto row = save().GetData();
    ASSERT_TRUE(row && row->has_value());
    EXPECT_EQ((*row)->Id, 1);
    EXPECT_EQ((*row)->vidas, b.max);
    EXPECT_TRUE(Sent("firstdata")) << "the profile reloads from the new row";

    LogCapture log;
    // A different id is refused before anything is written: the id in memory and the stored alias
    // both stay. The same id, below, is accepted as a rename.
    b.register_id(43, "Other", "0");
    EXPECT_EQ(b.idbix, 42);
    EXPECT_TRUE(log.Has("ERROR - ATTEMPT TO REPLACE ID"));
    EXPECT_EQ((*save().GetData())->alias, "Bixi");

    b.register_id(42, "Renamed", "0");
    EXPECT_EQ(b.alias_name, "Renamed");
    EXPECT_EQ((*save().GetData())->alias, "Renamed");

    b.reset_id();
    EXPECT_EQ(b.idbix, -1);
    EXPECT_FALSE(b.get_exist());
    b.set_register();
    EXPECT_TRUE(b.registered);
    EXPECT_EQ(Prefs::GetInt("registered", 0), 1);
    EXPECT_EQ(b.status, "init");
}

TEST_F(BixRulesTest, LookAndGrants) {
    Bix& b = MakeProfile();
    b.av_cabeza = 7;
    sent.clear();
    b.ActualizarAvatar();
    // The look goes out twice, to the backend first and then to the server.
    EXPECT_EQ(sent, (std::vector<std::string>{"backend avatar 7", "updateavatar"}));
    sent.clear();
    b.GetSpinBixItem(3, 2, 0, "Pelo");
    b.ComprobarMonedero();
    EXPECT_EQ(sent, (std::vector<std::string>{"compra 3 2 Pelo", "firstdata"}));
    // The lookup returns a pointer to the profile's own list, not a copy, and null for an unknown
    // product, which callers must check.
    EXPECT_EQ(b.StockByProduct("Isla"), &b.stock_isla);
    EXPECT_EQ(b.StockByProduct("Item"), &b.stock_accesorio);
    EXPECT_EQ(b.StockByProduct("nada"), nullptr);
}

// What the service granted (a gift, a bean's prize, a code) is owned in the stock list the wardrobe
// reads, and mirrored and counted only the first time; an item the list does not know is not taken.
TEST_F(BixRulesTest, GrantedItemsAreOwnedInTheWardrobeListsOnce) {
    Bix& b = MakeProfile();
    b.stock_isla[0].owned = true;  // read from the inventory at start
    struct Case {
        int tipo, idx;
        bool taken;
        std::vector<std::string> sent;
    };
    // The cases share one profile and their order matters: the second is refused only because the
    // first took the item. The fixture gives type 3 three entries, so index 7 is out of range. A
    // refusal must send nothing.
    const Case cases[] = {
        {3, 2, true, {"dado 3 2 Pelo"}},
        {3, 2, false, {}},  // granted again (a repeated prize): nothing twice
        {0, 4, true, {"dado 0 4 Color_cuerpo"}},
        {8, 1, true, {"dado 8 1 Isla"}},
        {8, 0, false, {}},  // owned already
        {3, 7, false, {}},  // past the list
        {5, 0, false, {}},  // an empty list
        {9, 0, false, {}},
        {-1, 0, false, {}},
    };
    for (const Case& c : cases) {
        sent.clear();
        EXPECT_EQ(b.OwnGrantedItem(c.tipo, c.idx), c.taken) << c.tipo << "/" << c.idx;
        EXPECT_EQ(sent, c.sent) << c.tipo << "/" << c.idx;
    }
    EXPECT_TRUE(b.stock_pelo[2].owned);
    EXPECT_FALSE(b.stock_pelo[1].owned);
    EXPECT_TRUE(b.stock_color_cuerpo[4].owned);
    EXPECT_TRUE(b.stock_isla[1].owned);
}

}  // namespace
}  // namespace bix::test
