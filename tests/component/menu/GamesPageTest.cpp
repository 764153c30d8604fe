// The games page in the menu scene: the buttons it makes, the filters, and what a tap opens.
#include "MenuFixture.h"
#include "game/catalogue/BtnGame.h"
#include "game/catalogue/GameBarInfo.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/GameShortcut.h"
#include "game/catalogue/GamesMenuOrder.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"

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

TEST_F(GamesPageTest, TutorialShowsSixAndTicksThePlayedOnes) {
    SetLevel(1);
    bix->tuto = true;
    // Simon was played in this tutorial; Tower count's achievement already counts hits.
    Prefs::SetInt("j1", 1);
    Logros::_o->Find(bix->tha_games[1].logro_id)->interacciones = 1;
    Open(2, 3);
    EXPECT_EQ(page().L_Clones.size(), 6u);
    struct Case {
        int id;
        bool ticked, tappable;
    } cases[] = {{1, true, true}, {2, true, false}, {7, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* b = ButtonOf(c.id).GetComponent<BtnGame>();
        EXPECT_EQ(b->tutoCheck->activeSelf(), c.ticked) << "from the page's first view";
        EXPECT_EQ(b->tap->enabled(), c.tappable);
    }
}

// Top and bottom edges (UI units) of the first button the grid lays out, and the window's top edge.
struct RowEdges {
    float top, windowTop;
};

TEST_F(GamesPageTest, TheIntelligenceBarNeverCoversTheFirstRow) {
    SetLevel(20);
    Open(2, 3);
    auto edges = [&] {
        GameObject& first = ButtonOf(Laid().front());
        const auto* tap = first.GetComponent<TapArea>();
        const Clip* clip = page().scroll->GetComponent<Clip>();
        return RowEdges{first.transform().position().y + tap->size.y * 0.5f,
                        page().scroll->transform().position().y + clip->size.y * 0.5f};
    };
    auto barBottom = [&] {
        return page().intel_bar->transform().position().y - 80.0f;  // half the bar's drawing
    };
    const RowEdges rest = edges();
    EXPECT_LE(rest.top, rest.windowTop) << "the first row starts inside the window";

    page().ClickToFilter();  // the bar opens
    Seconds(1);
    EXPECT_LE(edges().top, barBottom());
    page().FilterIntel("LM");
    Seconds(1);
    RowEdges open = edges();
    EXPECT_LE(open.top, barBottom()) << "choosing an intelligence keeps the room";
    EXPECT_LE(open.top, open.windowTop);
    page().ClickToFilter();  // rank: the bar closes
    Seconds(1);
    RowEdges closed = edges();
    EXPECT_NEAR(closed.top, rest.top, 1.0f) << "the first row is back where it was, not scrolled off";

    // A filter tapped while the list still springs back from a drag starts at the top all the same.
    GameObject& content = *page().scroll->content;
    SpringPanel::Begin(content, content.transform().localPosition + Vector3(0, 900, 0), 4);
    Frames(2);
    page().ClickToFilter();
    Seconds(2);
    EXPECT_NEAR(edges().top, rest.top, 1.0f);
}

TEST_F(GamesPageTest, ButtonDrawingsHideUnderTheHeader) {
    Open(2, 3);
    GameObject& holder = World::Get().Create("Info", &Find("UI Root")->transform());
    auto& info = holder.Add<GameBarInfo>();
    GameObject& a = World::Get().Create("A", &holder.transform());
    GameObject& b = World::Get().Create("B", &holder.transform());
    info.svgs = {Ref<GameObject>(a), Ref<GameObject>(b)};
    // UI heights against the line at 0.67 of half the 1920-high screen (643.2), in the order met.
    struct Step {
        float y;
        bool shown;
    } steps[] = {{0, true},       {643, true},    {644, false}, {900, false},
                 {643.3f, false}, {643.1f, true}, {-900, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.y);
        holder.transform().localPosition = Vector3(0, s.y, 0);
        Frames(1);
        EXPECT_EQ(a.activeSelf(), s.shown);
        EXPECT_EQ(b.activeSelf(), s.shown);
        EXPECT_EQ(info.up, !s.shown);
    }
    // A game button carries one for its drawing and its intelligence icon.
    auto* bar = ButtonOf(1).GetComponent<GameBarInfo>();
    ASSERT_TRUE(bar);
    auto* btn = ButtonOf(1).GetComponent<BtnGame>();
    ASSERT_EQ(bar->svgs.size(), 2u);
    EXPECT_EQ(bar->svgs[0].get(), &btn->thumbnail->gameObject());
    EXPECT_EQ(bar->svgs[1].get(), &btn->svg_intel1->gameObject());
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

TEST_F(GamesPageTest, EveryTextOfTheMenuHasItsFourLanguages) {
    Open(2, 3);
    GameObject* ui = Find("UI Root");
    ASSERT_TRUE(ui);
    // The notices the menu makes on a locked tap and on a level-up.
    for (const char* notice : {"Notifs/LockEXP_pop", "Notifs/LvlUp/LvlUp_market", "Notifs/LvlUp/LvlUp_events",
                               "Notifs/LvlUp/LvlUp_4", "Notifs/LvlUp_exp"})
        ASSERT_TRUE(Prefabs::Instantiate(notice, &ui->transform())) << notice;
    std::vector<LocalizedLabel*> labels;
    ui->GetComponentsInChildren<LocalizedLabel>(labels, true);
    ASSERT_GT(labels.size(), 20u);
    const auto& table = Localization::table();
    for (LocalizedLabel* l : labels) {
        if (l->term.empty()) continue;
        for (const char* lang : {"Spanish", "English", "Polski", "Italiano"}) {
            int index = -1;
            for (size_t i = 0; i < table.languages().size(); ++i)
                if (table.languages()[i] == lang) index = static_cast<int>(i);
            const std::string* text = index < 0 ? nullptr : table.Find(l->term, index);
            EXPECT_TRUE(text && !text->empty())
                << l->term << " in " << lang << " at " << l->gameObject().Path();
        }
    }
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
