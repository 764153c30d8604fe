// Grid and table layout, scroll view bounds, springs and centring on a child.
#include "platform/render/Clip.h"
#include "platform/render/Shape.h"
#include "platform/render/UIRoot.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Table.h"
#include "unit/render/RenderFixture.h"

namespace bix::test {
namespace {

class LayoutTest : public RenderTest {
protected:
    GameObject& Root() {
        GameObject& r = World::Get().Create("UI Root");
        r.Add<UIRoot>();
        return r;
    }
    GameObject& Box(const char* name, Transform& parent, Vector2 size) {
        GameObject& go = World::Get().Create(name, &parent);
        go.Add<Shape>(Shape::Kind::Rect, size, Color::white());
        return go;
    }
    static Vector2 At(GameObject& go) { return go.transform().localPosition.xy(); }
};

TEST_F(LayoutTest, GridSortsAndRelaysOutAtOnce) {
    GameObject& root = Root();
    GameObject& g = World::Get().Create("Grid", &root.transform());
    Grid& grid = g.Add<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    GameObject& c = Box("C", g.transform(), {10, 10});
    GameObject& a = Box("A", g.transform(), {10, 10});
    GameObject& b = Box("B", g.transform(), {10, 10});

    grid.Reposition();  // child order: C A / B
    EXPECT_EQ(At(c), Vector2(0, 0));
    EXPECT_EQ(At(a), Vector2(100, 0));
    EXPECT_EQ(At(b), Vector2(0, -50));

    grid.sorting = LayoutSorting::Name;  // A B / C
    grid.Reposition();
    EXPECT_EQ(At(a), Vector2(0, 0));
    EXPECT_EQ(At(b), Vector2(100, 0));
    EXPECT_EQ(At(c), Vector2(0, -50));

    // A hidden child leaves no gap, and the layout changes on the call, not a frame later.
    a.SetActive(false);
    grid.Reposition();
    EXPECT_EQ(At(b), Vector2(0, 0));
    EXPECT_EQ(At(c), Vector2(100, 0));

    grid.arrangement = Grid::Arrangement::Vertical;  // columns of two: B C downwards
    grid.Reposition();
    EXPECT_EQ(At(b), Vector2(0, 0));
    EXPECT_EQ(At(c), Vector2(0, -50));

    grid.centered = true;
    grid.Reposition();
    EXPECT_EQ(At(b), Vector2(0, 25));
    EXPECT_EQ(At(c), Vector2(0, -25));

    // repositionNow waits for the frame's LateUpdate.
    grid.centered = false;
    a.SetActive(true);
    grid.repositionNow = true;
    EXPECT_EQ(At(b), Vector2(0, 25));
    Frame();
    EXPECT_EQ(At(a), Vector2(0, 0));
}

TEST_F(LayoutTest, TableSizesCellsFromTheChildren) {
    GameObject& root = Root();
    GameObject& t = World::Get().Create("Table", &root.transform());
    Table& table = t.Add<Table>();
    table.columns = 2;
    table.padding = {5, 5};
    GameObject& a = Box("A", t.transform(), {100, 40});
    GameObject& b = Box("B", t.transform(), {60, 80});
    GameObject& c = Box("C", t.transform(), {120, 20});
    table.Reposition();
    // Column widths 120 and 60; row heights 80 and 20; every cell padded by 5 on each side.
    EXPECT_EQ(At(a), Vector2(55, -25));
    EXPECT_EQ(At(b), Vector2(5 + 120 + 10 + 30, -45));
    EXPECT_EQ(At(c), Vector2(65, -90 - 5 - 10));
    EXPECT_EQ(table.size(), Vector2(200, 120));
}

TEST_F(LayoutTest, ScrollViewKeepsContentInsideTheWindow) {
    GameObject& root = Root();
    GameObject& v = World::Get().Create("View", &root.transform());
    v.Add<Clip>().size = {200, 300};  // window: x -100..100, y -150..150
    ScrollView& sv = v.Add<ScrollView>();
    GameObject& content = World::Get().Create("Content", &v.transform());
    GameObject& list = Box("List", content.transform(), {200, 600});
    sv.content = &content;
    struct Case {
        float contentY;
        float expectedOffset;
    } cases[] = {
        // The 600-high list fits the 300-high window for content positions -150..150.
        {150, 0},   {100, 0}, {-200, 50},  // pulled down: its top shows a gap, so it goes back up
        {200, -50},                        // pushed up: a gap under its bottom, so it comes down
        {0, 0},
    };
    for (auto& c : cases) {
        content.transform().localPosition = {0, c.contentY, 0};
        EXPECT_FLOAT_EQ(sv.ConstrainOffset().y, c.expectedOffset) << c.contentY;
    }
    // Shorter content always sits at the top.
    list.GetComponent<Shape>()->size = {200, 100};
    content.transform().localPosition = {0, -80, 0};
    EXPECT_FLOAT_EQ(sv.ConstrainOffset().y, 180);
    sv.RestrictWithinBounds(true);
    EXPECT_FLOAT_EQ(content.transform().localPosition.y, 100);
}

TEST_F(LayoutTest, ScrollCommandMovesTheListAndStopsAtItsEnds) {
    GameObject& root = Root();
    GameObject& v = World::Get().Create("View", &root.transform());
    v.Add<Clip>().size = {200, 300};
    ScrollView& sv = v.Add<ScrollView>();
    GameObject& content = World::Get().Create("Content", &v.transform());
    Box("List", content.transform(), {200, 600});
    sv.content = &content;
    content.transform().localPosition = {0, -150, 0};  // top of the list at the window's top
    engine_->RunFrames(1);
    ScriptRunner r(*engine_);
    struct Case {
        const char* line;
        bool ok;
        float contentY;
    } cases[] = {
        {"scroll \"UI Root/View\" 120", true, -30},
        {"scroll \"UI Root/View/Content/List\" 100", true, 70},  // from inside the list too
        {"scroll \"UI Root/View\" 5000", true, 150},             // stops with the list's end showing
        {"scroll \"UI Root/View\" -5000", true, -150},           // and back at its top
        {"scroll \"UI Root/View\" down", false, -150},
        {"scroll \"UI Root\" 50", false, -150},
        {"scroll Nowhere 50", false, -150},
    };
    for (auto& c : cases) {
        EXPECT_EQ(r.RunText(c.line), c.ok) << c.line;
        EXPECT_FLOAT_EQ(content.transform().localPosition.y, c.contentY) << c.line;
    }
}

TEST_F(LayoutTest, SpringReachesItsTargetAndReportsOnce) {
    GameObject& go = World::Get().Create("Panel");
    SpringPanel& sp = SpringPanel::Begin(go, {300, -40, 0}, 12);
    int done = 0;
    sp.onFinished = [&] { ++done; };
    float lastDistance = 1e9f;
    for (int i = 0; i < 120 && sp.enabled(); ++i) {
        sp.Step(1.0f / 60);
        float d = (go.transform().localPosition - Vector3(300, -40, 0)).magnitude();
        EXPECT_LE(d, lastDistance);
        lastDistance = d;
    }
    EXPECT_EQ(go.transform().localPosition, Vector3(300, -40, 0));
    EXPECT_FALSE(sp.enabled());
    EXPECT_EQ(done, 1);
    // Begin again reuses the same spring.
    EXPECT_EQ(&SpringPanel::Begin(go, {0, 0, 0}, 5), &sp);
    EXPECT_TRUE(sp.enabled());
}

TEST_F(LayoutTest, CenterOnChildPicksNearestOrTurnsThePage) {
    GameObject& root = Root();
    GameObject& v = World::Get().Create("Pager", &root.transform());
    v.Add<Clip>().size = {300, 300};
    ScrollView& sv = v.Add<ScrollView>();
    sv.movement = ScrollView::Movement::Horizontal;
    GameObject& cards = World::Get().Create("Cards", &v.transform());
    sv.content = &cards;
    for (const char* n : {"One", "Two", "Three"}) Box(n, cards.transform(), {250, 250});
    Grid& g = cards.Add<Grid>();
    g.cellWidth = 300;
    CenterOnChild& center = cards.Add<CenterOnChild>();
    Frame();
    for (int i = 0; i < 120; ++i) Frame();
    ASSERT_NE(center.centeredObject(), nullptr);
    EXPECT_EQ(center.centeredObject()->name, "One");

    // Content moved so "Two" is nearest the middle (at x = 40).
    cards.transform().localPosition = {-260, 0, 0};
    center.Recenter();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(center.centeredObject()->name, "Two");
    EXPECT_NEAR(cards.transform().localPosition.x, -300, 0.5f);
}

}  // namespace
}  // namespace bix::test
