/*
 * Checks the binary record format from both ends: a writer builds a payload, the file layer wraps
 * it in a header with version, length and checksum, and a reader takes the values out again. The
 * payload carries no field names, so values must be read in the order they were written. Damage is
 * caught at two levels, by Decode for the whole file and by the reader's failed state for a single
 * value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/RecordFile.h"
#include "platform/data/RecordWriter.h"
#include "unit/services/TempDataDir.h"

namespace bix::test {
namespace {

// One value of each kind, after a count of 2 for the two strings. WritesAndReadsBack must read
// them in this same order.
std::string UsedCodes() {
    RecordWriter w;
    w.U32(2).Str("NAVIDAD21").Str("bix'; DROP--").I64(-5).F64(0.25).Bool(true);
    return w.bytes();
}

TEST(RecordFile, WritesAndReadsBack) {
    TempDataDir data{"records"};
    std::string path = data.File("usedcodes.dat");
    ASSERT_TRUE(RecordFile::Write(path, 3, UsedCodes()));
    auto r = RecordFile::Read(path);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.contents->version, 3u);
    RecordReader in(r.contents->payload);
    EXPECT_EQ(in.U32(), 2u);
    EXPECT_EQ(in.Str(), "NAVIDAD21");
    EXPECT_EQ(in.Str(), "bix'; DROP--");
    EXPECT_EQ(in.I64(), -5);
    EXPECT_EQ(in.F64(), 0.25);
    EXPECT_TRUE(in.Bool());
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << "no temporary left behind";
}

TEST(RecordFile, RefusesDamagedFilesCleanly) {
    const std::string good = RecordFile::Encode(1, UsedCodes());
    std::string flipped = good;
    // The flipped bit lies in the payload, so the header still looks right and only the checksum
    // can tell.
    flipped[RecordFile::kHeaderSize + 3] ^= 0x40;
    std::string longer = good;
    longer[8] = static_cast<char>(longer[8] + 1);  // header claims one byte more
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty file", "", "truncated header"},
        {"cut inside the header", good.substr(0, 10), "truncated header"},
        {"cut inside the payload", good.substr(0, good.size() - 3), "truncated"},
        {"header only", good.substr(0, RecordFile::kHeaderSize), "truncated"},
        {"foreign file", "PNG\x89 not ours at all, long enough", "not a record file"},
        {"a bit flipped", flipped, "checksum mismatch"},
        {"length says more than there is", longer, "truncated"},
        {"extra bytes after", good + "x", "trailing bytes"},
    };
    // The error text is compared as well, so that a case cannot pass by being refused for another
    // reason.
    for (const auto& c : cases) {
        auto r = RecordFile::Decode(c.bytes);
        EXPECT_FALSE(r) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
    // The second argument is the highest version the reader knows: 5 against 4 is refused, while 4
    // against 4 passes even with an empty payload.
    EXPECT_FALSE(RecordFile::Decode(RecordFile::Encode(5, "x"), 4)) << "newer version than the reader knows";
    EXPECT_TRUE(RecordFile::Decode(RecordFile::Encode(4, ""), 4));
}

TEST(RecordFile, MissingFileIsToldApart) {
    TempDataDir data{"records-missing"};
    auto r = RecordFile::Read(data.File("auxData.dat"));
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.missing);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the read below. A damaged file must not be reported as missing, or a caller could take it
    // for a first start.
    std::ofstream(data.File("bad.dat")) << "garbage";
    auto bad = RecordFile::Read(data.File("bad.dat"));
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.missing);
}

TEST(RecordReader, StopsAtTheFirstOverrun) {
    RecordWriter w;
    w.U32(1000).U8(7);  // a string length with no string behind it
    RecordReader in(w.bytes());
    EXPECT_EQ(in.Str(), "");
    EXPECT_FALSE(in.ok());
    // One byte, the 7, is still unread, but after the failed string the reader no longer hands out
    // data.
    EXPECT_EQ(in.U8(), 0) << "reads after a failure give zero";
    RecordWriter hugeLength;
    // The largest 32-bit length: adding it to the read position in 32 bits would wrap round and
    // slip past a bounds check.
    hugeLength.U32(0xFFFFFFFFu);
    RecordReader huge(hugeLength.bytes());
    EXPECT_EQ(huge.Str(), "");
    EXPECT_FALSE(huge.ok());
}

TEST(RecordFile, Crc32MatchesTheStandardCheckValue) {
    EXPECT_EQ(RecordFile::Crc32("123456789"), 0xCBF43926u);
}

}  // namespace
}  // namespace bix::test
