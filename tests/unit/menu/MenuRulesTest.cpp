// The pager's tables: strip positions, swipes, the stored keys, start-up pop-ups and level-up notices.
#include <gtest/gtest.h>

#include "home/menu/MenuRules.h"

namespace bix {
namespace {

// Slots 0 to 4 lie 1500 apart in falling x, so StripX(i) is 3000 - 1500 * i, and page 2 sits at 0,
// the middle of the strip.
TEST(MenuRulesTest, StripPositionsAndStartPage) {
    float xs[] = {3000, 1500, 0, -1500, -3000};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MenuRules::StripX(i), xs[i]);
    // StartPage keeps the in-range values tried here (0, 3 and 4) and turns 5, -1 and 99 into page
    // 2, so a bad value still opens on a real page.
    struct Case {
        int menu, page;
    } cases[] = {{0, 0}, {3, 3}, {4, 4}, {5, 2}, {-1, 2}, {99, 2}};
    for (const auto& c : cases) EXPECT_EQ(MenuRules::StartPage(c.menu), c.page) << c.menu;
}

// A +1 swipe lowers the page index and a -1 swipe raises it. Page 1 is stepped over while
// statsUnlocked is false: from 0 a -1 swipe lands on 2 instead of 1, and from 2 a +1 swipe lands
// on 0 instead of 1.
TEST(MenuRulesTest, Swipes) {
    struct Case {
        int curr, direction;
        bool statsUnlocked;
        // No value means the swipe leads nowhere: past either end of the strip, in both directions
        // on page 1, with direction 0, and from page 7, which does not exist.
        std::optional<int> target;
    } cases[] = {
        {0, +1, true, std::nullopt},
        {0, -1, true, 1},
        {0, -1, false, 2},
        {1, +1, true, std::nullopt},
        {1, -1, true, std::nullopt},
        {2, +1, true, 1},
        {2, +1, false, 0},
        {2, -1, false, 3},
        {3, +1, true, 2},
        {3, -1, true, 4},
        {4, +1, true, 3},
        {4, -1, true, std::nullopt},
        {2, 0, true, std::nullopt},
        {7, +1, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.curr) + " dir " + std::to_string(c.direction));
        EXPECT_EQ(MenuRules::SwipeTarget(c.curr, c.direction, c.statsUnlocked), c.target);
    }
}

// Values 0 to 4 name a page directly. The value -1 is special: it gives page 2 and also raises
// logros, while its neighbours outside the range, 5 and -2, give neither a page nor the flag.
TEST(MenuRulesTest, MenuGoTo) {
    struct Case {
        int value;
        std::optional<int> page;
        bool logros;
    } cases[] = {{0, 0, false},
                 {1, 1, false},
                 {2, 2, false},
                 {3, 3, false},
                 {4, 4, false},
                 {-1, 2, true},
                 {5, std::nullopt, false},
                 {-2, std::nullopt, false}};
    for (const auto& c : cases) {
        auto g = MenuRules::ReadGoTo(c.value);
        EXPECT_EQ(g.page, c.page) << c.value;
        EXPECT_EQ(g.logros, c.logros) << c.value;
    }
}

// Both pop-ups appear only in rows where goTo is 2. The last two rows have level 9, no rating, no
// lives and no shield, so goTo alone is what keeps them silent.
TEST(MenuRulesTest, StartupPopup) {
    using P = MenuRules::StartPopup;
    struct Case {
        const char* what;
        // Valorar comes with level 4 and both valorar and valorApp at 0; setting valorApp to 1 is
        // enough to drop it, and at level 3 it does not come either.
        int goTo, level, valorar, valorApp, lives;
        // A running shield stands in for lives: with lives 0, a shield of 0 gives NoLifes, but a
        // shield of 30 gives None.
        float shield;
        P want;
    } cases[] = {
        {"third start at level 4, not rated", 2, 4, 0, 0, 3, 0, P::Valorar},
        {"already rated, no lives", 2, 4, 0, 1, 0, 0, P::NoLifes},
        {"rated, lives left", 2, 4, 0, 1, 2, 0, P::None},
        {"below level 4, no lives", 2, 3, 0, 0, 0, 0, P::NoLifes},
        {"no lives but a shield", 2, 3, 1, 0, 0, 30, P::None},
        {"second start", 2, 9, 1, 0, 3, 0, P::None},
        {"back from a game: never", 3, 9, 0, 0, 0, 0, P::None},
        {"achievements shortcut: never", -1, 9, 0, 0, 0, 0, P::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MenuRules::ChooseStartPopup(c.goTo, c.level, c.valorar, c.valorApp, c.lives, c.shield),
                  c.want);
    }
}

// Keys 2, 3 and 4 each have a path of their own and ask for the key to be cleared. Keys 5 and 25
// share one path and leave the key alone.
TEST(MenuRulesTest, LevelUpNoticeAndPageNames) {
    struct Case {
        int key;
        const char* path;
        bool clears;
    } cases[] = {{0, "", false},
                 {1, "", false},
                 {2, "Notifs/LvlUp/LvlUp_market", true},
                 {3, "Notifs/LvlUp/LvlUp_events", true},
                 {4, "Notifs/LvlUp/LvlUp_4", true},
                 {5, "Notifs/LvlUp_exp", false},
                 {25, "Notifs/LvlUp_exp", false}};
    for (const auto& c : cases) {
        auto n = MenuRules::LevelUpNotice(c.key);
        EXPECT_EQ(n.path, c.path) << c.key;
        EXPECT_EQ(n.clearsKey, c.clears) << c.key;
    }
    const char* names[] = {"Tienda", "Cerebro", "Perfil", "Juegos", "Eventos"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MenuRules::PageName(i), names[i]);
    // An index outside 0 to 4 yields the literal text null, so callers get a printable name on
    // either side of the range.
    EXPECT_EQ(MenuRules::PageName(5), "null");
    EXPECT_EQ(MenuRules::PageName(-1), "null");
}

// The word before the comma decides the badge and the number after it is optional: "hay,x" keeps
// the badge and only loses the id. By contrast "recoger" counts only as the whole reply, so
// "recoger,3" gives no badge.
TEST(MenuRulesTest, EventsCheckReply) {
    struct Case {
        const char* reply;
        bool badge;
        std::optional<int> game;
    } cases[] = {{"hay,7", true, 7},
                 {"hay,x", true, std::nullopt},
                 {"hay", true, std::nullopt},
                 {"recoger", true, std::nullopt},
                 {"recoger,3", false, std::nullopt},
                 {"no", false, std::nullopt},
                 {"", false, std::nullopt}};
    for (const auto& c : cases) {
        auto e = MenuRules::ReadEventsCheck(c.reply);
        EXPECT_EQ(e.badge, c.badge) << c.reply;
        EXPECT_EQ(e.gameId, c.game) << c.reply;
    }
}

// The whole link must match, scheme included: a trailing slash, an extra path part or text after
// the digits gives no target. The number is also limited in length, as 12 passes and 12345 does
// not.
TEST(MenuRulesTest, DeepLinkTargets) {
    struct Case {
        const char* url;
        // Game ids start at 0, which leaves -1 and -2 free to stand for estadisticas and eventos.
        // That is why juego/-1 must be refused: read as a number, it would open the statistics
        // target.
        std::optional<int> id;
    } cases[] = {
        {"bix://juego/0", 0},
        {"bix://juego/12", 12},
        {"bix://eventos", -2},
        {"bix://estadisticas", -1},
        {"bix://juego/", std::nullopt},
        {"bix://juego/-1", std::nullopt},
        {"bix://juego/12/x", std::nullopt},
        {"bix://juego/12345", std::nullopt},
        {"bix://juego/1 OR 1=1", std::nullopt},
        {"bix://eventos/", std::nullopt},
        {"http://juego/3", std::nullopt},
        {"bix://codigo/NAVIDAD", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(MenuRules::DeepLinkTarget(c.url), c.id) << c.url;
}

}  // namespace
}  // namespace bix
