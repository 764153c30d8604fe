// The local save and the deadline clocks: first run, the account row, the mirror, deadlines measured
// on the trusted clock, and a process killed while it saves.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "component/profile/ProfileFixture.h"
#include "platform/core/Time.h"

namespace bix::test {
namespace {

class LocalSaveTest : public ProfileTest {};

TEST_F(LocalSaveTest, FirstRunHasNoRowButKeepsTheMirror) {
    MakeProfile();
    EXPECT_FALSE(save().GetData()->has_value());
    clocks().McFly("vidas", 600);  // a lives write before any account exists
    EXPECT_FALSE(save().GetData()->has_value());
    auto mirror = save().GetCheats();
    ASSERT_TRUE(mirror && mirror->has_value());
    EXPECT_EQ((*mirror)->idServer, -1);
    EXPECT_EQ(DeadlineText::Parse(*(*mirror)->tiempoReset), clocks().vidas);
    EXPECT_FLOAT_EQ(clocks().SaberRestante("vidas"), 0) << "without a row nothing is pending";
}

TEST_F(LocalSaveTest, AccountRowLifecycle) {
    Bix& b = MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    auto row = save().GetData();
    ASSERT_TRUE(row && row->has_value());
    EXPECT_EQ((*row)->Id, 1);
    EXPECT_EQ((*row)->idServer, 42);
    EXPECT_EQ((*row)->vidas, b.get_max());
    EXPECT_EQ(DeadlineText::Parse(*(*row)->tiempoRest), NowTicks()) << "no lives pending";

    LogCapture log;
    ASSERT_TRUE(save().GuardarData(77, "Intruso", "0"));
    EXPECT_EQ((*save().GetData())->idServer, 42) << "an existing account is never replaced";
    EXPECT_TRUE(log.Has("ya existe un usuario local"));

    // An update for an id that has no row changes nothing, yet renames the profile.
    ASSERT_TRUE(save().ActualizarData(99, "Nadie", "0"));
    EXPECT_EQ((*save().GetData())->alias, "Bixi");
    EXPECT_EQ(b.alias_name, "Nadie");

    // The update keeps the lives deadline the clocks hold.
    clocks().McFly("vidas", 900);
    int64_t deadline = clocks().vidas;
    ASSERT_TRUE(save().ActualizarData(42, "Bixa", "0"));
    EXPECT_EQ(DeadlineText::Parse(*(*save().GetData())->tiempoRest), deadline);

    ASSERT_TRUE(save().ActualizarTotalVidas(1));
    EXPECT_EQ((*save().GetData())->vidas, 1);

    Prefs::SetInt("Init", 1);
    ASSERT_TRUE(save().BORRARDB());
    EXPECT_FALSE(save().GetData()->has_value());
    EXPECT_FALSE(Prefs::HasKey("Init"));
    auto mirror = save().GetCheats();
    ASSERT_TRUE(mirror && mirror->has_value()) << "sign-out keeps the mirror";
    EXPECT_EQ((*mirror)->idServer, 42);
    // After a wipe the next account gets Id 1 again.
    ASSERT_TRUE(save().GuardarData(43, "Otra", "0"));
    EXPECT_EQ((*save().GetData())->Id, 1);
}

TEST_F(LocalSaveTest, UpdatesWithoutARowOrDatabaseDoNoHarm) {
    MakeProfile();
    for (auto s : {save().ActualizarEscudo("5"), save().ActualizarVidas("5"), save().ActualizarTotalVidas(2)})
        EXPECT_TRUE(s.ok()) << "an update of the missing row is no error";
    EXPECT_FALSE(save().GetData()->has_value());
    save().dbManager.Close();
    LogCapture log;
    EXPECT_FALSE(save().ActualizarTotalVidas(2).ok());
    EXPECT_FALSE(save().GetCheats().ok());
    EXPECT_TRUE(log.Has("Error en la base de datos local (ActualizarTotalVidas)"));
}

TEST_F(LocalSaveTest, AliasWithQuotesIsStoredLiterally) {
    MakeProfile();
    std::string alias = "O'Brien\"; DROP TABLE User; --";
    ASSERT_TRUE(save().GuardarData(5, alias, "0"));
    EXPECT_EQ((*save().GetData())->alias, alias);
}

TEST_F(LocalSaveTest, DeadlinesFollowTheTrustedClockNotTheDeviceClock) {
    MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    clocks().McFly("vidas", 0);
    EXPECT_FLOAT_EQ(clocks().SaberRestante("vidas"), 0);
    clocks().McFly("vidas", 3600);
    Time::SetDeviceClockOffset(86400);  // the player moves the device clock a day ahead
    clock_ += 1800;
    EXPECT_NEAR(clocks().SaberRestante("vidas"), 1800, 0.01);
    EXPECT_NEAR(clocks().SaberRestante("cheat"), 1800, 0.01);
    Time::SetDeviceClockOffset(0);
}

TEST_F(LocalSaveTest, ShieldDeadlineMoves) {
    MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    struct Case {
        float seconds;
        double years, secondsMoved;
    } cases[] = {{999, 0, 999}, {1001, 0, 1001}, {1000, 1000, 0}, {-30, 0, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        clocks().escudos = NowTicks();
        int64_t before = clocks().escudos;
        clocks().McFly("escudos", c.seconds);
        auto was = DeadlineText::ToCivil(before), now = DeadlineText::ToCivil(clocks().escudos);
        EXPECT_EQ(now.year - was.year, c.years);
        if (c.years == 0) {
            EXPECT_EQ(clocks().escudos - before, static_cast<int64_t>(c.secondsMoved * 1e7));
        }
        EXPECT_EQ(DeadlineText::Parse(*(*save().GetData())->escudo), clocks().escudos);
    }
    // The shield moves from where it stands, even when that is in the past.
    clocks().escudos = NowTicks() - 3600 * DeadlineText::kTicksPerSecond;
    clocks().McFly("escudos", 60);
    EXPECT_EQ(NowTicks() - clocks().escudos, 3540 * DeadlineText::kTicksPerSecond);
    EXPECT_FLOAT_EQ(clocks().SaberRestante("escudos"), 0);
    EXPECT_EQ(clocks().escudos, NowTicks()) << "a passed deadline becomes the present";
    EXPECT_EQ(clocks().SaberRestante("otra"), 0);
}

TEST_F(LocalSaveTest, StoredDeadlinesReadBackToTheTick) {
    MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    clocks().vidas = 639'012'345'678'901'237;
    clocks().escudos = 639'012'345'678'901'999;
    clocks().OnApplicationPause(true);
    clocks().vidas = clocks().escudos = 0;
    clocks().OnApplicationPause(false);
    EXPECT_EQ(clocks().vidas, 639'012'345'678'901'237);
    EXPECT_EQ(clocks().escudos, 639'012'345'678'901'999);
    // A value never written, or one that does not read, is the earliest moment.
    save().dbManager.Execute("UPDATE User SET escudo = NULL, tiempoRest = 'roto'");
    EXPECT_EQ(clocks().ReadTimestamp("escudos"), 0);
    EXPECT_EQ(clocks().ReadTimestamp("vidas"), 0);
    EXPECT_FLOAT_EQ(clocks().SaberRestante("vidas"), 0);
    // A number with its sign garbled names no date at all: the lives are not held for millennia.
    save().dbManager.Execute("UPDATE User SET tiempoRest = '-6'");
    EXPECT_EQ(clocks().ReadTimestamp("vidas"), 0);
    EXPECT_FLOAT_EQ(clocks().SaberRestante("vidas"), 0);
    clocks().SoyGroot("5233041986427387904");
    EXPECT_EQ(clocks().escudos, DeadlineText::kUnixEpochTicks);
}

TEST_F(LocalSaveTest, AKilledSaveLeavesTheLastStateWhole) {
    MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    std::string path = save().path();
    StopEngine();
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE(attempt);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child rewrites the row as fast as it can: alias, lives and deadline always agree.
            OfflineSqlScript child(false, path);
            auto db = Database::Open(path, OfflineSqlScript::Schema());
            if (!db) ::_exit(3);
            child.dbManager = std::move(db).value();
            for (int i = 0;; ++i) {
                int n = i % 1000;
                child.ActualizarData(42, "v" + std::to_string(n), DeadlineText::Format(n));
            }
        }
        ::usleep(20'000 + attempt * 7'000);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        auto db = Database::Open(path, OfflineSqlScript::Schema());
        ASSERT_TRUE(db.ok()) << db.error();
        auto row = db->QueryFirst<std::pair<std::string, std::string>>(
            "SELECT alias, escudo FROM User", {},
            [](const Row& r) { return std::pair(r.Text(0), r.Text(1)); });
        ASSERT_TRUE(row.ok()) << row.error();
        ASSERT_TRUE(row->has_value());
        auto [alias, escudo] = **row;
        if (alias == "Bixi") continue;  // killed before the first commit
        ASSERT_EQ(alias[0], 'v');
        EXPECT_EQ(DeadlineText::Format(std::stoi(alias.substr(1))), escudo) << "a torn row";
        auto count =
            db->QueryFirst<int64_t>("SELECT COUNT(*) FROM User", {}, [](const Row& r) { return r.Int64(0); });
        EXPECT_EQ(**count, 1);
    }
    StartEngine();
}

}  // namespace
}  // namespace bix::test
