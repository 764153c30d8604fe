// Who is Bix from its template: the boards dealt at every step (right cards, wrong cards that break a
// condition, the header and the layout), right and wrong taps, one tap per card, the last right card
// and the board's timeout, and the games menu's card offering Play.
#include <gtest/gtest.h>

#include <set>

#include "component/gameplay/GameFixture.h"
#include "component/menu/MenuFixture.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/MindarooGames.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/whoisbix/WhoCondition.h"
#include "minigames/whoisbix/WhoIsBix.h"
#include "minigames/whoisbix/WhoIsThis.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Plays the game through its cards: a board is dealt, the cards that meet every condition are
// right, and finishing them or letting the countdown run out deals another. Cards are the same
// objects from board to board, so a test can hold a pointer and watch clickable: a tap clears it
// and a new deal sets it again. Expected answers come from the game's own MeetsAll and, for the
// ladder, from WhoIsBixRules. Time must be stepped after the last right tap before the next board
// can be tapped.
class WhoIsBixTest : public GameFixture {
protected:
    // The fixed seed repeats the same deals, and 0.15 s is enough for the first board to be on
    // show when this returns.
    WhoIsBix& Make() {
        Random::InitState(3);
        GameObject* root = Prefabs::Instantiate("Games/13");
        EXPECT_NE(root, nullptr);
        auto* g = root->GetComponent<WhoIsBix>();
        Seconds(0.15);
        return *g;
    }
    // Counts tapped cards too, so it tells how many right cards the board was dealt, not how many
    // are left.
    static int Right(WhoIsBix& g) {
        int n = 0;
        for (WhoIsThis* c : g.OnBoard()) n += g.MeetsAll(*c);
        return n;
    }
    // Skips cards already tapped, so repeated calls walk through the board's right cards; null
    // once none is left.
    static WhoIsThis* Pick(WhoIsBix& g, bool right) {
        for (WhoIsThis* c : g.OnBoard())
            if (c->clickable && g.MeetsAll(*c) == right) return c;
        return nullptr;
    }
};

TEST_F(WhoIsBixTest, EveryStepDealsItsRightCardsAndWrongOnesThatBreakACondition) {
    auto& g = Make();
    ASSERT_EQ(g.OnBoard().size(), 4u);
    EXPECT_EQ(Right(g), 1);
    EXPECT_EQ(g.left_bixs, 1);
    // Cards on the board by level: 4 at levels 0 and 1, 6 at 2 to 5, 9 at 6 to 10, and 12 from 11
    // on, where the index is held at the last entry.
    const size_t layout[] = {4, 4, 6, 6, 6, 6, 9, 9, 9, 9, 9, 12};
    for (int level = 0; level <= 24; ++level) {
        SCOPED_TRACE(level);
        g.level = level;
        g.hits = 0;
        g.Next();
        Seconds(0.1);
        const WhoBoard b = WhoIsBixRules::Ladder(level, 0);
        EXPECT_EQ(g.no_conditions, b.conditions);
        EXPECT_EQ(g.OnBoard().size(), layout[std::min(level, 11)]);
        EXPECT_EQ(Right(g), b.corrects) << "only the dealt right cards meet every condition";
        EXPECT_EQ(g.left_bixs, b.corrects);
        // A negative entry is an unused condition. Since the set drops duplicates, its size equals
        // the number of conditions only if no attribute is used twice.
        std::set<int> attributes;
        for (int i = 0; i < 3; ++i)
            if (g.condition[static_cast<size_t>(i)] >= 0)
                attributes.insert(g.condition[static_cast<size_t>(i)]);
        EXPECT_EQ(attributes.size(), static_cast<size_t>(b.conditions)) << "conditions on different things";
        // The header fills from the middle: one condition shows only condition_two, two add
        // condition_one and the plus, three add condition_three.
        EXPECT_EQ(g.condition_one->gameObject().activeSelf(), b.conditions >= 2);
        EXPECT_EQ(g.plus->activeSelf(), b.conditions >= 2);
        EXPECT_EQ(g.condition_three->gameObject().activeSelf(), b.conditions == 3);
        EXPECT_TRUE(g.condition_two->gameObject().activeSelf());
        // A card shows what it is said to wear.
        for (WhoIsThis* c : g.OnBoard()) {
            // A negative hat_type means a bare head, so there is no drawing to compare; a body is
            // compared on every card.
            EXPECT_EQ(c->hat->gameObject().activeSelf(), c->hat_type >= 0);
            EXPECT_EQ(c->body->path(), g.Drawing(kWhoBody, c->body_type));
            if (c->hat_type >= 0) {
                EXPECT_EQ(c->hat->path(), g.Drawing(kWhoHat, c->hat_type));
            }
        }
    }
}

TEST_F(WhoIsBixTest, RightAndWrongTapsOneTapPerCard) {
    auto& g = Make();
    g.nivel = 1;  // past the demo level, so errors count
    g.iniciar = true;
    WhoIsThis* wrong = Pick(g, false);
    ASSERT_NE(wrong, nullptr);
    const float before = g.tiempoRestante;
    wrong->Tap();
    EXPECT_EQ(g.TOI->errores, 1);
    EXPECT_EQ(g.hits, 0);
    EXPECT_FALSE(wrong->clickable);
    wrong->Tap();
    EXPECT_EQ(g.TOI->errores, 1) << "a card answers once per board";
    Frames(1);
    EXPECT_TRUE(wrong->anim->IsInState("Bad"));
    // The one frame stepped since the tap also runs the clock, so 0.5 + 1/60, about 0.517 s, is
    // gone.
    EXPECT_NEAR(g.tiempoRestante, before - 0.5f - 1.0f / 60, 1e-3) << "0.5 s for the first board's error";

    WhoIsThis* right = Pick(g, true);
    ASSERT_NE(right, nullptr);
    right->Tap();
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_EQ(g.hits, 1);
    EXPECT_EQ(g.left_bixs, 0);
    Frames(1);
    EXPECT_TRUE(right->anim->IsInState("Hit"));
    // The last right card brings the next board after 0.35 s.
    Seconds(0.3);
    // About 0.32 s after the tap the old board still stands; the next wait takes it to about 0.47
    // s, past the deal.
    EXPECT_FALSE(right->clickable);
    Seconds(0.15);
    EXPECT_TRUE(right->clickable);
    EXPECT_EQ(g.level, 0) << "three right taps are needed at one card a board";
}

TEST_F(WhoIsBixTest, TheBoardsCountdownDealsTheNextOne) {
    auto& g = Make();
    EXPECT_FLOAT_EQ(g.timing, 20);
    EXPECT_TRUE(g.timer_bar->isPlaying());
    WhoIsThis* wrong = Pick(g, false);
    // The tapped card stays locked until a deal, which makes it the marker for the timeout. A
    // wrong tap does not bring a new board itself.
    wrong->Tap();
    // Up to 0.15 s of the 20 had already passed in Make, so this stops at 19.95 s at most, and the
    // next 0.3 s goes past 20.
    Seconds(19.8);
    EXPECT_FALSE(wrong->clickable);
    Seconds(0.3);
    EXPECT_TRUE(wrong->clickable) << "the timeout dealt a new board";
    EXPECT_EQ(g.left_bixs, 1);
}

TEST_F(WhoIsBixTest, StepsRiseWithRightTapsAndChangeTheLayout) {
    auto& g = Make();
    // One right card a board at level 0, so three boards give the three right taps for level 1;
    // 0.5 s covers the 0.35 s before each new deal.
    for (int board = 0; board < 3; ++board) {
        Pick(g, true)->Tap();
        Seconds(0.5);
    }
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.left_bixs, 2);
    EXPECT_NEAR(g.SecondsPerHit(), 1.9f, 1e-4);
    EXPECT_NEAR(g.SecondsPerError(), 0.4f, 1e-4);
    for (int i = 0; i < 5; ++i) {
        WhoIsThis* c = Pick(g, true);
        ASSERT_NE(c, nullptr);
        c->Tap();
        // With two right cards on a board the first tap leaves it standing, so time is stepped
        // only when the last one is taken.
        if (g.left_bixs == 0) Seconds(0.5);
    }
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.OnBoard().size(), 6u);
}

// Uses the menu's fixture, since it checks the card in the games menu and not the board. StartGame
// records the chosen game in the gameID preference.
TEST_F(MenuTest, WhoIsBixCardPlaysTheGame) {
    Open(2, 3);
    SetLevel(7);
    MindarooGames::_ctrl->OpenGame(13);
    Frames(2);
    GameFile& card = *pop::_pop->pops[3]->GetComponent<GameFile>();
    EXPECT_TRUE(card.Play->activeSelf());
    EXPECT_FALSE(card.Soon->activeSelf());
    card.StartGame();
    EXPECT_EQ(Prefs::GetInt("gameID"), 13);
}

}  // namespace
}  // namespace bix::test
