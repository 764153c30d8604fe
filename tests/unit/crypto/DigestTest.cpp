/*
 * Checks the hashing and random helpers against published results and simple properties. The
 * digests and the password hash are compared as lowercase hex text, so a change of algorithm,
 * output length or letter case fails here. Salts are random and can only be tested for their form
 * and for not repeating.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"

namespace bix {
namespace {

// The empty input is included because it runs on padding alone.
TEST(Digest, KnownVectors) {
    struct Case {
        std::string in, md5, sha256;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::Md5Hex(c.in), c.md5) << c.in;
        EXPECT_EQ(Digest::Sha256Hex(c.in), c.sha256) << c.in;
    }
    // Bytes beyond ASCII and a NUL are hashed as they are.
    EXPECT_EQ(Digest::Md5Hex(std::string("a\0b", 3)).size(), 32u);
    // The explicit length keeps the bytes after the NUL; hashing that stopped at the NUL would
    // give the digest of "a".
    EXPECT_NE(Digest::Md5Hex(std::string("a\0b", 3)), Digest::Md5Hex("a"));
}

// The output is PBKDF2 with HMAC-SHA256, cut to 32 bytes. Stored hashes depend on the algorithm,
// the salt and the round count together, so changing one of them makes old passwords stop
// matching.
TEST(Digest, PasswordHashMatchesPbkdf2Vectors) {
    EXPECT_EQ(Digest::PasswordHashHex("password", "salt", 1),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(Digest::PasswordHashHex("passwd", "salt", 1),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    EXPECT_NE(Digest::PasswordHashHex("password", "salt2", 10),
              Digest::PasswordHashHex("password", "salt", 10));
}

// Covers a difference in the last character and unequal lengths, where a shorter prefix must not
// pass as equal.
TEST(Digest, ConstantTimeEquals) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    const Case cases[] = {
        {"", "", true}, {"abc", "abc", true}, {"abc", "abd", false}, {"abc", "ab", false}, {"", "a", false}};
    for (const auto& c : cases) EXPECT_EQ(Digest::ConstantTimeEquals(c.a, c.b), c.equal) << c.a << "/" << c.b;
}

TEST(SecureRandom, SaltsAreHexAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string s = SecureRandom::Salt();
        // 32 hex digits stand for 16 random bytes.
        ASSERT_EQ(s.size(), 32u);
        EXPECT_EQ(s.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(SecureRandom::Bytes(0)->size(), 0u);
}

}  // namespace
}  // namespace bix
