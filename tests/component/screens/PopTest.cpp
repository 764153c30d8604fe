// The pop-up manager: backgrounds by size, the modal lock through the player file, the close callback
// and the dock under the first-run tutorial.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/ui/pop.h"
#include "core/ui/pop_open.h"
#include "platform/input/TapArea.h"

namespace bix::test {
namespace {

// Counts the close callbacks it receives.
class Callback : public Component {
public:
    int calls = 0;
    void Closed() { ++calls; }
    // OpenPop receives the callback as a name, so "Closed" has to be listed here to be found. The
    // table is built once and shared by all instances.
    const MethodTable& Methods() const override {
        static const auto t = MethodTable::Of<Callback>({{"Closed", &Callback::Closed}});
        return t;
    }
};

// Builds a pop-up layer with three backgrounds, twelve panels and one dock collider, and hands it
// to each test already closed. The tests open and close through the manager and read the modal
// lock from the profile that the base fixture supplies.
class PopTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Backgrounds, panels and dock are all in place before the batch ends, so the manager does
        // not run a frame with half-filled lists.
        world().BeginBatch();
        layer = &world().Create("Pop");
        manager = &layer->Add<pop>();
        auto bg = [&](const char* n) { return Ref<GameObject>(world().Create(n, &layer->transform())); };
        manager->largeBG = bg("Large");
        manager->medBG = bg("Med");
        manager->smallBG = bg("Small");
        // Twelve panels cover each index the tests open. Panel 9 bears the level-up name and is
        // the one that OpenPop_med shows without a background.
        for (int i = 0; i < 12; ++i) {
            GameObject& p =
                world().Create(i == 9 ? "LvlUp_ToEnd" : "Panel" + std::to_string(i), &layer->transform());
            p.SetActive(false);
            manager->pops.emplace_back(p);
        }
        dock = &world().Create("Dock").Add<TapArea>();
        manager->dock_colliders.emplace_back(dock);
        world().EndBatch();
        Frames(5);  // the layer hides itself after 0.05 s
    }
    // One letter per background in the order large, medium, small, so a single comparison also
    // catches two shown at once, such as "LM-".
    std::string Backgrounds() const {
        std::string s;
        s += manager->largeBG->activeSelf() ? "L" : "-";
        s += manager->medBG->activeSelf() ? "M" : "-";
        s += manager->smallBG->activeSelf() ? "S" : "-";
        return s;
    }
    GameObject* layer = nullptr;
    pop* manager = nullptr;
    TapArea* dock = nullptr;
};

TEST_F(PopTest, StartsClosed) {
    EXPECT_FALSE(layer->activeSelf());
    // The value -1 means that no listed panel is open. It does not prove the layer closed: the
    // blank case below opens the layer and keeps -1.
    EXPECT_EQ(manager->pop_open, -1);
}

TEST_F(PopTest, BackgroundBySizeTable) {
    // For a listed panel the size is -1 for large, 1 for medium and 0 for small, but for a hosted
    // object -1 means no background, and not_bg_click is then true. An open_index of 1024 stands
    // for a hosted object. OpenNoLevel ends on panel 6, so its argument 15 is not a panel index.
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* bg;
        int open_index;
        bool not_bg_click;
    } cases[] = {
        {"fixed large", [&] { manager->OpenPop(3); }, "L--", 3, false},
        {"fixed size -1 is large", [&] { manager->OpenPop(0, {}, -1); }, "L--", 0, false},
        {"fixed size 1", [&] { manager->OpenPop(0, {}, 1); }, "-M-", 0, false},
        {"fixed size 0", [&] { manager->OpenPop(0, {}, 0); }, "--S", 0, false},
        {"medium", [&] { manager->OpenPop_med(7); }, "-M-", 7, false},
        {"medium level-up has none", [&] { manager->OpenPop_med(9); }, "---", 9, false},
        {"small", [&] { manager->OpenPop_small(2); }, "--S", 2, false},
        {"no level", [&] { manager->OpenNoLevel(15); }, "-M-", 6, false},
        {"blank", [&] { manager->OpenPop(); }, "L--", -1, false},
        {"hosted none", [&] { manager->OpenPop(world().Create("Hosted", &layer->transform()), -1); }, "---",
         1024, true},
        {"hosted medium", [&] { manager->OpenPop(world().Create("Hosted", &layer->transform()), 1); }, "-M-",
         1024, false},
        {"hosted default", [&] { manager->OpenPop(world().Create("Hosted", &layer->transform())); }, "L--",
         1024, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(Backgrounds(), c.bg);
        EXPECT_EQ(manager->pop_open, c.open_index);
        EXPECT_EQ(manager->not_bg_click, c.not_bg_click);
        EXPECT_EQ(bix->popup_block, 1);
        EXPECT_TRUE(layer->activeSelf());
        EXPECT_FALSE(dock->enabled());
        // With an open_index of -1 or 1024 no i matches, so each of the twelve panels must be
        // hidden.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(manager->pops[i]->activeSelf(), i == c.open_index) << i;
        manager->ClosePop();
        // Gives a hosted object the end of the frame it needs to be destroyed before the next case
        // hosts its own.
        Frames(1);
        EXPECT_EQ(bix->popup_block, 0);
        EXPECT_EQ(manager->pop_open, -1);
        EXPECT_FALSE(layer->activeSelf());
        EXPECT_TRUE(dock->enabled());
    }
}

TEST_F(PopTest, PlayerFileLockSequence) {
    manager->OpenPop(3);
    // Records the lock after each step: 1 with the dialog open, 3 with the player file over it, 2
    // once the file is closed and 0 at the end. Closing the file does not return to 1, so code
    // that tests for exactly 1 would miss the open dialog.
    std::vector<int> locks{bix->popup_block};
    manager->OpenPlayerFile(42);
    locks.push_back(bix->popup_block);
    EXPECT_TRUE(manager->pops[1]->activeSelf());
    // The dialog is not closed but moved far aside while the file is open; closing the file puts
    // the layer back at y -33 with panel 3 still active.
    EXPECT_EQ(layer->transform().localPosition, Vector3(2000, 2000, 0));
    manager->ClosePlayerFile();
    locks.push_back(bix->popup_block);
    EXPECT_FALSE(manager->pops[1]->activeSelf());
    EXPECT_EQ(layer->transform().localPosition, Vector3(0, -33, 0));
    EXPECT_TRUE(manager->pops[3]->activeSelf());  // back to the dialog under it
    manager->ClosePop();
    locks.push_back(bix->popup_block);
    EXPECT_EQ(locks, (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(PopTest, CloseCallbackRunsOnceAfterTheHostedPopUpIsGone) {
    auto& cb = world().Create("Caller").Add<Callback>();
    GameObject& hosted = world().Create("Hosted", &layer->transform());
    // The plain reference is no longer valid once the object is destroyed, so the check goes
    // through a Ref, which then reads as false.
    Ref<GameObject> ref(hosted);
    manager->OpenPop(hosted, cb, "Closed");
    manager->ClosePop();
    manager->ClosePop();  // closing again before the callback ran
    Frames(1);
    EXPECT_FALSE(ref);  // destroyed at the end of the closing frame
    EXPECT_EQ(cb.calls, 0);
    // The callback comes a few frames after the object has gone, so it can count on the pop-up no
    // longer existing. The 30 frames after it would show a second call from the repeated ClosePop.
    Frames(6);
    EXPECT_EQ(cb.calls, 1);
    Frames(30);
    EXPECT_EQ(cb.calls, 1);
}

TEST_F(PopTest, HiddenObjectsComeBackOnClose) {
    GameObject& list = world().Create("GamesList");
    manager->OpenPop(0, {Ref<GameObject>(list)});
    EXPECT_FALSE(list.activeSelf());
    // The objects hidden by OpenPop return within this call, with no frame needed.
    manager->ClosePop();
    EXPECT_TRUE(list.activeSelf());
}

TEST_F(PopTest, TutorialKeepsTheDockOff) {
    bix->tuto = true;
    manager->OpenPop(0);
    // A normal close frees the lock and turns the dock back on. With tuto set the two part: the
    // lock drops to 0 while the collider stays off.
    manager->ClosePop();
    EXPECT_FALSE(dock->enabled());
    EXPECT_EQ(bix->popup_block, 0);
}

TEST_F(PopTest, ChangePopSwapsPanelsKeepingTheLock) {
    manager->OpenPop_med(7);
    // Just the panel changes. The medium background chosen for 7 stays, and the lock stays at 1
    // and is not raised a second time.
    manager->ChangePop(8);
    EXPECT_FALSE(manager->pops[7]->activeSelf());
    EXPECT_TRUE(manager->pops[8]->activeSelf());
    EXPECT_EQ(manager->pop_open, 8);
    EXPECT_EQ(Backgrounds(), "-M-");
    EXPECT_EQ(bix->popup_block, 1);
}

TEST_F(PopTest, ClosingAClosedLayerIsHarmless) {
    // With nothing open, a close must not take the lock below 0 or leave the dock disabled.
    manager->ClosePop();
    EXPECT_EQ(bix->popup_block, 0);
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_TRUE(dock->enabled());
}

TEST_F(PopTest, OpenButtonRespectsTheLock) {
    auto& button = world().Create("Button").Add<pop_open>();
    button.pop_no = 5;
    bix->popup_block = 1;  // some other modal holds the lock
    // The button is not given the manager; it has to reach it while the layer is inactive. The
    // lock is tested before anything opens, so this press changes nothing and does not queue for
    // later.
    button.POP();
    EXPECT_EQ(manager->pop_open, -1);
    bix->popup_block = 0;
    button.POP();
    EXPECT_EQ(manager->pop_open, 5);
    EXPECT_EQ(Backgrounds(), "L--");
}

TEST_F(PopTest, MissingTemplateOpensNothing) {
    // A missing template returns null and must leave the lock free. A lock taken first would block
    // the other pop-ups with nothing on screen to close.
    EXPECT_EQ(manager->OpenPop("Notifs/NoSuchThing", 1), nullptr);
    EXPECT_EQ(bix->popup_block, 0);
    EXPECT_FALSE(layer->activeSelf());
}

}  // namespace
}  // namespace bix::test
