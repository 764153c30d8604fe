// A returning player between two starts of the app, with a careless disk in between: what survives a
// lost preferences file and a damaged save, and what the player is told.
#include <fstream>

#include "LocalServiceFixture.h"

namespace bix::test {
namespace {

namespace fs = std::filesystem;

class SaveRecoveryTest : public LocalServiceTest {
protected:
    // A later start of the app: the profile loads whatever account the save holds.
    Bix& NextStart() {
        HttpClient::Instance().CancelAll();
        StopEngine();
        StartEngine();
        Bix& b = MakeProfile(false);
        b.reset = true;  // as the game ships: a first start wipes
        b.gameObject().Add<PlayFabController>();
        b.set_remote(std::make_unique<ProfileSync>(b));
        Seconds(0.3);
        b.LoadData();
        EXPECT_TRUE(RunUntil([&] { return b.status == "init" && (b.idbix < 0 || b.exp_leida); }));
        EXPECT_TRUE(Settle());
        return b;
    }
    fs::path SavePath() const { return dir_ / OfflineSqlScript::kFileName; }
    static void Overwrite(const fs::path& p, std::streamoff at, const std::string& bytes) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SaveRecoveryTest, AReturningPlayerKeepsTheirProgressThroughALostPrefsFileAndADamagedSave) {
    const int id = CreatePlayer();
    ASSERT_GT(id, 0);
    Bix& first = LoadedProfile(id);
    first.add_zanuis(120);
    first.add_exp(37);
    first.vidas = first.get_max();
    first.one_down();  // a life spent: its countdown is in the save only
    ASSERT_TRUE(Settle());

    // The preferences file is garbage at the next start: the save still names the player.
    std::ofstream(dir_ / "prefs.json", std::ios::trunc) << "{\"Init\": tru";
    Bix* b = &NextStart();
    EXPECT_EQ(b->idbix, id);
    EXPECT_EQ(b->zanuis, 120);
    EXPECT_EQ(b->exp, 37);
    EXPECT_EQ(b->vidas, b->get_max() - 1) << "the lives countdown lives in the save";
    EXPECT_FALSE(save().damage());

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool livesBack;  // the damaged file still tells the lives deadline
    };
    const Case cases[] = {
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2 + 100); }, false},
        {"damaged pages", [](const fs::path& p) { Overwrite(p, 4096, std::string(4096, '\x5a')); }, false},
        {"not a database", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "hello, world"; },
         false},
        {"missing", [](const fs::path& p) { fs::remove(p); }, false},
        {"damaged beyond the account", [](const fs::path& p) { Overwrite(p, 0, std::string(16, 'x')); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b->vidas = b->get_max();
        b->next_vida = 0;
        StopEngine();
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".bad") != std::string::npos) fs::remove(e.path());
        c.damage(SavePath());
        LogCapture log;
        b = &NextStart();
        ASSERT_TRUE(save().damage()) << "the player is told";
        EXPECT_TRUE(save().damage()->accountRecovered);
        EXPECT_EQ(save().damage()->livesRecovered, c.livesBack);
        EXPECT_TRUE(log.Has("la partida guardada no se puede usar"));
        if (std::string(c.name) != "missing") {
            EXPECT_TRUE(fs::exists(SavePath().string() + ".bad")) << "the damaged file is kept aside";
            EXPECT_EQ(save().damage()->keptAs, SavePath().string() + ".bad");
        }
        EXPECT_EQ(b->idbix, id) << "not a silent new player";
        EXPECT_NE(b->status, "servererror") << "no error on every start";
        EXPECT_EQ(b->zanuis, 120) << "the progress comes back from the service";
        EXPECT_EQ(b->exp, 37);
        EXPECT_EQ(b->vidas, b->get_max());
        save().DamageShown();
    }

    // Both lost at once: nothing on this device names the account any more. A new player, told so.
    StopEngine();
    fs::remove(dir_ / "prefs.json");
    std::ofstream(SavePath(), std::ios::trunc) << "not a database";
    b = &NextStart();
    ASSERT_TRUE(save().damage());
    EXPECT_FALSE(save().damage()->accountRecovered);
    EXPECT_EQ(b->idbix, -1);
}

// The damaged file itself may still name the account when the preferences are gone as well.
TEST_F(SaveRecoveryTest, TheAccountAndLivesAreReadFromADamagedFileWhenPrefsAreGoneToo) {
    const int id = CreatePlayer();
    Bix& first = LoadedProfile(id);
    first.add_zanuis(55);
    first.vidas = first.get_max();
    first.one_down();
    ASSERT_TRUE(Settle());
    StopEngine();
    fs::remove(dir_ / "prefs.json");
    // The last page (the lives mirror) is damaged; the account's page still reads.
    std::ofstream(SavePath(), std::ios::app | std::ios::binary) << std::string(4096, '\x33');
    Overwrite(SavePath(), 4096 * 2, std::string(4096, '\x77'));
    Bix& b = NextStart();
    ASSERT_TRUE(save().damage());
    EXPECT_TRUE(save().damage()->accountRecovered);
    EXPECT_TRUE(save().damage()->livesRecovered);
    EXPECT_EQ(b.idbix, id);
    EXPECT_EQ(b.zanuis, 55);
    EXPECT_EQ(b.vidas, b.get_max() - 1) << "the countdown read from the damaged file";
}

}  // namespace
}  // namespace bix::test
