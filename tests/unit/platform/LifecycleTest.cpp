// Object lifecycle: hook order, activation, deferred destruction, handles and singletons.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Recorder.h"
#include "platform/core/SceneManager.h"

namespace bix::test {
namespace {

using Log = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    Log log;
};

TEST_F(LifecycleTest, HookOrderFromCreationToDestruction) {
    GameObject& go = world().Create("a");
    Recorder& r = go.Add<Recorder>(&log);
    // Update entries are off by default, and this test needs them to place Start before the first
    // Update.
    r.logUpdates = true;
    Frames(2);
    Destroy(go);
    EXPECT_EQ(log.back(), "r.Update");  // still alive until the end of the frame
    Frames(1);
    // Three frames ran but only two Updates are logged: an object marked for destruction is not
    // updated again in the frame that removes it.
    EXPECT_EQ(
        log, (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationTable) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, Recorder& r)> act;
        Log expected;
    } cases[] = {
        {"deactivate self", [](auto&, auto& c, auto&) { c.SetActive(false); }, {"r.OnDisable"}},
        {"deactivate parent", [](auto& p, auto&, auto&) { p.SetActive(false); }, {"r.OnDisable"}},
        {"toggle parent",
         [](auto& p, auto&, auto&) {
             // The child's own active flag is not touched. Its hooks follow the combined state of
             // itself and its parents.
             p.SetActive(false);
             p.SetActive(true);
         },
         {"r.OnDisable", "r.OnEnable"}},
        {"disable component", [](auto&, auto&, auto& r) { r.set_enabled(false); }, {"r.OnDisable"}},
        {"disable then deactivate",
         [](auto&, auto& c, auto& r) {
             // The component is already off when its object is deactivated, so OnDisable must not
             // be sent a second time.
             r.set_enabled(false);
             c.SetActive(false);
         },
         {"r.OnDisable"}},
        {"reparent under inactive",
         [](auto& p, auto& c, auto&) {
             GameObject& off = World::Get().Create("off");
             off.SetActive(false);
             // Moving under an inactive parent turns the child off just as SetActive(false) would.
             c.transform().SetParent(&off.transform());
         },
         {"r.OnDisable"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world().Create("p");
        GameObject& child = world().Create("c", &parent.transform());
        Recorder& r = child.Add<Recorder>(&log);
        // Add has already run Awake and OnEnable, so they are cleared to leave only what the
        // action causes. No frame runs in this test, which is why Start does not appear either.
        log.clear();
        c.act(parent, child, r);
        EXPECT_EQ(log, c.expected);
        world().DestroyAll();
        // Drops the hooks written while the world was emptied, so they are not counted in the next
        // case.
        log.clear();
    }
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject& go = world().Create("a");
    // Deactivated before the Recorder is added; on an active object, Add would run Awake at once.
    go.SetActive(false);
    go.Add<Recorder>(&log);
    Frames(1);
    EXPECT_TRUE(log.empty());
    go.SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.Start"}));
}

TEST_F(LifecycleTest, BatchWakesTogetherAfterBuilder) {
    // Within a batch, Add holds back Awake and OnEnable, so a builder can finish the whole tree
    // before any hook runs.
    world().BeginBatch();
    GameObject& a = world().Create("a");
    a.Add<Recorder>(&log, "a");
    GameObject& b = world().Create("b", &a.transform());
    b.Add<Recorder>(&log, "b");
    EXPECT_TRUE(log.empty());
    world().EndBatch();
    // EndBatch wakes the objects itself, without a frame, parent before child. Each one gets Awake
    // and OnEnable together before the next begins.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTakesChildren) {
    GameObject& p = world().Create("p");
    GameObject& c = world().Create("c", &p.transform());
    // After the frame below, p and c refer to destroyed objects, so only these handles may be
    // asked whether they still live.
    Ref<GameObject> pref(p), cref(c);
    c.Add<Recorder>(&log);
    Destroy(p);
    EXPECT_TRUE(pref);
    EXPECT_TRUE(p.IsPendingDestroy());
    // A marked object is already hidden from Find, although handles to it stay valid until the
    // frame ends.
    EXPECT_EQ(world().Find("p"), nullptr);
    Frames(1);
    EXPECT_FALSE(pref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, DestroyAfterDelay) {
    GameObject& go = world().Create("a");
    Ref<GameObject> ref(go);
    // Twenty frames are about 0.33 s, short of the delay; forty are about 0.67 s, past it.
    Destroy(go, 0.5f);
    Frames(20);
    EXPECT_TRUE(ref);
    Frames(20);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingDuringUpdateIsSafe) {
    struct SelfDestruct : Component {
        // The object is marked while the world is still going through its updates, so removal has
        // to wait until that pass is over.
        void Update() override { Destroy(gameObject()); }
    };
    for (int i = 0; i < 10; ++i) world().Create("x").Add<SelfDestruct>();
    Frames(3);
    EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, HandleReadsNullAndThrowsOnUseAfterDestruction) {
    GameObject& go = world().Create("a");
    Recorder& r = go.Add<Recorder>(&log);
    Ref<Recorder> ref(r);
    // A handle to a derived component converts to one of its base type, and both must read null
    // once the component is gone.
    Ref<Component> base = ref;
    EXPECT_EQ(base.get(), &r);
    Destroy(go);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Tick(), MissingReference);
}

struct Single : Component {
    // The slot is a Ref and not a raw pointer, so it reads as empty once its owner is destroyed
    // and a later instance can claim it.
    static inline Ref<Single> _single;
    // The claim is made in Awake, which runs inside Add, so the tests can read won straight after
    // adding the component.
    void Awake() override { won = ClaimSingleton(_single); }
    bool won = false;
};

TEST_F(LifecycleTest, FirstSingletonWinsLaterCopiesDestroyThemselves) {
    GameObject& a = world().Create("a");
    Single& s1 = a.Add<Single>();
    GameObject& b = world().Create("b");
    Single& s2 = b.Add<Single>();
    Ref<GameObject> bref(b);
    EXPECT_TRUE(s1.won);
    EXPECT_FALSE(s2.won);
    Frames(1);
    // Losing the claim destroys the whole object b, not just the component, and does so at the end
    // of the frame. s2 must not be used after this point.
    EXPECT_FALSE(bref);
    EXPECT_EQ(Single::_single.get(), &s1);
    Destroy(a);
    Frames(1);
    EXPECT_FALSE(Single::_single);  // the slot clears with its owner
    GameObject& c = world().Create("c");
    EXPECT_TRUE(c.Add<Single>().won);
}

TEST_F(LifecycleTest, FindByPathSeesOnlyActiveUnlessAsked) {
    GameObject& root = world().Create("UI Root");
    GameObject& dock = world().Create("Dock", &root.transform());
    world().Create("Games", &dock.transform());
    EXPECT_NE(world().Find("UI Root/Dock/Games"), nullptr);
    dock.SetActive(false);
    // Games is itself still active; an inactive parent anywhere on the path hides it from the
    // default search.
    EXPECT_EQ(world().Find("UI Root/Dock/Games"), nullptr);
    EXPECT_NE(world().Find("UI Root/Dock/Games", true), nullptr);
    EXPECT_EQ(world().Find("UI Root/Nope"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsOnly) {
    SceneManager::Register(100, "TestA", [](Scene& s) { s.Create("inA"); });
    SceneManager::Register(101, "TestB", [](Scene& s) { s.Create("inB"); });
    SceneManager::LoadScene(100);
    Frames(1);
    GameObject& keep = world().Create("keep");
    // Without this mark, keep would go away with TestA when TestB replaces it.
    DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep);
    EXPECT_NE(world().Find("inA"), nullptr);
    SceneManager::LoadScene("TestB");
    EXPECT_EQ(SceneManager::activeName(), "TestA");  // loads happen at the end of the frame
    Frames(1);
    EXPECT_EQ(SceneManager::activeName(), "TestB");
    EXPECT_EQ(world().Find("inA"), nullptr);
    EXPECT_NE(world().Find("inB"), nullptr);
    EXPECT_TRUE(keepRef);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenActivates) {
    SceneManager::Register(102, "TestC", [](Scene& s) { s.Create("inC"); });
    auto op = SceneManager::LoadSceneAsync(102);
    // Holds the load just before its last stage, so the loop below can watch it wait.
    op->allowSceneActivation = false;
    float last = -1;
    // Progress may stand still but must not fall. Starting last at -1 lets a first reading of 0
    // pass.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // While activation is held back, progress stops at 0.9 and isDone stays false however many
    // frames pass; the remaining step is the activation itself.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(world().Find("inC"), nullptr);
}

TEST_F(LifecycleTest, PrefabBuildsUnderParentAndWakesOnce) {
    Prefabs::Register("Test/Thing", [this](GameObject& root) {
        root.Add<Recorder>(&log, "root");
        World::Get().Create("part", &root.transform()).Add<Recorder>(&log, "part");
    });
    GameObject& parent = world().Create("holder");
    GameObject* made = Prefabs::Instantiate("Test/Thing", &parent.transform());
    ASSERT_NE(made, nullptr);
    // The object is named after the last part of the registered path, so "Test/Thing" gives
    // "Thing".
    EXPECT_EQ(made->name, "Thing");
    EXPECT_EQ(made->transform().parent(), &parent.transform());
    EXPECT_EQ(log, (Log{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"}));
    // An unknown path gives null instead of an empty object, so callers have to check the result.
    EXPECT_EQ(Prefabs::Instantiate("Test/Missing"), nullptr);
}

}  // namespace
}  // namespace bix::test
