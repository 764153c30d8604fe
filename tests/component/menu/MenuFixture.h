#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/startup/ServiceEndpoints.h"
#include "core/ui/pop.h"
#include "home/menu/MenuController.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/render/Screen.h"
#include "platform/script/ScriptHooks.h"

namespace bix::test {

// The menu scene as the player reaches it: a profile at a chosen level with its catalogue and
// achievements, then MenuScene opened on the stored keys.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir_.string();
        o.width = 270;
        o.height = 480;
        o.seed = 3;
        o.drawEveryFrame = drawEveryFrame_;
        if (restWhenStill_) o.restWhenStill = true;
        engine_ = std::make_unique<Engine>(o);
        GameObject& vore = World::Get().CreatePersistent("Vore");
        bix = &vore.Add<Bix>(ProfileSetup::Load());
        World::Get().CreatePersistent("Logros").Add<Logros>(Logros::Load());
        Frames(20);
        bix->status = "init";
        bix->vidas = 3;  // a start without lives would open the out-of-lives panel
        SetLevel(6);
    }
    void TearDown() override {
        DataService::SetHost(ServiceEndpoints::DataService());  // a test may have pointed it away
        engine_.reset();
        Screen::OverrideSize(0, 0);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A form post to the local data service, awaited over frames; "" when it failed.
    std::string Post(const std::string& path, const HttpFields& fields) {
        Pending<HttpReply> p = Http::PostForm(ServiceEndpoints::DataServiceUrl(path), fields);
        for (int i = 0; i < 1200 && !p.IsDone(); ++i) Frames(1);
        EXPECT_TRUE(p.IsDone()) << path;
        return p.IsDone() && p.value().ok() ? p.value().text : std::string();
    }
    // A new anonymous account on the data service, made the profile's; its id ("" when refused).
    std::string NewAccount(const std::string& alias) {
        const std::string id =
            Post("/UserData/create", {{"nombre", alias}, {"mail", "vacio"}, {"pass", "vacio"}});
        if (!id.empty()) bix->idbix = std::stoi(id);
        return id;
    }
    bool drawEveryFrame_ = false;  // a fixture that looks at the pictures sets it before SetUp
    bool restWhenStill_ = false;   // as a window does: still frames are skipped, changes redrawn in part
    void SetLevel(int level) {
        bix->level = level;
        for (auto& g : bix->tha_games) g.isUnlocked = g.unlockLevel <= level;
    }
    void Open(int menu, int goTo, double seconds = 1.5) {
        Prefs::SetInt("MENU", menu);
        Prefs::SetInt("MenuGoTo", goTo);
        SceneManager::LoadScene(kMenuScene);
        Seconds(seconds);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    MenuController& menu() { return *MenuController::_menu; }
    GameObject* Find(const std::string& path) { return World::Get().Find(path, true); }
    bool Tap(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_TRUE(go) << path;
        if (!go) return false;
        std::string why;
        const bool ok = ScriptHooks::Get().tap && ScriptHooks::Get().tap(*go, why);
        EXPECT_TRUE(ok) << path << ": " << why;
        Frames(3);
        return ok;
    }
    void Swipe(int direction) {
        ASSERT_TRUE(ScriptHooks::Get().swipe);
        ScriptHooks::Get().swipe(direction);
        Frames(2);
    }
    // The page objects that are shown, as a string of 0/1 by page.
    std::string Shown() {
        std::string s;
        for (auto& p : menu().menuses) s += p && p->activeSelf() ? '1' : '0';
        return s;
    }
    int PopOpen() { return pop::_pop ? pop::_pop->pop_open : -2; }

    Bix* bix = nullptr;
    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    static inline int counter_ = 0;
};

}  // namespace bix::test
