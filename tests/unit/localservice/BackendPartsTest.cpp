/*
 * Checks the small pieces a backend reply is built from: product codes, stored secret hashes,
 * reply envelopes and typed reads of JSON fields. Each is called directly with literal input,
 * without a server, and the cases share no state. Bad input shows up in the result, as an empty
 * optional, a false or a BackendError, and replies are parsed again before they are compared, so
 * the order of keys does not matter.
 */
#include <gtest/gtest.h>

#include "localservice/BackendReply.h"
#include "localservice/CloudScripts.h"
#include "localservice/SecretHash.h"

namespace bix::localservice {
namespace {

TEST(ProductCode, ReadsBothFormsAndRefusesTheRest) {
    using Code = std::tuple<int64_t, std::string, int64_t>;
    struct Case {
        const char* text;
        std::optional<Code> code;
    };
    // The second part decides the form. If it is a number it is the last value and the name falls
    // back to the default, so 3-7-x stops at 7; otherwise it is the name and a number must follow.
    const Case cases[] = {
        {"12-5", Code{12, "Sorvan", 5}},
        {"12-velto-5", Code{12, "velto", 5}},
        {"12-velto-5-9", Code{12, "velto", 5}},  // further parts are ignored
        {"3-7-x", Code{3, "Sorvan", 7}},
        {"12", std::nullopt},
        {"x-5", std::nullopt},
        {"12-velto", std::nullopt},
        {"12--5", std::nullopt},
        {"12-velto-x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CloudScripts::ParseProductCode(c.text), c.code) << c.text;
}

TEST(SecretHash, VerifiesOnlyTheSameSecretAndSaltsEveryHash) {
    // The salt makes two hashes of one secret differ, yet each still verifies, because Verify
    // works from the stored string.
    std::string a = SecretHash::Make("abcCCC", 10), b = SecretHash::Make("abcCCC", 10);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("abcCCC"), std::string::npos);
    EXPECT_TRUE(SecretHash::Verify("abcCCC", a));
    EXPECT_TRUE(SecretHash::Verify("abcCCC", b));
    for (const char* wrong : {"abcCCD", "abcccc", "", "abcCCC "})
        EXPECT_FALSE(SecretHash::Verify(wrong, a)) << wrong;
    // In turn: nothing, a part short, another algorithm, and a count that is zero, not a number or
    // too large for 32 bits. Each must give false.
    for (const char* stored : {"", "pbkdf2-sha256$10$salt", "md5$10$aa$bb", "pbkdf2-sha256$0$aa$bb",
                               "pbkdf2-sha256$x$aa$bb", "pbkdf2-sha256$99999999999$aa$bb"})
        EXPECT_FALSE(SecretHash::Verify("abcCCC", stored)) << stored;
}

TEST(BackendReply, EnvelopesFollowTheBackendsShape) {
    auto ok = BackendReply::Ok({{"DataVersion", 3}});
    EXPECT_EQ(ok.status, 200);
    auto body = nlohmann::json::parse(ok.body);
    EXPECT_EQ(body, (nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", {{"DataVersion", 3}}}}));

    auto e = BackendError::InvalidParams("Password", "too short");
    auto err = BackendReply::Error(e, false);
    EXPECT_EQ(err.status, 400);
    body = nlohmann::json::parse(err.body);
    EXPECT_EQ(body["status"], "BadRequest");
    EXPECT_EQ(body["errorCode"], 1000);
    EXPECT_EQ(body["errorDetails"]["Password"][0], "too short");
    // With true the status is 200 even for an error, so a caller has to look in the body; with
    // false it is the error's own.
    EXPECT_EQ(BackendReply::Error(BackendError::NotAuthenticated(), true).status, 200);
    EXPECT_FALSE(nlohmann::json::parse(BackendReply::Error(BackendError::NotAuthenticated(), true).body)
                     .contains("errorDetails"));

    EXPECT_EQ(BackendReply::IsoTime(0), "1970-01-01T00:00:00Z");
    // The fraction is cut off, not rounded: 45.9 seconds give 45.
    EXPECT_EQ(BackendReply::IsoTime(1735725645.9), "2025-01-01T10:00:45Z");
    EXPECT_EQ(BackendReply::IsoTime(-5), BackendReply::kMinTime);
}

TEST(BackendFields, WrongTypesAreBadRequestsNotGuesses) {
    nlohmann::json body = {{"s", "x"},
                           {"n", 5},
                           {"f", 5.0},
                           {"h", 5.5},
                           {"b", true},
                           {"z", nullptr},
                           {"big", 18446744073709551615ull}};
    EXPECT_EQ(std::get<0>(BackendFields::String(body, "s")), "x");
    // Null and absent both read as an empty optional, which is not an error; only a value of the
    // wrong type is.
    EXPECT_FALSE(std::get<0>(BackendFields::String(body, "z")));
    EXPECT_FALSE(std::get<0>(BackendFields::String(body, "absent")));
    EXPECT_TRUE(std::holds_alternative<BackendError>(BackendFields::String(body, "n")));
    EXPECT_EQ(std::get<0>(BackendFields::Int(body, "n")), 5);
    // A real with a whole value passes as an integer, while 5.5 does not, nor does a number beyond
    // int64.
    EXPECT_EQ(std::get<0>(BackendFields::Int(body, "f")), 5);
    EXPECT_TRUE(std::holds_alternative<BackendError>(BackendFields::Int(body, "h")));
    EXPECT_TRUE(std::holds_alternative<BackendError>(BackendFields::Int(body, "big")));
    EXPECT_TRUE(std::holds_alternative<BackendError>(BackendFields::Int(body, "s")));
    EXPECT_EQ(std::get<0>(BackendFields::Bool(body, "b")), true);
    EXPECT_TRUE(std::holds_alternative<BackendError>(BackendFields::Bool(body, "n")));
    // Characters are counted, not bytes: these six bytes make four.
    EXPECT_EQ(BackendFields::Utf8Length("\xC3\x91o\xC3\xB1o"), 4u);
}

}  // namespace
}  // namespace bix::localservice
