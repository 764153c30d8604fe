// A world file the service cannot use: refused as it is, or kept aside and made anew when asked to.
#include <fstream>
#include <iterator>

#include "LocalServiceFixture.h"
#include "platform/sql/Database.h"

namespace bix::localservice::testing {
namespace {

class ServiceRebuild : public LocalServiceTest {
protected:
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int64_t PlayersNamed(const std::string& path, const std::string& name) {
        auto db = Database::Open(path);
        EXPECT_TRUE(db) << db.error();
        if (!db) return -1;
        auto n = db->QueryFirst<int64_t>("SELECT COUNT(*) FROM players WHERE nombre = ?", {name},
                                         [](const Row& r) { return r.Int64(0); });
        EXPECT_TRUE(n) << n.error();
        return n ? n->value_or(0) : -1;
    }
    // Stops the service, damages its file one way, and starts it again.
    bool RestartDamaged(const std::string& how, bool rebuild) {
        service_.Stop();
        if (how == "garbage") {
            std::ofstream(options_.dbPath, std::ios::trunc | std::ios::binary) << "\x01not a world at all";
        } else if (how == "pages") {
            std::fstream f(options_.dbPath, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(4096);
            f << std::string(4096, 'Z');
        }
        options_.rebuildDamaged = rebuild;
        const bool started = service_.Start(options_);
        if (started) client_ = std::make_unique<httplib::Client>("127.0.0.1", service_.port());
        return started;
    }
};

TEST_F(ServiceRebuild, AHealthyFileKeepsItsWorld) {
    CreateAnonymous("Ondina");
    ASSERT_TRUE(RestartDamaged("none", true)) << service_.error();
    EXPECT_EQ(service_.rebuiltFrom(), "");
    EXPECT_EQ(PlayersNamed(options_.dbPath, "Ondina"), 1);
}

TEST_F(ServiceRebuild, ADamagedFileIsRefusedUnlessARebuildIsAsked) {
    for (const std::string how : {"garbage", "pages"}) {
        SCOPED_TRACE(how);
        CreateAnonymous("Ondina");
        ASSERT_FALSE(RestartDamaged(how, false));
        EXPECT_NE(service_.error().find("database"), std::string::npos) << service_.error();
        const std::string damaged = Read(options_.dbPath);

        ASSERT_TRUE(RestartDamaged("none", true)) << service_.error();
        const std::string aside = service_.rebuiltFrom();
        ASSERT_NE(aside, "");
        EXPECT_EQ(Read(aside), damaged) << "the damaged file is kept as it was";
        EXPECT_EQ(PlayersNamed(options_.dbPath, "Ondina"), 0) << "a new world";
        // The new world is whole: it takes a new account and serves it.
        const std::string id = CreateAnonymous("Brisa");
        EXPECT_GT(std::atoi(id.c_str()), 0) << id;
        EXPECT_EQ(PlayersNamed(options_.dbPath, "Brisa"), 1);
    }
    // Two rebuilds keep both damaged files, never one over the other.
    EXPECT_TRUE(std::filesystem::exists(options_.dbPath + ".bad"));
    EXPECT_TRUE(std::filesystem::exists(options_.dbPath + ".bad1"));
}

}  // namespace
}  // namespace bix::localservice::testing
