/*
 * Exercises a file-backed SQL wrapper through its public calls: opening with a list of schema
 * steps, executing, querying, preparing statements and grouping work in transactions. The fixture
 * gives a test its own empty directory and save path; the test opens a Database there through
 * OpenOk, or through Database::Open where it expects a failure, and reads the tables back to see
 * what was kept. Tests of schema versions end one Database before opening the next on the same
 * path. Failures arrive as values with ok() and error(), not as exceptions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/sql/Database.h"
#include "platform/sql/Transaction.h"

namespace bix {
namespace {

namespace fs = std::filesystem;

// One step carries three statements. The last seeds a Cheats row with key -1: later tests count
// that table to notice a step run twice or a stray DELETE, and MisuseIsReportedByValue inserts the
// same key to provoke a conflict.
const std::vector<SchemaStep> kV1 = {
    {1,
     "CREATE TABLE User (Id INTEGER PRIMARY KEY, idServer INTEGER, alias TEXT, escudo TEXT);"
     "CREATE TABLE Cheats (idServer INTEGER PRIMARY KEY, vidas INTEGER, tiempoReset TEXT);"
     "INSERT INTO Cheats VALUES (-1, 3, '0');"},
};

struct UserRow {
    int64_t id;
    int idServer;
    std::string alias;
    std::optional<std::string> escudo;
};
UserRow ReadUser(const Row& r) {
    return {r.Get<int64_t>("Id"), r.Get<int>("idServer"), r.Get<std::string>("alias"),
            r.Get<std::optional<std::string>>("escudo")};
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running in parallel processes out of one
        // another's directories.
        dir = fs::temp_directory_path() / ("bix-sql-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "save.db").string();
    }
    // Runs after the test body has returned, so Database objects local to the body are destroyed
    // before their directory goes.
    void TearDown() override { fs::remove_all(dir); }
    Database OpenOk(const std::vector<SchemaStep>& schema) {
        auto db = Database::Open(path, schema);
        // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function
        // that returns a value.
        EXPECT_TRUE(db.ok()) << db.error();
        return std::move(db).value();
    }
    fs::path dir;
    std::string path;
};

TEST_F(DatabaseTest, CreatesSchemaOnceAndRecordsItsVersion) {
    {
        Database db = OpenOk(kV1);
        EXPECT_EQ(*db.schemaVersion(), 1);
        ASSERT_TRUE(db.Execute("INSERT INTO User (idServer, alias) VALUES (?, ?)", {7, "Bixi"}));
    }
    // Reopening must not run step 1 again (it would fail on the existing tables and duplicate the row).
    Database db = OpenOk(kV1);
    auto n =
        db.QueryFirst<int64_t>("SELECT COUNT(*) FROM Cheats", {}, [](const Row& r) { return r.Int64(0); });
    ASSERT_TRUE(n.ok());
    // Two unwraps: the outer result says the query worked, the inner optional that a row came
    // back. COUNT(*) yields a row even for an empty table.
    EXPECT_EQ(**n, 1);
}

TEST_F(DatabaseTest, MigratesAnOlderFileAndKeepsItsRows) {
    {
        Database db = OpenOk(kV1);
        ASSERT_TRUE(db.Execute("INSERT INTO User (idServer, alias) VALUES (?, ?)", {7, "Bixi"}));
    }
    auto v2 = kV1;
    // The default fills the new NOT NULL column in the row written under version 1, hence the 3
    // read back below.
    v2.push_back({2, "ALTER TABLE User ADD COLUMN vidas INTEGER NOT NULL DEFAULT 3;"});
    Database db = OpenOk(v2);
    EXPECT_EQ(*db.schemaVersion(), 2);
    auto row = db.QueryFirst<std::pair<std::string, int>>(
        "SELECT alias, vidas FROM User", {},
        [](const Row& r) { return std::pair(r.Text(0), r.Get<int>(1)); });
    ASSERT_TRUE(row.ok()) << row.error();
    ASSERT_TRUE(row->has_value());
    EXPECT_EQ((*row)->first, "Bixi");
    EXPECT_EQ((*row)->second, 3);
}

TEST_F(DatabaseTest, FailedSchemaStepLeavesTheFileAsItWas) {
    { OpenOk(kV1); }
    auto bad = kV1;
    // The first statement is valid and the second clashes with the User table of step 1, so Extra
    // exists afterwards unless the step is undone as a whole.
    bad.push_back({2, "CREATE TABLE Extra (x INTEGER); CREATE TABLE User (y INTEGER);"});
    auto db = Database::Open(path, bad);
    EXPECT_FALSE(db.ok());
    Database again = OpenOk(kV1);
    EXPECT_EQ(*again.schemaVersion(), 1);
    EXPECT_FALSE(again.Execute("SELECT * FROM Extra").ok()) << "half of step 2 was kept";
}

TEST_F(DatabaseTest, RefusesAFileFromANewerBuild) {
    {
        auto v3 = kV1;
        v3.push_back({3, "CREATE TABLE Later (x INTEGER);"});
        OpenOk(v3);
    }
    auto db = Database::Open(path, kV1);
    EXPECT_FALSE(db.ok());
    EXPECT_NE(db.error().find("newer"), std::string::npos) << db.error();
}

TEST_F(DatabaseTest, ForeignFileIsAnErrorNotACrash) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
    auto db = Database::Open(path, kV1);
    EXPECT_FALSE(db.ok());
    EXPECT_FALSE(db.error().empty());
}

TEST_F(DatabaseTest, HostileTextIsStoredAndReadBackLiterally) {
    Database db = OpenOk(kV1);
    // The value with a NUL inside needs its length spelled out: 3 + 1 + 6 = 10 bytes, where a
    // plain literal would stop at "nul".
    const std::vector<std::string> values = {
        "Robert'); DROP TABLE User;--", "a\"b'c;d",     "'; DELETE FROM Cheats; SELECT '",
        std::string("nul\0inside", 10), "ñandú Łódź è", "",
    };
    for (const auto& v : values) {
        // Leaves a single row per pass, so the lookup can't match a value from an earlier one.
        ASSERT_TRUE(db.Execute("DELETE FROM User"));
        ASSERT_TRUE(db.Execute("INSERT INTO User (idServer, alias, escudo) VALUES (?, ?, ?)", {1, v, v}));
        auto row = db.QueryFirst<UserRow>("SELECT * FROM User WHERE alias = ?", {v}, ReadUser);
        ASSERT_TRUE(row.ok()) << row.error();
        ASSERT_TRUE(row->has_value()) << v;
        EXPECT_EQ((*row)->alias, v);
        EXPECT_EQ((*row)->escudo, v);
    }
    // The third value contains a DELETE on Cheats; the seeded row still being there shows that it
    // was stored as data and not run.
    auto cheats = db.Query<int>("SELECT vidas FROM Cheats", {}, [](const Row& r) { return r.Get<int>(0); });
    ASSERT_TRUE(cheats.ok());
    EXPECT_EQ(cheats->size(), 1u);
}

TEST_F(DatabaseTest, TypedReadsKeepRangeAndNull) {
    Database db = OpenOk({{1, "CREATE TABLE T (i INTEGER, d REAL, t TEXT, b BLOB);"}});
    const int64_t big = std::numeric_limits<int64_t>::max(), small = std::numeric_limits<int64_t>::min();
    // The zero bytes would cut the blob short if it were handled as C text.
    SqlBlob blob{{0, 255, 1, 0}};
    ASSERT_TRUE(db.Execute("INSERT INTO T VALUES (?, ?, ?, ?)", {big, 0.1, "x", blob}));
    ASSERT_TRUE(db.Execute("INSERT INTO T VALUES (?, ?, ?, ?)",
                           {small, nullptr, std::optional<std::string>{}, nullptr}));
    struct R {
        int64_t i;
        std::optional<double> d;
        std::optional<std::string> t;
        SqlBlob b;
    };
    auto rows = db.Query<R>("SELECT i, d, t, b FROM T ORDER BY rowid", {}, [](const Row& r) {
        return R{r.Get<int64_t>(0), r.Get<std::optional<double>>(1), r.Get<std::optional<std::string>>(2),
                 r.Get<SqlBlob>(3)};
    });
    ASSERT_TRUE(rows.ok()) << rows.error();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].i, big);
    EXPECT_EQ((*rows)[0].d, 0.1);
    EXPECT_EQ((*rows)[0].t, "x");
    EXPECT_EQ((*rows)[0].b.bytes, blob.bytes);
    EXPECT_EQ((*rows)[1].i, small);
    EXPECT_FALSE((*rows)[1].d.has_value());
    EXPECT_FALSE((*rows)[1].t.has_value());
    // SqlBlob isn't optional in R, so a NULL blob reads as one with no bytes.
    EXPECT_TRUE((*rows)[1].b.bytes.empty());
}

TEST_F(DatabaseTest, MisuseIsReportedByValue) {
    Database db = OpenOk(kV1);
    struct Case {
        const char* sql;
        SqlParams params;
    };
    const Case cases[] = {
        {"UPDATE User SET alias=? WHERE Id=1", {}},          // too few parameters
        {"UPDATE User SET alias=? WHERE Id=1", {"a", "b"}},  // too many
        {"DELETE FROM User; DELETE FROM Cheats", {}},        // two statements
        {"SELEKT * FROM User", {}},                          // syntax
        {"SELECT * FROM Nowhere", {}},                       // unknown table
        {"INSERT INTO Cheats VALUES (?, 1, '0')", {-1}},     // primary key taken
    };
    for (const auto& c : cases) EXPECT_FALSE(db.Execute(c.sql, c.params).ok()) << c.sql;
    auto n =
        db.QueryFirst<int64_t>("SELECT COUNT(*) FROM Cheats", {}, [](const Row& r) { return r.Int64(0); });
    EXPECT_EQ(**n, 1) << "the two-statement call must not have run its first half";
    // Default-constructed, with no file opened: Execute has to report that as a failed status.
    Database closed;
    EXPECT_FALSE(closed.Execute("SELECT 1").ok());
}

TEST_F(DatabaseTest, EmptyResultAndUpdateOfNoRowAreNotErrors) {
    Database db = OpenOk(kV1);
    auto none = db.QueryFirst<UserRow>("SELECT * FROM User", {}, ReadUser);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
    ASSERT_TRUE(db.Execute("UPDATE User SET escudo=? WHERE Id=1", {"5"}));
    EXPECT_EQ(db.changes(), 0);
}

TEST_F(DatabaseTest, TransactionsCommitOrRollBack) {
    Database db = OpenOk(kV1);
    auto count = [&] {
        return **db.QueryFirst<int64_t>("SELECT COUNT(*) FROM User", {},
                                        [](const Row& r) { return r.Int64(0); });
    };
    {
        Transaction tx(db);
        ASSERT_TRUE(tx.status());
        ASSERT_TRUE(db.Execute("INSERT INTO User (idServer, alias) VALUES (1, 'a')"));
    }  // no commit: rolled back
    EXPECT_EQ(count(), 0);
    {
        Transaction tx(db);
        ASSERT_TRUE(db.Execute("INSERT INTO User (idServer, alias) VALUES (1, 'a')"));
        {
            Transaction inner(db);  // a savepoint inside the outer transaction
            // Undone when inner ends without Commit, while row 'a' of the outer transaction stays:
            // the count below is 1, not 2.
            ASSERT_TRUE(db.Execute("INSERT INTO User (idServer, alias) VALUES (2, 'b')"));
        }
        ASSERT_TRUE(tx.Commit());
        // A second Commit reports failure, and the destructor that follows must leave the
        // committed row alone.
        EXPECT_FALSE(tx.Commit().ok());
    }
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(db.inTransaction());

    SqlStatus s = db.InTransaction([&] {
        // This insert succeeds, but the callback returns the failed status of the next one, so the
        // whole group is rolled back and the count stays 1.
        db.Execute("INSERT INTO User (idServer, alias) VALUES (3, 'c')");
        return db.Execute("INSERT INTO Nowhere VALUES (1)");
    });
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(
        db.InTransaction([&] { return db.Execute("INSERT INTO User (idServer, alias) VALUES (3, 'c')"); }));
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, PreparedStatementRunsAgainAfterReset) {
    Database db = OpenOk(kV1);
    auto st = db.Prepare("INSERT INTO User (idServer, alias) VALUES (?, ?)");
    ASSERT_TRUE(st.ok());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(st->BindAll({i, "n" + std::to_string(i)}));
        ASSERT_TRUE(st->Run());
        ASSERT_TRUE(st->Reset());
        // Id is an INTEGER PRIMARY KEY left out of the insert, so ids count up from 1 in the empty
        // table: i = 0 gives 1, i = 2 gives 3.
        EXPECT_EQ(db.lastInsertRowId(), i + 1);
    }
    auto names = db.Query<std::string>("SELECT alias FROM User ORDER BY Id", {},
                                       [](const Row& r) { return r.Text(0); });
    EXPECT_EQ(*names, (std::vector<std::string>{"n0", "n1", "n2"}));
}

}  // namespace
}  // namespace bix
