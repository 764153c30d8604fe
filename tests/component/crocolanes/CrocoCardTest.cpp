// The games menu's card of this game offers Play and starts it with the launch keys the game scene reads.
#include "component/menu/MenuFixture.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/MindarooGames.h"

namespace bix::test {
namespace {

TEST_F(MenuTest, CrocodileLanesCardPlaysTheGame) {
    Open(2, 3);
    SetLevel(30);
    MindarooGames::_ctrl->OpenGame(10);
    Frames(2);
    GameFile& card = *pop::_pop->pops[3]->GetComponent<GameFile>();
    EXPECT_TRUE(card.Play->activeSelf());
    EXPECT_FALSE(card.Soon->activeSelf());
    card.StartGame();
    EXPECT_EQ(Prefs::GetInt("gameID"), 10);
    EXPECT_EQ(Prefs::GetString("LOAD"), "toGAMES");
}

}  // namespace
}  // namespace bix::test
