// The events page against the embedded data service: the cards it builds, and Play, which spends an
// event's attempt and never a life or the shield.
#include "MenuFixture.h"
#include "core/startup/SceneNames.h"
#include "home/events/EventCards.h"
#include "home/events/EventsController.h"
#include "home/menu/MenuRules.h"
#include "platform/core/Prefs.h"

namespace bix::test {
namespace {

class EventsPageTest : public MenuTest {
protected:
    EventCardClass* Card(const std::string& name) {
        GameObject* go = Find("UI Root/Menu/Events/EventsPage/Scroll/Content/Cards/" + name);
        return go ? go->GetComponent<EventCardClass>() : nullptr;
    }
};

TEST_F(EventsPageTest, PlaySpendsTheEventsAttemptsOnly) {
    Open(MenuRules::kEvents, MenuRules::kEvents, 4);
    EventCardClass* card = Card("Event_21");
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->infoEvento);
    EXPECT_EQ(card->infoEvento->tipo, 1);
    ASSERT_TRUE(Card("Event_23"));
    EXPECT_EQ(Card("Event_23")->infoEvento->tipo, 0);
    EXPECT_FALSE(Find("UI Root/Menu/Events/EventsPage/NoEvents")->activeSelf());

    // No attempt left: nothing is stored and the scene stays.
    Prefs::DeleteKey("idToreno");
    card->infoEvento->intentos = 0;
    card->Play();
    Frames(3);
    EXPECT_EQ(SceneManager::activeIndex(), kMenuScene);
    EXPECT_FALSE(Prefs::HasKey("idToreno"));

    // The last attempt, with no lives and no shield: the game loads all the same and nothing is spent.
    bix->vidas = 0;
    bix->shield = 0;
    card->infoEvento->intentos = 1;
    card->infoEvento->idJuego = -7;
    card->Set();
    card->Play();
    EXPECT_EQ(Prefs::GetInt("gameID"), 7);
    EXPECT_EQ(Prefs::GetInt("idToreno"), 21);
    EXPECT_EQ(Prefs::GetInt("tipo"), 1);
    EXPECT_EQ(Prefs::GetInt("intentos"), 0);
    EXPECT_TRUE(Prefs::GetString("acumulado") == "True" || Prefs::GetString("acumulado") == "False");
    EXPECT_GT(Prefs::GetFloat("trestante"), 0);
    Frames(3);
    EXPECT_EQ(SceneManager::activeIndex(), kEventGameScene);
    EXPECT_EQ(bix->vidas, 0);
    EXPECT_EQ(bix->shield, 0);
}

}  // namespace
}  // namespace bix::test
