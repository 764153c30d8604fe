// The pending-link file: only its one record with "registrando" is a pending link; taking it deletes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "accounts/login/PendingLink.h"
#include "platform/core/Paths.h"
#include "platform/data/RecordFile.h"
#include "platform/data/RecordWriter.h"

namespace bix {
namespace {

// Points the data path at a temporary directory named after the process, so the link file is
// written there and not among real data. One test follows a link from writing to taking, the other
// puts different content in its place. Removing the directory after each test lets the next one
// start without a file.
class PendingLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("pendinglink-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // The old path must be read before it is replaced, because TearDown puts it back for later
        // tests.
        old_ = Paths::Data();
        Paths::SetData(dir_.string());
    }
    void TearDown() override {
        Paths::SetData(old_);
        std::filesystem::remove_all(dir_);
    }
    static void WriteRecord(const char* type, const char* member, const char* value) {
        RecordWriter w;
        w.Str(type).Str(member).Str(value);
        ASSERT_TRUE(RecordFile::Write(PendingLink::Path(), 1, w.bytes()));
    }
    std::filesystem::path dir_;
    std::string old_;
};

TEST_F(PendingLinkTest, WrittenTakenOnce) {
    EXPECT_FALSE(PendingLink::Pending());
    ASSERT_TRUE(PendingLink::Write());
    ASSERT_TRUE(PendingLink::Write());  // a second write overwrites the first
    EXPECT_TRUE(PendingLink::Pending());
    EXPECT_TRUE(PendingLink::Take());
    EXPECT_FALSE(std::filesystem::exists(PendingLink::Path()));
    EXPECT_FALSE(PendingLink::Take());
}

TEST_F(PendingLinkTest, AnythingElseIsNoPendingLink) {
    struct Case {
        const char *type, *member, *value;
    };
    // Each case changes just one of the three strings of a valid record, so type, member and value
    // are each shown to matter.
    for (Case c : {Case{"RegistroPFObject", "estadoRegistroPF", ""},
                   Case{"RegistroPFObject", "estadoRegistroPF", "registrado"},
                   Case{"OtherRecord", "estadoRegistroPF", "registrando"},
                   Case{"RegistroPFObject", "other", "registrando"}}) {
        WriteRecord(c.type, c.member, c.value);
        EXPECT_FALSE(PendingLink::Pending()) << c.type << " " << c.member << " " << c.value;
        EXPECT_FALSE(PendingLink::Take());
        // Other content is left where it is.
        EXPECT_TRUE(std::filesystem::exists(PendingLink::Path()));
    }
    // Bare text without the record format, replacing the file left by the last case. The temporary
    // stream closes at the end of the statement, so the text is on disk before Pending reads it.
    std::ofstream(PendingLink::Path(), std::ios::trunc) << "registrando";
    EXPECT_FALSE(PendingLink::Pending());
}

}  // namespace
}  // namespace bix
