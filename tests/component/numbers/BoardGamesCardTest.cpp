// The games menu's cards of the jungle, the mirror field and the number pairs offer Play and start
// their game with the launch keys the game scene reads.
#include "component/menu/MenuFixture.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/core/SceneManager.h"

namespace bix::test {
namespace {

TEST_F(MenuTest, BoardGamesCardsPlayTheirGame) {
    Open(2, 3);
    SetLevel(30);
    for (int id : {3, 4, 5}) {
        SCOPED_TRACE(id);
        if (!Prefabs::Exists("Games/" + std::to_string(id))) continue;  // not in this version yet
        MindarooGames::_ctrl->OpenGame(id);
        Frames(2);
        GameFile& card = *pop::_pop->pops[3]->GetComponent<GameFile>();
        EXPECT_TRUE(card.Play->activeSelf());
        EXPECT_FALSE(card.Soon->activeSelf());
        pop::_pop->ClosePop();
        Frames(2);
    }
    // Play writes the launch keys (and the menu makes way for the game scene).
    MindarooGames::_ctrl->OpenGame(5);
    Frames(2);
    pop::_pop->pops[3]->GetComponent<GameFile>()->StartGame();
    EXPECT_EQ(Prefs::GetInt("gameID"), 5);
    EXPECT_EQ(Prefs::GetString("LOAD"), "toGAMES");
}

}  // namespace
}  // namespace bix::test
