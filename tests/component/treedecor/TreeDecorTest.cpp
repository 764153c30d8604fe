// The tree game from its template: the demo tree, twins and lone ornaments, a tap on a dropping
// ornament, three alike, a cleared tree and the next one, and the mixed trees by level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/treedecor/DecorItem.h"
#include "minigames/treedecor/TreeDecor.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Each test instantiates the game template, advances the virtual clock until a tree has been
// dealt, then taps ornaments and reads counters, clock and animator states straight from the game
// object. Three lists matter: pool holds all the ornaments, apool those still to be taken from the
// current tree, and dpool the copies that were added to it. A correct tap removes its ornament
// from apool at once while its drop still plays, so apool and the active objects can differ for a
// moment. Tests that need a certain level set nivel and call LvlStart themselves, which deals in
// the same call.
class TreeDecorTest : public GameFixture {
protected:
    // The fixed seed makes the dealt trees repeat from run to run. The single frame leaves the
    // tree still bare; the demo ornaments appear within the next 0.25 s, so callers must wait
    // before using apool.
    TreeDecor& Make() {
        Random::InitState(5);
        GameObject* root = Prefabs::Instantiate("Games/12");
        EXPECT_NE(root, nullptr);
        auto* g = root->GetComponent<TreeDecor>();
        Frames(1);
        return *g;
    }
    // Goes by active objects, so an ornament that was taken but is still dropping is counted here
    // although apool no longer has it.
    static std::vector<DecorItem*> Shown(TreeDecor& g) {
        std::vector<DecorItem*> out;
        for (auto& i : g.pool)
            if (i->gameObject().activeSelf()) out.push_back(i.get());
        return out;
    }
    // Returns the first ornament in play that has, or lacks, another of its kind; null when the
    // tree has none such.
    static DecorItem* Pick(TreeDecor& g, bool twin) {
        for (auto& i : g.apool)
            if (g.HasTwin(*i) == twin) return i.get();
        return nullptr;
    }
    // An unknown drawing gives shapes.size(), 10 here, which fails the callers' upper bound checks
    // instead of passing as a real shape.
    static int ShapeOf(TreeDecor& g, const DecorItem& i) {
        auto it = std::find(g.shapes.begin(), g.shapes.end(), i.svg->path());
        return static_cast<int>(it - g.shapes.begin());
    }
    // Gives -1 for a colour outside the palette, which would pass an upper bound check; the mixed
    // tree test therefore checks the lower bound as well.
    static int ColorOf(TreeDecor& g, const DecorItem& i) {
        for (size_t c = 0; c < g.colors.size(); ++c)
            if (g.colors[c] == i.svg->color) return static_cast<int>(c);
        return -1;
    }
};

TEST_F(TreeDecorTest, DemoTreeIsTwoAlikeAndOneTakeEndsTheDemo) {
    auto& g = Make();
    EXPECT_EQ(g.pool.size(), 42u);
    EXPECT_EQ(g.shapes.size(), 10u);
    EXPECT_EQ(g.colors.size(), 10u);
    EXPECT_TRUE(Shown(g).empty());
    Seconds(0.25);
    ASSERT_EQ(g.apool.size(), 2u);
    EXPECT_EQ(g.dpool.size(), 1u);
    EXPECT_EQ(Shown(g).size(), 2u);
    DecorItem& a = *g.apool[0];
    DecorItem& b = *g.apool[1];
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.svg->path(), b.svg->path());
    EXPECT_EQ(a.svg->color, b.svg->color);
    EXPECT_EQ(g.HitsNeeded(), 1);
    EXPECT_FALSE(g.iniciar);

    a.Tap();
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    EXPECT_EQ(g.apool.size(), 1u);
    // A second tap while it drops counts nothing.
    const int errors = g.TOI->errores;
    a.Tap();
    // The take that ended the demo is not in the total either, so 0 is right even after one good
    // tap.
    EXPECT_EQ(g.aciertos_totales, 0);
    EXPECT_EQ(g.TOI->errores, errors);
    Frames(1);
    EXPECT_TRUE(g.treebix->IsInState("Happy"));
    // Its former twin has none left: a mistake.
    const float before = g.tiempoRestante;
    b.Tap();
    EXPECT_EQ(g.TOI->errores, errors + 1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, before - g.SecondsPerError());
    Frames(1);
    EXPECT_TRUE(g.treebix->IsInState("Sad"));

    // About 0.3 s after the first tap its ornament is gone, while the wrongly tapped one still
    // hangs there. The clearing comes later and takes whatever is left.
    Seconds(0.28);
    EXPECT_FALSE(a.gameObject().activeSelf());  // dropped off
    EXPECT_TRUE(b.gameObject().activeSelf());
    Seconds(0.45);
    EXPECT_FALSE(b.gameObject().activeSelf());  // the tree was cleared
    Seconds(0.1);
    EXPECT_EQ(g.apool.size(), 2u);  // level 1: another pair of one shape
    EXPECT_EQ(g.apool[0]->id, g.apool[1]->id);
}

TEST_F(TreeDecorTest, ClearedTreeCheersShakesAndBringsTheNextLevelsTree) {
    auto& g = Make();
    Seconds(0.25);
    Pick(g, true)->Tap();  // demo done
    // Long enough for the drop, the clearing and the next deal; tapping sooner could find no pair
    // in apool.
    Seconds(0.9);
    Pick(g, true)->Tap();  // level 1 done
    Frames(1);
    EXPECT_TRUE(g.treebix->IsInState("Happy"));
    Seconds(0.36);
    EXPECT_TRUE(g.tree->IsInState("Shake"));
    Seconds(0.5);
    EXPECT_EQ(g.nivel, 2);
    EXPECT_FALSE(g.same_shape);
    EXPECT_EQ(g.apool.size(), 3u);
    EXPECT_EQ(g.HitsNeeded(), 2);  // one repeat, two trees
    EXPECT_NEAR(g.SecondsPerHit(), 3.5f, 1e-4);
    EXPECT_NEAR(g.SecondsPerError(), 1.14f, 1e-4);
    // One lone ornament and a pair: the lone one costs time and stays.
    DecorItem* lone = Pick(g, false);
    ASSERT_NE(lone, nullptr);
    const float before = g.tiempoRestante;
    lone->Tap();
    EXPECT_FLOAT_EQ(g.tiempoRestante, before - 1.14f);
    EXPECT_EQ(g.apool.size(), 3u);
    Pick(g, true)->Tap();
    EXPECT_FLOAT_EQ(g.tiempoRestante, before - 1.14f + 3.5f);
    // The level 1 take and this one; the demo's take is left out.
    EXPECT_EQ(g.aciertos_totales, 2);
}

TEST_F(TreeDecorTest, ThreeAlikeGiveTwoTakes) {
    auto& g = Make();
    Seconds(0.3);
    g.nivel = 6;
    g.LvlStart();
    ASSERT_GE(g.apool.size(), 5u);
    // Make every ornament distinct, then three of one kind.
    for (size_t i = 0; i < g.apool.size(); ++i) g.apool[i]->id = 100 + static_cast<int>(i);
    // Picked before any tap, because a take removes its ornament from apool and the indexes would
    // no longer match. Twins are judged by id, so setting it is enough and the drawings can stay
    // as they are.
    DecorItem* three[3] = {g.apool[0].get(), g.apool[2].get(), g.apool[4].get()};
    for (DecorItem* d : three) d->id = 7;
    // Of n alike, n - 1 can be taken: the first tap leaves two, the second leaves one, and the
    // third finds no twin and is an error.
    three[1]->Tap();
    three[0]->Tap();
    EXPECT_EQ(g.aciertos, 2);
    EXPECT_TRUE(g.IsInvoking("LvlStart"));  // no two alike left
    const int errors = g.TOI->errores;
    three[2]->Tap();
    EXPECT_EQ(g.TOI->errores, errors + 1);
    EXPECT_EQ(g.aciertos, 2);
}

TEST_F(TreeDecorTest, MixedTreesByLevelMatchTheirKindsAndCounts) {
    auto& g = Make();
    Seconds(0.3);
    for (int nivel : {2, 5, 14, 29, 33, 60}) {
        g.nivel = nivel;
        // Deals over the tree already on show; the active count below proves that the previous
        // ornaments were put away.
        g.LvlStart();
        const TreeBalance b = TreeDecorRules::Balance(nivel);
        ASSERT_EQ(g.apool.size(), static_cast<size_t>(b.no_items + b.no_dups)) << nivel;
        EXPECT_EQ(g.dpool.size(), static_cast<size_t>(b.no_dups));
        EXPECT_EQ(Shown(g).size(), g.apool.size());
        std::set<int> distinct;
        // The first no_items entries of apool are the distinct ornaments and the copies follow.
        // Insert reports false for an id seen before, so a repeat among the distinct ones fails.
        for (int i = 0; i < b.no_items; ++i) {
            const DecorItem& d = *g.apool[static_cast<size_t>(i)];
            EXPECT_TRUE(distinct.insert(d.id).second) << nivel;
            const int s = ShapeOf(g, d), c = ColorOf(g, d);
            EXPECT_LT(s, b.no_shapes);
            EXPECT_LT(c, b.no_colors);
            EXPECT_GE(c, 0);
            EXPECT_EQ(d.id, TreeDecorRules::Kind(s, c, 10));
        }
        for (auto& d : g.dpool) {
            EXPECT_TRUE(distinct.count(d->id)) << nivel;  // a copy of a distinct one
            EXPECT_TRUE(g.HasTwin(*d));
        }
        EXPECT_EQ(g.HitsNeeded(), b.no_dups * b.no_tree);
    }
}

TEST_F(TreeDecorTest, OneShapeTreesAtTheFirstLevels) {
    auto& g = Make();
    Seconds(0.3);
    for (int run = 0; run < 8; ++run) {
        // Alternates levels 0 and 1, four deals of each, so the checks cover several random draws
        // and not just one.
        g.nivel = run % 2;
        g.LvlStart();
        ASSERT_EQ(g.apool.size(), 2u);
        EXPECT_EQ(g.apool[0]->svg->path(), g.apool[1]->svg->path());
        EXPECT_EQ(g.apool[0]->svg->color, g.apool[1]->svg->color);
        EXPECT_LT(ShapeOf(g, *g.apool[0]), 2);
        EXPECT_LT(ColorOf(g, *g.apool[0]), 2);
    }
}

}  // namespace
}  // namespace bix::test
