// The islands maps as objects: taps and drags on the newer map, its zoom onto an island and back, the
// game buttons of an island, and the older map's fades.
#include <gtest/gtest.h>

#include "core/ui/QuadGradient.h"
#include "game/islands/GameBtn.h"
#include "game/islands/IslandCTRL.h"
#include "game/islands/MapCTRL.h"
#include "game/islands/classic/IslandCtrl.h"
#include "game/islands/classic/IslandGameControl.h"
#include "game/islands/classic/MapCtrl.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/input/TapArea.h"
#include "platform/render/ColorMesh.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

constexpr float kUnit = 768;  // map units in a world unit, as the scene sets it
// None of these matches an island's pure red, green or blue, so a check on the sky shows whose
// colours it holds.
const Color kMapTop(0.1f, 0.2f, 0.3f, 1), kMapMid(0.2f, 0.3f, 0.4f, 1), kMapBot(0.3f, 0.4f, 0.5f, 1);

// Handlers are called directly with made-up pointer events, and time moves only through Frames.
// The raw pointers refer to objects in the world, so they go stale once a test destroys those
// objects and hold good again after the next Build.
class NewMapTest : public EngineTest {
protected:
    // Islands 300 map units apart down the strip, each with this many games.
    void Build(const std::vector<int>& games) {
        // The references between map, label and buttons are all set inside the batch, and one
        // frame runs after it, so a test starts from a fully wired map.
        world().BeginBatch();
        GameObject& root = world().Create("Root");
        // Below this root, local positions are map units while positions in the world are 768
        // times smaller: a local y of -300 is about -0.39 in the world.
        root.transform().localScale = {1 / kUnit, 1 / kUnit, 1};
        auto sky = [&](const char* name) -> QuadGradient& {
            GameObject& go = world().Create(name, &root.transform());
            ColorMesh::AddQuad(go, {10, 10});
            return go.Add<QuadGradient>();
        };
        top = &sky("Top");
        bot = &sky("Bottom");
        GameObject& m = world().Create("Map", &root.transform());
        map = &m.Add<MapCTRL>();
        auto& grow = m.Add<TweenScale>();
        // The zoom test relies on this size and on the 0.4 s of both tweens, for where the map
        // ends up and how many frames it waits.
        grow.to = {1.6f, 1.6f, 1};
        grow.duration = 0.4f;
        m.Add<TweenPosition>().duration = 0.4f;
        m.Add<TapArea>(TapArea::Shape::Box, Vector2{2000, 2000});
        map->top_bg_color = kMapTop;
        map->mid_bg_color = kMapMid;
        map->bot_bg_color = kMapBot;
        map->top_gra = Ref<QuadGradient>(top);
        map->bot_gra = Ref<QuadGradient>(bot);
        // A test may call Build several times, and pointers left from the previous map would come
        // first in the list.
        islands.clear();
        for (size_t i = 0; i < games.size(); ++i) {
            GameObject& go = world().Create("Island" + std::to_string(i), &m.transform());
            // Island i comes to the centre when the map itself has moved up by 300 * i.
            go.transform().localPosition = {0, -300.0f * static_cast<float>(i), 0};
            // The bump's own curve goes out and back, as the scene's does.
            go.Add<TweenScale>().curve =
                AnimationCurve::FromPoints({{0, 0}, {0.5f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
            auto& island = go.Add<IslandCTRL>();
            island.island_name = "Isle " + std::to_string(i);
            island.top_bg_color = Color(1, 0, 0, 1);
            island.mid_bg_color = Color(0, 1, 0, 1);
            island.bot_bg_color = Color(0, 0, 1, 1);
            // The number in the name lets a test tell which game a button was given.
            for (int g = 0; g < games[i]; ++g)
                island.games.push_back(
                    {"Game " + std::to_string(g), island.island_name, "LM", "NULL", "Lin", ""});
            islands.push_back(&island);
        }
        // The label and the buttons have no parent, so destroying Root does not remove them.
        label = &world().Create("Label").Add<Label>();
        map->island_label = Ref<Label>(label);
        // The map holds its buttons in three separate fields; this table lets one loop fill them
        // in order.
        Ref<GameBtn>* slots[] = {&map->game00, &map->game01, &map->game02};
        for (int k = 0; k < 3; ++k) {
            buttons[k] = &world().Create("Game" + std::to_string(k)).Add<GameBtn>();
            *slots[k] = Ref<GameBtn>(buttons[k]);
        }
        world().EndBatch();
        Frames(1);
    }
    void TearDown() override {
        // The reference is static and would otherwise carry this test's map over into the next
        // one.
        MapCTRL::_map.reset();
        EngineTest::TearDown();
    }
    // Takes world units, not map units.
    static PointerEvent At(float worldY, float worldX = 0) {
        PointerEvent e;
        e.world = {worldX, worldY, 0};
        return e;
    }
    // A press, a drag in steps to `to`, and a release `flick` further on.
    void Drag(float from, float to, float flick = 0) {
        // Drag(0, 0.1, 0.05) presses at 0, moves to 0.025, 0.05, 0.075 and 0.1, and lifts at 0.15.
        // No frame runs in between, so a test has to call Frames before it reads the scroll.
        map->OnPointerDown(At(from));
        for (int i = 1; i <= 4; ++i) map->OnPointerDrag(At(from + (to - from) * static_cast<float>(i) / 4));
        map->OnPointerUp(At(to + flick));
    }
    void TapIsland(int i) {
        // The position is read at the time of the tap, so this also works on a scrolled map. The
        // point is 0.05 above the centre, which is 38.4 map units and well under half the spacing
        // of 300. Press and release share one point, so there is no movement to count as a drag.
        const Vector3 p = islands[static_cast<size_t>(i)]->transform().position();
        map->OnPointerDown(At(p.y + 0.05f, p.x + 0.1f));
        map->OnPointerUp(At(p.y + 0.05f, p.x + 0.1f));
    }
    float ScrollY() const { return map->transform().localPosition.y; }

    MapCTRL* map = nullptr;
    QuadGradient *top = nullptr, *bot = nullptr;
    std::vector<IslandCTRL*> islands;
    GameBtn* buttons[3] = {};
    Label* label = nullptr;
};

TEST_F(NewMapTest, AMapOfThreeIslandsOrFewerNeverDragsAndItsReleasesAreTaps) {
    struct Case {
        int islands;
        bool drags;
    } cases[] = {{3, false}, {4, true}};
    for (const auto& c : cases) {
        Build(std::vector<int>(static_cast<size_t>(c.islands), 1));
        // y1 is the scroll that centres the last island: 600 for three islands, 900 for four.
        EXPECT_FLOAT_EQ(map->y1, 300.0f * static_cast<float>(c.islands - 1));
        Drag(0, 0.2f);  // a long way, ending on the first island
        Frames(1);
        if (c.drags) {
            // 0.2 of a world unit is 153.6 map units, so the strip follows the pointer one to one.
            EXPECT_NEAR(ScrollY(), 0.2f * kUnit, 0.01f);
            EXPECT_TRUE(map->overworld) << "a drag opens nothing";
        } else {
            EXPECT_FALSE(map->overworld) << c.islands << " islands: the release was a tap";
            EXPECT_EQ(label->text(), "Isle 0");
        }
        // The next Build makes objects with these same names, so the old ones go first, those
        // without a parent one by one.
        world().Destroy(*world().Find("Root"));
        world().Destroy(*world().Find("Label"));
        for (auto* b : buttons) world().Destroy(b->gameObject());
        Frames(1);
    }
}

TEST_F(NewMapTest, ALiftAfterAFastDragGlidesOnWithinTheStrip) {
    Build({1, 1, 1, 1, 1});
    Drag(0, 0.1f, 0.05f);  // the last 0.05 in the lift's frame
    // The lift came 0.05 past the last drag point, and the inertia is four times that.
    EXPECT_FLOAT_EQ(map->inertia, 0.2f);
    Frames(1);
    // The drag gives 76.8 map units and the glide 153.6, which makes 230.4. The whole glide is
    // spent in one frame, and the lift's own 0.05 is not added on top.
    EXPECT_NEAR(ScrollY(), (0.1f + 0.2f) * kUnit, 0.01f);
    EXPECT_EQ(map->inertia, 0);
    // However hard the fling, the strip stops at its last island.
    Drag(0, 0.5f, 0.5f);
    // From 230.4, a drag of 384 and a glide at the same ratio of four would reach about 2150, far
    // past y1, which is 4 * 300 = 1200.
    Frames(3);
    EXPECT_FLOAT_EQ(ScrollY(), map->y1);
    // The tap area hangs on the moving map, so its offset runs against the scroll to keep it in
    // place: 1200 - 1236.30655 is again -36.30655.
    EXPECT_FLOAT_EQ(map->gameObject().GetComponent<TapArea>()->offset.y, -36.30655f - map->y1);
}

TEST_F(NewMapTest, APressThatStopsAGlideOpensNothing) {
    Build({1, 1, 1, 1, 1});
    // Set by hand, and no frame runs before the press, so the glide is still pending when the
    // finger comes down.
    map->inertia = 0.001f;  // gliding
    TapIsland(0);
    EXPECT_TRUE(map->overworld);
    EXPECT_EQ(map->inertia, 0) << "the press stopped the glide";
    TapIsland(0);  // the next tap is a tap
    EXPECT_FALSE(map->overworld);
    EXPECT_EQ(map->selected_island, 0);
}

TEST_F(NewMapTest, AnIslandShowsOneButtonPerGameUpToThree) {
    struct Case {
        int games;
        bool shown[3];
    } cases[] = {{1, {true, false, false}},
                 {2, {true, true, false}},
                 {3, {true, true, true}},
                 {5, {true, true, true}}};
    for (const auto& c : cases) {
        Build({c.games});
        // Opened directly, without a tap, so only the filling of the buttons is at stake. With
        // five games the last two get no button.
        islands[0]->OpenIsland();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(buttons[k]->gameObject().activeSelf(), c.shown[k]) << c.games << " games, button " << k;
            // What a hidden button holds is left open; only the shown ones must carry the right
            // game.
            if (c.shown[k]) {
                EXPECT_EQ(buttons[k]->data.name, "Game " + std::to_string(k));
            }
        }
        EXPECT_EQ(buttons[0]->data.island, "Isle 0");
        world().Destroy(*world().Find("Root"));
        world().Destroy(*world().Find("Label"));
        for (auto* b : buttons) world().Destroy(b->gameObject());
        Frames(1);
    }
}

TEST_F(NewMapTest, ZoomingOntoAnIslandAndBackOut) {
    // Four islands, because a map of three would not drag and there would be no scroll to come
    // back to.
    Build({2, 1, 1, 1});
    Drag(0, 0.3f);
    Frames(1);
    // About 230.4; zooming out must return to this value and not to the top of the strip.
    const float scrolled = ScrollY();
    TapIsland(1);
    EXPECT_FALSE(map->overworld);
    EXPECT_FALSE(map->scroll_enabled);
    EXPECT_EQ(map->selected_island, 1);
    EXPECT_EQ(label->text(), "Isle 1");
    // The sky takes the island's colours: red at the top, green in the middle, blue below.
    EXPECT_EQ(top->colorTopLeft, Color(1, 0, 0, 1));
    EXPECT_EQ(top->colorBotRight, Color(0, 1, 0, 1));
    EXPECT_EQ(bot->colorTopLeft, Color(0, 1, 0, 1));
    EXPECT_EQ(bot->colorBotLeft, Color(0, 0, 1, 1));
    // Half a second, longer than the 0.4 s tweens, so everything has settled.
    Frames(30);
    // At scale 1.6 the island's local -300 becomes -480, so a map at 625 leaves it at 145.
    EXPECT_NEAR(ScrollY(), 1.6f * 300 + 145, 0.5f) << "the open island sits 145 above the centre";
    EXPECT_NEAR(map->transform().localScale.x, 1.6f, 1e-4);
    EXPECT_NEAR(islands[0]->transform().localScale.x, 0, 1e-4) << "the other islands shrink away";
    EXPECT_NEAR(islands[1]->transform().localScale.x, 1, 1e-4) << "the bump comes back to its size";
    // A drag while zoomed moves nothing.
    Drag(0, 0.3f);
    Frames(1);
    EXPECT_NEAR(ScrollY(), 1.6f * 300 + 145, 0.5f);

    map->ZOOM_OUT();
    EXPECT_TRUE(map->overworld);
    // The sky's colours change within the call itself, before a frame has run.
    EXPECT_EQ(top->colorTopLeft, kMapTop);
    EXPECT_EQ(bot->colorBotRight, kMapBot);
    // Scrolling comes back a little after the 0.4 s tweens end. The checks at 26 and 28 frames,
    // 0.43 s and 0.47 s, enclose the moment it does.
    Frames(26);  // 0.43 s
    EXPECT_FALSE(map->scroll_enabled);
    Frames(2);  // past 0.45 s
    EXPECT_TRUE(map->scroll_enabled);
    EXPECT_NEAR(ScrollY(), scrolled, 0.5f) << "back where the map was";
    EXPECT_NEAR(islands[0]->transform().localScale.x, 1, 1e-4);
    // The map is already zoomed out here, so the call must not switch scrolling off again.
    map->ZOOM_OUT();  // a second back press changes nothing
    EXPECT_TRUE(map->scroll_enabled);
}

TEST_F(NewMapTest, TheInfoWindowOpensOnlyOverAnOpenIsland) {
    Build({2, 1, 1, 1});
    GameObject& window = world().Create("Window");
    window.SetActive(false);
    GameObject& pin = world().Create("Pin");
    pin.transform().localPosition = {0, 5, 0};
    for (auto* b : buttons) {
        b->window_pop = Ref<GameObject>(&window);
        b->window_pin = Ref<GameObject>(&pin);
        // This is also the label with the island's name, so opening the window overwrites that
        // name and closing it has to put it back.
        b->game_title_label = Ref<Label>(label);
    }
    buttons[1]->transform().localPosition = {3, -2, 0};
    buttons[1]->INFO_PRESS();
    EXPECT_FALSE(window.activeSelf()) << "the whole map shows";
    islands[0]->OpenIsland();
    buttons[1]->INFO_PRESS();
    EXPECT_TRUE(window.activeSelf());
    EXPECT_EQ(label->text(), "Game 1");
    // The pin takes the button's x and keeps its own y.
    EXPECT_EQ(pin.transform().position(), Vector3(3, 5, 0));
    buttons[1]->INFO_CLOSE();
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(label->text(), "Isle 0");
    // Going back to the whole map puts an open window away too.
    map->WindowPop = Ref<GameObject>(&window);
    // The island is still open, since INFO_CLOSE put away only the window.
    buttons[0]->INFO_PRESS();
    EXPECT_TRUE(window.activeSelf());
    map->ZOOM_OUT();
    EXPECT_FALSE(window.activeSelf());
}

TEST(OldMapTest, FadesLandExactlyOnTheirTargetsAndTheCardsFollowInTurn) {
    EngineOptions o;
    // This test has no fixture: it runs its own headless engine, steps it by hand and clears the
    // static map itself.
    o.headless = true;
    o.openDisplay = false;
    Engine engine(o);
    World& w = World::Get();
    w.BeginBatch();
    auto& map = w.Create("Map").Add<MapCtrl>();
    std::vector<IslandCtrl*> isles;
    std::vector<Sprite*> art;
    for (int i = 0; i < 3; ++i) {
        GameObject& go = w.Create("Island" + std::to_string(i));
        go.Add<TapArea>(TapArea::Shape::Box, Vector2{1, 1});
        auto& island = go.Add<IslandCtrl>();
        island.map = Ref<MapCtrl>(&map);
        // The amount is taken off at each step, not per second: 1 becomes 0.7 after one frame.
        island.fade_speed = 0.3f;
        art.push_back(&w.Create("Art", &go.transform()).Add<Sprite>());
        island.SVG.emplace_back(art.back());
        island.Name = Ref<Label>(&w.Create("Name", &go.transform()).Add<Label>());
        map.Islas.emplace_back(&island);
        isles.push_back(&island);
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& card = w.Create("Card" + std::to_string(i));
        card.Add<TweenPosition>().to = {0, 1, 0};
        map.Games.emplace_back(&card.Add<IslandGameControl>());
    }
    w.EndBatch();
    engine.Step(1.0 / 60);

    map.FadeIslands("Island1");
    // The art stops at 0.04 and the name goes on to 0. From 0.1 a full step would overshoot both,
    // so the fourth step lands on the target instead.
    const float faded[] = {0.7f, 0.4f, 0.1f, 0.04f, 0.04f};
    const float named[] = {0.7f, 0.4f, 0.1f, 0, 0};
    for (int f = 0; f < 5; ++f) {
        engine.Step(1.0 / 60);
        EXPECT_NEAR(isles[0]->c_fade, faded[f], 1e-6) << "frame " << f;
        EXPECT_EQ(art[0]->alpha(), isles[0]->c_fade);
        EXPECT_NEAR(isles[0]->c_name_fade, named[f], 1e-6);
        EXPECT_EQ(isles[1]->c_fade, 1) << "the chosen island stays";
    }
    // The loop allows a small tolerance; this asks for the exact value, which adding up steps of
    // 0.3 alone would not give.
    EXPECT_EQ(isles[0]->c_fade, 0.04f) << "exactly on the target";
    EXPECT_EQ(isles[0]->c_name_fade, 0);
    // A faded island must not take taps, while the chosen one still does.
    EXPECT_FALSE(isles[2]->gameObject().GetComponent<TapArea>()->enabled());
    EXPECT_TRUE(isles[1]->gameObject().GetComponent<TapArea>()->enabled());
    // The second card waits one step of 0.035 on top of a common 0.33; after the reset only its
    // own step remains.
    EXPECT_FLOAT_EQ(map.Games[1]->gameObject().GetComponent<TweenPosition>()->delay, 0.33f + 0.035f);

    map.ResetFades();
    for (int f = 0; f < 4; ++f) engine.Step(1.0 / 60);
    EXPECT_EQ(isles[0]->c_fade, 1) << "0.04 + 3 x 0.3 is 0.94: the fourth step lands on 1";
    // The name starts from 0 and goes 0.3, 0.6, 0.9, then 1, so it arrives in the same step as the
    // art.
    EXPECT_EQ(isles[0]->c_name_fade, 1);
    EXPECT_TRUE(isles[2]->gameObject().GetComponent<TapArea>()->enabled());
    EXPECT_FLOAT_EQ(map.Games[1]->gameObject().GetComponent<TweenPosition>()->delay, 0.035f);
    // Cleared while the engine, a local of this test, still exists.
    MapCtrl::_map.reset();
}

}  // namespace
}  // namespace bix::test
