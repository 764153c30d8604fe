// The game card's tabs as the player taps them (page shown, raised tab, bottom buttons and share), and
// the self-contained page tab with its analytics event.
#include <fstream>
#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "core/analytics/BixAlerts.h"
#include "game/catalogue/FileTab.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/Tab_button.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// Checks tab switching at two levels. The first fixture taps the tabs of the card inside the
// running menu and reads the result back from the scene by path; the second builds four linked
// tabs by hand in a bare world and calls Select on them. After a selection both look at the
// siblings too, because raising one tab has to lower the others and hide their pages. The second
// also compares the analytics log on disk before and after.
class CardTabsTest : public MenuTest {};

// The cases run in order on one open card, so each starts from the tab before it. Benefits is
// entered from the opening tab and from Stats, and left for Stats and for Ranking, so the bottom
// buttons go and come back by both routes. The last case is Stats, which leaves the reopened card
// a tab to reset.
TEST_F(CardTabsTest, EachTabRaisesItselfAndShowsItsPage) {
    Open(2, 3);
    ASSERT_TRUE(Tap("UI Root/Menu/Games/GamesMenu/Scroll/Content/Grid/000000"));
    Frames(10);
    const std::string card = "UI Root/Pop/GameCardPanel/";
    const char* tabs[] = {"TabRanking", "TabStats", "TabBenefits"};
    struct Case {
        const char* tab;
        const char* page;     // the one page of the three that shows
        bool buttons, share;  // Play's row and the share button
    } cases[] = {
        {"TabBenefits", "Benefits", false, false},
        {"TabStats", "Stats", true, true},
        {"TabBenefits", "Benefits", false, false},
        {"TabRanking", "Ranking", true, true},  // back from benefits: Play and share return
        {"TabStats", "Stats", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(Tap(card + c.tab));
        Seconds(0.5);
        for (const char* page : {"Ranking", "Stats", "Benefits"})
            EXPECT_EQ(Find(card + page)->activeSelf(), std::string(page) == c.page) << page;
        EXPECT_EQ(Find(card + "Buttons")->activeSelf(), c.buttons);
        EXPECT_EQ(Find(card + "Share")->activeSelf(), c.share);
        for (const char* name : tabs) {
            auto* tab = Find(card + name)->GetComponent<Tab_button>();
            const bool active = std::string(name) == c.tab;
            // Expected looks are read from the tab's own fields, so restyling a tab does not break
            // the test; only the white of an active label is fixed here.
            EXPECT_EQ(tab->svg->sortingOrder, active ? tab->sort_activ : tab->sort_unactiv) << name;
            EXPECT_EQ(tab->svg->color, active ? tab->color_activ : tab->color_unactiv) << name;
            EXPECT_EQ(tab->label->color, active ? Color::white() : tab->label_unactiv) << name;
            EXPECT_EQ(tab->svg->transform().localPosition.y, active ? tab->y_activ : tab->y_unactiv) << name;
            EXPECT_EQ(tab->svg->size.y, active ? tab->height_activ : tab->height_unactiv) << name;
        }
    }
    // Reopening the card always starts on the ranking tab, whatever was left selected.
    pop::_pop->ClosePop();
    Frames(5);
    ASSERT_TRUE(Tap("UI Root/Menu/Games/GamesMenu/Scroll/Content/Grid/000000"));
    Frames(10);
    EXPECT_TRUE(Find(card + "Ranking")->activeSelf());
    EXPECT_FALSE(Find(card + "Stats")->activeSelf());
    EXPECT_EQ(Find(card + "TabRanking")->GetComponent<Tab_button>()->svg->sortingOrder,
              Find(card + "TabRanking")->GetComponent<Tab_button>()->sort_activ);
    EXPECT_EQ(Find(card + "TabStats")->GetComponent<Tab_button>()->svg->sortingOrder,
              Find(card + "TabStats")->GetComponent<Tab_button>()->sort_unactiv);
}

// A page tab on its own: its page and colours, the siblings' pages hidden, the event by tab id.
class FileTabTest : public EngineTest {
protected:
    // Reads the whole log afresh, one JSON object per line in file order, so the last element is
    // the newest event. A log that does not exist gives an empty list, as the first getline fails.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(AnalyticsLog::path());
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["service"] == 1) out.push_back(j);
        }
        return out;
    }
};

TEST_F(FileTabTest, SelectShowsItsPageAndNamesTheTab) {
    world().Create("Alerts").Add<BixAlerts>();
    GameObject& cardObject = world().Create("Card");
    cardObject.SetActive(false);  // the card's own opening needs the profile: not part of this
    auto& card = cardObject.Add<GameFile>();
    card.game_title = world().Create("Title").Add<Label>();
    card.game_title->set_text("Simon");
    const Color on = Color::FromHex("#4DABF7"), off = Color::FromHex("#DCE3F0");
    // The ids are not positions: id 2 sits at index 1, and the loops below go by index. Ids 0 and
    // 7 still switch the page but must log nothing.
    struct Case {
        int tab_id;
        const char* event;  // null: no event
    } cases[] = {{1, "Tab_beneficios"}, {2, "Tab_ranking"}, {0, nullptr}, {7, nullptr}};
    std::vector<FileTab*> tabs;
    for (const auto& c : cases) {
        GameObject& go = world().Create("Tab" + std::to_string(c.tab_id));
        auto& t = go.Add<FileTab>();
        t.gf = card;
        t.tab_id = c.tab_id;
        t.my_tab = world().Create("Page" + std::to_string(c.tab_id));
        t.tab_svg = go.Add<Sprite>();
        t.tab_labl = world().Create("Caption").Add<Label>();
        t.activ_svg_color = on;
        t.deactiv_svg_color = off;
        t.activ_label_color = Color::white();
        t.deactiv_label_color = off;
        tabs.push_back(&t);
    }
    // Linking waits until all four tabs exist; each then holds the other three and never itself.
    for (FileTab* t : tabs)
        for (FileTab* other : tabs)
            if (other != t) t->other_tabs.emplace_back(*other);

    for (size_t k = 0; k < tabs.size(); ++k) {
        SCOPED_TRACE(cases[k].tab_id);
        // The log grows through the loop, so the check is on growth: one event for ids 1 and 2,
        // none for 0 and 7.
        const size_t before = Events().size();
        tabs[k]->Select();
        for (size_t j = 0; j < tabs.size(); ++j) {
            EXPECT_EQ(tabs[j]->my_tab->activeSelf(), j == k) << "page of tab " << cases[j].tab_id;
            EXPECT_EQ(tabs[j]->tab_svg->color, j == k ? on : off);
            EXPECT_EQ(tabs[j]->tab_labl->color, j == k ? Color::white() : off);
        }
        auto events = Events();
        // Leaves before events.back() is read: for id 0 that would still be the event of id 2.
        if (!cases[k].event) {
            EXPECT_EQ(events.size(), before);
            continue;
        }
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back()["event"], "Ficha_juego");
        EXPECT_EQ(events.back()["params"]["Juego"], "Simon");
        EXPECT_EQ(events.back()["params"]["Event"], cases[k].event);
    }
}

}  // namespace
}  // namespace bix::test
