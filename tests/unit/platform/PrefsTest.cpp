// Preferences: typed round trip, deletion, and crash safety of the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/core/AtomicFile.h"
#include "platform/core/Prefs.h"

namespace bix::test {
namespace {

// Works on Prefs and a real file without an engine. Prefs is static, so each test opens it on a
// clean file and closes it before the folder goes.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("bix-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        file = (dir / "prefs.json").string();
        // A file left by an earlier process with the same id would otherwise supply old values.
        std::filesystem::remove(file);
        Prefs::Open(file);
    }
    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string file;
};

TEST_F(PrefsTest, RoundTripThroughDisk) {
    Prefs::SetInt("MENU", 3);
    Prefs::SetFloat("trestante", 12.5f);
    // Quotes, a semicolon and non-ASCII letters must come back unchanged from the saved file.
    Prefs::SetString("idioma", "Polski \"ąę\" ; DROP");
    ASSERT_TRUE(Prefs::Save());
    // Closing and reopening makes the reads below come from disk and not from values still in
    // memory.
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("MENU"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("trestante"), 12.5f);
    EXPECT_EQ(Prefs::GetString("idioma"), "Polski \"ąę\" ; DROP");
}

TEST_F(PrefsTest, DefaultsAndTypeMismatch) {
    struct Case {
        const char* key;
        int asInt;
        std::string asString;
    } cases[] = {{"missing", 7, "def"}, {"anInt", 5, "def"}, {"aString", 7, "x"}};
    Prefs::SetInt("anInt", 5);
    Prefs::SetString("aString", "x");
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, 7), c.asInt);
        EXPECT_EQ(Prefs::GetString(c.key, "def"), c.asString);
    }
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    // Saving after the delete checks that the removal itself reaches the disk.
    Prefs::Save();
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, CorruptFileStartsEmptyAndIsKeptAside) {
    ASSERT_TRUE(AtomicFile::Write(file, "{not json"));
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("anything"));
    EXPECT_TRUE(std::filesystem::exists(file + ".bad"));
}

TEST_F(PrefsTest, ProcessKilledDuringSavesLeavesAWholeFile) {
    Prefs::SetString("state", "first");
    ASSERT_TRUE(Prefs::Save());
    // A large value makes each save take longer, which gives the kill more chance to land in the
    // middle of one.
    std::string big(200000, 'x');
    // The wait before the kill grows from 20 ms in round 0 to 48 ms in round 4, so it falls at
    // different points of the saving.
    for (int round = 0; round < 5; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child never leaves this loop, so it cannot run the checks or TearDown that
            // belong to the parent.
            for (int i = 0;; ++i) {
                Prefs::SetString("state", big + std::to_string(i));
                Prefs::Save();
            }
        }
        ::usleep(20000 + round * 7000);
        ::kill(pid, SIGKILL);
        // The child is waited for before the file is reopened, so no write is still under way when
        // it is read.
        int status = 0;
        ::waitpid(pid, &status, 0);
        Prefs::Open(file);
        std::string state = Prefs::GetString("state");
        // "first" remains if no save was completed; otherwise the value must start with the whole
        // of big.
        EXPECT_TRUE(state == "first" || state.rfind(big, 0) == 0) << "torn value of size " << state.size();
        EXPECT_FALSE(std::filesystem::exists(file + ".bad"));
    }
}

}  // namespace
}  // namespace bix::test
