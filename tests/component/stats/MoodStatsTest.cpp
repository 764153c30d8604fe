// The mood tab against the local data service: each pack's answers fill their own block, a failed
// pack is told as a failure with a retry (never as a pack without answers), and a load counts as
// done only when every pack has read.
#include "component/menu/MenuFixture.h"
#include "core/backend/DataService.h"
#include "core/startup/ServiceEndpoints.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "scenes/StatsMoodView.h"
#include "stats/charts/SVGbarChart.h"
#include "stats/mood/MoodEvolution.h"
#include "stats/mood/StatsEmotions.h"

namespace bix::test {
namespace {

class MoodStatsTest : public MenuTest {
protected:
    void Player() {
        const std::string id = NewAccount("Animo");
        ASSERT_FALSE(id.empty());
    }
    void Feel(int pack, int valor) {
        ASSERT_EQ(Post("/UserData/setfeels", {{"id", std::to_string(bix->idbix)},
                                              {"pack", std::to_string(pack)},
                                              {"emocion", "0"},
                                              {"valor", std::to_string(valor)}}),
                  "correcto");
    }
    Ref<Label> NewLabel(GameObject& parent, const std::string& name) {
        return Ref<Label>(World::Get().Create(name, &parent.transform()).Add<Label>());
    }
    Ref<GameObject> NewObject(GameObject& parent, const std::string& name) {
        GameObject& go = World::Get().Create(name, &parent.transform());
        go.transform().localScale = Vector3(0, 1, 1);
        return Ref<GameObject>(go);
    }
    // The tab built as the page builds it, hidden until shown.
    StatsEmotions& Tab() {
        GameObject& root = World::Get().Create("Mood");
        root.SetActive(false);
        auto& tab = root.Add<StatsEmotions>();
        tab.CONTENT = NewObject(root, "Content");
        tab.LOAD = NewObject(root, "Load");
        tab.error = NewObject(root, "Error");
        tab.barTime = 0.1f;
        for (int b = 0; b < 3; ++b) {
            auto& block = tab.blocks[static_cast<size_t>(b)];
            const std::string n = std::to_string(b);
            block.negative = {NewLabel(root, "NegPercent" + n), NewLabel(root, "NegNumber" + n),
                              NewObject(root, "NegBar" + n)};
            block.positive = {NewLabel(root, "PosPercent" + n), NewLabel(root, "PosNumber" + n),
                              NewObject(root, "PosBar" + n)};
            block.answers = NewLabel(root, "Answers" + n);
        }
        return tab;
    }
    void Wait(const std::function<bool()>& done, double seconds = 20) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    }
    static std::string TextOf(const Ref<Label>& l) { return l ? l->text() : "?"; }
    static bool On(const Ref<GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(MoodStatsTest, EachPackFillsItsOwnBlock) {
    Player();
    for (int v : {1, 1, -1}) Feel(1, v);       // sad 1, happy 2
    for (int v : {-1, -1, -1, 1}) Feel(3, v);  // angry 3, relaxed 1
    StatsEmotions& tab = Tab();
    tab.gameObject().SetActive(true);
    Wait([&] { return tab.loaded(0) && tab.loaded(1) && tab.loaded(2); });
    ASSERT_TRUE(On(tab.CONTENT));
    EXPECT_FALSE(On(tab.LOAD));
    EXPECT_FALSE(On(tab.error));
    struct Expect {
        const char* negPercent;
        const char* negNumber;
        const char* posPercent;
        const char* posNumber;
        const char* answers;
        float negBar, posBar;
    };
    const Expect expected[] = {
        {"33%", "1", "67%", "2", "3", 1.0f / 3, 2.0f / 3},  // block 1: pack 1
        {"75%", "3", "25%", "1", "4", 0.75f, 0.25f},        // block 2: pack 3
        {"0%", "0", "0%", "0", "0", 0, 0},                  // block 3: pack 2, no answers
    };
    Seconds(0.5);
    for (size_t b = 0; b < 3; ++b) {
        const auto& block = tab.blocks[b];
        const Expect& e = expected[b];
        EXPECT_EQ(TextOf(block.negative.percent), e.negPercent) << b;
        EXPECT_EQ(TextOf(block.negative.number), e.negNumber) << b;
        EXPECT_EQ(TextOf(block.positive.percent), e.posPercent) << b;
        EXPECT_EQ(TextOf(block.positive.number), e.posNumber) << b;
        EXPECT_EQ(TextOf(block.answers), e.answers) << b;
        EXPECT_NEAR(block.negative.bar->transform().localScale.x, e.negBar, 1e-4) << b;
        EXPECT_NEAR(block.positive.bar->transform().localScale.x, e.posBar, 1e-4) << b;
    }
}

TEST_F(MoodStatsTest, AFailedPackIsAFailureWithARetryNotAnEmptyBlock) {
    Player();
    Feel(2, 1);
    DataService::SetHost("http://127.0.0.1:1");  // the service does not answer
    StatsEmotions& tab = Tab();
    tab.gameObject().SetActive(true);
    Wait([&] { return tab.failed(); }, 30);
    ASSERT_TRUE(tab.failed());
    EXPECT_TRUE(On(tab.error)) << "the player is told";
    EXPECT_FALSE(On(tab.CONTENT)) << "no block passed off as a pack without answers";
    EXPECT_FALSE(On(tab.LOAD));
    EXPECT_FALSE(tab.loaded(0) || tab.loaded(1) || tab.loaded(2));

    DataService::SetHost(ServiceEndpoints::DataService());
    tab.Retry();
    EXPECT_TRUE(On(tab.LOAD));
    EXPECT_FALSE(On(tab.error));
    Wait([&] { return tab.loaded(0) && tab.loaded(1) && tab.loaded(2); });
    EXPECT_TRUE(On(tab.CONTENT));
    EXPECT_EQ(TextOf(tab.blocks[2].positive.percent), "100%");  // pack 2 in the third block
    EXPECT_EQ(TextOf(tab.blocks[2].answers), "1");
}

TEST_F(MoodStatsTest, HidingTheTabStopsItsRequestsAndTheNextShowingLoadsWhatIsMissing) {
    Player();
    Feel(1, -1);
    StatsEmotions& tab = Tab();
    tab.gameObject().SetActive(true);
    tab.gameObject().SetActive(false);  // before any reply
    Seconds(2);
    EXPECT_FALSE(tab.loaded(0) || tab.loaded(1) || tab.loaded(2)) << "replies of a hidden tab are dropped";
    tab.gameObject().SetActive(true);
    Wait([&] { return tab.loaded(0) && tab.loaded(1) && tab.loaded(2); });
    EXPECT_TRUE(On(tab.CONTENT));
    EXPECT_EQ(TextOf(tab.blocks[0].negative.percent), "100%");
}

// Two charts of 20 bars each, as the evolution view builds them.
MoodEvolution& Evolution() {
    GameObject& root = World::Get().Create("MoodEvolution");
    auto& evo = root.Add<MoodEvolution>();
    for (const char* name : {"Top", "Bottom"}) {
        GameObject& c = World::Get().Create(name, &root.transform());
        auto& chart = c.Add<SVGbarChart>();
        chart.max_scale = 560;
        for (int i = 0; i < 20; ++i) chart.bars.emplace_back(World::Get().Create("Bar", &c.transform()));
        (std::string(name) == "Top" ? evo.top_chart : evo.bot_chart) = chart;
    }
    return evo;
}

TEST_F(MoodStatsTest, EvolutionPutsEachWeeksSharesInItsSlotAndKeepsOneLoad) {
    Player();
    Feel(1, -1);
    Feel(2, 1);
    Time::Advance(7 * 86400);  // the next week
    Feel(1, 1);
    Feel(1, -1);
    Feel(1, 1);
    Feel(1, 1);
    MoodEvolution& evo = Evolution();
    Frames(2);
    evo.Load_Emo(1);
    evo.Load_Emo(2);  // chosen again before the first load ends: only the second one runs
    Wait([&] { return !evo.loading(); });
    ASSERT_EQ(evo.shown(), 2);
    EXPECT_EQ(evo.pack(), 2);
    // A week without an answer has no data on either chart, never a 0 the player did not answer.
    std::vector<float> top(20, EvolutionMath::kNoPlays), bottom(20, EvolutionMath::kNoPlays);
    top[18] = 0, bottom[18] = 50;  // pack 2: one positive answer the week before, so a real 0 above
    EXPECT_EQ(evo.top_chart->values, top);
    EXPECT_EQ(evo.bot_chart->values, bottom);

    evo.Load_Emo(1);
    Wait([&] { return !evo.loading(); });
    ASSERT_EQ(evo.shown(), 1);
    top[18] = 50, bottom[18] = 0;       // the week before: one sad answer
    top[19] = 12.5, bottom[19] = 37.5;  // this week: one of four sad, both sides alike
    EXPECT_EQ(evo.top_chart->values, top);
    EXPECT_EQ(evo.bot_chart->values, bottom);

    // A failed week stops the load: the charts keep what they showed, and it says so.
    DataService::SetHost("http://127.0.0.1:1");
    evo.Load_Emo(3);
    Wait([&] { return !evo.loading(); }, 60);
    EXPECT_TRUE(evo.failed());
    EXPECT_EQ(evo.shown(), 1);
    EXPECT_EQ(evo.top_chart->values, top);
    DataService::SetHost(ServiceEndpoints::DataService());
    evo.Retry();
    Wait([&] { return !evo.loading(); });
    EXPECT_FALSE(evo.failed());
    EXPECT_EQ(evo.shown(), 3);
    EXPECT_EQ(evo.top_chart->values, std::vector<float>(20, EvolutionMath::kNoPlays)) << "pack 3: no answers";
    EXPECT_EQ(evo.bot_chart->values, std::vector<float>(20, EvolutionMath::kNoPlays));
}

// The evolution as the mood tab builds it: both charts put each week in the same slot of the row the
// other evolution views use (20 slots of 43 along the base line from -410, each bar 70 % of its slot),
// the negative side standing up and the positive side hanging down; a week without an answer has no
// bar on either chart.
TEST_F(MoodStatsTest, EvolutionChartsShareTheWeeksSlotsAndAWeekWithoutAnswersHasNoBar) {
    Player();
    for (int v : {-1, 1, 1, 1}) Feel(1, v);  // this week: one of four sad
    GameObject& view = World::Get().Create("View_Emociones");
    StatsMoodView::Build(view, 0);
    MoodEvolution* evo = view.GetComponent<StatsEmotions>()->EVOLUTION->GetComponent<MoodEvolution>();
    ASSERT_NE(evo, nullptr);
    evo->Open();
    Wait([&] { return !evo->loading(); });
    ASSERT_EQ(evo->shown(), 1);
    Seconds(1);  // the bars' tweens end

    const Transform& charts = *evo->top_chart->transform().parent()->parent();  // Charts/Top/Bars
    struct Case {
        const char* what;
        size_t week;
        float centre;       // in the charts' frame
        float top, bottom;  // bar lengths: 100 % of the answers is the whole plot of 350
    } cases[] = {
        {"the oldest week, half a slot from the row's start", 0, -388.5f, 0, 0},
        {"the last week of the oldest month", 3, -259.5f, 0, 0},
        {"the first week after the next month's tick (-238)", 4, -216.5f, 0, 0},
        {"last week, without answers", 18, 385.5f, 0, 0},
        {"this week: a quarter up, three quarters down", 19, 428.5f, 87.5f, 262.5f},
    };
    for (const Case& c : cases) {
        for (SVGbarChart* chart : {evo->top_chart.get(), evo->bot_chart.get()}) {
            ASSERT_EQ(chart->bars.size(), 20u);
            GameObject& bar = *chart->bars[c.week].get();
            const bool up = chart == evo->top_chart.get();
            EXPECT_NEAR(charts.InverseTransformPoint(bar.transform().position()).x, c.centre, 1e-3) << c.what;
            EXPECT_FLOAT_EQ(bar.transform().localEulerAngles.z, up ? 90.0f : -90.0f) << c.what;
            EXPECT_NEAR(bar.GetComponent<Sprite>()->size.y, 30.1f, 1e-3) << c.what << ": 70 % of 43";
            EXPECT_NEAR(bar.transform().localScale.x, up ? c.top : c.bottom, 1e-3) << c.what;
        }
    }
    EXPECT_EQ(evo->top_chart->values[18], EvolutionMath::kNoPlays);
    EXPECT_EQ(evo->bot_chart->values[18], EvolutionMath::kNoPlays);
}

}  // namespace
}  // namespace bix::test
