// The evolution views of the intelligences, capacities and games against a data service that answers
// canned texts: what each asks for week by week, where each reply lands, one load at a time, and a
// failed or unreadable week told as a failure, never drawn as a week without plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "StatsFixture.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "stats/charts/SVGbarChart.h"
#include "stats/evolution/WeeklyEvolution.h"
#include "stats/hub/TOI.h"
#include "stats/screens/IntelViews.h"

namespace bix::test {
namespace {

std::string Fields(const HttpFields& f) {
    std::string s;
    for (const auto& [k, v] : f) s += (s.empty() ? "" : "&") + k + "=" + v;
    return s;
}

TEST(EvolutionRequests, EachKindAsksForItsMeasureAndTheWeek) {
    Capacidad memory;
    memory.id = 1;
    memory.subcapacidades = {1, 2, 3};
    Capacidad one;
    one.id = 4;
    one.subcapacidades = {10};
    BixGame tower;
    tower.id = 2;
    struct Case {
        HttpFields form;
        const char* expected;
    };
    const Case cases[] = {
        // The oldest week: four months back; the newest: this month's last week.
        {Stats_IntelEvolution::Request("7", "VS", 0, 1), "inte=VS&idUser=7&semana=0&restaMes=4"},
        {Stats_IntelEvolution::Request("7", "LM", 3, 5), "inte=LM&idUser=7&semana=3&restaMes=0"},
        {Stats_IntelEvolution::Request("7", "Emo", 2, 3), "inte=Inter&idUser=7&semana=2&restaMes=2"},
        {Stats_CapEvolution::Request("7", memory, 1, 2), "caps=1,2,3&idUser=7&semana=1&restaMes=3"},
        {Stats_CapEvolution::Request("7", one, 0, 5), "caps=10&idUser=7&semana=0&restaMes=0"},
        // The game by its id, as the game comparison names it.
        {Stats_GameEvol::Request("7", tower, 3, 4), "idJuego=2&idUser=7&semana=3&restaMes=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(c.form), c.expected);
}

TEST(EvolutionAxis, TheTopHoldsEveryPointAndNeverDividesByZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<std::pair<size_t, float>> points;  // the rest are 0
        float top;
    };
    const Case cases[] = {
        {{}, 100},                    // nothing played: the full scale, no division by a maximum of 0
        {{{19, 0.7f}}, 10},           // one low week still reads
        {{{0, 10}}, 10},              // exactly on a step
        {{{3, 10.01f}, {4, 2}}, 20},  // just over it
        {{{18, 42}, {19, 12}}, 50},   //
        {{{5, 100}}, 100},            //
        {{{5, 150}}, 100},            // beyond the scale: the bar is full, the axis stays at 100
        {{{2, -3}}, 100},             // below 0 counts as nothing
        {{{2, nan}, {3, 4}}, 10},     // not a number is skipped
        {{{2, nan}}, 100},            //
    };
    for (const Case& c : cases) {
        WeeklyEvolution::Points p{};
        for (const auto& [slot, v] : c.points) p[slot] = v;
        EXPECT_EQ(WeeklyEvolution::AxisTop(p), c.top) << c.points.size();
    }
}

TEST(EvolutionCapacities, OnlyCapacitiesWithDataGetAButtonInTheirOrder) {
    std::vector<Capacidad> caps(4);
    for (int i = 0; i < 4; ++i) {
        caps[static_cast<size_t>(i)].id = i + 1;
        caps[static_cast<size_t>(i)].subcapacidades = {3 * i + 1, 3 * i + 2};
    }
    struct Case {
        std::map<int, int> values;  // sub-capacity -> the player's value; missing: not on the screen
        std::vector<size_t> with;
    };
    const Case cases[] = {
        {{}, {}},
        {{{1, 0}, {2, -1}, {4, 40}}, {1}},            // capacity 0 has no value above 0: its index is skipped
        {{{1, 5}, {4, 0}, {7, 1}, {8, 90}}, {0, 2}},  //
        {{{2, 100}, {5, 3}, {7, 2}, {10, 1}}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const auto got = Stats_CapEvolution::WithData(caps, [&](int s) -> std::optional<int> {
            auto it = c.values.find(s);
            return it == c.values.end() ? std::nullopt : std::optional<int>(it->second);
        });
        EXPECT_EQ(got, c.with);
    }
}

TEST(EvolutionTrend, RunsOnlyThroughTheWeeksWithPlays) {
    using P = WeeklyEvolution::Points;
    const float nan = std::nanf("");
    P none;
    none.fill(-1);
    P some = none;
    some[3] = 0;  // played and scored 0: a real point
    some[10] = 40;
    some[19] = 150;  // past the top: the top
    P gaps = some;
    gaps[5] = nan;
    struct Case {
        const char* what;
        P points;
        std::vector<Vector2> want;
    } cases[] = {
        {"no week played: no trend at all", none, {}},
        {"only the played weeks, a 0 scored among them", some, {{3, 0}, {10, 40}, {19, 100}}},
        {"a week that is not a number is no point", gaps, {{3, 0}, {10, 40}, {19, 100}}},
        {"one played week: one point",
         [] {
             P p;
             p.fill(-1);
             p[7] = 12;
             return p;
         }(),
         {{7, 12}}},
    };
    for (const Case& c : cases) {
        const auto got = WeeklyEvolution::Trend(c.points);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.want[i].x) << c.what;
            EXPECT_EQ(got[i].y, c.want[i].y) << c.what;
        }
    }
}

class EvolutionViewsTest : public StatsTest {
protected:
    // Game 9, in development, between the two that get a button.
    EvolutionViewsTest() : StatsTest({1, 9, 2}) {}
    // A view as the page builds it: its chart of 20 bars, the tab's list it covers, and its panels.
    template <class View>
    View& Build() {
        GameObject& tab = world().Create("Tab");
        profile = Child(tab, "List");
        GameObject& root = world().Create("Evolution", &tab.transform());
        auto& evo = root.Add<View>();
        evo.PROFILE = profile;
        evo.LOAD = Child(root, "Load");
        evo.error = Child(root, "Error");
        evo.empty = Child(root, "Empty");
        evo.grid = Child(root, "Choices");
        evo.select_square = Child(*evo.grid, "Selected");
        GameObject& charts = world().Create("Charts", &root.transform());
        evo.L_ObjetosCambioActive = {Ref<GameObject>(charts)};
        auto& chart = world().Create("Bars", &charts.transform()).Add<SVGbarChart>();
        chart.max_scale = 600;
        for (int i = 0; i < 20; ++i) chart.bars.emplace_back(world().Create("Bar", &chart.transform()));
        evo.chart = chart;
        evo.plot_height = 600;
        evo.title = world().Create("Title", &root.transform()).Add<Label>();
        root.SetActive(false);
        Frames(1);
        return evo;
    }
    void Choices(WeeklyEvolution& evo, const std::vector<std::string>& selections) {
        for (const std::string& s : selections) {
            evo.btns.push_back(Child(*evo.grid, s));
            evo.selections.push_back(s);
        }
    }
    static bool On(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    static std::string Title(const WeeklyEvolution& evo) { return evo.title ? evo.title->text() : "?"; }
    Ref<GameObject> profile;
};

TEST_F(EvolutionViewsTest, TwentyWeeksOneAfterTheOtherEachInItsSlot) {
    struct Case {
        const char* reply;
        float point;
    };
    // What a week's reply draws, for each kind.
    // A week without plays (negative) is no data, not a 0: no bar and no point of the trend.
    const Case intel[] = {{"42.5", 42.5f}, {"-1", -1}, {"-3,", -1}, {"100", 100}, {"0", 0}};
    const Case game[] = {{"0.42", 42}, {"0", 0}, {"1", 100}, {"-1", -1}};
    auto& evo = Build<Stats_IntelEvolution>();
    Choices(evo, {"VS", "Emo"});
    for (const Case& c : intel) {
        fake.Clear();
        fake.Answer("/Evo/ints", c.reply);
        evo.Open();
        ASSERT_TRUE(Until([&] { return !evo.loading(); })) << c.reply;
        EXPECT_FALSE(evo.failed()) << c.reply;
        EXPECT_EQ(evo.shown(), "VS");
        EXPECT_EQ(evo.chart->values, std::vector<float>(20, c.point)) << c.reply;
        const auto forms = fake.Forms("/Evo/ints");
        ASSERT_EQ(forms.size(), 20u);
        EXPECT_EQ(forms.front(), "inte=VS&idUser=7&semana=0&restaMes=4");
        EXPECT_EQ(forms[5], "inte=VS&idUser=7&semana=1&restaMes=3");  // slot 5: month 2, week 1
        EXPECT_EQ(forms.back(), "inte=VS&idUser=7&semana=3&restaMes=0");
        EXPECT_TRUE(On(evo.L_ObjetosCambioActive[0]));
        EXPECT_FALSE(On(evo.LOAD));
        EXPECT_FALSE(On(profile)) << "the tab's list stays under the view";
        evo.Close();
        EXPECT_TRUE(On(profile));
    }
    auto& games = Build<Stats_GameEvol>();
    for (const Case& c : game) {
        fake.Answer("/Evo/juegos", c.reply);
        games.Open();  // builds one button per game not in development, the first time
        ASSERT_TRUE(Until([&] { return !games.loading(); })) << c.reply;
        EXPECT_EQ(games.selections, (std::vector<std::string>{"0", "2"}));
        EXPECT_EQ(games.chart->values, std::vector<float>(20, c.point)) << c.reply;
        EXPECT_EQ(Title(games), "G1");
        games.Close();
    }
    EXPECT_EQ(fake.Forms("/Evo/juegos").back(), "idJuego=1&idUser=7&semana=3&restaMes=0");
}

TEST_F(EvolutionViewsTest, AWeekThatFailsOrDoesNotReadStopsTheLoadAndSaysSo) {
    auto& evo = Build<Stats_IntelEvolution>();
    Choices(evo, {"VS", "LM"});
    fake.Answer("/Evo/ints", "12");
    evo.Open();
    ASSERT_TRUE(Until([&] { return !evo.loading(); }));
    ASSERT_EQ(evo.shown(), "VS");
    // Each of these replies stops the next load where it comes.
    for (const char* bad : {"", "abc", "12,13", "  "}) {
        fake.Clear();
        fake.Answer("/Evo/ints", bad);
        evo.Choose(1);
        ASSERT_TRUE(Until([&] { return !evo.loading(); })) << bad;
        EXPECT_TRUE(evo.failed()) << bad;
        EXPECT_EQ(fake.Forms("/Evo/ints").size(), 1u) << "no week asked for after the failed one";
        EXPECT_TRUE(On(evo.error));
        EXPECT_FALSE(On(evo.LOAD)) << "the loading mark does not stay up";
        EXPECT_FALSE(On(evo.L_ObjetosCambioActive[0])) << "no chart of the last load under LM's title";
        EXPECT_EQ(Title(evo), "Lógico-matemática");
        EXPECT_EQ(evo.shown(), "VS");
        EXPECT_EQ(evo.chart->values, std::vector<float>(20, 12)) << "the last complete load is kept";
    }
    // Its retry loads the failed selection once the service answers.
    fake.Answer("/Evo/ints", "30");
    evo.Retry();
    EXPECT_TRUE(On(evo.LOAD));
    EXPECT_FALSE(On(evo.error));
    ASSERT_TRUE(Until([&] { return !evo.loading(); }));
    EXPECT_FALSE(evo.failed());
    EXPECT_EQ(evo.shown(), "LM");
    EXPECT_EQ(evo.chart->values, std::vector<float>(20, 30));
    EXPECT_EQ(evo.axisTop(), 50);
    EXPECT_FLOAT_EQ(evo.chart->max_scale, 600 * 100 / 50.0f);
}

TEST_F(EvolutionViewsTest, AnotherChoiceDuringALoadStopsItAndLeavingStopsEverything) {
    auto& evo = Build<Stats_IntelEvolution>();
    Choices(evo, {"VS", "LM", "Mu"});
    fake.Answer("/Evo/ints", "5", 30);
    evo.Open();
    ASSERT_TRUE(Until([&] { return fake.Forms("/Evo/ints").size() >= 2; }));
    evo.Choose(2);  // while VS is half loaded
    ASSERT_TRUE(Until([&] { return !evo.loading(); }));
    EXPECT_EQ(evo.shown(), "Mu");
    EXPECT_EQ(evo.selection(), "Mu");
    EXPECT_EQ(Title(evo), "Musical");
    EXPECT_EQ(evo.btns[2]->transform().localScale.x, 1.12f) << "the marked button is the one shown";
    EXPECT_EQ(evo.btns[0]->transform().localScale.x, 1.0f);
    EXPECT_EQ(evo.select_square->transform().localPosition.x, evo.btns[2]->transform().localPosition.x);
    size_t vs = 0;
    for (const auto& f : fake.Forms("/Evo/ints")) vs += f.find("inte=VS") == 0;
    EXPECT_LT(vs, 20u) << "the first load went no further";

    // Leaving the tab during a load: the view closes, the list is back, no reply lands.
    fake.Answer("/Evo/ints", "80", 30);
    const size_t before = fake.Forms("/Evo/ints").size();
    evo.Choose(1);
    // Two weeks of the new load asked, so the tab is left in the middle of it.
    ASSERT_TRUE(Until([&] { return fake.Forms("/Evo/ints").size() >= before + 2; }));
    ASSERT_TRUE(evo.loading());
    evo.transform().parent()->gameObject().SetActive(false);
    const size_t asked = fake.Forms("/Evo/ints").size();
    LetLateAnswersLand(std::chrono::milliseconds(150));
    EXPECT_LE(fake.Forms("/Evo/ints").size(), asked + 1) << "only the week on its way when it closed";
    EXPECT_FALSE(evo.loading());
    EXPECT_FALSE(evo.gameObject().activeSelf());
    EXPECT_FALSE(On(evo.LOAD));
    EXPECT_TRUE(profile->activeSelf());
    EXPECT_EQ(evo.chart->values, std::vector<float>(20, 5));
}

TEST_F(EvolutionViewsTest, TheCapacityViewOpensOnItsFirstButtonAndWithoutDataAsksForNothing) {
    hub->capacidades = {{1, 0, 0}, {2, -1, 0}, {3, 0, 0}, {4, 30, 0}, {7, 55, 0}};
    Capacidad a, b, c;
    a.id = 1, a.subcapacidades = {1, 2, 3}, a.color = Color::FromHex("#4DABF7");
    b.id = 2, b.subcapacidades = {4, 5, 6}, b.color = Color::FromHex("#FF922B");
    c.id = 3, c.subcapacidades = {7, 8, 9}, c.color = Color::FromHex("#9775FA");
    auto& evo = Build<Stats_CapEvolution>();
    evo.capacities = {a, b, c};
    fake.Answer("/Evo/caps", "-3");
    evo.Open();
    ASSERT_TRUE(Until([&] { return !evo.loading(); }));
    // Capacity 0 has no data: the view opens on the first capacity it has a button for.
    EXPECT_EQ(evo.selections, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(evo.shown(), "1");
    EXPECT_EQ(Title(evo), "Atención");
    EXPECT_EQ(evo.btns[0]->name, "1");
    EXPECT_EQ(evo.btns[0]->transform().localScale.x, 1.12f);
    EXPECT_EQ(evo.chart->chart_color, b.color);
    EXPECT_EQ(evo.chart->values, std::vector<float>(20, -1))
        << "a week below 0 is no data: no bar, never one upside down nor a 0";
    for (const auto& bar : evo.chart->bars) {
        auto* t = bar->GetComponent<TweenScale>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->to.x, 0) << "no bar for a week without plays";
    }
    EXPECT_EQ(fake.Forms("/Evo/caps").front(), "caps=4%2C5%2C6&idUser=7&semana=0&restaMes=4");
    evo.Close();

    // Nobody has data: the view says what to do, and no request goes out.
    hub->capacidades = {{1, 0, 0}};
    auto& none = Build<Stats_CapEvolution>();
    none.capacities = {a, b};
    fake.Clear();
    none.Open();
    Frames(5);
    EXPECT_TRUE(On(none.empty));
    EXPECT_FALSE(none.loading());
    EXPECT_FALSE(On(none.LOAD));
    EXPECT_FALSE(On(none.L_ObjetosCambioActive[0]));
    EXPECT_TRUE(fake.Forms("/Evo/caps").empty());
}

TEST_F(EvolutionViewsTest, TheIntelligencesListStaysUnderTheViewWhileTheHubLoads) {
    AnswerHub("10,20,30,-1,0,55,100", "0.5,1,2,3",
              "");  // the chain stops at the capacities: news all the same
    fake.Answer("/Evo/ints", "10");
    auto& evo = Build<Stats_IntelEvolution>();
    Choices(evo, {"VS"});
    GameObject& tab = evo.transform().parent()->gameObject();
    auto& list = tab.Add<IntelList>();
    list.content = profile;
    evo.pausedWhileOpen = {Ref<Component>(list)};
    evo.Open();
    hub->BeginVisit();  // the list would show itself again at each of the hub's news
    ASSERT_TRUE(Until([&] { return hub->state() == TOI::State::Failed && !evo.loading(); }));
    Frames(5);
    EXPECT_FALSE(profile->activeSelf()) << "the list stays hidden under the open view";
    EXPECT_TRUE(evo.gameObject().activeSelf());
    evo.Close();
    Frames(2);
    EXPECT_TRUE(profile->activeSelf()) << "closed: the list is back and draws itself again";
    EXPECT_TRUE(list.enabled());
}

}  // namespace
}  // namespace bix::test
