// The two challenge prototypes: the friends list ranked by percentage with medals on the first three,
// and the date-seeded draw of three distinct games.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/gameplay/ChallengePrototypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Checks two separate pieces: the ranked friends list and the draw of games from a date. For the
// list, this function builds a row with the labels and medal the ranking fills in. It is
// registered as a prefab under the name the test gives to GameChallenger, whose Start then creates
// one row per friend. The draw is a static call and needs no objects.
void BuildFriendRow(GameObject& root) {
    auto& row = root.Add<challenge_friend>();
    GameObject& medal = World::Get().Create("Medal", &root.transform());
    medal.Add<Sprite>("ui/coin.svg");
    row.rank = World::Get().Create("Rank", &medal.transform()).Add<Label>("", 30.0f, Color::white());
    row.name = World::Get().Create("Name", &root.transform()).Add<Label>("", 30.0f, Color::white());
    row.percentage =
        World::Get().Create("Percentage", &root.transform()).Add<Label>("", 30.0f, Color::white());
}
// Runs during static initialisation, so the prefab exists before a test starts. The comma
// expression only gives the call a value to store.
const bool registered = (Prefabs::Register("Test/FriendRow", BuildFriendRow), true);

class ChallengePrototypes : public ::testing::Test {
protected:
    // The world is shared by the tests, so whatever one created must go before the next.
    void TearDown() override { World::Get().DestroyAll(); }
};

TEST_F(ChallengePrototypes, FriendsRankByPercentageWithThreeMedals) {
    (void)registered;
    GameObject& root = World::Get().Create("Challenger");
    auto& c = root.Add<GameChallenger>();
    c.rowPrefab = "Test/FriendRow";
    // Deliberately out of order, with a tie at 75, so the list has to be sorted.
    c.bixfriends = {{"Ana", 75}, {"Bo", 90}, {"Cris", 40}, {"Dani", 75}};
    GameObject& tpl = World::Get().Create("Template", &root.transform());
    c.template_row = tpl;
    // Called by hand, as no frames run in this test.
    c.Start();
    // Carries out pending destruction, so the template row is really gone when it is searched for
    // at the end.
    World::Get().FlushDestroyed();
    ASSERT_EQ(c.obj_friends.size(), 4u);
    struct Want {
        const char* rank;
        int pos;
        bool medal;
    };
    const Want want[] = {{"1", 90, true}, {"2", 75, true}, {"3", 75, true}, {"4", 40, false}};
    std::set<std::string> seventyFives;
    for (size_t i = 0; i < 4; ++i) {
        challenge_friend* row = c.obj_friends[i].get();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->rank->text(), want[i].rank);
        EXPECT_EQ(row->pos, want[i].pos);
        ASSERT_TRUE(row->medal());
        // Fourth place keeps its medal object, with the sprite switched off; the rank label hangs
        // below that object.
        EXPECT_EQ(row->medal()->enabled(), want[i].medal) << i;
        if (row->pos == 75) seventyFives.insert(row->name->text());
    }
    EXPECT_EQ(seventyFives, (std::set<std::string>{"Ana", "Dani"}));  // in either order
    EXPECT_EQ(c.obj_friends[0]->name->text(), "Bo");
    EXPECT_EQ(c.obj_friends[0]->percentage->text(), "90%");
    // The name is 10000 minus the percentage, padded to five digits: 90 gives 09910 and 100 gives
    // 09900. Ascending names therefore put the highest percentage first.
    EXPECT_EQ(c.obj_friends[0]->gameObject().name, "09910");
    EXPECT_EQ(GameChallenger::RowName(100), "09900");
    EXPECT_FALSE(World::Get().Find("Challenger/Template", true));
}

TEST_F(ChallengePrototypes, TheSameDateDrawsTheSameThreeGames) {
    const auto a = RandomNumbersDate::Draw(11, 6, 2026, 20);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(RandomNumbersDate::Draw(11, 6, 2026, 20), a);
    // A set drops repeats, so a size of 3 means the three games differ.
    EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 3u);
    for (int n : a) EXPECT_TRUE(n >= 0 && n < 20) << n;
    EXPECT_NE(RandomNumbersDate::Draw(12, 6, 2026, 20), a);
    // Too few games: each is drawn once and no more.
    auto two = RandomNumbersDate::Draw(11, 6, 2026, 2);
    // Sorted because only which games are drawn matters here, not their order.
    std::sort(two.begin(), two.end());
    EXPECT_EQ(two, (std::vector<int>{0, 1}));
    EXPECT_TRUE(RandomNumbersDate::Draw(11, 6, 2026, 0).empty());
}

}  // namespace
}  // namespace bix
