// The menu pager and its dock in the assembled menu scene: the stored keys, dock taps, locks,
// swipes, the back key and the modal lock.
#include "MenuFixture.h"
#include "accounts/settings/ReleaseCredits.h"
#include "core/ui/AudioController.h"
#include "core/ui/LockEXPnotif.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "game/catalogue/BtnGame.h"
#include "game/catalogue/MindarooGames.h"
#include "home/homepage/HomeController.h"
#include "home/menu/BottomButts.h"
#include "home/menu/MenuRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix::test {
namespace {

const char* kDock = "UI Root/BotUI/";

TEST_F(MenuTest, OpensOnTheStoredKeys) {
    struct Case {
        int menu, goTo, page;
    } cases[] = {
        {2, 3, 3},   // back from a game: home, then the games page
        {2, 2, 2},   // a plain start
        {0, 0, 0},   // the shop shortcut inside a game
        {2, 4, 4},   // back from an event game
        {0, -1, 2},  // the achievements shortcut ends on home
        {2, 9, 2},   // an unknown page changes nothing
        {7, 2, 2},   // a start page out of range opens on home
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.menu) + " / " + std::to_string(c.goTo));
        Open(c.menu, c.goTo);
        EXPECT_EQ(menu().get_curr(), c.page);
        std::string shown(5, '0');
        shown[static_cast<size_t>(c.page)] = '1';
        EXPECT_EQ(Shown(), shown);
        EXPECT_NEAR(menu().transform().localPosition.x, MenuRules::StripX(c.page), 1);
        EXPECT_EQ(Prefs::GetInt("MENU"), 2);
        EXPECT_EQ(Prefs::GetInt("MenuGoTo"), 2);
    }
}

TEST_F(MenuTest, DockTapSwitchesAndSelects) {
    Open(2, 2);
    ASSERT_TRUE(Tap(std::string(kDock) + "Games_square"));
    Seconds(1);
    EXPECT_EQ(menu().get_curr(), 3);
    EXPECT_EQ(Shown(), "00010");
    EXPECT_NEAR(menu().transform().localPosition.x, -1500, 1);
    auto* games = Find(std::string(kDock) + "Games_square")->GetComponent<BottomButts>();
    auto* home = Find(std::string(kDock) + "Home_square")->GetComponent<BottomButts>();
    EXPECT_EQ(games->Square->sortingOrder, BottomButts::kOrderSelected);
    EXPECT_EQ(games->ico->path(), games->ico_on);
    EXPECT_EQ(home->Square->sortingOrder, BottomButts::kOrderOthers);
    EXPECT_EQ(home->ico->path(), home->ico_off);

    // The page in view again: nothing moves, the games page restarts.
    ASSERT_TRUE(Tap(std::string(kDock) + "Games_square"));
    Seconds(1);
    EXPECT_EQ(menu().get_curr(), 3);

    // Under a modal lock the dock does nothing.
    bix->popup_block = 1;
    menu().GoHome();
    Seconds(1);
    EXPECT_EQ(menu().get_curr(), 3);
    bix->popup_block = 0;
    menu().GoHome();
    Seconds(1);
    EXPECT_EQ(menu().get_curr(), 2);
}

TEST_F(MenuTest, StatisticsHidesTheTopBarAndIsLeftOnlyByTheDock) {
    SetLevel(6);
    Open(2, 1);
    EXPECT_EQ(menu().get_curr(), 1);
    Seconds(3);  // past the dock's re-activation, which must not bring the bar back here
    EXPECT_EQ(TopUI::_ui->this_tween->direction(), TweenDirection::Reverse);
    Swipe(+1);
    Swipe(-1);
    Seconds(0.5);
    EXPECT_EQ(menu().get_curr(), 1) << "swipes do nothing on the statistics page";
    menu().GoGames();
    Seconds(1);
    EXPECT_EQ(TopUI::_ui->this_tween->direction(), TweenDirection::Forward);
}

TEST_F(MenuTest, LockedButtonNamesItsLevelUntilReached) {
    SetLevel(3);
    Open(2, 2);
    ASSERT_TRUE(Tap(std::string(kDock) + "Stats_square"));
    Frames(5);
    EXPECT_EQ(menu().get_curr(), 2);
    ASSERT_EQ(PopOpen(), pop::kHosted);
    auto* notice = World::Get().FindObjectOfType<LockEXPnotif>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->nivel_no->text(), "4");
    EXPECT_FALSE(notice->title->text().empty());
    pop::_pop->ClosePop();
    Frames(3);

    SetLevel(4);
    Seconds(0.6);
    auto* stats = Find(std::string(kDock) + "Stats_square")->GetComponent<BottomButts>();
    EXPECT_FALSE(stats->locked);
    EXPECT_FALSE(stats->lock_svg->activeSelf());
    ASSERT_TRUE(Tap(std::string(kDock) + "Stats_square"));
    Seconds(1);
    EXPECT_EQ(menu().get_curr(), 1);
}

TEST_F(MenuTest, Swipes) {
    struct Case {
        int level, from, direction, to;
    } cases[] = {
        {6, 2, -1, 3}, {6, 3, -1, 4}, {6, 3, +1, 2}, {6, 2, +1, 1}, {3, 2, +1, 0},
        {3, 0, -1, 2}, {6, 0, -1, 1}, {6, 0, +1, 0}, {6, 4, +1, 3}, {6, 4, -1, 4},
    };
    Prefs::SetInt("ValorAPP", 1);    // the rate pop-up of a third start would send the strip home
    Prefs::SetInt("InfoEvents", 1);  // and the events information would hold the lock
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.direction > 0 ? " right" : " left"));
        SetLevel(c.level);
        Open(c.from, c.from);
        Seconds(0.3);
        Swipe(c.direction);
        Seconds(1);
        EXPECT_EQ(menu().get_curr(), c.to);
    }
}

TEST_F(MenuTest, BackKeyOpensAndClosesTheExitPanel) {
    Open(2, 3);
    Input::InjectKey(Key::Escape, true);
    Frames(1);
    Input::InjectKey(Key::Escape, false);
    Frames(2);
    EXPECT_EQ(PopOpen(), 2);
    EXPECT_EQ(Shown(), "00000");
    EXPECT_EQ(bix->popup_block, 1);
    Input::InjectKey(Key::Escape, true);
    Frames(1);
    Input::InjectKey(Key::Escape, false);
    Frames(2);
    EXPECT_EQ(PopOpen(), -1);
    EXPECT_EQ(Shown(), "00010");

    // The panel asks: staying closes it, leaving quits.
    Input::InjectKey(Key::Escape, true);
    Frames(1);
    Input::InjectKey(Key::Escape, false);
    ASSERT_TRUE(Tap("UI Root/Pop/ExitPanel/Stay"));
    EXPECT_EQ(PopOpen(), -1);
    EXPECT_EQ(Shown(), "00010");
    EXPECT_FALSE(engine_->quitRequested());
    Input::InjectKey(Key::Escape, true);
    Frames(1);
    Input::InjectKey(Key::Escape, false);
    ASSERT_TRUE(Tap("UI Root/Pop/ExitPanel/Leave"));
    EXPECT_TRUE(engine_->quitRequested());

    menu().onMarket = true;  // a full-screen form is over the pages
    Input::InjectKey(Key::Escape, true);
    Frames(2);
    Input::InjectKey(Key::Escape, false);
    EXPECT_EQ(PopOpen(), -1);
}

// A button's caption may shrink a little to fit, never to a size nobody reads: the quit question's
// "Continua a giocare" once came out at three quarters of its size.
TEST_F(MenuTest, PopUpButtonCaptionsStayReadableInEveryLanguage) {
    const std::string before = Localization::CurrentLanguage();
    for (const char* lang : {"Spanish", "English", "Polski", "Italiano"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(Localization::SetCurrentLanguage(lang));
        Open(2, 2);
        GameObject* ui = Find("UI Root");
        ASSERT_TRUE(ui);
        // The pop-ups the menu makes when asked, beside the fixed panels of its pop-up layer.
        for (const char* made : {"Settings", ReleaseCredits::kWarningPrefab, "Notifs/RateMindaroo",
                                 HomeController::kBlog, LockEXPnotif::kPrefab})
            ASSERT_TRUE(Prefabs::Instantiate(made, &ui->transform())) << made;
        std::vector<LocalizedLabel*> terms;
        ui->GetComponentsInChildren<LocalizedLabel>(terms, true);
        int captions = 0;
        for (LocalizedLabel* term : terms) {
            Transform* parent = term->transform().parent();
            auto* label = term->gameObject().GetComponent<Label>();
            if (!label || !parent || !parent->gameObject().GetComponent<Button>()) continue;
            const std::string path = term->gameObject().Path();
            if (path.rfind("UI Root/Pop/", 0) != 0 && path.rfind("UI Root/Menu/", 0) == 0) continue;
            if (path == "UI Root/Settings/Page/Developer/Label") continue;  // the developer's, not a player's
            term->Refresh();  // a hidden panel's label takes its text when it first shows
            ++captions;
            EXPECT_GE(label->appliedFontSize(), 0.8f * label->fontSize)
                << path << " \"" << label->text() << "\" at " << label->appliedFontSize() << " of "
                << label->fontSize;
        }
        EXPECT_GT(captions, 15);
    }
    Localization::SetCurrentLanguage(before);
}

// The locked game's notice is a notice like the others: its title, the level, an OK button that puts it
// away, and the notices' sounds as it opens and closes (by OK or by its cross).
TEST_F(MenuTest, TheLockedGameNoticeHasItsTitleOkAndSounds) {
    World::Get().BeginBatch();
    auto& audio = World::Get().CreatePersistent("_AudioController").Add<AudioController>();
    audio.BuildBank();
    World::Get().EndBatch();
    // Whether an effect went to one of the fired sources since the last Reset.
    auto fired = [&](int effect) {
        for (auto& s : audio.L_FuntesFX)
            if (s && s->clip == audio.L_FX[static_cast<size_t>(effect)]) return true;
        return false;
    };
    auto reset = [&] {
        for (auto& s : audio.L_FuntesFX)
            if (s) s->clip = nullptr;
    };
    SetLevel(2);
    Open(2, 3);
    const BixGame* locked = nullptr;
    for (auto& g : bix->tha_games)
        if (g.unlockLevel > 2 && !g.isFree) locked = &g;
    ASSERT_TRUE(locked);
    EXPECT_FALSE(fired(10)) << "the hidden notice made no sound as the menu opened";
    for (const char* closer : {"Accept", "Close"}) {
        SCOPED_TRACE(closer);
        reset();
        BtnGame* button = nullptr;
        for (auto& g : MindarooGames::_ctrl->games)
            if (g.id == locked->id && g.button) button = g.button->GetComponent<BtnGame>();
        ASSERT_TRUE(button);
        button->pop_game_info();
        Frames(2);
        ASSERT_EQ(PopOpen(), 6);
        const std::string panel = "UI Root/Pop/LockedLevelPanel/";
        GameObject* title = Find(panel + "Ribbon/Title");
        ASSERT_TRUE(title && title->activeInHierarchy());
        EXPECT_EQ(title->GetComponent<Label>()->text(), "Juego bloqueado");
        EXPECT_EQ(Find(panel + "Level")->GetComponent<Label>()->text(), std::to_string(locked->unlockLevel));
        EXPECT_EQ(Find(panel + "Accept/Caption")->GetComponent<Label>()->text(), "Aceptar");
        EXPECT_TRUE(fired(10));
        EXPECT_FALSE(fired(1));
        ASSERT_TRUE(Tap(panel + closer));
        EXPECT_EQ(PopOpen(), -1);
        EXPECT_TRUE(fired(1));
        EXPECT_FALSE(Find("UI Root/Pop/LockedLevelPanel")->activeInHierarchy());
    }
}

TEST_F(MenuTest, EventsInformationOnTheFirstVisitOnly) {
    Open(2, 2);
    ASSERT_TRUE(Tap(std::string(kDock) + "Events_square"));
    EXPECT_EQ(PopOpen(), 7);
    EXPECT_EQ(Prefs::GetInt("InfoEvents"), 1);
    ASSERT_TRUE(Tap("UI Root/Pop/EventsInfoPanel/Accept"));
    EXPECT_EQ(PopOpen(), -1);
    menu().GoHome();
    Seconds(1);
    ASSERT_TRUE(Tap(std::string(kDock) + "Events_square"));
    EXPECT_EQ(PopOpen(), -1);
    EXPECT_EQ(menu().get_curr(), 4);
}

TEST_F(MenuTest, LevelUpNoticeGoesHomeAndItsButtonWhereTheLevelLeads) {
    struct Case {
        int level;
        const char* notice;
        const char* button;
        int pageAfter;
    } cases[] = {
        {2, "LvlUp_market", "Button", 2},
        {3, "LvlUp_events", "Button", 4},
        {4, "LvlUp_4", "Button", 1},
        {7, "LvlUp_exp", "Collect", 2},
    };
    Prefs::SetInt("ValorAPP", 1);
    Prefs::SetInt("InfoEvents", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        SetLevel(c.level);
        Open(2, 3);
        ASSERT_EQ(menu().get_curr(), 3);
        Prefs::SetInt("lvlup_pop", c.level);
        Seconds(1);
        EXPECT_EQ(menu().get_curr(), 2) << "the notice opens on the home page";
        ASSERT_EQ(PopOpen(), pop::kHosted);
        const std::string at = std::string("UI Root/Pop/") + c.notice;
        ASSERT_TRUE(Find(at));
        EXPECT_EQ(Prefs::GetInt("lvlup_pop"), 0) << "shown once";
        ASSERT_TRUE(Tap(at + "/" + c.button));
        Seconds(1);
        EXPECT_EQ(PopOpen(), -1);
        EXPECT_EQ(menu().get_curr(), c.pageAfter);
        EXPECT_FALSE(Find(at)) << "the notice goes with its pop-up";
        if (c.level == 2) {
            EXPECT_TRUE(Find("UI Root/Menu/Home/HomePage/Profile/AvatarShop"))
                << "level 2 opens the wardrobe";
            if (auto& exit = ScreenHooks::Get().homeExitWardrobe) exit();
            Seconds(1);
        }
    }
}

TEST_F(MenuTest, DockStaysAliveWhatEverTheLoadingOrder) {
    Open(2, 2);
    auto taps = [&] {
        std::string s;
        for (auto& b : menu().botbutts) s += b->tap->enabled() ? '1' : '0';
        return s;
    };
    menu().ManageButtonsColliders(true);
    EXPECT_EQ(taps(), "00000");
    // A pop-up that opens and closes while the page loads gives the taps back; the end of the load
    // must not take them away again.
    pop::_pop->OpenPop_small(2);
    pop::_pop->ClosePop();
    EXPECT_EQ(taps(), "11111");
    menu().ManageButtonsColliders(false);
    EXPECT_EQ(taps(), "11111");
}

TEST_F(MenuTest, StartupPopupOnlyOnAPlainStart) {
    SetLevel(6);
    bix->vidas = 0;
    bix->shield = 0;
    Open(2, 2, 0.5);
    EXPECT_EQ(PopOpen(), 0) << "no lives and no shield: the out-of-lives panel";
    EXPECT_FALSE(menu().gameObject().activeSelf());
    pop::_pop->ClosePop();
    Frames(2);
    EXPECT_TRUE(menu().gameObject().activeSelf());

    Open(2, 3, 0.5);
    EXPECT_EQ(PopOpen(), -1) << "back from a game no start-up pop-up is armed";
}

// The modal layer starts with nothing open: none of its frames or dims may show on the menu's first
// frames, before the layer hides itself, or the player sees empty dialogs flash by.
TEST_F(MenuTest, NoEmptyDialogFrameShowsAsTheMenuOpens) {
    struct Case {
        int menu, goTo;
    } cases[] = {{2, 2}, {2, 3}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.menu) + " / " + std::to_string(c.goTo));
        Open(c.menu, c.goTo, 0);
        int idle = 0;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            ASSERT_TRUE(pop::_pop);
            if (PopOpen() != -1) continue;
            ++idle;
            const Transform& layer = pop::_pop->transform();
            for (const Renderer::Item& item : Renderer::Collect())
                for (const Transform* t = &item.drawable->transform(); t; t = t->parent())
                    EXPECT_NE(t, &layer) << "frame " << frame << ": " << item.drawable->gameObject().name
                                         << " shows with no dialog open";
        }
        EXPECT_GT(idle, 0) << "the layer was idle on some of those frames";
    }
}

}  // namespace
}  // namespace bix::test
