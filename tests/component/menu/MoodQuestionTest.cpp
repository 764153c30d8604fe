// The mood question the home page's bubble asks once a day, against the local data service: answering
// stores each scale, pays once and marks today on the trusted clock; a failed send keeps the answers,
// pays nothing and leaves today open; the next day the bubble asks again.
#include "MenuFixture.h"
#include "core/backend/DataService.h"
#include "core/startup/ServiceEndpoints.h"
#include "home/mood/EmotionalQuestion.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Plays the popup as a player would, by tapping scene paths, then checks the result in several
// places: the popup's labels, the account in bix, the saved preferences and what the service
// returns for each scale. A test calls Player() first, because the service stores answers under
// that account's id, then OpenQuestion() to reach the popup through the bubble. Sending takes
// frames, so tests step the game with Wait() before they read balances. The last test skips the
// bubble and the service and drives the component directly.
constexpr const char* kBubble = "UI Root/Menu/Home/HomePage/Profile/Notifs/Mood";
constexpr const char* kPop = "UI Root/Pop/EmotionalQuestion";

class MoodQuestionTest : public MenuTest {
protected:
    void Player() {
        const std::string id = NewAccount("Animo");
        ASSERT_FALSE(id.empty());
        Prefs::SetInt("tuto_visto", 1);  // past the first look, when the bubble stays quiet
    }
    // What the service stored for one scale, oldest first ("0," when nothing).
    std::string Stored(int pack) {
        // Reads back from the service by account id, so a match shows the answer arrived there and
        // does not just sit in the popup's own fields.
        return Post("/Globales/getfeels",
                    {{"id", std::to_string(bix->idbix)}, {"pack", std::to_string(pack)}, {"tiempo", "1"}});
    }
    // Steps one frame at a time and stops as soon as done() holds; the default 10 seconds is at
    // most 600 frames. Running out of time is not a failure in itself, so callers assert the
    // condition again afterwards.
    void Wait(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    }
    std::string Text(const std::string& path) {
        GameObject* go = Find(path);
        auto* l = go ? go->GetComponent<Label>() : nullptr;
        // A missing object or label reads as "?", which matches no expected text, so the
        // comparison fails with a message instead of crashing.
        return l ? l->text() : "?";
    }
    bool Active(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Looks the popup up afresh on each call, and null means it is gone, so tests also use this as
    // their open or closed check.
    EmotionalQuestion* Question() {
        GameObject* go = Find(kPop);
        return go ? go->GetComponent<EmotionalQuestion>() : nullptr;
    }
    void OpenQuestion() {
        Open(2, 2, 3.0);
        ASSERT_TRUE(Active(kBubble)) << "the bubble asks today's mood";
        Tap(kBubble);
        ASSERT_TRUE(Question()) << "the bubble opens the question";
    }
    void Face(const std::string& pack, const std::string& face) {
        Tap(std::string(kPop) + "/Content/" + pack + "/" + face);
    }
    // Checks only that the key exists, not which day it holds, so it says nothing about whether
    // the bubble should ask again.
    bool AnsweredKeys() { return Prefs::HasKey("Emo_lastday"); }
};

TEST_F(MoodQuestionTest, AnswersAreStoredPaidOnceAndTheBubbleAsksAgainTheNextDay) {
    Player();
    bix->zanuis = 100;
    // Player() does not set the experience, so the test remembers it and later checks the gain
    // instead of a fixed amount.
    const int exp = bix->exp;
    OpenQuestion();
    Face("Pack1", "sad");
    Face("Pack1", "happy");  // switched, still one answer
    EXPECT_EQ(Text(std::string(kPop) + "/Content/Reward/Count"), "1");
    Face("Pack2", "tired");
    Face("Pack3", "relaxed");
    EXPECT_EQ(Text(std::string(kPop) + "/Content/Reward/Count"), "3");
    // Each answered scale is worth 5, so three give 15; the single experience point comes only
    // when all three are answered.
    EXPECT_EQ(Text(std::string(kPop) + "/Content/Reward/Zanuis"), "+15");
    EXPECT_EQ(Text(std::string(kPop) + "/Content/Reward/Exp"), "+1");
    EXPECT_TRUE(Active(std::string(kPop) + "/Content/Pack1/happy/Ring"));
    EXPECT_FALSE(Active(std::string(kPop) + "/Content/Pack1/sad/Ring"));

    Tap(std::string(kPop) + "/Content/Collect");
    Wait([&] { return !Question(); });
    ASSERT_FALSE(Question()) << "closed once every answer is stored";
    EXPECT_EQ(bix->zanuis, 115);
    EXPECT_EQ(bix->exp, exp + 1);
    EXPECT_EQ(Stored(1), "1,");
    // The faces map to sides: happy and relaxed are stored as 1, tired as -1.
    EXPECT_EQ(Stored(2), "-1,");
    EXPECT_EQ(Stored(3), "1,");
    EXPECT_TRUE(AnsweredKeys());
    Seconds(2);
    EXPECT_FALSE(Active(kBubble)) << "answered today";

    Open(2, 2, 3.0);
    EXPECT_FALSE(Active(kBubble)) << "the same day it does not ask again";
    // 86400 seconds is one full day, so the date changes whatever the hour the test runs at.
    Time::Advance(86400);
    Open(2, 2, 3.0);
    EXPECT_TRUE(Active(kBubble)) << "the next day it asks again";
}

TEST_F(MoodQuestionTest, AFailedSendKeepsTheAnswersSaysSoAndPaysOnlyWhenStored) {
    Player();
    bix->zanuis = 100;
    OpenQuestion();
    Face("Pack1", "sad");
    Face("Pack3", "angry");
    // Switched only now, so that the account and the popup were made while the service still
    // answered. The setting holds until the test puts the real host back before its retry.
    DataService::SetHost("http://127.0.0.1:1");  // the service does not answer
    Tap(std::string(kPop) + "/Content/Collect");
    Wait([&] { return Active(std::string(kPop) + "/Content/Error"); }, 30);
    ASSERT_TRUE(Question()) << "the question stays, with its answers";
    EXPECT_TRUE(Active(std::string(kPop) + "/Content/Error")) << "the player is told";
    EXPECT_FALSE(Active(std::string(kPop) + "/Load"));
    // packs counts from 0 while the scene names count from 1: packs[0] is Pack1 (sad) and packs[2]
    // is Pack3 (angry).
    EXPECT_EQ(Question()->packs[0].value, -1);
    EXPECT_EQ(Question()->packs[2].value, -1);
    EXPECT_LT(Find(std::string(kPop) + "/Content/Pack1/happy")->GetComponent<Sprite>()->color.a, 1)
        << "the face not chosen stays faded when the content shows again";
    EXPECT_EQ(bix->zanuis, 100) << "nothing paid for answers not stored";
    EXPECT_FALSE(AnsweredKeys()) << "today stays open";
    // The first three fields follow the scales in order: -1 for sad, 0 for the untouched Pack2, -1
    // for angry.
    EXPECT_EQ(Prefs::GetString(EmotionalQuestion::kPendingKey), "-1,0,-1,0");

    // Closed and opened again the same day, the kept answers come back; then the retry goes through.
    Tap(std::string(kPop) + "/Close");
    Frames(5);
    ASSERT_FALSE(Question());
    DataService::SetHost(ServiceEndpoints::DataService());
    Seconds(2);
    Open(2, 2, 3.0);
    ASSERT_TRUE(Active(kBubble)) << "still asking today";
    Tap(kBubble);
    ASSERT_TRUE(Question());
    // No face has been tapped since reopening, so a count of 2 can only come from the kept
    // answers.
    EXPECT_EQ(Text(std::string(kPop) + "/Content/Reward/Count"), "2");
    EXPECT_TRUE(Active(std::string(kPop) + "/Content/Pack1/sad/Ring"));
    Tap(std::string(kPop) + "/Content/Collect");
    Wait([&] { return !Question(); });
    // 100 plus two answers at 5 each: the failed Collect added nothing and the retry paid once.
    EXPECT_EQ(bix->zanuis, 110);
    EXPECT_EQ(Stored(1), "-1,");
    EXPECT_EQ(Stored(2), "0,");
    EXPECT_EQ(Stored(3), "-1,");
    EXPECT_TRUE(AnsweredKeys());
    EXPECT_FALSE(Prefs::HasKey(EmotionalQuestion::kPendingKey));
}

TEST_F(MoodQuestionTest, CollectingNothingClosesSendsNothingAndLeavesTodayOpen) {
    Player();
    bix->zanuis = 100;
    OpenQuestion();
    Tap(std::string(kPop) + "/Content/Collect");
    Frames(5);
    EXPECT_FALSE(Question());
    EXPECT_EQ(bix->zanuis, 100);
    EXPECT_FALSE(AnsweredKeys());
    // The bubble and popup close the same way as after a real answer, so the service is asked too,
    // to show that nothing was sent.
    EXPECT_EQ(Stored(1), "0,");
}

// Taps on one question, in order, and what the scales and the reward read after them.
TEST_F(MoodQuestionTest, AnswerTapsSetSwitchAndClearAScale) {
    struct Case {
        // Packs count from 1 here, as Answer() takes them, and side is 1 or -1; values below
        // counts from 0.
        std::vector<std::pair<int, int>> taps;  // pack, side
        std::array<int, 3> values;
        const char *count, *zanuis, *exp;
    };
    // In the last row the third tap brings the count to 3, then the second tap on pack 2 clears
    // it: the values end at -1, 0, -1, the reward falls back to +10 and the experience point is
    // lost again.
    const Case cases[] = {
        {{}, {0, 0, 0}, "0", "+0", "+0"},
        {{{1, 1}}, {1, 0, 0}, "1", "+5", "+0"},
        {{{1, 1}, {1, 1}}, {0, 0, 0}, "0", "+0", "+0"},   // a second tap clears
        {{{1, -1}, {1, 1}}, {1, 0, 0}, "1", "+5", "+0"},  // switched, same count
        {{{2, -1}, {3, 1}}, {0, -1, 1}, "2", "+10", "+0"},
        {{{1, -1}, {2, 1}, {3, -1}}, {-1, 1, -1}, "3", "+15", "+1"},
        {{{1, -1}, {2, 1}, {3, -1}, {2, 1}}, {-1, 0, -1}, "2", "+10", "+0"},
    };
    Player();
    Open(2, 2, 3.0);
    for (const Case& c : cases) {
        // A new popup for each case, so no answers carry over. Collect is never tapped, so nothing
        // is sent or kept between cases.
        GameObject* go = Prefabs::Instantiate(EmotionalQuestion::kPrefab, &pop::_pop->transform());
        ASSERT_TRUE(go);
        Frames(1);
        auto& q = *go->GetComponent<EmotionalQuestion>();
        for (auto [pack, side] : c.taps) q.Answer(pack, side);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(q.packs[i].value, c.values[i]) << "pack " << i + 1;
        EXPECT_EQ(q.reward_txt->text(), c.count);
        EXPECT_EQ(q.zanuis_txt->text(), c.zanuis);
        EXPECT_EQ(q.exp_txt->text(), c.exp);
        World::Get().Destroy(*go);
        // Lets the destruction finish before the next case makes its own popup.
        Frames(1);
    }
}

}  // namespace
}  // namespace bix::test
