#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "component/backend/FakeDataService.h"
#include "component/screens/ScreenFixture.h"
#include "core/backend/DataService.h"
#include "stats/hub/TOI.h"

namespace bix::test {

// The statistics screens against a data service that answers canned texts: the profile of player 7,
// a small catalogue in which game 9 is still in development, and the statistics hub, awake and idle
// (it asks for nothing until a visit begins).
class StatsTest : public ScreenTest {
protected:
    explicit StatsTest(std::vector<int> games = {1, 2, 3, 9}) : games_(std::move(games)) {}

    void SetUp() override {
        ScreenTest::SetUp();
        DataService::SetHost(fake.url());
        bix->idbix = 7;
        bix->tha_games.clear();
        for (int id : games_) {
            BixGame g;
            g.id = id;
            g.name = "G" + std::to_string(id);
            g.inDev = id == 9;
            bix->tha_games.push_back(g);
        }
        NewHub();
    }
    void TearDown() override {
        DataService::SetHost("");
        ScreenTest::TearDown();
    }

    TOI& NewHub() {
        hub = &world().Create("StatsHub").Add<TOI>();
        Frames(1);
        return *hub;
    }
    // What the hub's chain reads: the seven intelligences, each game's standing, the sub-capacities.
    void AnswerHub(const std::string& intelligences, const std::string& games,
                   const std::string& capacities) {
        fake.Answer("/UserData/getperint", intelligences);
        fake.Answer("/Games/gamestats", games);
        fake.Answer("/UserData/getpercap", capacities);
    }
    // One value per sub-capacity of the hub, in its order, by sub-capacity id.
    std::string PerCapacity(const std::function<std::string(int id)>& value) const {
        std::string s;
        for (size_t i = 0; i < hub->capacidades.size(); ++i)
            s += (i ? "," : "") + value(static_cast<int>(hub->capacidades[i].x));
        return s;
    }

    // Frames on the virtual clock until `done`, at most `frames` of them (these loads take 40 at most).
    // While a request is in flight a headless frame waits up to 30 ms for its reply, so a slow machine
    // spends more frames on a reply but the bound still leaves it seconds; with nothing in flight the
    // frames run at once, and a condition that never comes true fails without a wall-clock deadline.
    template <class F>
    bool Until(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    // The fake service writes a request down when it answers it, after its delay, on its own thread,
    // even when the client has stopped waiting for it: to count what reached it after a load was
    // stopped, real time must pass, then a few frames for whatever a late reply would set off.
    void LetLateAnswersLand(std::chrono::milliseconds wait) {
        std::this_thread::sleep_for(wait);
        Frames(10);
    }

    Ref<GameObject> Child(GameObject& parent, const std::string& name) {
        return Ref<GameObject>(world().Create(name, &parent.transform()));
    }

    FakeDataService fake;
    TOI* hub = nullptr;

private:
    std::vector<int> games_;
};

}  // namespace bix::test
