// What the games page and the card read for each shipped game must exist: its drawing, its
// description, what each of its intelligences and sub-capacities trains, in every language.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/catalogue/GamesCatalogue.h"
#include "game/catalogue/Capacidad.h"
#include "game/catalogue/GamesMenuOrder.h"
#include "platform/core/Paths.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// The fixture loads the language table before each test, since both Complete and Localization::Get
// read from it. The ASSERT in SetUp keeps a test body from running when the load fails, so a
// missing table shows up as one failure and not as one per term.
class MenuDataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Localization::Load()); }
    // The term has a text in each of the four languages.
    void Complete(const std::string& term) {
        const auto& t = Localization::table();
        // Languages are looked up by name and not by a fixed column, so the table may reorder
        // them. The ASSERT on a missing language leaves Complete alone; the calling test goes on
        // with its next term.
        for (const char* lang : {"Spanish", "English", "Polski", "Italiano"}) {
            int index = -1;
            for (size_t i = 0; i < t.languages().size(); ++i)
                if (t.languages()[i] == lang) index = static_cast<int>(i);
            ASSERT_GE(index, 0) << lang;
            const std::string* text = t.Find(term, index);
            EXPECT_TRUE(text && !text->empty()) << term << " in " << lang;
        }
    }
};

TEST_F(MenuDataTest, EveryGameHasItsDrawingsAndTexts) {
    auto games = GamesCatalogue::Load();
    ASSERT_FALSE(games.empty());
    for (const auto& g : games) {
        SCOPED_TRACE(g.name);
        for (const std::string* drawing : {&g.thumbnail, &g.mini_thumbnail}) {
            ASSERT_FALSE(drawing->empty());
            EXPECT_TRUE(std::filesystem::exists(Paths::Resource(*drawing))) << *drawing;
        }
        Complete("Juego/Desc_" + std::to_string(g.id));
        // The order of this array matters: k + 1 becomes the number in the intel key. For a game
        // with id 7, SecIntel is k = 2 and needs the text FichaJuego/intel_3_7.
        const std::string* slots[] = {&g.PriIntel, &g.PriIntel2, &g.SecIntel, &g.SecIntel2};
        // An intelligence may be absent, written either as an empty string or as the word NULL,
        // and then needs no text.
        for (int k = 0; k < 4; ++k)
            if (!slots[k]->empty() && *slots[k] != "NULL") {
                Complete("Global/" + *slots[k]);
                Complete("FichaJuego/intel_" + std::to_string(k + 1) + "_" + std::to_string(g.id));
            }
        // Unlike the intelligences, no value is skipped here, so each game must name three
        // sub-capacities that have texts.
        for (int sub : {g.capacidad1, g.capacidad2, g.capacidad3}) {
            Complete("Capacidades/capsub_title_" + std::to_string(sub));
            Complete("Capacidades/capsub_desc_" + std::to_string(sub));
        }
    }
}

TEST_F(MenuDataTest, CapacitiesColourEverySubCapacityOnce) {
    auto caps = Capacidad::Load();
    ASSERT_EQ(caps.size(), 6u);
    for (int sub = 1; sub <= 18; ++sub) {
        const Capacidad* c = Capacidad::Holding(caps, sub);
        ASSERT_TRUE(c) << sub;
        // Six capacities hold three consecutive sub-capacities each: 4 gives (4 - 1) / 3 + 1 = 2,
        // and 18 gives 6.
        EXPECT_EQ(c->id, (sub - 1) / 3 + 1);
    }
    EXPECT_FALSE(Capacidad::Holding(caps, 19));
    EXPECT_TRUE(Capacidad::Parse("{}", "test").empty());
    // Parsing drops an entry without an id but keeps one with a bad list element, losing just that
    // element.
    auto one = Capacidad::Parse(
        R"([{"id": 2, "color": "#FF0000", "subcapacidades": [4, "x", 5]}, {"name": "no id"}])", "test");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].subcapacidades, (std::vector<int>{4, 5}));
}

TEST_F(MenuDataTest, FilterAndPageTexts) {
    for (int f = 0; f < 4; ++f) Complete(GamesMenuOrder::FilterTerm(f));
    for (const char* term :
         {"MenuUI/nuevo", "MenuUI/BU_tienda", "MenuUI/BU_cerebro", "MenuUI/BU_perfil", "MenuUI/BU_juegos",
          "MenuUI/BU_eventos", "PopUps/semanal_desc", "PopUps/historico_desc", "FichaJuego/jugar",
          "FichaJuego/desbloqueo", "FichaJuego/nodata"})
        Complete(term);
    EXPECT_NE(Localization::Get("FichaJuego/desbloqueo").find("{0}"), std::string::npos)
        << "the level goes in";
}

}  // namespace
}  // namespace bix
