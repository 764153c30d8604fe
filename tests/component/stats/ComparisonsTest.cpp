// The three comparisons against a data service that answers canned texts: what each one asks for, what
// it draws from the replies, and how it ends when a reply fails, is cut short or is overtaken.
#include <chrono>

#include "StatsFixture.h"
#include "core/ui/ListOfStrings.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "stats/compare/Comparisons.h"
#include "stats/compare/Filter.h"
#include "stats/hub/TOI.h"

namespace bix::test {
namespace {

using View = ComparativaBase::View;

class ComparisonsTest : public StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        // PercentileOrder: Lin, LM, VS, Mu, Cin, Nat, Emo. Every sub-capacity 0 (no data) but 1 and 2
        // (capacity 1) and 4 (capacity 2).
        AnswerHub("10,20,30,-1,0,56,100", "0.375,3,12,40", PerCapacity([](int id) {
                      return id == 1 ? "30" : id == 2 ? "41" : id == 4 ? "70" : "0";
                  }));
        fake.Answer("/UserData/resumenJuego", "");

        GameObject& f = world().Create("Filter");
        los = &f.Add<ListOfStrings>();
        filter = &f.Add<Filter>();
        filter->los = *los;
        filter->error = Child(f, "Error");
        filter->ApplyBtn = Child(f, "Apply");
        f.SetActive(false);
    }
    CompareBars Bars(GameObject& parent, const std::string& name) {
        GameObject& row = world().Create(name, &parent.transform());
        CompareBars b;
        b.root = row;
        b.cap_percentil_txt = world().Create("You", &row.transform()).Add<Label>();
        b.filter_percentil_txt = world().Create("Them", &row.transform()).Add<Label>();
        return b;
    }
    // A comparison as the page builds it: its panel, loading overlay and "nothing to compare" line.
    template <class C>
    C& Make(const std::string& name) {
        GameObject& go = world().Create(name);
        C& c = go.Add<C>();
        c.COMPARATIVA = Child(go, "Panel");
        c.pop_load = Child(go, "Loading");
        c.none = Child(go, "None");
        c.filter_focus = *filter;
        c.pop = filter->gameObject();
        filter->intel_comp = c;
        filter->cap_comp = c;
        filter->game_comp = c;
        return c;
    }
    // The games' comparison with a row of bars per game.
    GameComparativa& GamesWithRows() {
        auto& c = Make<GameComparativa>("Games");
        c.grid = Child(c.gameObject(), "Rows");
        c.makeRow = [this](Transform& grid, int i) {
            return Bars(grid.gameObject(), "Game" + std::to_string(i));
        };
        return c;
    }
    void HubReady() {
        hub->BeginVisit();
        ASSERT_TRUE(Until([&] { return hub->state() == TOI::State::Ready; }));
    }
    // The player opens the comparison, picks dimension `type` and value `key`, and applies.
    void Apply(ComparativaBase& c, int type, const std::string& key) {
        c.OpenComparativa();
        Frames(2);  // the filter wakes and fills its list
        filter->Select(type);
        filter->Chosen(key);
        filter->COMPARE();
    }
    static bool On(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    static std::string TextOf(const Ref<Label>& l) { return l ? l->text() : "?"; }
    static std::string NoData() { return Localization::Get(ComparisonRows::kNoDataTerm); }
    static std::string NotPlayed() { return Localization::Get(ComparisonRows::kNotPlayedTerm); }
    // The filter back with its error, the lock still held, nothing loading and nothing drawn.
    void ExpectBackInTheFilter(const ComparativaBase& c) {
        EXPECT_EQ(c.view(), View::Filter);
        EXPECT_TRUE(On(c.pop));
        EXPECT_TRUE(On(filter->error));
        EXPECT_FALSE(On(c.pop_load));
        EXPECT_FALSE(On(c.COMPARATIVA));
        EXPECT_EQ(bix->popup_block, 1);
    }

    ListOfStrings* los = nullptr;
    Filter* filter = nullptr;
};

TEST_F(ComparisonsTest, IntelligencesDrawTheFilteredAveragesBesideThePlayers) {
    HubReady();
    auto& c = Make<Comparativa>("Intel");
    for (size_t i = 0; i < 7; ++i) c.rows[i] = Bars(c.gameObject(), "Row" + std::to_string(i));
    // The reply: Nat, Emo, VS, LM, Cin, Mu, Lin.
    fake.Answer("/Globales/avgint", "61,-1,49.5,48.5,0,12.2,70");
    Apply(c, 2, "5");
    EXPECT_EQ(c.view(), View::Loading);
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    EXPECT_EQ(fake.Forms("/Globales/avgint"), (std::vector<std::string>{"media=pais&valor=5"}));
    EXPECT_EQ(bix->popup_block, 0);
    EXPECT_FALSE(On(c.pop_load));
    EXPECT_FALSE(On(c.pop));
    struct Row {
        const char* code;
        std::string you, them;
    };
    // Bar order VS, LM, Lin, Cin, Nat, Mu, Emo; the player's Mu is -1 (no data), Cin a real 0.
    const Row rows[] = {{"VS", "30%", "50%"},     {"LM", "20%", "48%"},  {"Lin", "10%", "70%"},
                        {"Cin", "0%", "0%"},      {"Nat", "56%", "61%"}, {"Mu", NoData(), "12%"},
                        {"Emo", "100%", NoData()}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(TextOf(c.rows[i].cap_percentil_txt), rows[i].you) << rows[i].code;
        EXPECT_EQ(TextOf(c.rows[i].filter_percentil_txt), rows[i].them) << rows[i].code;
    }
    EXPECT_EQ(c.rows[5].you.target, 0);  // no data: no bar, never one below its base
    EXPECT_FALSE(c.rows[5].you.running);
    EXPECT_EQ(c.shownFilter(), Localization::Get("Nacionalidad/5"));
}

TEST_F(ComparisonsTest, AFailedOrUnreadableReplyBringsTheFilterBackAndIsNeverDrawn) {
    HubReady();
    auto& c = Make<Comparativa>("Intel");
    for (const char* reply :
         {"", "Error en el servidor", "1,2,3,4,5,6", "1,2,3,4,5,6,7,8", "1,2,x,4,5,6,7"}) {
        SCOPED_TRACE(reply);
        fake.Answer("/Globales/avgint", reply);
        c.filter_values.fill(-7);
        Apply(c, 0, "1");
        ASSERT_TRUE(Until([&] { return c.view() != View::Loading; }));
        ExpectBackInTheFilter(c);
        EXPECT_EQ(c.filter_values[0], -7);  // nothing of the reply was taken
        c.CloseComparativa();
        EXPECT_EQ(bix->popup_block, 0);
        EXPECT_FALSE(On(c.pop));
    }
    // Choosing again and applying once the service answers draws it.
    fake.Answer("/Globales/avgint", "1,2,3,4,5,6,7");
    Apply(c, 0, "1");
    EXPECT_FALSE(On(filter->error));
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
}

TEST_F(ComparisonsTest, WithoutTheHubThePlayersSideIsNoDataNeverInvented) {
    auto& c = Make<Comparativa>("Intel");
    for (size_t i = 0; i < 7; ++i) c.rows[i] = Bars(c.gameObject(), "Row" + std::to_string(i));
    world().Destroy(hub->gameObject());
    Frames(2);
    ASSERT_EQ(TOI::_TOI.get(), nullptr);
    fake.Answer("/Globales/avgint", "10,20,30,40,50,60,70");
    Apply(c, 4, "1");
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    for (const auto& r : c.rows) EXPECT_EQ(TextOf(r.cap_percentil_txt), NoData());
    EXPECT_EQ(TextOf(c.rows[0].filter_percentil_txt), "30%");
}

TEST_F(ComparisonsTest, TheComparisonWaitsForTheHubRatherThanDrawingItHalfLoaded) {
    auto& c = Make<Comparativa>("Intel");
    for (size_t i = 0; i < 7; ++i) c.rows[i] = Bars(c.gameObject(), "Row" + std::to_string(i));
    fake.Answer("/Globales/avgint", "10,20,30,40,50,60,70");
    fake.Answer("/UserData/getperint", "10,20,30,-1,0,56,100", 300);
    hub->BeginVisit();
    Apply(c, 0, "2");
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    EXPECT_EQ(TextOf(c.rows[0].cap_percentil_txt), "30%");  // VS, from the hub's answer

    // A hub that fails its intelligences fails the comparison as well.
    hub->gameObject().SetActive(false);
    world().Destroy(hub->gameObject());
    Frames(2);
    fake.Answer("/UserData/getperint", "");
    NewHub();
    hub->BeginVisit();
    c.CloseComparativa();
    Apply(c, 0, "2");
    ASSERT_TRUE(Until([&] { return c.view() != View::Loading; }));
    ExpectBackInTheFilter(c);
    EXPECT_EQ(fake.Forms("/Globales/avgint").size(), 1u);  // nothing asked on a failed hub
}

TEST_F(ComparisonsTest, CapacitiesAskForEverySubCapacityAndReadTheReplyWhole) {
    HubReady();
    auto& c = Make<CapComparativa>("Caps");
    c.grid = Child(c.gameObject(), "Rows");
    c.makeRow = [this](Transform& grid, int i) { return Bars(grid.gameObject(), "Cap" + std::to_string(i)); };
    std::string ids, reply, shortReply;
    for (size_t i = 0; i < hub->capacidades.size(); ++i) {
        const int id = static_cast<int>(hub->capacidades[i].x);
        ids += (i ? "%2C" : "") + std::to_string(id);
        reply += (i ? "," : "") + std::string(id == 1 ? "20.5" : id == 2 ? "40" : id == 4 ? "-1" : "0");
        if (i) shortReply += (i > 1 ? "," : "") + std::string("50");
    }
    for (const std::string& bad : {std::string(), shortReply, std::string("Error en el servidor")}) {
        SCOPED_TRACE(bad);
        fake.Answer("/Globales/avgcap", bad);
        Apply(c, 3, "4");
        ASSERT_TRUE(Until([&] { return c.view() != View::Loading; }));
        ExpectBackInTheFilter(c);
        EXPECT_TRUE(c.shown.empty());
        c.CloseComparativa();
    }
    fake.Answer("/Globales/avgcap", reply);
    Apply(c, 3, "4");
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    EXPECT_EQ(fake.Forms("/Globales/avgcap").back(), "caps=" + ids + "&media=estudios&valor=4");
    // Capacity 1: 30 and 41 give 35 against 20 and 40, 30; capacity 2: 70 against no data.
    EXPECT_EQ(c.shown, (std::vector<CapCompareRow>{{0, 35, 30}, {1, 70, -1}}));
    ASSERT_GE(c.caps.size(), 2u);
    EXPECT_EQ(TextOf(c.caps[0].cap_percentil_txt), "35%");
    EXPECT_EQ(TextOf(c.caps[0].filter_percentil_txt), "30%");
    EXPECT_EQ(TextOf(c.caps[1].filter_percentil_txt), NoData());
    EXPECT_FALSE(On(c.none));
}

TEST_F(ComparisonsTest, CapacitiesWithNothingOfThePlayersAskForNothing) {
    fake.Answer("/UserData/getpercap", PerCapacity([](int) { return "-1"; }));
    HubReady();
    auto& c = Make<CapComparativa>("Caps");
    Apply(c, 0, "3");
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    EXPECT_TRUE(On(c.none));
    EXPECT_TRUE(fake.Forms("/Globales/avgcap").empty());
    EXPECT_EQ(bix->popup_block, 0);
}

TEST_F(ComparisonsTest, GamesAskOneAfterTheOtherByTheirOwnIdsAndDrawOnlyAWholeLoad) {
    HubReady();
    auto& c = GamesWithRows();
    // The second game's reply is the failed one: the chain stops there, nothing drawn, nothing left up.
    fake.Answer("/Globales/avgperjuego", "0.578", 0, true);
    Apply(c, 1, "52");
    ASSERT_TRUE(Until([&] { return c.view() != View::Loading; }));
    ExpectBackInTheFilter(c);
    EXPECT_EQ(c.loaded, 1);
    EXPECT_TRUE(c.games.empty());
    EXPECT_EQ(fake.Forms("/Globales/avgperjuego").size(), 2u);

    fake.Clear();
    fake.Answer("/Globales/avgperjuego", "0.999");
    filter->COMPARE();
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    // Each game by its own catalogue id; the game in development is not asked for.
    EXPECT_EQ(
        fake.Forms("/Globales/avgperjuego"),
        (std::vector<std::string>{"media=profesion&valor=52&idJuego=1", "media=profesion&valor=52&idJuego=2",
                                  "media=profesion&valor=52&idJuego=3"}));
    EXPECT_EQ(c.loaded, 3);
    ASSERT_EQ(c.caps.size(), 3u);
    EXPECT_EQ(TextOf(c.caps[0].cap_percentil_txt), "38%");
    EXPECT_EQ(TextOf(c.caps[0].filter_percentil_txt), "99%");
    EXPECT_EQ(bix->popup_block, 0);
}

TEST_F(ComparisonsTest, UnplayedAndUnloadedGamesShowNoPercentAndNoBar) {
    fake.Answer("/Games/gamestats", "-1,0,0,40");  // never played: the hub stands it at 101
    HubReady();
    auto& c = GamesWithRows();
    fake.Answer("/Globales/avgperjuego", "-1");  // nobody of the slice has played it
    Apply(c, 4, "0");
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    ASSERT_FALSE(c.caps.empty());
    EXPECT_EQ(TextOf(c.caps[0].cap_percentil_txt), NotPlayed());
    EXPECT_EQ(TextOf(c.caps[0].filter_percentil_txt), NoData());
    EXPECT_EQ(c.caps[0].you.target, 0);
    EXPECT_EQ(c.caps[0].them.target, 0);
}

TEST_F(ComparisonsTest, ANewLoadStopsTheOneRunning) {
    HubReady();
    auto& c = GamesWithRows();
    fake.Answer("/Globales/avgperjuego", "0.25", 150);
    Apply(c, 0, "1");
    ASSERT_TRUE(Until([&] { return !fake.Forms("/Globales/avgperjuego").empty(); }));
    // A second apply while the first is on its way: the first stops where it is.
    filter->Select(4);
    filter->Chosen("1");
    filter->COMPARE();
    ASSERT_TRUE(Until([&] { return c.view() == View::Panel; }));
    Frames(30);
    size_t first = 0, second = 0;
    for (const std::string& f : fake.Forms("/Globales/avgperjuego")) {
        first += f.rfind("media=edad", 0) == 0;
        second += f.rfind("media=sexo", 0) == 0;
    }
    EXPECT_LE(first, 2u);  // what was on its way when the second began, and no more
    EXPECT_EQ(second, 3u);
    EXPECT_EQ(c.shownFilter(), Localization::Get("Gender/1"));
    EXPECT_EQ(c.loaded, 3);
}

TEST_F(ComparisonsTest, ClosingOrHidingAComparisonStopsItsLoadAndLeavesNothingUp) {
    HubReady();
    auto& c = Make<GameComparativa>("Games");
    fake.Answer("/Globales/avgperjuego", "0.25", 100);
    Apply(c, 0, "1");
    ASSERT_TRUE(Until([&] { return !fake.Forms("/Globales/avgperjuego").empty(); }));
    c.CloseComparativa();
    EXPECT_EQ(c.view(), View::Home);
    EXPECT_EQ(bix->popup_block, 0);
    Frames(60);
    LetLateAnswersLand(std::chrono::milliseconds(250));
    EXPECT_LE(fake.Forms("/Globales/avgperjuego").size(), 2u);
    EXPECT_EQ(c.view(), View::Home);
    EXPECT_FALSE(On(c.COMPARATIVA));

    // The tab hidden during a load: the load stops and the filter is back, not a spinner.
    Apply(c, 0, "1");
    EXPECT_EQ(c.view(), View::Loading);
    c.gameObject().SetActive(false);
    EXPECT_EQ(c.view(), View::Filter);
    EXPECT_FALSE(On(c.pop_load));
    EXPECT_TRUE(On(c.pop));
}

TEST_F(ComparisonsTest, TheFilterFillsEachDimensionsOwnListAndForgetsTheValueOnAChange) {
    auto& c = Make<Comparativa>("Intel");
    c.OpenComparativa();
    Frames(2);
    EXPECT_EQ(filter->filter, "edad");
    EXPECT_EQ(los->entries().size(), 7u);
    EXPECT_EQ(filter->idx, -1);
    struct Case {
        int type;
        const char* media;
        size_t entries;
    };
    for (const Case& k : {Case{1, "profesion", 53}, Case{2, "pais", 60}, Case{3, "estudios", 8},
                          Case{4, "sexo", 3}, Case{0, "edad", 7}}) {
        filter->Chosen("2");
        EXPECT_EQ(filter->idx, 2);
        filter->Select(k.type);
        EXPECT_EQ(filter->filter, k.media);
        EXPECT_EQ(los->entries().size(), k.entries) << k.media;  // its own list, not the age list
        EXPECT_EQ(filter->idx, -1);                              // the value went with the dimension
        EXPECT_TRUE(filter->str.empty());
        EXPECT_FALSE(On(filter->ApplyBtn));
    }
    filter->Chosen("3");
    EXPECT_FALSE(On(filter->ApplyBtn));  // shown on the next frame
    Frames(1);
    EXPECT_TRUE(On(filter->ApplyBtn));
    EXPECT_EQ(filter->str, Localization::Get("AgeRange/3"));
    filter->Chosen("x3");  // not a number: no value
    EXPECT_EQ(filter->idx, 3);
    // With `is_cap` at the intelligences, apply and close go to them.
    filter->cap_comp = Ref<ComparativaBase>();
    filter->is_cap = -4;
    filter->CLOSE();
    EXPECT_EQ(c.view(), View::Home);
}

}  // namespace
}  // namespace bix::test
