// Zurizer in the event scene takes its Easter look before the first board.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/zurizer/DigHole.h"
#include "minigames/zurizer/Zurizer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Loads the same game as the ordinary Zurizer tests but in the event scene, then compares the egg
// drawings and the scenery colours in use with the Easter sets that the game object carries.
class ZurizerEasterTest : public GameFixture {};

TEST_F(ZurizerEasterTest, EventSceneSwapsTheDesignsAndColours) {
    Random::InitState(2);
    LoadGame(4, false, kEventGameScene);
    Zurizer* g = Zurizer::_egg.get();
    ASSERT_NE(g, nullptr);
    Frames(6);
    EXPECT_EQ(g->svg_eggs, g->svg_eggsPascua);
    EXPECT_EQ(g->svg_eggs2, g->svg_eggsPascua2);
    EXPECT_EQ(g->gausianL->color, g->colorGausian);
    EXPECT_EQ(g->linea->color, g->colorBarra);
    for (auto& v : g->L_Vallas) EXPECT_EQ(v->color, g->colorVaya);
    for (auto& s : g->L_Suelos) EXPECT_EQ(s->color, g->colorSuelo);
    ASSERT_FALSE(g->planted().empty());
    // Looks at an egg really on the board: had the lists been swapped only after planting, it
    // would still carry an ordinary drawing.
    const std::string shown = g->Hole(g->planted().front().flag)->egg->path();
    EXPECT_NE(std::find(g->svg_eggsPascua.begin(), g->svg_eggsPascua.end(), shown), g->svg_eggsPascua.end());
}

}  // namespace
}  // namespace bix::test
