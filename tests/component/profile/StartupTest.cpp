// The profile coming to life: Init, LoadData, the start-up step count, pause and resume, the menu-scene
// hook, the first-start wipe and a restart of the whole app.
#include <fstream>
#include <functional>

#include "ProfileFixture.h"
#include "core/startup/OutTime.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/TopUI.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/TapArea.h"

namespace bix::test {
namespace {

// Adds nothing to ProfileTest. Tests that call MakeProfile() get a profile whose Init has already
// run; MakeProfile(false) leaves Init pending, so fields such as reset can still be set before it.
class StartupTest : public ProfileTest {};

TEST_F(StartupTest, InitCountsStepsBuildsPatchListsAndResetsState) {
    Bix& b = MakeProfile();
    EXPECT_EQ(b.status, "not_init");
    EXPECT_EQ(b.idbix, -1);
    EXPECT_EQ(b.init_steps, 0);
    EXPECT_EQ(b.init_steps_no, 3 + 3 + 12) << "three games not in development, three loadable achievements";
    EXPECT_EQ(b.percentiles, std::vector<int>(7, -1));
    ASSERT_EQ(b.stock_color_mancha1.size(), b.stock_color_cuerpo.size());
    ASSERT_EQ(b.stock_color_mancha2.size(), b.stock_color_cuerpo.size());
    for (size_t i = 0; i < b.stock_color_cuerpo.size(); ++i) {
        EXPECT_EQ(b.stock_color_cuerpo[i].idx, static_cast<int>(i));
        // Index 0 is the exception: both patch lists must cost 3 there, whatever the body colour's
        // own price is. From index 1 on, the patch price has to equal the body price.
        int price = i == 0 ? 3 : b.stock_color_cuerpo[i].price;
        EXPECT_EQ(b.stock_color_mancha1[i].price, price);
        EXPECT_EQ(b.stock_color_mancha2[i].price, price);
        EXPECT_EQ(b.stock_color_mancha1[i].isNew, b.stock_color_cuerpo[i].isNew);
    }
    EXPECT_EQ(b.stock_isla[1].idx, 1);
    EXPECT_FALSE(b.tha_games[0].isUnlocked) << "every game is locked until the level is known";
    // Only the range 0 to 3 is checked because the pick itself is not fixed here;
    // GameOfTheDayIsTheSameForTwoStartsOnOneDay covers its repeatability.
    EXPECT_GE(b.game_of_the_day, 0);
    EXPECT_LT(b.game_of_the_day, 4);
}

TEST_F(StartupTest, InitAppliesStoredSwitches) {
    // These must be stored before MakeProfile, since Init is what copies them into the profile.
    Prefs::SetInt("Notifs", 0);
    Prefs::SetInt("Vibration", 0);
    Prefs::SetInt("registered", 1);
    Bix& b = MakeProfile();
    EXPECT_FALSE(b.GetComponent<NoticationController>()->go);
    EXPECT_FALSE(b.vib);
    EXPECT_TRUE(b.registered);
}

TEST_F(StartupTest, InitAppliesStoredSoundAndQuality) {
    // An empty optional leaves the key unwritten, which tests the default; that differs from a
    // stored 0. With nothing stored, sound stays on and quality is "Fantastic", the same level a
    // stored 1 gives.
    struct Case {
        const char* name;
        std::optional<int> sfx, music, quality;
        bool fxMuted, musicMuted;
        const char* level;
    } cases[] = {
        {"nothing stored", {}, {}, {}, false, false, "Fantastic"},
        {"all off", 0, 0, 0, true, true, "Fastest"},
        {"effects off", 0, 1, 1, true, false, "Fantastic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per row keeps the previous profile and audio controller out of the way,
        // and DeleteAll makes an empty optional really mean that no key is stored.
        StopEngine();
        StartEngine();
        Prefs::DeleteAll();
        if (c.sfx) Prefs::SetInt("SFX", *c.sfx);
        if (c.music) Prefs::SetInt("Music", *c.music);
        if (c.quality) Prefs::SetInt("Quality", *c.quality);
        // The controller and its sound bank have to exist before MakeProfile, because Init mutes
        // the sources it finds there. The two ASSERTs protect the [0] accesses below.
        auto& audio = World::Get().Create("_AudioController").Add<AudioController>();
        audio.BuildBank();
        Frames(1);
        ASSERT_FALSE(audio.L_FuntesFX.empty());
        ASSERT_FALSE(audio.L_FuntesMusica.empty());
        MakeProfile();
        EXPECT_EQ(audio.L_FuntesFX[0]->mute, c.fxMuted);
        EXPECT_EQ(audio.L_FuntesMusica[0]->mute, c.musicMuted);
        EXPECT_EQ(Device::QualityNames()[static_cast<size_t>(Device::QualityLevel())], c.level);
    }
}

TEST_F(StartupTest, GameOfTheDayIsTheSameForTwoStartsOnOneDay) {
    // Copied into an int before the engine stops, so the comparison needs nothing from the first
    // profile object.
    int first = MakeProfile().game_of_the_day;
    StopEngine();
    StartEngine();
    EXPECT_EQ(MakeProfile().game_of_the_day, first);
}

// No row is stored, so LoadData reaches "init" by itself, without waiting for replies and without
// starting Step. The next test shows the other path, where a stored row leads to requests and a
// running Step.
TEST_F(StartupTest, NewPlayerIsReadyAtOnceWithoutRequests) {
    Bix& b = MakeProfile();
    sent.clear();
    b.LoadData();
    EXPECT_EQ(b.status, "init");
    EXPECT_EQ(b.exp, 0);
    EXPECT_EQ(b.level, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(b.IsInvoking("Step"));
}

TEST_F(StartupTest, LoadDataAdoptsTheRowRequestsAndRebuildsLives) {
    Bix& b = MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "vacio", "0"));
    clocks().McFly("vidas", 2000);
    // GuardarData already reloads the profile, so its requests are dropped here and the list below
    // comes from this LoadData alone. Comparing whole vectors checks the order as well as the
    // content.
    sent.clear();
    b.LoadData();
    EXPECT_EQ(b.idbix, 42);
    EXPECT_EQ(b.alias_name, "vacio");
    // The fallback -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("NameSet", -1), 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"firstdata", "cosecha 0"}));
    EXPECT_EQ(b.vidas, 1);
    EXPECT_FLOAT_EQ(b.next_vida, 1999) << "rebuilt to 2000, then the step ran once";
    EXPECT_TRUE(b.IsInvoking("Step"));
}

TEST_F(StartupTest, AnUnreadableSaveIsAServerErrorNotANewPlayer) {
    Bix& b = MakeProfile();
    // With the database closed the read itself fails. That must stay distinct from a read that
    // finds no row, which ends in "init" with a blank player.
    save().dbManager.Close();
    LogCapture log;
    b.LoadData();
    EXPECT_EQ(b.status, "servererror");
    EXPECT_TRUE(log.Has("Error en la base de datos local"));
}

TEST_F(StartupTest, TutorialSceneTakesTheLivesItLeftWith) {
    Bix& b = MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    SceneManager::LoadScene(kTutorialMenuScene);
    Frames(1);
    struct Case {
        int stored, vidas;
    } cases[] = {{2, 2}, {9, 3}, {-1, 0}};
    for (const auto& c : cases) {
        Prefs::SetInt("tutoVidas", c.stored);
        b.LoadData();
        EXPECT_EQ(b.vidas, c.vidas) << c.stored;
    }
    b.vidas = 2;
    // The last case had -1 stored and 0 lives, so the 2 read back can only come from this pause
    // writing the current lives.
    b.OnApplicationPause(true);
    EXPECT_EQ(Prefs::GetInt("tutoVidas", -1), 2);
}

TEST_F(StartupTest, StepCountAndRetroactiveAchievement) {
    Bix& b = MakeProfile();
    b.CompleteInitSteps();  // the first data
    EXPECT_EQ(b.status, "init");
    EXPECT_EQ(b.init_steps, b.init_steps_no);
    b.status = "servererror";  // a failed achievement read
    b.items_owned = 7;
    // One reply short of the full set, so items_loaded is still false below. The plain
    // CountInitStep in the menu does not fill the gap; it takes one more step marked Inventory.
    for (int i = 0; i < Bix::kInventoryCategories - 1; ++i) b.CountInitStep(Bix::InitStep::Inventory);
    EXPECT_EQ(b.status, "servererror") << "during the boot the later replies do not hide the failure";
    SceneManager::LoadScene(kMenuScene);
    Frames(1);
    b.status = "servererror";  // a failed refresh in the menu
    b.CountInitStep();
    EXPECT_EQ(b.status, "init") << "in the menu the next counted reply sets init again";
    EXPECT_FALSE(b.items_loaded);
    b.CountInitStep(Bix::InitStep::Inventory);
    EXPECT_TRUE(b.items_loaded);
    EXPECT_EQ(Logros::_o->Find(16)->interacciones, 7);
    b.items_owned = 9;
    // items_owned is 9 by now, so a second report would move the achievement away from 7, whether
    // it replaced the value or added to it.
    for (int i = 0; i < 9; ++i) b.CountInitStep(Bix::InitStep::Inventory);  // a second batch
    EXPECT_EQ(Logros::_o->Find(16)->interacciones, 7) << "counted once per run";

    // Init puts the counter back to zero and the total is cut to 3. The menu scene is still
    // active, so this also shows that being in the menu is not enough: two steps leave "not_init"
    // and the third reaches the total.
    b.Init();
    b.init_steps_no = 3;
    b.CountInitStep();
    b.CountInitStep();
    EXPECT_EQ(b.status, "not_init");
    b.CountInitStep();
    EXPECT_EQ(b.status, "init");
}

TEST_F(StartupTest, ResumeAfter120SecondsReloadsDataAndAfter121ReloadsTheBoot) {
    Bix& b = MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    // The limit is inclusive: 120 s away still refreshes the data, 121 s loads the boot scene
    // instead. The two rows with another status do neither, even after 500 s.
    struct Case {
        const char* status;
        double away;
        bool reloadsData, reloadsBoot;
    } cases[] = {
        {"init", 120, true, false},
        {"init", 121, false, true},
        {"no_internet", 500, false, false},
        {"not_init", 10, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.away));
        // The counter keeps rising over the rounds, so each round compares against its own
        // starting value. Status is likewise set anew because the previous resume may have changed
        // it.
        int loads = SceneManager::loadCount();
        b.status = c.status;
        b.OnApplicationPause(true);
        EXPECT_TRUE(Prefs::HasKey("OutTime"));
        Time::Advance(c.away);
        sent.clear();
        b.OnApplicationPause(false);
        Frames(1);
        EXPECT_EQ(Sent("firstdata"), c.reloadsData);
        EXPECT_EQ(SceneManager::loadCount() - loads, c.reloadsBoot ? 1 : 0);
        if (c.reloadsBoot) {
            EXPECT_EQ(SceneManager::activeIndex(), kBootScene);
        }
    }
    EXPECT_EQ(Bix::_bix.get(), &b) << "the boot scene's copy of the profile removed itself";
}

TEST_F(StartupTest, MenuSceneShowsTheRestartNoticeOnceAndAsksForRegistration) {
    Bix& b = MakeProfile();
    // The root is persistent so that it outlives the LoadScene below. Both children start hidden,
    // which makes their activation by the menu hook visible.
    GameObject& root = World::Get().CreatePersistent("UI Root");
    GameObject& band = World::Get().Create("BackBandPop", &root.transform());
    GameObject& notice = World::Get().Create("PopReinicioApp", &root.transform());
    band.SetActive(false);
    notice.SetActive(false);
    // This state is what calls for the notice. Showing it moves the state on to registrado, so the
    // notice does not come up again.
    b.estadoRegistroPF = EstadoRegistroPF::reiniciando;
    sent.clear();
    SceneManager::LoadScene(kMenuScene);
    Frames(2);
    EXPECT_EQ(b.PopWar.get(), &band);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(b.estadoRegistroPF, EstadoRegistroPF::registrado);
    EXPECT_TRUE(Sent("check registro"));

    b.PlayFabController_OnCheckRegistroPlayFab(true, "");
    EXPECT_FALSE(band.activeSelf()) << "an anonymous player is never sent to sign out";
    EXPECT_FALSE(b.popActivado) << "nor asked again in this run";
    // The same positive answer as before with just this flag changed: registered decides whether
    // the band is shown.
    b.registered = true;
    b.PlayFabController_OnCheckRegistroPlayFab(true, "");
    EXPECT_TRUE(band.activeSelf());
    EXPECT_EQ(b.estadoRegistroPF, EstadoRegistroPF::no_registrado);
    b.PlayFabController_OnCheckRegistroPlayFab(false, "ya vinculado");
    EXPECT_FALSE(band.activeSelf());
    EXPECT_FALSE(b.popActivado);
    sent.clear();
    SceneManager::LoadScene(kMenuScene);
    Frames(2);
    EXPECT_FALSE(Sent("check registro")) << "a negative check is not repeated in this run";
}

TEST_F(StartupTest, MenuSceneBringsTheDockAndTopBarBackTwoSecondsLater) {
    Bix& b = MakeProfile();
    GameObject& dock = World::Get().CreatePersistent("Dock");
    auto& box = World::Get().Create("Games_square", &dock.transform()).Add<TapArea>();
    box.set_enabled(false);
    GameObject& barObject = World::Get().CreatePersistent("TopUI");
    TopUI& bar = barObject.Add<TopUI>();
    GameObject& hidden = World::Get().Create("Lives", &barObject.transform());
    GameObject& carrots = World::Get().Create("Carrots", &barObject.transform());
    // Two objects share the name Carrots: the outer one sits directly under the bar, the inner one
    // inside it. The hook reveals the bar's hidden child and the inner Carrots, but leaves its
    // sibling Other hidden.
    GameObject& inner = World::Get().Create("Carrots", &carrots.transform());
    GameObject& other = World::Get().Create("Other", &carrots.transform());
    hidden.SetActive(false);
    inner.SetActive(false);
    other.SetActive(false);
    auto& slide = barObject.Add<TweenPosition>();
    slide.to = Vector3(0, 0, 0);
    bar.this_tween = Ref<TweenPosition>(&slide);
    Frames(1);

    // Step repeats every second while the two-second delay is pending. The checks at 1.5 s and 2.5
    // s bracket the delay and show that the repeating step neither cancels nor postpones it.
    b.RestartStep();  // the one-second step is running
    SceneManager::LoadScene(kMenuScene);
    Seconds(1.5);
    EXPECT_FALSE(box.enabled());
    Seconds(1);  // past the two seconds, although the one-second step ran meanwhile
    EXPECT_TRUE(box.enabled());
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_TRUE(inner.activeSelf());
    EXPECT_FALSE(other.activeSelf()) << "only the inner Carrots";
    Seconds(2);
    EXPECT_EQ(barObject.transform().localPosition, slide.to) << "the bar slid in";
}

TEST_F(StartupTest, ResetWipesOnlyTheFirstStartNeverAPlayersSave) {
    // MakeProfile(false) leaves Init pending, so reset is set in time, and 0.3 s is enough for the
    // start-up work to run. The first call wipes an empty save; the account is stored afterwards,
    // so the second call is the one that could lose it.
    auto setup = [this] {
        Bix& b = MakeProfile(false);
        b.reset = true;
        Seconds(0.3);
        return &b;
    };
    Bix* b = setup();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    Prefs::SetInt("SFX", 0);
    // Written out before the engine stops, so the next start finds SFX as 0. The check reads it
    // with fallback 1, which would reveal a wipe.
    Prefs::Save();
    StopEngine();

    StartEngine();  // an ordinary second start
    b = setup();
    b->LoadData();
    EXPECT_EQ(b->idbix, 42) << "the player's account survived";
    EXPECT_EQ(Prefs::GetInt("SFX", 1), 0);

    // After a sign-out wiped everything the next start may wipe again: nothing of a player is left.
    save().BORRARDB();
    StopEngine();
    StartEngine();
    b = setup();
    // GetData wraps an optional row: the arrow goes through the outer result, and has_value()
    // tells whether an account row exists.
    EXPECT_FALSE(save().GetData()->has_value());
}

// What a careless disk does to the preferences between two starts of a returning player.
TEST_F(StartupTest, ALostOrGarbledPreferencesFileNeverWipesAReturningPlayer) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // Only the preferences file is damaged, the save database stays intact. Whether a player
    // exists therefore has to be learned from the save, not from a marker in the preferences.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
        {"truncated", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 7); }},
        {"garbage", [](const std::filesystem::path& p) { std::ofstream(p) << "\x01{{not json at all"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopEngine();
        // Emptying the data folder while the engine is stopped makes each row begin with a genuine
        // first start, free of the previous row's account.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        StartEngine();
        Bix* b = &MakeProfile(false);
        b->reset = true;
        Seconds(0.3);  // the first start's wipe, of an empty save
        ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
        Prefs::SetInt("SFX", 0);
        Prefs::Save();
        StopEngine();

        // Damaged between stop and start, so the next engine meets the file in this state.
        c.damage(dir_ / "prefs.json");
        StartEngine();
        b = &MakeProfile(false);
        b->reset = true;
        Seconds(0.3);
        b->LoadData();
        EXPECT_EQ(b->idbix, 42) << "the account in the save survived";
        EXPECT_EQ(b->alias_name, "Bixi");
        ASSERT_TRUE(save().GetData()->has_value());
        EXPECT_EQ(Prefs::GetInt("SFX", 1), 1) << "the lost settings start from their defaults";
    }
}

// An account stored in the first quarter second (the scenario command `player` does that) must
// neither cancel the first-start work nor be wiped by it.
TEST_F(StartupTest, AnAccountStoredBeforeTheFirstStartWorkKeepsItAndIsKept) {
    Bix& b = MakeProfile(false);
    b.reset = true;
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));  // reloads the profile at once
    EXPECT_TRUE(b.IsInvoking("Init")) << "the reload left the pending first-start work alone";
    Seconds(0.3);
    EXPECT_FALSE(b.IsInvoking("Init"));
    EXPECT_GT(b.init_steps_no, 0) << "Init ran";
    ASSERT_TRUE(save().GetData()->has_value()) << "the stored account was not wiped";
    EXPECT_EQ((*save().GetData())->idServer, 42);
    StopEngine();

    // reset is set on this start too, so the account must survive both the first start's work and
    // a later one.
    StartEngine();  // the next start of that data folder
    Bix& again = MakeProfile(false);
    again.reset = true;
    Seconds(0.3);
    again.LoadData();
    EXPECT_EQ(again.idbix, 42);
}

TEST_F(StartupTest, ProfileSurvivesARestartOfTheApp) {
    Bix& b = MakeProfile();
    b.register_id(42, "Bixi", "0");
    b.vidas = 3;
    b.next_vida = 0;
    b.one_down();
    b.one_down();
    StopEngine();  // the app is closed

    // Moved while no engine is running, so the ten minutes can only be noticed by comparing stored
    // times with this clock.
    clock_ += 600;  // ten minutes later on the trusted clock
    StartEngine();
    Bix& again = MakeProfile();
    EXPECT_NE(&again, &b);
    again.LoadData();
    EXPECT_EQ(again.idbix, 42);
    EXPECT_EQ(again.alias_name, "Bixi");
    EXPECT_EQ(again.vidas, 1);
    // Two losses took 3 lives to 1 with 3600 s on the countdown. After 600 s, 3000 s remain and no
    // life has returned; the 2 s tolerance covers time that passes while the app starts.
    EXPECT_NEAR(again.next_vida, 3600 - 600, 2);
}

TEST_F(StartupTest, SingletonsAreFreedWhenTheirObjectsGo) {
    Bix& b = MakeProfile();
    EXPECT_TRUE(Bix::_bix && OfflineSqlScript::_OfflineSave && TimeController::_TimeController && Logros::_o);
    // The slot is checked after a frame has run, once the destruction has been carried out.
    Destroy(b.gameObject());
    Frames(1);
    EXPECT_FALSE(Bix::_bix);
    // A fresh profile takes the slot and starts over.
    GameObject& vore = World::Get().Create("Vore");
    // Built by hand on a new object instead of through MakeProfile, so the recording remote must
    // be attached here for its requests to land in sent.
    Bix& fresh = vore.Add<Bix>(MakeSetup());
    fresh.set_remote(std::make_unique<RecordingRemote>(&sent));
    Seconds(0.3);
    EXPECT_EQ(Bix::_bix.get(), &fresh);
    EXPECT_EQ(fresh.idbix, -1) << "Init ran again";
    // Its scene hook is live, the old one is gone.
    sent.clear();
    SceneManager::LoadScene(kMenuScene);
    Frames(2);
    // Exactly one request matters: a scene hook left over from the destroyed profile could add a
    // second one.
    EXPECT_EQ(CountSent("check registro"), 1);
}

}  // namespace
}  // namespace bix::test

namespace bix::test {
namespace {

TEST_F(StartupTest, TheExcludedTestAccountSendsNoAnalytics) {
    Bix& b = MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    struct Case {
        const char* setting;
        bool off;
    } cases[] = {{"", false}, {"41", false}, {"42", true}, {"42x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        Settings::Set(Bix::kExcludedAccount, c.setting);
        sent.clear();
        b.LoadData();
        EXPECT_EQ(Sent("alerts off"), c.off);
    }
}

}  // namespace
}  // namespace bix::test
