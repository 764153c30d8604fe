// The ranking rows drawn from a plan: plain-text names, the player's highlight, rows reused and hidden.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/catalogue/RankingList.h"
#include "game/catalogue/Ranking_persona.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Feeds ranking plans to a RankingList and checks the rows it shows. RankingTable::Plan turns the
// score entries and the player's own standing into a plan, Show fills rows from it, and RowAt
// gives them back for reading. The second plan is shown on the same list, so it also tests what
// the first one left behind.
class RankingListTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameObject& root = world().Create("Ranking");
        list = &root.Add<RankingList>();
        GameObject* row = Prefabs::Instantiate(RankingList::kRowPrefab, &root.transform());
        ASSERT_TRUE(row);
        // The template sits under the same root as the list, so it is switched off to keep it from
        // showing as an extra, unfilled row.
        row->SetActive(false);
        list->ini_persona = *row;
        list->Ranking_colors = {Color::FromHex("#FFD43B"), Color::FromHex("#CED4DA"),
                                Color::FromHex("#E8590C"), Color::FromHex("#74C0FC")};
        Frames(2);
    }
    RankingList* list = nullptr;
};

TEST_F(RankingListTest, ShowsThePlanAndHidesTheRest) {
    // Two entries tie at 90, so both take place 1 and the next takes 3, not 2. The first name
    // contains markup that must appear as typed.
    std::vector<RankingEntry> entries{{90, "<color=#FF0000>red</color>", {}}, {90, "me", {}}, {80, "b", {}}};
    list->Show(RankingTable::Plan(entries, {"me", 90, 2}));
    Frames(2);
    ASSERT_EQ(list->shownCount(), 3u);
    Ranking_persona* first = list->RowAt(0);
    EXPECT_FALSE(first->player_name->richText);
    EXPECT_EQ(first->player_name->visibleText(), "<color=#FF0000>red</color>");
    EXPECT_EQ(first->top_position->text(), "1");
    EXPECT_EQ(list->RowAt(1)->top_position->text(), "1");
    EXPECT_EQ(list->RowAt(2)->top_position->text(), "3");
    EXPECT_FALSE(first->Destacar->activeSelf());
    EXPECT_TRUE(list->RowAt(1)->Destacar->activeSelf());
    EXPECT_EQ(list->RowAt(1)->player_name->color, list->green_color);
    EXPECT_EQ(first->rank_medal->color, list->Ranking_colors[0]);
    EXPECT_EQ(list->RowAt(2)->rank_medal->color, list->Ranking_colors[2]);

    // A shorter plan reuses the first rows and hides the others.
    list->Show(RankingTable::Plan({{5, "solo", {}}}, {"me", 0, 0}));
    Frames(2);
    // The player is not among the entries and gets a row of their own with "-" for a place, so one
    // entry shows two rows. The third is hidden but kept in rows.
    EXPECT_EQ(list->shownCount(), 2u);
    EXPECT_EQ(list->rows.size(), 3u);
    EXPECT_EQ(list->RowAt(1)->top_position->text(), "-");
    EXPECT_TRUE(list->RowAt(1)->look.own);
    EXPECT_FALSE(list->RowAt(2)->gameObject().activeSelf());
}

}  // namespace
}  // namespace bix::test
