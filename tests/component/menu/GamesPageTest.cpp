// The games page in the menu scene: the buttons it makes, the filters, and what a tap opens.
#include "MenuFixture.h"
#include "game/catalogue/BtnGame.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/GameShortcut.h"
#include "game/catalogue/GamesMenuOrder.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix::test {
namespace {

class GamesPageTest : public MenuTest {
protected:
    MindarooGames& page() { return *MindarooGames::_ctrl; }
    // Ids of the shown buttons in the order the grid lays them out.
    std::vector<int> Laid() {
        std::vector<std::pair<float, int>> at;
        for (auto& g : page().games)
            if (GameObject* b = g.button.get(); b && b->activeSelf()) {
                Vector3 p = b->transform().localPosition;
                at.push_back({-p.y * 10000 + p.x, g.id});
            }
        std::sort(at.begin(), at.end());
        std::vector<int> ids;
        for (auto& [k, id] : at) ids.push_back(id);
        return ids;
    }
    GameObject& ButtonOf(int id) {
        for (auto& g : page().games)
            if (g.id == id && g.button) return *g.button;
        ADD_FAILURE() << "no button for game " << id;
        return *page().games.front().button;
    }
};

TEST_F(GamesPageTest, OneButtonPerGameInLevelOrder) {
    SetLevel(4);
    Open(2, 3);
    ASSERT_TRUE(MindarooGames::_ctrl);
    const auto want = GamesMenuOrder::Order(bix->tha_games, 4, false);
    std::vector<int> ids;
    for (auto& g : want) ids.push_back(g.id);
    EXPECT_EQ(Laid(), ids);
    EXPECT_EQ(page().L_Clones.size(), bix->tha_games.size());

    // A game of the player's level is playable; one above it shows its lock and level.
    const BixGame* above = nullptr;
    for (auto& g : bix->tha_games)
        if (g.unlockLevel > 4 && !g.isFree) above = &g;
    ASSERT_TRUE(above);
    auto* b = ButtonOf(above->id).GetComponent<BtnGame>();
    EXPECT_TRUE(b->lockTag->activeSelf());
    EXPECT_TRUE(b->txt_lvl->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(b->txt_lvl->text(), std::to_string(above->unlockLevel));
    EXPECT_EQ(b->title->text(), above->name);
    auto* simon = ButtonOf(1).GetComponent<BtnGame>();
    EXPECT_FALSE(simon->lockTag->activeSelf());
    EXPECT_EQ(simon->thumbnail->color, Color::white());
    EXPECT_EQ(simon->thumbnail->path(), bix->tha_games.front().thumbnail);
}

TEST_F(GamesPageTest, TutorialShowsSix) {
    SetLevel(1);
    bix->tuto = true;
    Open(2, 3);
    EXPECT_EQ(page().L_Clones.size(), 6u);
}

TEST_F(GamesPageTest, FiltersCycleAndNameTheButtons) {
    SetLevel(20);
    Open(2, 3);
    Prefs::SetInt(GamesMenuOrder::PlaysKey(2), 9);
    Prefs::SetInt(GamesMenuOrder::PlaysKey(5), 4);
    for (auto& g : page().games) g.rank_pos = g.id == 5 ? 3 : g.id == 1 ? 1 : 0;

    page().ClickToFilter();  // intelligence: the bar opens, nothing is filtered yet
    EXPECT_EQ(page().filter_idx, 1);
    EXPECT_EQ(page().filter_text->term, "MenuUI/filtro_inteligencias");
    Seconds(0.5);
    EXPECT_TRUE(page().intel_bar->activeSelf());
    page().FilterIntel("LM");
    Frames(2);
    EXPECT_EQ(page().filter_text->term, "Global/LM");
    for (auto& g : page().games)
        EXPECT_EQ(g.button->activeSelf(), GamesMenuOrder::TrainsIntel(g, "LM")) << g.name;

    page().ClickToFilter();  // rank
    Seconds(0.5);
    EXPECT_FALSE(page().intel_bar->activeSelf()) << "the bar hides once it has closed";
    std::vector<int> laid = Laid();
    ASSERT_EQ(laid.size(), page().games.size()) << "every button is back";
    EXPECT_EQ(laid[0], 1);
    EXPECT_EQ(laid[1], 5);

    page().ClickToFilter();  // most played
    Frames(2);
    laid = Laid();
    EXPECT_EQ(laid[0], 2);
    EXPECT_EQ(laid[1], 5);

    page().ClickToFilter();  // all again
    EXPECT_EQ(page().filter_idx, 0);
    EXPECT_EQ(ButtonOf(page().games[3].id).name, "000003");
}

TEST_F(GamesPageTest, TapOpensTheCardOrTheLockedLevelNotice) {
    SetLevel(2);
    Open(2, 3);
    const BixGame* locked = nullptr;
    for (auto& g : bix->tha_games)
        if (g.unlockLevel > 2) locked = &g;
    ASSERT_TRUE(locked);
    ButtonOf(locked->id).GetComponent<BtnGame>()->pop_game_info();
    Frames(2);
    EXPECT_EQ(PopOpen(), 6);
    pop::_pop->ClosePop();
    Frames(2);

    ButtonOf(2).GetComponent<BtnGame>()->pop_game_info();
    Frames(2);
    ASSERT_EQ(PopOpen(), 3);
    auto* card = pop::_pop->pops[3]->GetComponent<GameFile>();
    EXPECT_EQ(card->game_id, 2);
    EXPECT_EQ(card->game_title->text(), "Tower count");
    EXPECT_FALSE(page().game_list->activeSelf()) << "the list hides under the card";

    // Another tap while the card holds the lock does nothing.
    ButtonOf(1).GetComponent<BtnGame>()->pop_game_info();
    EXPECT_EQ(card->game_id, 2);
    pop::_pop->ClosePop();
    Frames(2);
    EXPECT_TRUE(page().game_list->activeSelf());

    // Opened by id it shows any game, even one above the player's level.
    page().OpenGame(locked->id);
    Frames(2);
    EXPECT_EQ(PopOpen(), 3);
    EXPECT_FALSE(card->Play->activeSelf());
    EXPECT_TRUE(card->Unlock->activeSelf());
}

TEST_F(GamesPageTest, ShortcutsFromAPopup) {
    Open(2, 2);
    GameObject& holder = World::Get().Create("Shortcut");
    auto& shortcut = holder.Add<GameShortcut>();
    shortcut.gameID = 2;
    pop::_pop->OpenPop_med(8);
    Frames(2);
    shortcut.OPEN();  // closes the pop-up, goes to the games page and opens the card
    Frames(2);
    EXPECT_EQ(menu().get_curr(), 3);
    ASSERT_EQ(PopOpen(), 3);
    EXPECT_EQ(pop::_pop->pops[3]->GetComponent<GameFile>()->game_id, 2);
    shortcut.SHOP();
    Seconds(1);
    EXPECT_EQ(PopOpen(), -1);
    EXPECT_EQ(menu().get_curr(), 0);
}

}  // namespace
}  // namespace bix::test
