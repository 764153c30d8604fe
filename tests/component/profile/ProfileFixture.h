/*
 * Gives the profile tests a headless engine, a clock they move by hand and a remote that turns
 * requests into text lines. SetUp makes a fresh data folder and starts the engine; MakeProfile
 * then builds the persistent objects and swaps in the recorder, which appends to the fixture's
 * sent list. Tests move time with Frames or Seconds, then compare the profile's state, the saved
 * row and the recorded lines. The recorder reads totals through the profile's static pointer, so a
 * profile must be alive when it is called.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/achievements/Logros.h"
#include "core/profile/Bix.h"
#include "core/profile/NoticationController.h"
#include "core/save/DeadlineText.h"
#include "core/save/OfflineSqlScript.h"
#include "core/save/TimeController.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace bix::test {

// Writes down every request the profile sends instead of sending it.
class RecordingRemote : public ProfileRemote {
public:
    // The list is borrowed, not owned, and has to outlive the recorder.
    explicit RecordingRemote(std::vector<std::string>* log) : log_(log) {}
    void GetFirstData() override { Add("firstdata"); }
    void CoExp(const std::string& tipo) override {
        // The total is read when the request is made, so the line shows whether the profile
        // changed its experience before or after posting.
        Add("exp " + tipo + " " + std::to_string(Bix::_bix->exp));
    }
    void ActualizarMonedero() override { Add("monedero " + std::to_string(Bix::_bix->zanuis)); }
    // The fraction is cut off, so 3600.0 is recorded as 3600.
    void ActualizarEscudo(float t) override { Add("escudo " + std::to_string(static_cast<int>(t))); }
    void GamesUserData(int id, int pos) override {
        Add("resumen " + std::to_string(id) + " " + std::to_string(pos));
    }
    // The third argument is left out of the line, so a test cannot check it through sent.
    void GetFreeItem(int tipo, int idx, int z, const std::string& p) override {
        Add("compra " + std::to_string(tipo) + " " + std::to_string(idx) + " " + p);
    }
    void ItemGiven(int tipo, int idx, const std::string& p) override {
        Add("dado " + std::to_string(tipo) + " " + std::to_string(idx) + " " + p);
    }
    void Server_UpdateAvatar() override { Add("updateavatar"); }
    void SpinBix(int consulta) override { Add("cosecha " + std::to_string(consulta)); }
    void SetLogro(const Logro& l) override { Add("logro " + std::to_string(l.id)); }
    void AddZanuis(int n) override { Add("backend zanuis " + std::to_string(n)); }
    void ActualizaAvatar(const Avatar& a) override { Add("backend avatar " + std::to_string(a.cara)); }
    void ActualizaLogros(const std::vector<Logro>&) override { Add("backend logros"); }
    // Answers yes each time, so tests on this recorder see only the registered path.
    bool CheckRegistroPlayFab() override {
        Add("check registro");
        return true;
    }
    void Event(const std::string& name, const Pairs& pairs) override {
        // Pairs are appended in the order given, as in "event LevelUp Level=2", so an exact match
        // also fixes their order.
        std::string s = "event " + name;
        for (auto& [k, v] : pairs) s += " " + k + "=" + v;
        Add(s);
    }
    void set_alerts_off() override { Add("alerts off"); }

private:
    void Add(std::string s) { log_->push_back(std::move(s)); }
    std::vector<std::string>* log_;
};

// A headless engine with the profile's persistent objects, a trusted clock the test moves, and the
// requests recorded.
class ProfileTest : public ::testing::Test {
protected:
    static constexpr double kStart = 1'798'387'500;  // a whole second, so leaving times read exactly

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-profile-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        clock_ = kStart;
        // The clock is installed before the engine starts, so objects created later read the
        // test's time from their first frame.
        TimeController::SetClock([this] { return clock_; });
        StartEngine();
    }
    void TearDown() override {
        // The engine goes first, while the clock and the folder its objects may use still exist.
        // The clock callback captures this fixture, so it must be cleared before the fixture dies.
        engine_.reset();
        TimeController::SetClock(nullptr);
        std::error_code ec;
        // The error code form keeps a failed clean-up from throwing out of the teardown.
        std::filesystem::remove_all(dir_, ec);
    }

    // Virtual, so a derived fixture can change the data before MakeProfile builds the profile from
    // it.
    virtual ProfileSetup MakeSetup() {
        ProfileSetup s;
        s.recharge_time = 1800;
        for (int id = 1; id <= 4; ++id) {
            BixGame g;
            g.id = id;
            g.name = "game " + std::to_string(id);
            g.unlockLevel = (id - 1) * 5;  // 0, 5, 10, 15
            g.logro_id = 100 + id;
            s.tha_games.push_back(g);
        }
        s.tha_games[3].inDev = true;
        for (int i = 0; i < 5; ++i) s.stock_color_cuerpo.emplace_back(i + 1, i == 4, 0, true);
        s.stock_pelo.resize(3);
        s.stock_isla.resize(2);
        return s;
    }
    virtual std::vector<Logro> Achievements() {
        // The sort keys are out of order on purpose of coverage, one id is -1, and 101 equals the
        // logro_id of the first game.
        std::vector<Logro> list(4);
        list[0].id = 10, list[0].sort = "b";
        list[1].id = 16, list[1].sort = "a";
        list[2].id = -1, list[2].sort = "c";
        list[3].id = 101, list[3].sort = "d";
        return list;
    }

    void StartEngine() {
        EngineOptions o;
        o.headless = true;
        o.openDisplay = false;
        // The folder belongs to the fixture, not the engine, so StopEngine followed by StartEngine
        // comes back to the same saved data. The fixed seed repeats the same random numbers.
        o.dataDir = dir_.string();
        o.seed = 7;
        o.startWallClock = kStart;
        engine_ = std::make_unique<Engine>(o);
        Frames(1);  // no scene is loaded: the tests build the objects themselves
    }
    void StopEngine() { engine_.reset(); }

    // The objects the boot scene makes, in its order; the profile's Init runs 0.25 s later.
    Bix& MakeProfile(bool init = true) {
        World::Get().Create("DB Manager").Add<OfflineSqlScript>();
        World::Get().Create("TimeController").Add<TimeController>();
        World::Get().Create("Logros").Add<Logros>(Achievements());
        GameObject& vore = World::Get().Create("Vore");
        Bix& b = vore.Add<Bix>(MakeSetup());
        vore.Add<NoticationController>();
        // The recorder is in place before the first frame, so the requests made by Init are
        // written down too.
        b.set_remote(std::make_unique<RecordingRemote>(&sent));
        Frames(1);
        // 0.3 s carries the profile past its delayed Init; passing false leaves it just before
        // that point.
        if (init) Seconds(0.3);
        return b;
    }
    Bix& bix() { return *Bix::_bix; }
    OfflineSqlScript& save() { return *OfflineSqlScript::_OfflineSave; }
    TimeController& clocks() { return *TimeController::_TimeController; }

    void Frames(int n) {
        // Only the engine advances here; the trusted clock stands still, so deadlines do not come
        // closer.
        for (int i = 0; i < n; ++i) engine_->Step(1.0 / 60);
    }
    // Game time and the trusted clock move together.
    void Seconds(double s) {
        // Rounds to the nearest whole frame: 1.02 s is 61.2 frames and runs 61.
        int frames = static_cast<int>(s * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock_ += 1.0 / 60;
            engine_->Step(1.0 / 60);
        }
    }
    int64_t NowTicks() const { return DeadlineText::FromUnixSeconds(clock_); }
    double LivesDeadlineIn() const {
        // Positive while the deadline is ahead and negative once it has passed.
        return static_cast<double>(TimeController::_TimeController->vidas - NowTicks()) /
               DeadlineText::kTicksPerSecond;
    }
    bool Sent(const std::string& s) const { return std::find(sent.begin(), sent.end(), s) != sent.end(); }
    int CountSent(const std::string& s) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), s));
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    double clock_ = 0;
    // Members are destroyed in reverse order, so this list would go before engine_. TearDown
    // resets the engine earlier, which keeps the recorder's pointer valid.
    std::vector<std::string> sent;
    // Shared by all fixtures in the process; together with the process id it gives each test its
    // own folder.
    static inline int counter_ = 0;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this object and does not pass lines on to the old one. Nested captures
        // must end in reverse order, or the wrong sink is restored.
        old_ = Logger::SetSink([this](LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogCapture() { Logger::SetSink(old_); }
    bool Has(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    Logger::Sink old_;
};

}  // namespace bix::test
